// The stream start and trigger-mode switch of the gated I/O-line boards of
// the cooled 0x485A and 0x1291 sensors (ATR3CMOS08290KPC, ATR3CMOS24500KPB,
// ATR3CMOS60520KMA, the cooled 9568 x 6380 cameras): each model's board arming (`arm(1)` into a trigger
// mode, `arm(0)` back to video) in one order for all of them; and the
// sample-width switch with the stream halted (ATR3CMOS08290KPC,
// ATR3CMOS46370KMD).
#pragma once

#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/io_board.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/cusb.h"
#include "usb/io_usb.h"

namespace vantrel::gatedio {

// The gate and the I/O block's trigger mode of the 0x485A sensor's boards
// (ATR3CMOS08290KPC, ITCMOS08290KPC): into trigger mode the gate shut, the
// frame memory flushed, 0xEC00 = 1; out of it the flush, the gate open,
// 0xEC00 = 0. The first failure ends it.
inline HRESULT ArmGate(CUsb& cam, uint8_t on) {
  HRESULT hr;
  if (on) {
    if ((hr = cam.bWriteReg(ioboard::kGate, 0)) < 0 || (hr = cam.DdrFlush()) < 0) return hr;
    return cam.bWriteReg(ioboard::kSensorTrigger, 1);
  }
  if ((hr = cam.DdrFlush()) < 0 || (hr = cam.bWriteReg(ioboard::kGate, 0xFFFF)) < 0) return hr;
  return cam.bWriteReg(ioboard::kSensorTrigger, 0);
}

// The start step: in a trigger mode the board armed and the stored source
// written again, in video mode the stream let go; then the stream on. The
// first failure ends it.
template <typename Arm>
HRESULT StartStream(CUsb& cam, CIoUsb& io, Arm&& arm) {
  HRESULT hr = arm(cam.triggerMode ? 1 : 0);
  if (hr >= 0 && cam.triggerMode) hr = io.SetTriggerSource(io.triggerSource);
  return hr < 0 ? hr : cam.bWriteReg(ioboard::kStream, 1);
}

// The stored trigger mode with the stream halted (the legacy
// initialisation's step 0, 10 ms), in the I/O boards' order with the mixed
// flag in `mixed`, the frame memory flushed, the stream let go (step 3, 10
// ms). Every result is dropped. `resend` sends exposure and gain again.
template <typename Arm, typename Resend>
void SwitchTriggerModeHaltedBy(CUsb& cam, CIoUsb& io, Resend&& resend, Arm&& arm, uint16_t mixed) {
  cam.bLegacyInit(0);
  host::SleepMs(10);
  ApplyTriggerModeBy(
      cam, io, resend, arm, [] {}, mixed);
  cam.DdrFlush();
  cam.bLegacyInit(3);
  host::SleepMs(10);
}
template <typename Arm>
void SwitchTriggerModeHalted(CUsb& cam, CIoUsb& io, PlBase& pl, Arm&& arm, uint16_t mixed) {
  SwitchTriggerModeHaltedBy(
      cam, io, [&pl] { pl.CallExpoProcBoth(); }, arm, mixed);
}

// The sample width switched with the stream halted (the legacy
// initialisation's step 0, 10 ms): the bit-depth register, `between` (the
// board's packets where it lays them out by width), the speed again (and
// with it the exposure), the frame memory flushed, 10 ms, the stream let go
// (step 3, 10 ms). Every result is dropped.
// `speed` applies the speed again.
template <typename Between, typename Speed>
void SwitchSampleWidthHaltedBy(CUsb& cam, bool high, Between&& between, Speed&& speed) {
  cam.bLegacyInit(0);
  host::SleepMs(10);
  cam.bWriteReg(ioboard::kHighBitDepth, high ? 1 : 0);
  between();
  speed();
  cam.DdrFlush();
  host::SleepMs(10);
  cam.bLegacyInit(3);
  host::SleepMs(10);
}
template <typename Between>
void SwitchSampleWidthHalted(CUsb& cam, PlBase& pl, bool high, Between&& between) {
  SwitchSampleWidthHaltedBy(cam, high, between, [&pl] { pl.SetSpeed(pl.speed, true); });
}

}  // namespace vantrel::gatedio
