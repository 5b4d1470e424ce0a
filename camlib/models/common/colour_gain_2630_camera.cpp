#include "models/common/colour_gain_2630_camera.h"

#include <algorithm>
#include <cstdint>

#include "models/c2630/c2630_usb_camera.h"
#include "models/common/c2630_board_camera.h"
#include "models/common/c2630_window_sensor.h"
#include "models/core/bridge_sensor_rules.h"

namespace vantrel {
namespace {

namespace cg = sensorcolourgain;
using T = ProgramTarget;
using E = ProgramEnd;

// Exposure in lines of the speed's clock factor, the clock multiplier by
// speed, the gains in the hold; the bin/skip choice read by the window.
class ColourGainRules : public C2630WindowSensor {
 public:
  ColourGainRules(C2630Board& board, const ColourGainSensor& s)
      : C2630WindowSensor(board, s.window, s.chip, true), s_(s), line_(s.initialLine) {}

  // A line doubled for a long exposure stays until the next window.
  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const uint32_t k = s_.k[std::min<uint32_t>(s.speed, s_.speedCount - 1u)];
    const LineCountExposure x = HalvedToSixteenBits(RowClockRows(micros, k, line_), line_);
    if (x.lineChanged) {
      line_ = x.line;
      board_.WriteSensorWord(cg::kLineLength, line_);
    }
    *hr = board_.WriteSensorWord(cg::kLines, static_cast<uint16_t>(x.lines));
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const auto code = [&](int i) {
      return RegRow{cg::kGain[i], BandGainCode(uint32_t{gain} * cg::kGainFactor[i] / 100)};
    };
    const RowList list(RegRow{cg::kHold, s_.holdOn}, code(0), code(1), code(2), code(3), RegRow{cg::kHold, 0});
    *hr = board_.Run(Program(T::kSensor, E::kStops, list));
    return true;
  }

  // Streaming held, the clock multiplier of a known speed, streaming on;
  // the exposure that follows takes the speed's k.
  bool WriteSpeed(Board&, uint16_t speed, const SensorState&, HRESULT* hr) override {
    board_.WriteSensorWord(cg::kStreaming, cg::kStreamingHeld);
    if (speed < s_.speedCount) board_.WriteSensorWord(cg::kClockMultiplier, s_.multiplier[speed]);
    *hr = board_.WriteSensorWord(cg::kStreaming, cg::kStreamingOn);
    return true;
  }

 private:
  uint32_t Modes() const override { return s_.resolutionCount; }
  const ColourGainResolution& Res(const SensorState& s) const { return s_.res[ModeIndex(s)]; }

  HRESULT WriteChipProgram(const SensorState&) override {
    return Bridge(Program(T::kBoard, E::kStops, s_.chipProgram));
  }
  void WriteWindowLists(const SensorState&) override {
    for (const RowTable* t : {&s_.clock, &s_.sensor}) Rows(*t, E::kQuiet);
  }
  void WriteWindowClosing(const SensorState&) override { Rows(s_.closing, E::kQuiet); }

  // The line length of the resolution, link and bin/skip choice, the
  // sensor's window in the hold, the chip's whole record, then the speed and
  // the exposure again.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& st) override {
    const ColourGainResolution& r = Res(st);
    line_ = r.line[st.usb3 ? 0 : 1][st.skip ? 1 : 0];
    const uint32_t s = r.scale;
    const uint16_t ow = static_cast<uint16_t>(w + r.outputMargin), oh = static_cast<uint16_t>(h + r.outputMargin);
    const uint16_t frame = static_cast<uint16_t>(oh + r.vBlank);
    const auto at = [](uint16_t reg, uint32_t v) { return RegRow{reg, static_cast<uint16_t>(v)}; };
    const RowList rows(RegRow{cg::kHold, s_.holdOn}, RegRow{cg::kLineLength, line_}, at(cg::kXStart, s * x + r.column),
                       at(cg::kXEnd, s * (uint32_t{x} + w) + r.columnEnd), at(cg::kYStart, s * y + r.row),
                       at(cg::kYEnd, s * (uint32_t{y} + h) + r.rowEnd), RegRow{cg::kOutputWidth, ow},
                       RegRow{cg::kOutputHeight, oh}, at(cg::kReadoutMode, r.mode[st.skip ? 1 : 0]),
                       RegRow{cg::kFrameLength, frame}, cg::kWindowEnd, RegRow{cg::kHold, 0}, cg::kWindowRestart);
    board_.Run(Program(T::kSensor, E::kQuiet, rows));
    c2630usb::WriteTiming(board_.Protocol(),
                          {w, r.chipStart, h, r.chipStart, line_, static_cast<uint16_t>(line_ - ow), frame, r.vBlank,
                           r.words[0], r.words[1], r.words[2], r.words[3], r.words[4]},
                          false);
    board_.Camera()->ReapplySpeed();
  }

  // The format, the set-up step, the chip's program, the identifier, the
  // sensor's clock and settings lists, the window, the closing writes, whose
  // result is the start-up's. A failed step ends it with its result.
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = StartChip(s);
    if (hr < 0) return hr;
    for (const RowTable* t : {&s_.clock, &s_.sensor})
      if ((hr = Rows(*t, E::kStops)) < 0) return hr;
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    return Rows(s_.closing, E::kStops);
  }

  const ColourGainSensor& s_;
  uint16_t line_;  // the line length in force, in pixel clocks
};

}  // namespace

ICam* NewColourGain2630Camera(const ColourGainSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model) {
  return NewC2630BoardCamera(
      boards::kC2630, sensor.requestSlots,
      [&sensor](C2630Board& board) {
        board.OpensWithLegacySteps();
        board.WaitsAfterClose(sensor.closeWaitBelowRevision, sensor.closeWaitMs);
        return std::make_unique<ColourGainRules>(board, sensor);
      },
      path, std::move(cfg), model);
}

}  // namespace vantrel
