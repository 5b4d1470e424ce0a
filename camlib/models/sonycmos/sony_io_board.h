// The Sony-sensor boards with I/O lines: a monochrome sensor reached only
// through the board's bridge registers (Page()), a board that times lines
// and frames, keeps frames in its memory, drives the trigger input, the
// strobe and the other lines (the camera's CIoUsb part), runs an exposure
// sequencer and sends each frame with a 68-byte trailer. Their cameras are
// the generic camera on the I/O-line board (models/board/sony_io_board.h);
// what stays here is what that board and the cameras of other boards share:
// the frame memory's registers, the stored trigger mode's order, the model
// constants, the counting boards' capabilities and the trigger frame's
// rate bounds.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/catalogue.h"
#include "host/clock.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"
#include "usb/pl_usb.h"

namespace vantrel {

// The frame memory's registers: the slot count, one slot's bytes (low,
// high) and all slots' bytes (low, high).
struct FrameMemoryRegs {
  uint16_t slots, slotBytesLow, slotBytesHigh, memoryBytesLow, memoryBytesHigh;
};
constexpr FrameMemoryRegs kIoFrameMemory = {ioboard::kSlots, ioboard::kSlotBytesLow, ioboard::kSlotBytesHigh,
                                            ioboard::kMemoryBytesLow, ioboard::kMemoryBytesHigh};

// The stored trigger mode, in the I/O-line boards' order: video takes the
// sensor and board out of trigger mode (`sensorTrigger(0)`), clears the mixed
// flag and the sequencer and sends exposure and gain again once the sequencer
// took its write; software trigger takes them in (`sensorTrigger(1)`) and the
// software source; external trigger takes them in and the mixed flag.
// `enter` runs before the switch into trigger mode. Codes are dropped; the
// caller pauses the stream around it with its board's own waits. The mixed
// flag goes to `mixedRegister` (a board that keeps the frame period in
// 0xEC29 has it elsewhere). `resend` sends exposure and gain again.
template <typename Resend, typename SensorTrigger, typename Enter>
void ApplyTriggerModeBy(CUsb& cam, CIoUsb& io, Resend&& resend, SensorTrigger&& sensorTrigger, Enter&& enter,
                        uint16_t mixedRegister = ioboard::kMixedTrigger) {
  constexpr uint8_t kSoftwareSource = 5;
  if (cam.triggerMode == 0) {
    sensorTrigger(0);
    cam.bWriteReg(mixedRegister, 0);
    if (cam.bWriteReg(ioboard::kSequencer, 0) >= 0) resend();
  } else if (cam.triggerMode == 1 || cam.triggerMode == 2) {
    enter();
    sensorTrigger(1);
    if (cam.triggerMode == 1)
      io.SetTriggerSource(kSoftwareSource);
    else
      cam.bWriteReg(mixedRegister, cam.triggerParam ? 1 : 0);
  }
}
template <typename SensorTrigger, typename Enter>
void ApplyTriggerMode(CUsb& cam, CIoUsb& io, PlBase& pl, SensorTrigger&& sensorTrigger, Enter&& enter,
                      uint16_t mixedRegister = ioboard::kMixedTrigger) {
  ApplyTriggerModeBy(
      cam, io, [&pl] { pl.CallExpoProcBoth(); }, sensorTrigger, enter, mixedRegister);
}

// The same with the stream paused (Pause) and 10 ms to settle; `done` runs
// before the stream goes on.
template <typename SensorTrigger, typename Enter, typename Done>
void SwitchTriggerModeWithPause(CUsb& cam, CIoUsb& io, PlBase& pl, SensorTrigger&& sensorTrigger, Enter&& enter,
                                Done&& done) {
  cam.Pause(true);
  host::SleepMs(10);
  ApplyTriggerMode(cam, io, pl, sensorTrigger, enter);
  done();
  cam.Pause(false);
}

// The shared model constants: a 68-byte trailer counting 100 ticks a
// microsecond, the board's white balance and matrix switched on.
constexpr UsbModelConsts SonyIoBoardConsts() {
  UsbModelConsts c;
  c.trailerBytes = 68;
  c.tickMHz = 100.0;
  c.ispStages = ispstage::kWb | ispstage::kMatrix;
  c.legacyStart = true;
  return c;
}

// Capabilities of the I/O boards with a trigger counter: the family's, the
// boards' set and the counter; 0x10000 with catalogue bit 56, 0x20000 from
// the FPGA version byte 56 on.
uint32_t CountingIoBoardCaps(CUsb& cam);

// The precise frame rate's bounds (0.1 frames a second) of the boards that
// time trigger frames, lines of `line` clocks at `lineMHz`: in trigger mode
// the trigger frame of `triggerLines` lines and a microsecond, or at the
// slowest a 65535-line frame and the longest exposure (15 s unless the
// board says otherwise); otherwise the shortest frame (`minFrame` lines), or
// at the slowest the longest frame (`longestFrame` - 1 lines) at the base
// line length.
struct TriggerFrameClock {
  double lineMHz;
  uint64_t frameClock10;  // the line clock in 0.1 Hz
  uint32_t longestFrame;
  double longestExposureUs = 15000000.0;
};
uint32_t TriggerFrameMaxRate(bool triggered, uint32_t triggerLines, uint32_t minFrame, uint32_t line,
                             const TriggerFrameClock& c);
uint32_t TriggerFrameMinRate(bool triggered, uint32_t line, uint32_t baseLine, const TriggerFrameClock& c);

}  // namespace vantrel
