// The first cooled board of the short-wave-infrared Sony cameras: the
// logic's 50 MHz line count and its 32-bit frame (boards/swir_sony_board.h),
// the frame memory (slots of 0xB600 on, its hold at 0xB200), the gate
// 0x0A00 between the legacy steps, the TEC and fan behind the power switch
// 0x4000, the temperature echo, the board's sharpening and denoise and the
// 68-byte trailer counting the sensor's 74.25 MHz. Its sensor sits behind
// the board's bridge pages, on the camera's Sony CMOS transport.
#pragma once

#include <cstdint>
#include <memory>

#include "models/board/plain_channel_board.h"
#include "models/boards/io_board.h"
#include "usb/cusb.h"

namespace vantrel {

class CSonyCmos;

// The frame's trailer (68 bytes) counts the sensor's 74.25 MHz, as on the
// sensor's other cooled boards.
constexpr UsbModelConsts SwirCooledFrameConsts() {
  UsbModelConsts c;
  c.trailerBytes = 68;
  c.tickMHz = 74.25;
  c.ispStages = ispstage::kWb | ispstage::kMatrix;
  return c;
}

class SwirFirstCooledBoard : public PlainChannelBoard {
 public:
  // What the sensor reaches beside the rows: the camera's transport (the
  // bridge's pair lists) and the camera's own steps inside a sequence.
  virtual CSonyCmos& Cam() = 0;
  virtual CameraSide& Camera() = 0;
  // The slots of w x h frames (none in real time, two bytes a sample when
  // `wide`) as one list, then the frame's packets; not checked.
  virtual void SetFrameMemory(uint32_t w, uint32_t h, bool wide, bool realtime) = 0;
  // The frame memory held, the FIFO reset, released; the first failure.
  virtual HRESULT Flush() = 0;
  // 20 ms, the TEC block unpowered, then the fan and the TEC off.
  virtual HRESULT PowerDown() = 0;

 protected:
  using PlainChannelBoard::PlainChannelBoard;
};

// The board over `usb`, the generic camera's Sony CMOS transport, opened
// with `open`'s chip check.
std::unique_ptr<SwirFirstCooledBoard> NewSwirFirstCooledBoard(CUsb& usb, const BoardChipCheck& open);

}  // namespace vantrel
