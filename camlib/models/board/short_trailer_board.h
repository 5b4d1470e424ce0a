// The Sony boards without frame memory or I/O lines whose frames end in
// the short trailer (60 bytes, the frame number at its end, ticks of
// 102.86 MHz): the board streams what the sensor reads, switches the
// real-time mode (0xB000) and the sample width (0x0200), keeps the logic
// version its open read and, where it has one, reads the family's
// thermometer. Its sensors reach their registers through the board's bulk
// records or its I2C master, on the camera's Sony CMOS transport.
#pragma once

#include <memory>

#include "models/board/plain_channel_board.h"
#include "models/boards/io_board.h"
#include "usb/cusb.h"
#include "usb/pl_usb.h"

namespace vantrel {

class CSonyCmos;

// The short trailer; `isp`: the board's white balance and matrix switched
// on.
constexpr UsbModelConsts ShortTrailerConsts(bool isp) {
  UsbModelConsts c;
  c.trailerBytes = 60;
  c.tickMHz = 102.86;
  c.ispStages = isp ? ispstage::kWb | ispstage::kMatrix : 0;
  return c;
}

// bOpenUSB(1, 0), the chip check when `check` names a register, then the
// board's version byte (request 0x10, 0 when it fails) and, when named, the
// FPGA version word, whose read is the result.
HRESULT OpenThenVersions(CUsb& usb, const BoardChipCheck& check);

struct ShortTrailerBoardForm {
  BoardChipCheck open{};
  bool isp = false;          // the board's image processor
  bool thermometer = false;  // the family's thermometer on the board
};

class ShortTrailerBoard : public PlainChannelBoard {
 public:
  // What the sensors reach beside the rows: the camera's transport (bulk
  // records, the I2C master, the processor's set-up) and the camera's own
  // steps inside a sequence.
  virtual CSonyCmos& Cam() = 0;
  virtual CameraSide& Camera() = 0;

 protected:
  using PlainChannelBoard::PlainChannelBoard;
};

// The board over `usb`, which is the generic camera's Sony CMOS transport.
std::unique_ptr<ShortTrailerBoard> NewShortTrailerBoard(CUsb& usb, const ShortTrailerBoardForm& form);

}  // namespace vantrel
