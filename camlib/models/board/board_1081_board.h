// The board of chip 0x1081 (boards/board1081_map.h): the trigger block and
// its frame counter, the timed triggers at calendar dates, the location
// receiver whose block lengthens the trailer, the crop, the sequencer, the
// TEC, fan and heater behind the power switch, the latched temperature and
// TEC voltage, real time and the stored logic version. Its sensor's rows go
// over the camera's Sony CMOS transport, which the board hands it.
#pragma once

#include <cstdint>
#include <memory>

#include "models/board/plain_channel_board.h"
#include "models/boards/io_board.h"
#include "usb/cusb.h"

namespace vantrel {

class CSonyCmos;
class CIoUsb;

class Board1081 : public PlainChannelBoard {
 public:
  // The I/O part's source of software triggers.
  static constexpr uint8_t kSoftwareSource = 5;
  // What the sensor reaches beside the rows: the camera's transport (the
  // bulk lists), its I/O part and the camera's own steps inside a
  // sequence.
  virtual CSonyCmos& Cam() = 0;
  virtual CIoUsb& Io() = 0;
  virtual CameraSide& Camera() = 0;
  // The location receiver's word read (none: 0), which the trailer and the
  // capabilities follow until the next start.
  virtual void ReadLocation() = 0;
  // The crop of a w x h window at (x, y), then the flush; the flush's result.
  virtual HRESULT Crop(uint16_t w, uint16_t h, uint16_t x, uint16_t y) = 0;
  // 20 ms, the cooler's power switch off, then its fan and drive, 20 ms
  // apart.
  virtual void PowerDown() = 0;

 protected:
  using PlainChannelBoard::PlainChannelBoard;
};

// The board over `usb`, the generic camera's Sony CMOS transport, opened
// with `open`'s chip check.
std::unique_ptr<Board1081> NewBoard1081(CUsb& usb, const BoardChipCheck& open);

}  // namespace vantrel
