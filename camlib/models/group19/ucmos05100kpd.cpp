// UCMOS05100KPD's camera. A class of its own on CCmos: the sensor of 8-bit
// register numbers holds its window, read mode and blanking, and takes its
// pixel clock from a PLL whose multiplier and divider follow the speed and
// the resolution, so the exposure is counted in rows of the window's width
// and the blanking at that clock. Stills are read at speed 0's clock. No
// description of the family holds that.
#include "models/group19/ucmos05100kpd.h"

#include <algorithm>
#include <cstdint>

#include "base/trace.h"
#include "host/clock.h"
#include "models/cmos/read_step_roi.h"
#include "models/cmos/sensor_5100_rules.h"
#include "models/cmos/sensor_window_camera.h"
#include "models/common/register_program.h"
#include "models/common/sensor_2048_8bit.h"
#include "usb/impl_usb.h"

namespace vantrel::group19::ucmos05100kpd {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

// Sensor registers.
using namespace sensor5100;
constexpr uint16_t kHorizontalBlank = 5;
constexpr uint16_t kReset = 0x0D, kExposureStart = 8, kExposureLines = 9, kRestart = 0x0B;

constexpr uint32_t kReferenceMHz = 12;
// The line counter holds 16 bits: a longer count would wrap to a short
// exposure, so it stops at the most it holds.
constexpr uint64_t kMostLines = 0xFFFF;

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

// The PLL's multiplier M and divider P by speed (rows, 0 to 6) and
// resolution (columns); faster speeds take kFastestPll.
struct Pll {
  uint16_t m, p;
};
constexpr Pll kPlls[7][3] = {{{24, 24}, {28, 24}, {28, 24}}, {{28, 24}, {30, 24}, {30, 24}},
                             {{16, 12}, {20, 12}, {22, 12}}, {{18, 6}, {22, 6}, {22, 6}},
                             {{20, 6}, {26, 6}, {26, 6}},    {{22, 6}, {30, 6}, {30, 6}},
                             {{16, 4}, {23, 4}, {28, 4}}};
constexpr Pll kFastestPll = {16, 4};
Pll PllOf(uint32_t speed, uint32_t res) {
  if (speed > 6) return kFastestPll;
  return kPlls[speed][res < 3 ? res : 0];
}

// A resolution's window: the sensor reads `scale` rows and columns a pixel
// from its corner, with the read mode and blanking of binning (bin/skip
// mode 0) and of skipping.
struct WindowRule {
  uint16_t rowStart, columnStart, scale, binnedMode, skippedMode, binnedBlank, skippedBlank;
};
constexpr WindowRule kWindows[3] = {
    {54, 16, 1, 0, 0, 450, 450}, {66, 32, 2, 0x11, 0x01, 960, 620}, {66, 32, 4, 0x33, 0x03, 1600, 600}};
// The blanking a host's window at resolution 0 is read with.
constexpr uint16_t kWindowBlank0 = 468;

// The top of the colour gains' upper range.
constexpr uint32_t kGainTop = 119;

class Camera : public SensorWindowCamera<Camera> {
 public:
  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : SensorWindowCamera(model, cfg, path) {}

  uint8_t EepromReadRequest() override { return 0x20; }
  uint8_t EepromWriteRequest() override { return 0x21; }

  HRESULT SetExpoTime(uint32_t time) override { return WriteExpoLines(time, Pl().speed); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return RunProgram(*this, Program(T::kSensor, E::kStops, GainRows(gain, kGainTop)));
  }

  // The speed's pixel clock.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const Pll pll = PllOf(level, Pl().resolution);
    return RunProgram(*this, Program(T::kSensor, E::kStops, PllRows(pll.m, pll.p)));
  }
  using PlUsb<Camera>::SetSpeed;

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiOnReadStep(rect, Pl().resolution);
    return S_OK;
  }

  // The mode's read mode and blanking at the binned resolutions.
  HRESULT SetBinSkipMode(int32_t) override {  // 31
    const uint32_t res = Pl().resolution;
    uint16_t mode = 0;
    if (res == 1 || res == 2) {
      mode = Binning() ? kWindows[res].binnedMode : kWindows[res].skippedMode;
      blanking_ = Binning() ? kWindows[res].binnedBlank : kWindows[res].skippedBlank;
    }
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
      const uint16_t blank = res == 0 ? kWindowBlank0 : Binning() ? k.binnedBlank : k.skippedBlank;
      const uint16_t mode = Binning() ? k.binnedMode : k.skippedMode;
      auto rows = WindowRows(k.scale, k.rowStart, k.columnStart, static_cast<uint32_t>(r.left),
                             static_cast<uint32_t>(r.top), w, h, mode);
      rows.Add(RegRow{kHorizontalBlank, blank});
      RunProgram(*this, Program(T::kSensor, E::kStops, rows));
      width_ = w;
    }
    LOG_DEBUG("%s", "CallExpoProcTime");
    return Pl().ExpoProcTime(true);
  }

  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = RunProgram(*this, Program(T::kSensor, E::kStops, kStart));
    if (hr < 0) return hr;
    SetWindow();
    Pl().SetSpeed(Pl().speed, true);
    return S_OK;
  }

  HRESULT Standby() override {
    RunProgram(*this, Program(T::kSensor, E::kQuiet, kStop));
    return S_OK;
  }

  // Entering reads the still's whole frame at speed 0's clock with the
  // exposure in its rows; leaving goes back to the preview's whole frame
  // and speed.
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
  bool Binning() { return Pl().skip == 0; }

  // The resolution's whole frame with its mode's read mode and blanking.
  void SetWindow() {
    const uint32_t res = SensorResolution();
    const WindowRule& k = kWindows[res];
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Pl().resolution);
    const uint32_t w = row ? row->width : 0, h = row ? row->height : 0;
    blanking_ = Binning() ? k.binnedBlank : k.skippedBlank;
    const uint16_t mode = Binning() ? k.binnedMode : k.skippedMode;
    auto rows = WindowRows(k.scale, k.rowStart, k.columnStart, 0, 0, w, h, mode);
    rows.Add(RegRow{kHorizontalBlank, blanking_});
    RunProgram(*this, Program(T::kSensor, E::kStops, rows));
    width_ = w;
  }

  // `time` in rows of the window's width and twice the blanking at speed
  // `speed`'s clock, rounded to the nearest row.
  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    bWriteSensor(kExposureStart, 0);
    const Pll pll = PllOf(speed, Pl().resolution);
    const uint64_t clock = uint64_t{kReferenceMHz} * pll.m / pll.p;
    const uint64_t row = uint64_t{width_} + 2u * blanking_;
    uint64_t lines = row ? (uint64_t{time} * clock + row / 2) / row : 0;
    if (lines > 0xFFFFFFFFu) lines = 0;
    lines = std::min(lines, kMostLines);
    return bWriteSensor(kExposureLines, static_cast<uint16_t>(lines));
  }

  uint32_t width_ = 0;
  uint16_t blanking_ = 0;
};

}  // namespace

ICam* NewUcmos05100kpd(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group19::ucmos05100kpd
