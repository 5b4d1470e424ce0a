#include "models/common/row_clock_2630_camera.h"

#include <algorithm>
#include <cstdint>

#include "models/c2630/c2630_usb_camera.h"
#include "models/common/c2630_board_camera.h"
#include "models/common/c2630_window_sensor.h"
#include "models/core/bridge_sensor_rules.h"

namespace vantrel {
namespace {

namespace rc = sensorrowclock;
using T = ProgramTarget;
using E = ProgramEnd;

// Exposure in rows of the speed's clock factor, gain in four colour
// registers, the clock multiplier by speed; the bin/skip choice read by the
// window.
class RowClockRules : public C2630WindowSensor {
 public:
  RowClockRules(C2630Board& board, const RowClockSensor& s)
      : C2630WindowSensor(board, s.window, s.chip, true), s_(s), line_(s.initialLine) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const uint32_t rows = RowClockRows(micros, Clock(s_.k, s.speed, s), line_);
    const RowList list(RegRow{rc::kRowsHigh, static_cast<uint16_t>((rows >> 16) & 0x0F)},
                       RegRow{rc::kRowsLow, static_cast<uint16_t>(rows & 0xFFFF)});
    *hr = Run(list);
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const auto code = [&](int i) {
      return RegRow{rc::kGain[i],
                    static_cast<uint16_t>(rc::kGainBase + RowGainCode(uint32_t{gain} * rc::kGainFactor[i] / 100))};
    };
    const RowList list(code(0), code(1), code(2), code(3));
    *hr = Run(list);
    return true;
  }

  // The clock multiplier; the exposure that follows takes the speed's k.
  bool WriteSpeed(Board&, uint16_t speed, const SensorState& s, HRESULT* hr) override {
    const uint16_t m = Clock(s_.m, speed, s);
    const RowList list(RegRow{rc::kClockControl, rc::kClockStop},
                       RegRow{rc::kClockMultiplier, static_cast<uint16_t>(m << 8 | 1)},
                       RegRow{rc::kClockDivider, rc::kClockDividerValue}, vantrel::Pause(rc::kClockSettleMs),
                       RegRow{rc::kClockControl, rc::kClockRun});
    *hr = Run(list);
    return true;
  }

 private:
  uint32_t Modes() const override { return s_.resolutionCount; }
  const RowClockResolution& Res(const SensorState& s) const { return s_.res[ModeIndex(s)]; }
  // k or M of `speed` on this link, doubled off the fast link past the full
  // resolution.
  uint16_t Clock(const uint16_t (&table)[2][8], uint32_t speed, const SensorState& s) const {
    const bool fast = s.usb3;
    const uint16_t v = table[fast ? 0 : 1][std::min<uint32_t>(speed, s_.speedCount - 1u)];
    return static_cast<uint16_t>(!fast && s.resolution != 0 ? 2 * v : v);
  }
  template <size_t N>
  HRESULT Run(const RowList<N>& rows) {
    return board_.Run(Program(T::kSensor, E::kStops, rows));
  }

  HRESULT WriteChipProgram(const SensorState&) override {
    return Bridge(Program(T::kBoard, E::kStops, s_.chipProgram));
  }
  void WriteWindowLists(const SensorState&) override { Rows(s_.startup, E::kQuiet); }
  void WriteWindowClosing(const SensorState&) override { Rows(s_.closing, E::kQuiet); }
  void WriteStillClosing(const SensorState& s) override { WriteWindowClosing(s); }

  // The sensor's window, the line length and the chip's record for the
  // resolution and bin/skip choice, then the clock and the exposure again.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    const RowClockResolution& r = Res(s);
    const int c = s.skip ? 1 : 0;
    const auto at = [](uint16_t reg, uint32_t v) { return RegRow{reg, static_cast<uint16_t>(v)}; };
    const RowList rows(at(rc::kRow, r.scale * uint32_t{y} + r.row), at(rc::kColumn, r.scale * uint32_t{x} + r.column),
                       at(rc::kHeight, r.scale * uint32_t{h} + r.heightMargin),
                       at(rc::kWidth, r.scale * uint32_t{w} + r.widthMargin), at(rc::kHBlank, r.hBlank[c]),
                       RegRow{rc::kVBlank, rc::kVBlankValue}, at(rc::kRowMode, r.mode[c]),
                       at(rc::kColumnMode, r.mode[c]));
    board_.Run(Program(T::kSensor, E::kQuiet, rows));
    line_ = static_cast<uint16_t>(w + r.lineMargin[c]);
    c2630usb::WriteTiming(board_.Protocol(),
                          {w, r.chipX, h, r.chipY, line_, r.chipHBlank[c], static_cast<uint16_t>(h + r.frameMargin),
                           s_.vBlank, s_.wordA, r.wordB, r.wordC, s_.wordD, s_.wordE},
                          true);
    board_.Camera()->ReapplySpeed();
  }

  // The format, the set-up step, the chip's program, the identifier, the
  // sensor's list (its failure the start-up's where the description says
  // so), the window; the start-up then succeeds.
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = StartChip(s);
    if (hr < 0) return hr;
    if (!s_.startupStops)
      WriteWindowLists(s);
    else if ((hr = Rows(s_.startup, E::kStops)) < 0)
      return hr;
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    return S_OK;
  }

  const RowClockSensor& s_;
  uint16_t line_;  // the window's line length, in pixel clocks
};

}  // namespace

ICam* NewRowClock2630Camera(const RowClockSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model) {
  return NewC2630BoardCamera(
      boards::kC2630, 0, [&sensor](C2630Board& board) { return std::make_unique<RowClockRules>(board, sensor); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel
