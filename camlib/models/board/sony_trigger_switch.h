// The trigger-mode switch the Sony-sensor boards of the gate at 0x0A00 and
// its later boards share: the board's trigger with the mode (shut, then
// open in video mode), 20 ms, the FIFO reset, 30 ms; nothing is reported.
#pragma once

#include <cstdint>

#include "base/model_flags.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "host/clock.h"
#include "models/board/board.h"
#include "usb/cusb.h"

namespace vantrel {

// Trigger mode shuts the gate only where the device triggers itself, each
// trigger then opening it for its count. A model the library triggers in
// software lets one grab through per trigger and has its frames come
// through the open gate, as its start-up in trigger mode leaves it: shut,
// the gate would hold every frame of a switch made while streaming.
inline void SwitchGateTrigger(Board& board, CUsb& usb, uint8_t mode) {
  const uint64_t flags = usb.model ? usb.model->flag : 0;
  const bool deviceTriggers = (flags & (modelflag::kTriggerSoftware | modelflag::kTriggerExternal)) != 0;
  board.Trigger(mode && deviceTriggers ? 0 : 0xFFFF);
  host::SleepMs(20);
  usb.bFifoReset();
  host::SleepMs(30);
}

}  // namespace vantrel
