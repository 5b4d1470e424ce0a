// UCMOS03100KPE's camera. A class of its own on CCmos: the sensor's 8-bit
// registers hold its window, read mode, pixel clock and blanking, and the
// exposure is counted in rows whose length follows the blanking and the
// window's width, so a new speed is only marked here and reaches the sensor
// with the window that the next frame's preparation writes. No description
// of the family holds that.
#include "models/group19/ucmos03100kpe.h"

#include <algorithm>

#include "base/trace.h"
#include "host/clock.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/sensor_window_camera.h"
#include "models/core/register_program.h"
#include "usb/impl_usb.h"

namespace vantrel::group19::ucmos03100kpe {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

// Sensor registers.
constexpr uint16_t kRowStart = 1, kColumnStart = 2, kRows = 3, kColumns = 4;
constexpr uint16_t kHorizontalBlank = 5, kVerticalBlank = 6, kClock = 0x0A, kRestart = 0x0B;
constexpr uint16_t kRowMode = 0x22, kColumnMode = 0x23;
constexpr uint16_t kGains[4] = {0x2B, 0x2C, 0x2D, 0x2E};

constexpr RegRow kStart[] = {{kClock, 0x8000}, {sensor2048x8::kReset, 1},
                             Pause(10),        {sensor2048x8::kReset, 0},
                             Pause(10),        {0x01, 0x15},
                             {0x02, 0x21},     {0x20, 0},
                             {0x1E, 0x8040},   {0x4E, 0x30},
                             {0x49, 0}};

// A resolution's whole frame as the still switch writes it, with its
// blanking and width.
struct StillWindow {
  RegRow rows[7];
  uint16_t horizontal, vertical, width;
};
constexpr StillWindow kStillWindows[] = {
    {{{1, 20}, {2, 32}, {3, 1535}, {4, 2047}, {kRowMode, 0}, {kColumnMode, 0}, {kClock, 0x8002}}, 899, 100, 2048},
    {{{1, 20}, {2, 32}, {3, 1535}, {4, 2047}, {kRowMode, 0x11}, {kColumnMode, 0x11}, {kClock, 0x8002}}, 349, 150, 1024},
    {{{1, 22}, {2, 36}, {3, 1529}, {4, 2039}, {kRowMode, 0x22}, {kColumnMode, 0x22}, {kClock, 0x8002}}, 349, 150, 680}};

// A window of the host's: the sensor reads `scale` rows and columns a pixel
// from its corner.
struct WindowRule {
  uint16_t scale, rowStart, columnStart, mode;
};
constexpr WindowRule kWindows[] = {{1, 20, 32, 0}, {2, 20, 32, 0x11}, {3, 22, 36, 0x22}};

// The pixel clock and blanking by speed: horizontal and vertical at
// resolution 0, then at the binned resolutions.
struct SpeedTiming {
  uint16_t clock, horizontal0, vertical0, horizontal, vertical;
};
constexpr SpeedTiming kSpeeds[] = {{0x8002, 899, 100, 349, 150}, {0x8001, 1299, 150, 449, 200},
                                   {0x8001, 899, 100, 349, 150}, {0x8000, 1299, 200, 549, 250},
                                   {0x8000, 899, 100, 449, 200}, {0x8000, 142, 25, 142, 25}};

class Camera : public SensorWindowCamera<Camera> {
 public:
  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : SensorWindowCamera(model, cfg, path) {}

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    return sensor2048x8::WriteExpoLines(*this, time, Pl().resolution, blanking_, width_, Pl().speed);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t value = sensor2048x8::GainValue(gain);
    const RegRow rows[] = {{kGains[0], value}, {kGains[1], value}, {kGains[2], value}, {kGains[3], value}};
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    sensor2048x8::NormalizeRoi(rect, Pl().resolution);
    return S_OK;
  }

  // 156: the rectangle (all zero: the resolution's whole frame) as the
  // sensor's window, then the speed's clock and blanking.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WindowOf(rect);
    const uint32_t res = SensorResolution();
    const WindowRule& k = kWindows[res];
    const auto w = static_cast<uint16_t>(r.right - r.left), h = static_cast<uint16_t>(r.bottom - r.top);
    const RegRow rows[] = {{kRowStart, static_cast<uint16_t>(k.scale * r.top + k.rowStart)},
                           {kColumnStart, static_cast<uint16_t>(k.scale * r.left + k.columnStart)},
                           {kRows, static_cast<uint16_t>(k.scale * h - 1)},
                           {kColumns, static_cast<uint16_t>(k.scale * w - 1)},
                           {kRowMode, k.mode},
                           {kColumnMode, k.mode}};
    RunProgram(*this, Program(T::kSensor, E::kQuiet, rows));
    const SpeedTiming& s = kSpeeds[std::min<uint32_t>(Pl().speed, 5)];
    bWriteSensor(kClock, s.clock);
    const uint16_t horizontal = res == 0 ? s.horizontal0 : s.horizontal;
    bWriteSensor(kHorizontalBlank, horizontal);
    bWriteSensor(kVerticalBlank, res == 0 ? s.vertical0 : s.vertical);
    blanking_ = horizontal;
    width_ = w;
    LOG_DEBUG("%s", "CallExpoProcTime");
    return Pl().ExpoProcTime(true);
  }

  // The speed's clock and blanking go with the next frame's window.
  using CCmos::SetSpeed;
  HRESULT SetSpeed(uint16_t level, bool force) override {
    if (force || level != Pl().speed) DeferSpeed(level);
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = RunProgram(*this, Program(T::kSensor, E::kStops, kStart));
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
    SwitchForStill(res, entering);
    host::SleepMs(10);
    if (entering) {
      WriteStillWindow();
      host::SleepMs(5);
      uint32_t time = 0;
      if (sensor2048x8::Pipeline8ExpoTime(Pl(), &time))
        sensor2048x8::WriteExpoLines(*this, time, Pl().resolution, blanking_, width_, 0);
      bWriteSensor(kRestart, 1);
    } else {
      roiChanged = 1;
    }
    host::SleepMs(20);
    return S_OK;
  }

 private:
  // The whole frame's rows one by one (a failure ends them), then the
  // blanking; the result of the last write.
  HRESULT WriteStillWindow() {
    const StillWindow& s = kStillWindows[SensorResolution()];
    for (const RegRow& row : s.rows) {
      if (bWriteSensor(row.reg, row.value) < 0) break;
    }
    bWriteSensor(kHorizontalBlank, s.horizontal);
    const HRESULT hr = bWriteSensor(kVerticalBlank, s.vertical);
    blanking_ = s.horizontal;
    width_ = s.width;
    return hr;
  }

  uint16_t blanking_ = 0, width_ = 0;
};

}  // namespace

ICam* NewUcmos03100kpe(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group19::ucmos03100kpe
