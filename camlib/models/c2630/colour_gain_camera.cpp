// The bridge-chip camera of the C2630 family whose sensor has four colour
// gains in bands (colour_gain_sensor.h): the open with the legacy start
// steps asked; at each start-up the format, the 2630 chip's program, the
// identifier, the sensor's clock and settings lists, the window in the hold
// with the line length of the resolution, link and bin/skip choice and the
// chip's whole timing record, the closing writes; exposure in lines of the
// speed's clock factor (the line doubled past 16 bits of lines until the
// next window sets it again), the clock multiplier by speed, the gains in
// the hold; a wait after the close on early boards; the window hook, region
// rule, still switch and bin/skip switch of the family's windowed cameras.
// Compiled once; a model is its description.
#include <algorithm>
#include <cstdint>

#include "device/catalogue.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/c2630/bridge_window_camera.h"
#include "models/c2630/colour_gain_sensor.h"
#include "models/core/bridge_sensor_rules.h"
#include "models/core/plain_open.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace cg = sensorcolourgain;
using T = ProgramTarget;
using E = ProgramEnd;

class ColourGainCamera : public BinSkipWindowCamera {
 public:
  ColourGainCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const ColourGainSensor& s)
      : BinSkipWindowCamera(model, cfg, path, s.window, s.chip, s.requestSlots), s_(s), line_(s.initialLine) {}

  HRESULT OpenUSB() override { return LegacyStepsOpen(*this); }  // PlBase 1

  void CloseUSB() override {
    C2630::CloseUSB();
    if (revision < s_.closeWaitBelowRevision) host::SleepMs(s_.closeWaitMs);
  }

  // A line doubled for a long exposure stays until the next window.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t k = s_.k[std::min<uint32_t>(PlBase::speed, s_.speedCount - 1u)];
    const LineCountExposure x = HalvedToSixteenBits(RowClockRows(micros, k, line_), line_);
    if (x.lineChanged) {
      line_ = x.line;
      bWriteSensor(cg::kLineLength, line_);
    }
    return bWriteSensor(cg::kLines, static_cast<uint16_t>(x.lines));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const auto code = [&](int i) {
      return RegRow{cg::kGain[i], BandGainCode(uint32_t{gain} * cg::kGainFactor[i] / 100)};
    };
    const RowList list(RegRow{cg::kHold, s_.holdOn}, code(0), code(1), code(2), code(3), RegRow{cg::kHold, 0});
    return RunProgram(*this, Program(T::kSensor, E::kStops, list));
  }

  // Streaming held, the clock multiplier of a known speed, streaming on;
  // the exposure that follows takes the speed's k.
  HRESULT SetSpeed(uint16_t speed) override {  // 16
    bWriteSensor(cg::kStreaming, cg::kStreamingHeld);
    if (speed < s_.speedCount) bWriteSensor(cg::kClockMultiplier, s_.multiplier[speed]);
    return bWriteSensor(cg::kStreaming, cg::kStreamingOn);
  }
  using PlBase::SetSpeed;

 private:
  const ColourGainResolution& Res() const {
    return s_.res[std::min<uint8_t>(PlBase::resolution, static_cast<uint8_t>(s_.resolutionCount - 1))];
  }
  HRESULT Sensor(const RowTable& rows, E end) { return RunProgram(*this, Program(T::kSensor, end, rows)); }

  HRESULT WriteChipProgram() override { return WriteBridge(Program(T::kBoard, E::kStops, s_.chipProgram)); }
  void WriteWindowLists() override {
    for (const RowTable* t : {&s_.clock, &s_.sensor}) Sensor(*t, E::kQuiet);
  }
  void WriteWindowClosing() override { Sensor(s_.closing, E::kQuiet); }

  // The line length of the resolution, link and bin/skip choice, the
  // sensor's window in the hold, the chip's whole record, then the speed and
  // the exposure again.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    const ColourGainResolution& r = Res();
    line_ = r.line[FastLink() ? 0 : 1][Skipped() ? 1 : 0];
    const uint32_t s = r.scale;
    const uint16_t ow = static_cast<uint16_t>(w + r.outputMargin), oh = static_cast<uint16_t>(h + r.outputMargin);
    const uint16_t frame = static_cast<uint16_t>(oh + r.vBlank);
    const auto at = [](uint16_t reg, uint32_t v) { return RegRow{reg, static_cast<uint16_t>(v)}; };
    const RowList rows(RegRow{cg::kHold, s_.holdOn}, RegRow{cg::kLineLength, line_}, at(cg::kXStart, s * x + r.column),
                       at(cg::kXEnd, s * (uint32_t{x} + w) + r.columnEnd), at(cg::kYStart, s * y + r.row),
                       at(cg::kYEnd, s * (uint32_t{y} + h) + r.rowEnd), RegRow{cg::kOutputWidth, ow},
                       RegRow{cg::kOutputHeight, oh}, at(cg::kReadoutMode, r.mode[Skipped() ? 1 : 0]),
                       RegRow{cg::kFrameLength, frame}, cg::kWindowEnd, RegRow{cg::kHold, 0}, cg::kWindowRestart);
    RunProgram(*this, Program(T::kSensor, E::kQuiet, rows));
    WriteTiming2630({w, r.chipStart, h, r.chipStart, line_, static_cast<uint16_t>(line_ - ow), frame, r.vBlank,
                     r.words[0], r.words[1], r.words[2], r.words[3], r.words[4]},
                    false);
    PlBase::SetSpeed(PlBase::speed, true);
  }

  // The format, the set-up step, the chip's program, the identifier, the
  // sensor's clock and settings lists, the window, the closing writes, whose
  // result is the start-up's. A failed step ends it with its result.
  HRESULT InitSensor() override {
    const Size size = ResolutionSize();
    HRESULT hr = StartChip(size);
    if (hr < 0) return hr;
    for (const RowTable* t : {&s_.clock, &s_.sensor})
      if ((hr = Sensor(*t, E::kStops)) < 0) return hr;
    SetWindow(size.w, size.h, 0, 0);
    return Sensor(s_.closing, E::kStops);
  }

  const ColourGainSensor& s_;
  uint16_t line_;  // the line length in force, in pixel clocks
};

}  // namespace

ICam* NewColourGainCamera(const ColourGainSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<ColourGainCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
