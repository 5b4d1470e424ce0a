// The trigger-mode switch the Sony-sensor boards of the gate at 0x0A00 and
// its later boards share: the board's trigger with the mode (shut, then
// open in video mode), 20 ms, the FIFO reset, 30 ms; nothing is reported.
#pragma once

#include <cstdint>

#include "host/clock.h"
#include "models/board/board.h"
#include "usb/cusb.h"

namespace vantrel {

inline void SwitchGateTrigger(Board& board, CUsb& usb, uint8_t mode) {
  board.Trigger(mode ? 0 : 0xFFFF);
  host::SleepMs(20);
  usb.bFifoReset();
  host::SleepMs(30);
}

}  // namespace vantrel
