// The bridge-chip camera of the C2630 family whose sensor has one global
// gain register and exposes in line counts (global_gain_sensor.h): the
// plain open; at each start-up the format, the 2630 chip's program, the
// identifier, the sensor's reset and lists, the window in the hold and the
// chip's window group, streaming on; the line length by speed and window,
// doubled for exposures past 16 bits of lines; the window hook, region rule,
// still switch and bin/skip switch of the family's windowed cameras.
// Compiled once; a model is its description.
#include <algorithm>
#include <cstdint>

#include "device/catalogue.h"
#include "device/pl_base.h"
#include "models/c2630/bridge_window_camera.h"
#include "models/c2630/global_gain_sensor.h"
#include "models/core/bridge_sensor_rules.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace gg = sensorglobalgain;
using T = ProgramTarget;
using E = ProgramEnd;

class GlobalGainCamera : public BinSkipWindowCamera {
 public:
  GlobalGainCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const GlobalGainSensor& s)
      : BinSkipWindowCamera(model, cfg, path, s.window, s.chip), s_(s), line_(s.initialLine), base_(s.initialBase) {}

  // A line doubled for a long exposure stays until the speed sets it again.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const LineCountExposure x = LineCountExposureOf(micros, line_, s_.clockMHz);
    if (x.lineChanged) {
      line_ = x.line;
      bWriteSensor(gg::kLineLength, line_);
    }
    return bWriteSensor(gg::kLines, static_cast<uint16_t>(x.lines));
  }

  HRESULT SetExpoGain(uint16_t gain) override { return bWriteSensor(gg::kGain, GlobalGainCode(gain)); }  // 14

  HRESULT SetSpeed(uint16_t speed) override {  // 16
    line_ = ScaledLineLength(s_.factor[FastLink() ? 0 : 1][std::min<uint16_t>(speed, 2)], base_);
    return bWriteSensor(gg::kLineLength, line_);
  }
  using PlBase::SetSpeed;

 private:
  const GlobalGainResolution& Res() const {
    return s_.res[std::min<uint8_t>(PlBase::resolution, static_cast<uint8_t>(s_.resolutionCount - 1))];
  }
  HRESULT Sensor(const RowTable& rows, E end) { return RunProgram(*this, Program(T::kSensor, end, rows)); }

  HRESULT WriteChipProgram() override { return WriteBridge(Program(T::kBoard, E::kStops, s_.chipProgram)); }
  void WriteWindowLists() override {
    for (const RowTable* t : {&s_.reset, &s_.clock, &s_.sensor}) Sensor(*t, E::kQuiet);
  }
  void WriteWindowClosing() override { Sensor(s_.closing, E::kQuiet); }

  // The line-length base, the sensor's window in the hold for the resolution
  // and bin/skip choice, the chip's window group, then the speed and the
  // exposure again.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    const GlobalGainResolution& r = Res();
    base_ = static_cast<uint16_t>(r.base[FastLink() ? 0 : 1] + (r.baseAddsWidth ? w : 0));
    const uint32_t s = r.scale;
    const auto at = [](uint16_t reg, uint32_t v) { return RegRow{reg, static_cast<uint16_t>(v)}; };
    const RowList rows(RegRow{gg::kHold, s_.holdOn}, at(gg::kXStart, s * x + r.start),
                       at(gg::kXEnd, s * (uint32_t{x} + w) + r.endMargin), at(gg::kYStart, s * y + r.start),
                       at(gg::kYEnd, s * (uint32_t{y} + h) + r.endMargin), at(gg::kOutputWidth, w + r.outputMargin),
                       at(gg::kOutputHeight, h + r.outputMargin), at(gg::kReadoutMode, r.mode[Skipped() ? 1 : 0]),
                       at(gg::kFrameLength, h + r.frameMargin), RegRow{gg::kHold, 0});
    RunProgram(*this, Program(T::kSensor, E::kQuiet, rows));
    WriteChipWindow(r.chipStart, r.chipStart, w, h);
    PlBase::SetSpeed(PlBase::speed, true);
  }

  // The format, the set-up step, the chip's program, the identifier, the
  // sensor's reset and lists, the window, streaming on, whose result is the
  // start-up's. A failed step ends it with its result.
  HRESULT InitSensor() override {
    const Size size = ResolutionSize();
    HRESULT hr = StartChip(size);
    if (hr < 0) return hr;
    for (const RowTable* t : {&s_.reset, &s_.clock, &s_.sensor})
      if ((hr = Sensor(*t, E::kStops)) < 0) return hr;
    SetWindow(size.w, size.h, 0, 0);
    return Sensor(s_.closing, E::kStops);
  }

  const GlobalGainSensor& s_;
  uint16_t line_;  // the line length in force, in clocks
  uint16_t base_;  // the window's line-length base
};

}  // namespace

ICam* NewGlobalGainCamera(const GlobalGainSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<GlobalGainCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
