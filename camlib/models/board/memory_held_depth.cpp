/*
 * Changes the sample width under a raised flush strobe, calling `line` synchronously, so what it
 * captures need only live until the return.
 */
#include "models/board/memory_held_depth.h"

#include "host/clock.h"
#include "models/boards/io_board.h"
#include "usb/cusb.h"

namespace vantrel {

void SwitchDepthMemoryHeld(CUsb& usb, bool high, const std::function<void()>& line) {
  usb.bWriteReg(ioboard::kFlushStrobe, 1);
  host::SleepMs(1);
  usb.bFifoReset();
  host::SleepMs(1);
  usb.bWriteReg(ioboard::kHighBitDepth, high ? 1 : 0);
  line();
  usb.bWriteReg(ioboard::kFlushStrobe, 0);
}

}  // namespace vantrel
