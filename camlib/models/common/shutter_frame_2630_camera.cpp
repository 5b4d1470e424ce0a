#include "models/common/shutter_frame_2630_camera.h"

#include <algorithm>
#include <cstdint>

#include "host/clock.h"
#include "models/c2630/bridge2630_sensor.h"
#include "models/c2630/c2630_rules.h"
#include "models/c2630/c2630_usb_camera.h"
#include "models/common/c2630_board_camera.h"
#include "models/common/c2630_window_sensor.h"

namespace vantrel {
namespace {

namespace ss = sensorshutter;
using T = ProgramTarget;
using E = ProgramEnd;

// Exposure as shutter and frame length, gain in 0.3 dB codes (scaled by a
// conversion gain that scales it), line length by speed, conversion gain
// and black level where it has them; no bin/skip switch of its own.
class ShutterFrameRules : public C2630WindowSensor {
 public:
  ShutterFrameRules(C2630Board& board, const ShutterFrameSensor& s)
      : C2630WindowSensor(board, s.window, s.chip, false), s_(s), line_(s.initialLine), height_(s.initialHeight) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const ShutterFrame& fr = Res(s).frame;
    const ShutterExposure x =
        ShutterExposureOf(micros, s_.clockMHz, line_, fr.heightScale * uint32_t{height_} + fr.base, fr.margin);
    const RowList rows(RegRow{ss::kHold, 1}, Wide(s_.regs.shutter, x.shutter, 3),
                       Wide(s_.regs.frameLength, x.frame, 3, 0x0F), RegRow{ss::kHold, 0});
    *hr = Run(rows);
    return true;
  }

  // A conversion gain that scales the gain is written with it.
  bool WriteGain(Board&, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    if (!ScalingCg()) {
      const RowList rows(RegRow{ss::kHold, 1}, Wide(s_.regs.gain, ShutterGainCode(gain), 2, 0x07),
                         RegRow{ss::kHold, 0});
      *hr = Run(rows);
      return true;
    }
    const bool cg = s.conversionGain != 0;
    const uint16_t code = ShutterGainCode(cg ? ScaledShutterGain(gain, s_.cgGainFactor) : gain);
    const RowList rows(RegRow{ss::kHold, 1}, CgRow(cg), Wide(s_.regs.gain, code, 2, 0x07), RegRow{ss::kHold, 0});
    *hr = Run(rows);
    return true;
  }

  // The line is written and kept for the exposure that follows.
  bool WriteSpeed(Board&, uint16_t speed, const SensorState& s, HRESULT* hr) override {
    line_ = Res(s).line[s.usb3 ? 0 : 1][std::min<uint16_t>(speed, 2)];
    const RowList rows(RegRow{ss::kHold, 1}, Wide(s_.regs.lineLength, line_, 2), RegRow{ss::kHold, 0});
    *hr = Run(rows);
    return true;
  }

  // Where the conversion gain scales the gain, the gain follows the switch.
  bool WriteConversionGain(Board&, int32_t mode, const SensorState&, HRESULT* hr) override {
    if (!s_.conversionGain) {
      *hr = E_NOTIMPL;
      return true;
    }
    *hr = board_.WriteSensorWord(s_.regs.conversionGain, (mode & 0xFF) ? 1 : 0);
    if (ScalingCg()) *hr = board_.Camera()->GainAgain();
    return true;
  }

  bool WriteBlackLevel(Board&, uint16_t level, const SensorState&, HRESULT* hr) override {
    *hr = BlackLevel(level);
    return true;
  }

 private:
  bool ScalingCg() const { return s_.cgGainFactor != 0; }
  RegRow CgRow(bool on) const { return {s_.regs.conversionGain, static_cast<uint16_t>(on ? 1 : 0)}; }

  HRESULT BlackLevel(uint16_t level) {
    if (!s_.blackLevel) return E_NOTIMPL;
    const ShutterBlackLevel b = ShutterBlackLevelOf(level);
    board_.WriteSensorWord(s_.blackLevel, b.low);
    return board_.WriteSensorWord(static_cast<uint16_t>(s_.blackLevel + 1), b.high);
  }

  uint32_t Modes() const override { return s_.resolutionCount; }
  const ShutterResolution& Res(const SensorState& s) const { return s_.res[ModeIndex(s)]; }
  template <size_t N>
  HRESULT Run(const RowList<N>& rows) {
    return board_.Run(Program(T::kSensor, E::kStops, rows));
  }

  HRESULT WriteChipProgram(const SensorState&) override {
    return Bridge(Program(T::kBoard, E::kStops, s_.chipProgram));
  }

  void WriteWindowLists(const SensorState& s) override {
    Rows(s_.wake, E::kEach);
    Rows(s_.clock, E::kQuiet);
    Rows(s_.analogue, E::kQuiet);
    if (Rows(s_.common, E::kStops) >= 0 || !s_.windowJoinsLists) Rows(Res(s).mode, E::kQuiet);
    if (s_.windowPauseMs) host::SleepMs(s_.windowPauseMs);
  }

  void WriteWindowClosing(const SensorState&) override { Rows(s_.windowClosing, E::kQuiet); }

  // The start-up leaves the conversion gain to the gain: a still switch
  // writes it first.
  void WriteStillOpening(const SensorState& s) override {
    if (!ScalingCg()) return;
    const RegRow r = CgRow(s.conversionGain != 0);
    board_.WriteSensorWord(r.reg, r.value);
  }

  // The sensor's window (where the resolution has one) and the chip's,
  // then the speed and the exposure again for the new height.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    height_ = h;
    const ShutterWindow& sw = Res(s).window;
    if (s_.scaledWindow) {
      const ScaledWindow& v = *s_.scaledWindow;
      const uint32_t k = sw.rowScale;
      const RowList rows(Wide(v.column, k * x, 2), Wide(v.width, k * w + v.widthMargin, 2), Wide(v.row, k * y, 2),
                         Wide(v.height, k * h + v.heightMargin, 2));
      board_.Run(Program(T::kSensor, E::kQuiet, rows));
    } else if (sw.sensor) {
      const uint32_t ys = uint32_t{sw.rowScale} * y + sw.row;
      const uint32_t end = std::min<uint32_t>(ys + uint32_t{sw.rowScale} * h + sw.endMargin, sw.endMost);
      const bool shielded = ys >= sw.shieldFrom;
      const RowList rows(Wide(ss::kColumn, uint32_t{x} + sw.column, 2), Wide(ss::kWidth, w + ss::kWidthMargin, 2),
                         Wide(ss::kHeightRows, uint32_t{h} + sw.heightMargin, 2), Wide(ss::kRow, ys, 2),
                         Wide(ss::kRows, uint32_t{sw.rowScale} * h + sw.rowsMargin, 2),
                         Wide(ss::kShieldP, shielded ? ss::kShieldPValue : 0, 2),
                         Wide(ss::kShieldQ, shielded ? ss::kShieldQValue : 0, 2), Wide(ss::kEnd, end, 2));
      board_.Run(Program(T::kSensor, E::kQuiet, rows));
    }
    const uint32_t cx = sw.chipX + (sw.chipFollows ? x : 0), cy = sw.chipY + (sw.chipFollows ? y : 0);
    c2630usb::WriteChipWindow(board_.Protocol(), cx, cy, w, h);
    board_.Camera()->ReapplySpeed();
  }

  // The format, the set-up step, the chip's program, the identifier, the
  // sensor woken and programmed, the window, the closing list whose result
  // is the start-up's.
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = StartChip(s);
    if (hr < 0) return hr;
    if ((hr = Rows(s_.wake, s_.wakeChecked ? E::kStops : E::kEach)) < 0) return hr;
    for (const RowTable* t : {&s_.clock, &s_.analogue, &s_.common})
      if ((hr = Rows(*t, E::kStops)) < 0) return hr;
    Rows(Res(s).mode, E::kQuiet);
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    if (s_.blackLevel) BlackLevel(s.blackLevel);
    return Rows(s_.closing, E::kStops);
  }

  const ShutterFrameSensor& s_;
  uint16_t line_;    // the line length of the speed, in sensor clocks
  uint16_t height_;  // the window's height, in rows
};

}  // namespace

ICam* NewShutterFrame2630Camera(const ShutterFrameSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                                const CamModel* model) {
  return NewC2630BoardCamera(
      sensor.keptFpgaVersion ? boards::kC2630Fpga : boards::kC2630, 0,
      [&sensor](C2630Board& board) { return std::make_unique<ShutterFrameRules>(board, sensor); }, path, std::move(cfg),
      model);
}

}  // namespace vantrel
