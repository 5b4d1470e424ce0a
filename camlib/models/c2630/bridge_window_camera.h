// What the C2630 family's bridge-chip cameras with a window of their own
// share: the region rule, the window-write hook (the stream stopped, the
// 2630 chip and the sensor programmed again for the window, the stream
// restarted), the still switch through the start-up, and the start-up as
// the camera's only start step. A camera derives from it and gives the
// steps its description holds.
#pragma once

#include <cstdint>

#include "base/trace.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/c2630/c2630.h"
#include "models/c2630/c2630_requests.h"
#include "models/c2630/c2630_usb_camera.h"
#include "models/c2630/window_pending.h"
#include "models/core/sensor_rules.h"

namespace vantrel {

// The hook gives the identifier up once more than 2000 ms have passed,
// whatever the start-up's limit.
inline constexpr uint32_t kWindowChipTimeoutMs = 2001;

template <class Camera>
class BridgeWindowCamera : public C2630UsbCamera<Camera> {
 public:
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    const ResolutionRow* row = Row();
    NormalizeRoiRule(rect, steps_.roi, PlBase::resolution, row ? row->width : 0, row ? row->height : 0);
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194, after the pipeline's first step
  HRESULT Standby() override { return S_OK; }                     // ICam 195

  // The camera object names the still's resolution both ways: on the way
  // back the preview's is restored.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    PlBase::resolution = still_.Target(PlBase::resolution, res, entering);
    this->bLegacyInit(c2630req::kStopStep);
    StillStopped();
    InitSensor();
    WriteStillOpening();
    PlBase::CallExpoProcGain();
    WriteStillClosing();
    return this->bLegacyInit(c2630req::kStreamStep);
  }

  // The window {left, top, right, bottom} (all zero: the whole frame):
  // the stream stopped (and the camera's pause after it), the frame format
  // of the window, the chip's program, the sensor's lists, the window, the
  // closing writes and the gain, the stream restarted. No result is looked
  // at. A sensor that no longer answers ends the hook with the stream
  // restarted, so that frames resume, and the time-out traced and returned.
  HRESULT WriteRoi(const RECT* rect) override {  // 156
    const ResolutionRow* row = Row();
    const uint32_t rw = row ? row->width : 0, rh = row ? row->height : 0;
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, rw, rh);
    const uint16_t w = static_cast<uint16_t>(r.right - r.left), h = static_cast<uint16_t>(r.bottom - r.top);
    this->bLegacyInit(c2630req::kStopStep);
    if (steps_.settleMs) host::SleepMs(steps_.settleMs);
    this->Set2630Format(w, h);
    this->bLegacyInit(c2630req::kSetupStep);
    WriteChipProgram();
    uint16_t last = 0;
    ChipIdWait wait = chip_;
    wait.timeoutMs = kWindowChipTimeoutMs;
    if (steps_.waitsForChip && !this->WaitForChipId(wait, false, &last)) {
      C2630::TraceChipTimeout(chip_, "WriteRoi", last);
      this->bLegacyInit(c2630req::kStreamStep);
      return kChipIdTimeout;
    }
    WriteWindowLists();
    const int32_t x = steps_.xFromRight ? static_cast<int32_t>(rw) - r.right : r.left;
    SetWindow(w, h, static_cast<uint16_t>(x), static_cast<uint16_t>(r.top));
    if (steps_.gainFirst) PlBase::CallExpoProcGain();
    WriteWindowClosing();
    if (!steps_.gainFirst) PlBase::CallExpoProcGain();
    this->bLegacyInit(c2630req::kStreamStep);
    return S_OK;
  }

 protected:
  BridgeWindowCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const BridgeWindowSteps& steps,
                     const ChipIdWait& chip, uint32_t requestSlots = c2630usb::kRequestSlots)
      : C2630UsbCamera<Camera>(model, cfg, path, requestSlots), steps_(steps), chip_(chip) {}

  // The sensor's start-up at the current resolution; its result the start's.
  virtual HRESULT InitSensor() = 0;
  // The 2630 chip's start-up program.
  virtual HRESULT WriteChipProgram() = 0;
  // The sensor's lists before a window, as the start-up sends them.
  virtual void WriteWindowLists() = 0;
  // The window of w x h at (x, y) in the sensor and the chip.
  virtual void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) = 0;
  // The sensor's writes that end a window change.
  virtual void WriteWindowClosing() = 0;
  // A still switch's step once the stream has stopped (none by default).
  virtual void StillStopped() {}
  // The sensor's writes before and after the gain of a still switch (none
  // by default).
  virtual void WriteStillOpening() {}
  virtual void WriteStillClosing() {}

  const ResolutionRow* Row() const { return ResolutionRowOf(Cam::model, PlBase::resolution); }
  struct Size {
    uint16_t w, h;
  };
  // The current resolution's size.
  Size ResolutionSize() const {
    const ResolutionRow* row = Row();
    return {static_cast<uint16_t>(row ? row->width : 0), static_cast<uint16_t>(row ? row->height : 0)};
  }
  // A start-up's first steps: the frame format of `size`, the set-up step,
  // the chip's program, the identifier. The first failure's result; the
  // identifier's time-out traced and reported as kChipIdTimeout.
  HRESULT StartChip(const Size& size) {
    HRESULT hr = this->Set2630Format(size.w, size.h);
    if (hr < 0 || (hr = this->bLegacyInit(c2630req::kSetupStep)) < 0 || (hr = WriteChipProgram()) < 0) return hr;
    return CheckChip() ? S_OK : kChipIdTimeout;
  }
  // The start-up's identifier wait; a time-out traced.
  bool CheckChip() {
    uint16_t last = 0;
    if (this->WaitForChipId(chip_, true, &last)) return true;
    C2630::TraceChipTimeout(chip_, "InitSensor", last);
    return false;
  }

 private:
  const BridgeWindowSteps& steps_;
  const ChipIdWait& chip_;
  StillReturn still_;
};

// A windowed camera whose window writer reads the bin/skip choice: the
// switch marks the window pending, so the next start rewrites it.
template <class Camera>
class BinSkipWindowCamera : public BridgeWindowCamera<Camera> {
 public:
  HRESULT SetBinSkipMode(int32_t) override { return MarkWindowPending(*this); }  // 31

 protected:
  using BridgeWindowCamera<Camera>::BridgeWindowCamera;
  bool Skipped() const { return PlBase::skip != 0; }
};

}  // namespace vantrel
