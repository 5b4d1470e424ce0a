#include "models/cmos/sensor_2048_camera.h"

#include <algorithm>

#include "base/trace.h"
#include "device/cam_types.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/core/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel::sensor2048cam {

uint16_t GainValue(uint16_t percent) {
  const uint32_t q = percent * 15u / 100u;
  const uint32_t code = q >= 1 && q <= 63 ? q : q >= 64 && q <= 127 ? q / 2 + 64 : 15;
  return static_cast<uint16_t>(0x0100 + code);
}

}  // namespace vantrel::sensor2048cam

namespace vantrel {

namespace {

class Sensor2048Camera : public CCmos, public PlUsb<Sensor2048Camera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Sensor2048Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const sensor2048cam::Description& sensor)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Sensor2048Camera>(model, cfg), d_(sensor) {}

  HRESULT OpenUSB() override { return bOpenUSB(true, true); }
  // The board has no real-time switch.
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }  // 50

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    return WriteLines(time, Pl().speed);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t value = sensor2048cam::GainValue(gain);
    const RegRow rows[] = {{sensor2048cam::kGains[0], value},
                           {sensor2048cam::kGains[1], value},
                           {sensor2048cam::kGains[2], value},
                           {sensor2048cam::kGains[3], value}};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  // The mode argument is the one before: the new one is stored already.
  void SetTriggerMode() override {  // 22
    if (!d_.trigger) return;
    InitSensor();
    const HRESULT hr = RewriteRoi();
    if (hr < 0) triggerSwitchResult = hr;
  }

  // The software pulse; nothing in the external mode (S_FALSE) or for no
  // frames.
  HRESULT Trigger(uint16_t count) override {  // 23
    if (!d_.trigger) return CCmos::Trigger(count);
    if (triggerMode == 2) return S_FALSE;
    if (count == 0) return S_OK;
    HRESULT hr = bWriteSensor(sensor2048cam::kPulse, 0);
    if (hr < 0) return hr;
    host::SleepMs(1);
    if ((hr = bWriteSensor(sensor2048cam::kPulse, 2)) < 0) return hr;
    if ((hr = bWriteSensor(sensor2048cam::kRestart, 1)) < 0) return hr;
    return S_OK;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (d_.columnStepRoi) {
      sensor2048x8::NormalizeRoi(rect, Pl().resolution);
      return S_OK;
    }
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  // 156: the rectangle (all zero: the resolution's whole frame) as the
  // sensor's window, then the speed's clock and blanking; the exposure again.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WindowOrWholeFrame(rect, Cam::model, Pl().resolution);
    const uint32_t res = Res();
    const sensor2048cam::WindowRule& k = sensor2048cam::kWindows[res];
    const auto w = static_cast<uint16_t>(r.right - r.left), h = static_cast<uint16_t>(r.bottom - r.top);
    const RegRow rows[] = {{sensor2048cam::kRowStart, static_cast<uint16_t>(k.scale * r.top + k.rowStart)},
                           {sensor2048cam::kColumnStart, static_cast<uint16_t>(k.scale * r.left + k.columnStart)},
                           {sensor2048cam::kRows, static_cast<uint16_t>(k.scale * h - 1)},
                           {sensor2048cam::kColumns, static_cast<uint16_t>(k.scale * w - 1)},
                           {sensor2048cam::kRowMode, k.mode},
                           {sensor2048cam::kColumnMode, k.mode}};
    RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kQuiet, rows));
    const sensor2048cam::SpeedTiming& s = d_.speeds[std::min<uint32_t>(Pl().speed, 5)];
    bWriteSensor(sensor2048cam::kClock, s.clock);
    bWriteSensor(sensor2048cam::kHorizontalBlank, s.blank[res][0]);
    bWriteSensor(sensor2048cam::kVerticalBlank, s.blank[res][1]);
    if (d_.fifoResetAfterWindow) bFifoReset();
    blanking_ = s.blank[res][0];
    width_ = w;
    LOG_DEBUG("%s", "CallExpoProcTime");
    return Pl().ExpoProcTime(true);
  }

  // A new speed is stored and goes to the sensor with the next frame's
  // window.
  using CCmos::SetSpeed;
  HRESULT SetSpeed(uint16_t level, bool force) override {
    if (!force && level == Pl().speed) return S_FALSE;
    Pl().speed = level;
    roiChanged = 1;
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = InitSensor();
    if (hr < 0) return hr;
    RewriteRoi();
    return S_OK;
  }

  HRESULT Standby() override { return sensor2048x8::Standby(*this); }

  // Entering writes the resolution's whole frame and the exposure at speed
  // 0's timing at once; leaving (the camera object names the still's
  // resolution again) goes back to the preview's and leaves its window to
  // the next frame.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    if (!d_.stillSwitch) return S_OK;
    Pl().resolution = still_.Target(Pl().resolution, res, entering);
    host::SleepMs(10);
    if (entering) {
      WriteStillWindow();
      host::SleepMs(5);
      uint32_t time = 0;
      if (sensor2048x8::Pipeline8ExpoTime(Pl(), &time)) WriteLines(time, 0);
      bWriteSensor(sensor2048cam::kRestart, 1);
    } else {
      roiChanged = 1;
    }
    host::SleepMs(20);
    return S_OK;
  }

 private:
  const sensor2048cam::Description& d_;
  PlBase& Pl() { return *this; }
  uint32_t Res() { return std::min<uint32_t>(Pl().resolution, 2); }

  HRESULT WriteLines(uint32_t time, uint32_t speed) {
    const uint32_t row = sensor2048x8::RowLength(Pl().resolution, blanking_, width_, speed);
    return bWriteSensor(sensor2048x8::kExposureLines, HeldLines(time, sensor2048x8::kClocksPerUs, row));
  }

  // The clock, the reset pulse, the window's origin and the read modes, one
  // by one: a failure ends it.
  HRESULT InitSensor() {
    const RegRow rows[] = {{sensor2048cam::kClock, 0x8000},
                           {sensor2048x8::kReset, 1},
                           vantrel::Pause(10),
                           {sensor2048x8::kReset, 0},
                           vantrel::Pause(10),
                           {sensor2048cam::kRowStart, 21},
                           {sensor2048cam::kColumnStart, 33},
                           {0x20, 0}};
    HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
    if (hr < 0) return hr;
    hr = bWriteSensor(sensor2048cam::kReadMode,
                      d_.trigger && triggerMode != 0 ? sensor2048cam::kTriggerMode : sensor2048cam::kVideoMode);
    if (hr < 0 && d_.startStopsAtEveryRow) return hr;
    hr = bWriteSensor(0x4E, 48);
    if (hr < 0 && d_.startStopsAtEveryRow) return hr;
    return bWriteSensor(0x49, 0);
  }

  // The whole frame's rows one by one (a failure ends them), then the
  // blanking; the result of the last write.
  HRESULT WriteStillWindow() {
    const sensor2048cam::StillWindow& s = d_.stills[Res()];
    for (const RegRow& row : s.rows) {
      if (bWriteSensor(row.reg, row.value) < 0) break;
    }
    bWriteSensor(sensor2048cam::kHorizontalBlank, s.horizontal);
    const HRESULT hr = bWriteSensor(sensor2048cam::kVerticalBlank, s.vertical);
    blanking_ = s.horizontal;
    width_ = s.width;
    return hr;
  }

  uint16_t blanking_ = 0, width_ = 0;
  StillReturn still_;
};

}  // namespace

ICam* NewSensor2048Camera(const sensor2048cam::Description& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor2048Camera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
