// UCMOS05100KPI's camera. A class of its own on the sensor-window camera, as
// UCMOS05100KPD's is: the 2592 x 1944 sensor of 8-bit register numbers holds
// its window, read mode and blanking, and takes its pixel clock from a PLL
// whose multiplier and divider follow the speed and the resolution, so the
// exposure is counted in rows of the window's width and twice the blanking
// at that clock. This camera's PLL rows, blankings and open are its own, and
// its bin/skip switch writes the mode alone; a count past the 16-bit line
// register is held at its most, not wrapped to a short exposure.
#include "models/group21/ucmos05100kpi.h"

#include <algorithm>
#include <cstdint>

#include "base/trace.h"
#include "host/clock.h"
#include "models/cmos/read_step_roi.h"
#include "models/cmos/sensor_5100_rules.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/cmos/sensor_window_camera.h"
#include "models/common/register_program.h"
#include "models/common/sensor_2048_8bit.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::ucmos05100kpi {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

// Sensor registers.
using namespace sensor5100;
constexpr uint16_t kHorizontalBlank = 0x05, kExposureStart = 0x08, kExposureLines = 0x09, kRestart = 0x0B;
constexpr uint16_t kReset = 0x0D;

constexpr uint32_t kReferenceMHz = 12;

constexpr RegRow kStart[] = {{kReset, 1},
                             Pause(30),
                             {kReset, 0},
                             Pause(30),
                             {kPllControl, 0x51},
                             {kPllMultiplier, 0x1001},
                             {kPllDivider, 3},
                             Pause(30),
                             {kPllControl, 0x53},
                             Pause(10),
                             {0x49, 0}};
constexpr RegRow kStop[] = {{kReset, 1}, Pause(10), {kReset, 0}};

// The PLL's multiplier M by speed (0 to 6) and resolution, and its divider
// P1 by speed; faster speeds take M 16, P1 4 at every resolution.
constexpr uint16_t kMultipliers[7][3] = {{24, 28, 28}, {28, 30, 30}, {16, 20, 22}, {18, 22, 24},
                                         {21, 24, 26}, {24, 28, 30}, {20, 28, 30}};
constexpr uint16_t kDividers[7] = {24, 24, 12, 12, 12, 12, 8};
struct Pll {
  uint16_t m, p1;
};
Pll PllOf(uint32_t speed, uint32_t res) {
  if (speed > 6) return {16, 4};
  return {kMultipliers[speed][res < 3 ? res : 0], kDividers[speed]};
}

// A resolution's window: the sensor reads `scale` rows and columns a pixel
// from (rowStart, columnStart), with the read mode and blanking of skipping
// (bin/skip mode not 0) and of binning.
struct WindowRule {
  uint16_t rowStart, columnStart, scale, skippedMode, binnedMode, skippedBlank, binnedBlank;
};
constexpr WindowRule kWindows[3] = {
    {54, 16, 1, 0, 0, 468, 468}, {66, 32, 2, 0x01, 0x11, 640, 1860}, {66, 32, 4, 0x03, 0x33, 500, 1680}};

// The top of the colour gains' upper range.
constexpr uint32_t kGainTop = 119;

class Camera : public SensorWindowCamera<Camera> {
 public:
  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : SensorWindowCamera(model, cfg, path) {}

  // The legacy start steps and the interface choice.
  HRESULT OpenUSB() override { return bOpenUSB(true, true); }

  HRESULT SetExpoTime(uint32_t time) override { return WriteExpoLines(time, Pl().speed); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return RunProgram(*this, Program(T::kSensor, E::kStops, GainRows(gain, kGainTop)));
  }

  // The speed's pixel clock at the current resolution.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const Pll pll = PllOf(level, Pl().resolution);
    return RunProgram(*this, Program(T::kSensor, E::kStops, PllRows(pll.m, pll.p1)));
  }
  using PlUsb<Camera>::SetSpeed;

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiOnReadStep(rect, Pl().resolution);
    return S_OK;
  }

  // At the binned resolutions (the pipeline calls it only there): the new
  // mode's read mode and blanking, the exposure again.
  HRESULT SetBinSkipMode(int32_t) override {  // 31
    const WindowRule& k = kWindows[SensorResolution()];
    const uint16_t mode = ModeOf(k);
    blanking_ = BlankOf(k);
    bWriteSensor(kRowMode, mode);
    bWriteSensor(kColumnMode, mode);
    bWriteSensor(kHorizontalBlank, blanking_);
    LOG_DEBUG("%s", "CallExpoProcTime");
    return Pl().ExpoProcTime(true);
  }

  // 156: the rectangle (all zero: the resolution's whole frame) as the
  // sensor's window, its width kept for the rows of the exposure.
  HRESULT WriteRoi(const RECT* rect) override {
    const uint32_t res = Pl().resolution;
    if (res < 3) {
      const RECT r = WindowOf(rect);
      const WindowRule& k = kWindows[res];
      const auto w = static_cast<uint32_t>(r.right - r.left), h = static_cast<uint32_t>(r.bottom - r.top);
      auto rows = WindowRows(k.scale, k.rowStart, k.columnStart, static_cast<uint32_t>(r.left),
                             static_cast<uint32_t>(r.top), w, h, ModeOf(k));
      rows.Add(RegRow{kHorizontalBlank, BlankOf(k)});
      RunProgram(*this, Program(T::kSensor, E::kStops, rows));
      width_ = w;
    }
    LOG_DEBUG("%s", "CallExpoProcTime");
    return Pl().ExpoProcTime(true);
  }

  // The reset and the start's PLL (a failure ends the start), the whole
  // window, the speed with its exposure. No identifier is read.
  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = RunProgram(*this, Program(T::kSensor, E::kStops, kStart));
    if (hr < 0) return hr;
    SetWindow();
    Pl().SetSpeed(Pl().speed, true);
    return S_OK;
  }

  HRESULT Standby() override {
    RunProgram(*this, Program(T::kSensor, E::kStops, kStop));
    return S_OK;
  }

  // The still's whole window; entering at speed 0's clock with the 8-bit
  // pipeline's exposure in its rows, leaving (the camera object names the
  // still's resolution both times) back at the preview's and its speed.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    SwitchForStill(res, entering);
    host::SleepMs(10);
    SetWindow();
    if (entering) {
      SetSpeed(0);
      uint32_t time = 0;
      if (sensor2048x8::Pipeline8ExpoTime(Pl(), &time)) WriteExpoLines(time, 0);
    } else {
      Pl().SetSpeed(Pl().speed, true);
    }
    return bWriteSensor(kRestart, 1);
  }

 private:
  bool Skipping() { return Pl().skip != 0; }
  uint16_t ModeOf(const WindowRule& k) { return Skipping() ? k.skippedMode : k.binnedMode; }
  uint16_t BlankOf(const WindowRule& k) { return Skipping() ? k.skippedBlank : k.binnedBlank; }

  // The resolution's whole frame with its mode's read mode and blanking.
  HRESULT SetWindow() {
    const WindowRule& k = kWindows[SensorResolution()];
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Pl().resolution);
    const uint32_t w = row ? row->width : 0, h = row ? row->height : 0;
    blanking_ = BlankOf(k);
    auto rows = WindowRows(k.scale, k.rowStart, k.columnStart, 0, 0, w, h, ModeOf(k));
    rows.Add(RegRow{kHorizontalBlank, blanking_});
    const HRESULT hr = RunProgram(*this, Program(T::kSensor, E::kStops, rows));
    width_ = w;
    return hr;
  }

  // `time` in rows of the window's width and twice the blanking at speed
  // `speed`'s clock (12 M / P1 a microsecond), rounded to the nearest row.
  // A narrow window's longest exposures need more rows than the register's
  // 16 bits: they are held at 65535, where the low bits would give a short
  // exposure.
  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    bWriteSensor(kExposureStart, 0);
    const Pll pll = PllOf(speed, Pl().resolution);
    const uint32_t clock = kReferenceMHz * pll.m / pll.p1;
    const uint32_t row = width_ + 2u * blanking_;
    return bWriteSensor(kExposureLines, HeldLines(time, clock, row));
  }

  uint32_t width_ = 0;
  uint16_t blanking_ = 0;
};

}  // namespace

ICam* NewUcmos05100kpi(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos05100kpi
