#include "models/common/global_gain_2630_camera.h"

#include <algorithm>
#include <cstdint>

#include "models/c2630/c2630_usb_camera.h"
#include "models/common/c2630_board_camera.h"
#include "models/common/c2630_window_sensor.h"
#include "models/core/bridge_sensor_rules.h"

namespace vantrel {
namespace {

namespace gg = sensorglobalgain;
using E = ProgramEnd;

// Exposure in line counts, one gain register, the window in the hold and
// the chip's window group; the bin/skip choice read by the window.
class GlobalGainRules : public C2630WindowSensor {
 public:
  GlobalGainRules(C2630Board& board, const GlobalGainSensor& s)
      : C2630WindowSensor(board, s.window, s.chip, true), s_(s), line_(s.initialLine), base_(s.initialBase) {}

  // A line doubled for a long exposure stays until the speed sets it again.
  bool WriteExposure(Board&, uint32_t micros, const SensorState&, HRESULT* hr) override {
    const LineCountExposure x = LineCountExposureOf(micros, line_, s_.clockMHz);
    if (x.lineChanged) {
      line_ = x.line;
      board_.WriteSensorWord(gg::kLineLength, line_);
    }
    *hr = board_.WriteSensorWord(gg::kLines, static_cast<uint16_t>(x.lines));
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = board_.WriteSensorWord(gg::kGain, GlobalGainCode(gain));
    return true;
  }

  bool WriteSpeed(Board&, uint16_t speed, const SensorState& s, HRESULT* hr) override {
    line_ = ScaledLineLength(s_.factor[s.usb3 ? 0 : 1][std::min<uint16_t>(speed, 2)], base_);
    *hr = board_.WriteSensorWord(gg::kLineLength, line_);
    return true;
  }

 private:
  uint32_t Modes() const override { return s_.resolutionCount; }
  const GlobalGainResolution& Res(const SensorState& s) const { return s_.res[ModeIndex(s)]; }

  HRESULT WriteChipProgram(const SensorState&) override {
    return Bridge(Program(ProgramTarget::kBoard, E::kStops, s_.chipProgram));
  }
  void WriteWindowLists(const SensorState&) override {
    for (const RowTable* t : {&s_.reset, &s_.clock, &s_.sensor}) Rows(*t, E::kQuiet);
  }
  void WriteWindowClosing(const SensorState&) override { Rows(s_.closing, E::kQuiet); }

  // The line-length base, the sensor's window in the hold for the resolution
  // and bin/skip choice, the chip's window group, then the speed and the
  // exposure again.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& st) override {
    const GlobalGainResolution& r = Res(st);
    base_ = static_cast<uint16_t>(r.base[st.usb3 ? 0 : 1] + (r.baseAddsWidth ? w : 0));
    const uint32_t s = r.scale;
    const auto at = [](uint16_t reg, uint32_t v) { return RegRow{reg, static_cast<uint16_t>(v)}; };
    const RowList rows(RegRow{gg::kHold, s_.holdOn}, at(gg::kXStart, s * x + r.start),
                       at(gg::kXEnd, s * (uint32_t{x} + w) + r.endMargin), at(gg::kYStart, s * y + r.start),
                       at(gg::kYEnd, s * (uint32_t{y} + h) + r.endMargin), at(gg::kOutputWidth, w + r.outputMargin),
                       at(gg::kOutputHeight, h + r.outputMargin), at(gg::kReadoutMode, r.mode[st.skip ? 1 : 0]),
                       at(gg::kFrameLength, h + r.frameMargin), RegRow{gg::kHold, 0});
    board_.Run(Program(ProgramTarget::kSensor, E::kQuiet, rows));
    c2630usb::WriteChipWindow(board_.Protocol(), r.chipStart, r.chipStart, w, h);
    board_.Camera()->ReapplySpeed();
  }

  // The format, the set-up step, the chip's program, the identifier, the
  // sensor's reset and lists, the window, streaming on, whose result is the
  // start-up's. A failed step ends it with its result.
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = StartChip(s);
    if (hr < 0) return hr;
    for (const RowTable* t : {&s_.reset, &s_.clock, &s_.sensor})
      if ((hr = Rows(*t, E::kStops)) < 0) return hr;
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    return Rows(s_.closing, E::kStops);
  }

  const GlobalGainSensor& s_;
  uint16_t line_;  // the line length in force, in clocks
  uint16_t base_;  // the window's line-length base
};

}  // namespace

ICam* NewGlobalGain2630Camera(const GlobalGainSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model) {
  return NewC2630BoardCamera(
      boards::kC2630, 0, [&sensor](C2630Board& board) { return std::make_unique<GlobalGainRules>(board, sensor); },
      path, std::move(cfg), model);
}

}  // namespace vantrel
