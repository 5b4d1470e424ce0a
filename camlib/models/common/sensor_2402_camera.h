// What the cameras of the 0x2402 sensor share, the group-14 one
// (sensor_2402.cpp) and the guide cameras in their revisions
// (sensor_2402_revisions.cpp): the sensor's registers, the stream request
// that holds or runs the frames and picks the sample width, the depth switch
// and the trigger that program the sensor again, the clock switch across
// the long-exposure bound, the window's rounding, the black level, the
// real-time switch and the speed that only marks the window. Each camera's
// file holds its clocks and lines, its exposure arithmetic, its window's
// rows and its start-up.
#pragma once

#include <cstdint>

#include "base/trace.h"
#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/frame_count_board.h"
#include "models/common/sensor_2402.h"
#include "models/core/sensor_rules.h"
#include "usb/pl_usb.h"
#include "usb/venreq.h"

namespace vantrel::sensor2402 {

template <class Model>
class CameraBody : public CCmos, public PlUsb<Model> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  CameraBody(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Model>(model, cfg) {}

  HRESULT StartStep() override {  // 19
    host::SleepMs(300);
    const HRESULT hr = StreamRequest(RunFlag(), Pl().IsHighBitDepth());
    return hr < 0 ? hr : S_OK;
  }

  // The new clocks and line reach the sensor with the window that the next
  // frame's preparation sends again.
  void SetHighBitDepth(bool high) override {  // 20
    if (StreamRequest(RunFlag(), high) < 0) return;
    roiChanged = 1;
    LOG_DEBUG("%s", "CallExpoProcTime");
    Pl().ExpoProcTime(true);
  }

  void SetTriggerMode() override {  // 22
    Trigger(triggerMode ? 0 : 0xFFFF);
    host::SleepMs(20);
    const HRESULT hr = bFifoReset();
    if (hr < 0) triggerSwitchResult = hr;
  }

  // A count programs the sensor again and runs the frames; 0 holds them.
  HRESULT Trigger(uint16_t count) override {  // 23
    if (count == 0 || HoldBeforeTrigger()) StreamRequest(0, Pl().IsHighBitDepth());
    if (count == 0) return S_OK;
    long_ = Slow(Pl().CurExpoTime());
    HRESULT hr = InitSensor();
    if (hr < 0) return hr;
    RewriteRoi();
    Pl().CallExpoProcGain();
    if ((hr = bWriteSensor(reg::kControl, reg::kRunning)) < 0) return hr;
    host::SleepMs(count == 0xFFFF ? 10 : 300);
    StreamRequest(1, Pl().IsHighBitDepth());
    return S_OK;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    return bWriteSensor(reg::kBlackLevel, Pl().IsHighBitDepth() ? level : static_cast<uint16_t>(level << 4));
  }

  HRESULT SetRealtime(bool on) override { return bWriteReg(cmosreg::kRealtime, on ? 1 : 0); }  // 50

  using CCmos::SetSpeed;
  // A new speed only marks the window to be sent again: the window's writer
  // chooses the clocks and line for it and applies the exposure again.
  HRESULT SetSpeed(uint16_t level, bool force) override {
    if (!force && level == Pl().speed) return S_FALSE;
    Pl().speed = level;
    roiChanged = 1;
    return S_OK;
  }

  HRESULT OpenUSB() override { return bOpenUSB(false, false); }

  HRESULT SensorInit(uint32_t) override {
    long_ = Slow(Pl().CurExpoTime());
    const HRESULT hr = InitSensor();
    if (hr < 0) return hr;
    RewriteRoi();
    return S_OK;
  }

 protected:
  PlBase& Pl() { return *this; }

  // The stream request's run flag outside a trigger's own requests.
  virtual uint16_t RunFlag() const = 0;
  // Whether an exposure of `us` runs on the slow clock.
  virtual bool Slow(uint32_t us) const = 0;
  // Whether a trigger holds the frames before a count, not only for 0.
  virtual bool HoldBeforeTrigger() const { return true; }
  // Whether the output runs again after a clock switch.
  virtual bool RunAfterClockSwitch() const { return !triggerMode; }
  // The sensor found and programmed; its failure or S_OK.
  virtual HRESULT InitSensor() = 0;
  // The clocks and line for the speed, the window and the clock.
  virtual void SetLineLength(uint16_t speed, bool slow) = 0;

  HRESULT StreamRequest(uint16_t run, bool wide) {
    return VenReq({kOut, kStreamRequest, run, static_cast<uint16_t>(wide ? 1 : 0)}, nullptr, 0, nullptr, true);
  }

  // Across the long-exposure bound: the output stopped, 15 ms, the clocks
  // and line for the clock, 20 ms, the output running again where it runs.
  void SwitchClock(uint16_t speed, bool slow) {
    bWriteSensor(reg::kControl, reg::kStopped);
    host::SleepMs(15);
    SetLineLength(speed, slow);
    host::SleepMs(20);
    if (RunAfterClockSwitch()) bWriteSensor(reg::kControl, reg::kRunning);
  }

  // The line a shutter count wants (stretched past 16 bits, or back),
  // written where it is not the one written last.
  void UseLine(uint32_t use) {
    if (use == written_) return;
    bWriteSensor(reg::kLine, static_cast<uint16_t>(use));
    written_ = use;
  }

  uint32_t line_ = 2700;
  uint32_t written_ = 2700;
  bool long_ = false;
  uint32_t width_ = 0;
};

}  // namespace vantrel::sensor2402
