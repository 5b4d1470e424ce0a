// The cooled board of chip 0x1291 without I/O lines that carries the
// 6064 x 4040 sensor behind its bridge (boards/cooled6064_bulk_map.h): the
// gate 0x0100, the frame memory of 512 MB in slots (the I/O-line boards'
// registers), the flush, the TEC, fan and heater behind the power switch,
// the latched temperature and TEC voltage, the status and tail light and
// the stored logic version. Its sensor's lists go over the camera's Sony
// CMOS transport, which the board hands it.
#pragma once

#include <cstdint>
#include <memory>

#include "models/board/plain_channel_board.h"
#include "models/boards/io_board.h"
#include "usb/cusb.h"

namespace vantrel {

class CSonyCmos;

class Cooled6064Board : public PlainChannelBoard {
 public:
  // What the sensor reaches beside the rows: the camera's transport (the
  // bulk lists and bridge pairs) and the camera's own steps inside a
  // sequence.
  virtual CSonyCmos& Cam() = 0;
  virtual CameraSide& Camera() = 0;
  // The slots of w x h frames (one or two bytes a pixel and 4096 more;
  // none in real time) and the frame's packets, as one list not looked at.
  virtual void SetFrameMemory(uint32_t w, uint32_t h, bool wide, bool realtime) = 0;
  // The frame memory flushed as the transport flushes it.
  virtual HRESULT Flush() = 0;

 protected:
  using PlainChannelBoard::PlainChannelBoard;
};

// The board over `usb`, the generic camera's Sony CMOS transport, opened
// with `open`'s chip check; its trailer counts ticks of `tickMHz`.
std::unique_ptr<Cooled6064Board> NewCooled6064Board(CUsb& usb, const BoardChipCheck& open, double tickMHz);

}  // namespace vantrel
