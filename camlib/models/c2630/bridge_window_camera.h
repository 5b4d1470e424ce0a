// What the C2630 family's bridge-chip cameras with a window of their own
// share: the region rule, the window-write hook (the stream stopped, the
// 2630 chip and the sensor programmed again for the window, the stream
// restarted), the still switch through the start-up, and the start-up as
// the camera's only start step. Compiled once (c2630.cpp); a camera
// derives from it and gives the steps its description holds.
#pragma once

#include <cstdint>

#include "device/catalogue.h"
#include "models/c2630/bridge_window_desc.h"
#include "models/c2630/c2630_usb_camera.h"
#include "models/core/sensor_rules.h"

namespace vantrel {

class BridgeWindowCamera : public C2630UsbCamera {
 public:
  HRESULT NormalizeRoi(RECT* rect) override;  // 25

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194, after the pipeline's first step
  HRESULT Standby() override { return S_OK; }                     // ICam 195

  // The camera object names the still's resolution both ways: on the way
  // back the preview's is restored.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override;  // ICam 196

  // The window {left, top, right, bottom} (all zero: the whole frame):
  // the stream stopped (and the camera's pause after it), the frame format
  // of the window, the chip's program, the sensor's lists, the window, the
  // closing writes and the gain, the stream restarted. No result is looked
  // at. A sensor that no longer answers ends the hook with the stream
  // restarted, so that frames resume, and the time-out traced and returned.
  HRESULT WriteRoi(const RECT* rect) override;  // 156

 protected:
  BridgeWindowCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const BridgeWindowSteps& steps,
                     const ChipIdWait& chip, uint32_t requestSlots = c2630usb::kRequestSlots);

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

  const ResolutionRow* Row() const;
  struct Size {
    uint16_t w, h;
  };
  // The current resolution's size.
  Size ResolutionSize() const;
  // A start-up's first steps: the frame format of `size`, the set-up step,
  // the chip's program, the identifier. The first failure's result; the
  // identifier's time-out traced and reported as kChipIdTimeout.
  HRESULT StartChip(const Size& size);
  // The start-up's identifier wait; a time-out traced.
  bool CheckChip();

 private:
  const BridgeWindowSteps& steps_;
  const ChipIdWait& chip_;
  StillReturn still_;
};

// A windowed camera whose window writer reads the bin/skip choice: the
// switch marks the window pending, so the next start rewrites it.
class BinSkipWindowCamera : public BridgeWindowCamera {
 public:
  HRESULT SetBinSkipMode(int32_t) override;  // 31

 protected:
  using BridgeWindowCamera::BridgeWindowCamera;
  bool Skipped() const { return PlBase::skip != 0; }
};

}  // namespace vantrel
