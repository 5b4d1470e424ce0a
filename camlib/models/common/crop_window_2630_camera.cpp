#include "models/common/crop_window_2630_camera.h"

#include <algorithm>
#include <cstdint>

#include "models/c2630/c2630_usb_camera.h"
#include "models/common/c2630_board_camera.h"
#include "models/common/c2630_window_sensor.h"
#include "models/core/bridge_sensor_rules.h"

namespace vantrel {
namespace {

namespace cr = sensorcrop;
using T = ProgramTarget;
using E = ProgramEnd;

// A 16-bit value over a register and the next, high byte first.
constexpr WideRows HighFirst(uint16_t reg, uint32_t value) {
  WideRows w{};
  w.row[0] = {reg, static_cast<uint16_t>(value >> 8 & 0xFF)};
  w.row[1] = {static_cast<uint16_t>(reg + 1), static_cast<uint16_t>(value & 0xFF)};
  w.count = 2;
  return w;
}
constexpr RegRow kHoldOn = {cr::kHold, 1}, kHoldOff = {cr::kHold, 0};

// Exposure, frame length and the long exposure's halvings in the hold, gain
// as a reciprocal code, the line length by speed, link, resolution and
// width; no bin/skip switch of its own.
class CropWindowRules : public C2630WindowSensor {
 public:
  CropWindowRules(C2630Board& board, const CropSensor& s)
      : C2630WindowSensor(board, s.window, s.chip, false),
        s_(s),
        line_(s.initialLine),
        width_(s.initialWidth),
        height_(s.initialHeight) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const double k = s_.k[s.usb3 ? 0 : 1];
    const HeldExposure x = s_.lines == CropLines::kRounded
                               ? RoundedHeldExposureOf(micros, static_cast<uint32_t>(k), line_, height_)
                               : HeldExposureOf(micros, k, line_, height_);
    const RowList rows(kHoldOn, HighFirst(cr::kLines, x.lines), HighFirst(cr::kFrameLength, x.frame),
                       RegRow{cr::kShift[0], x.shift}, RegRow{cr::kShift[1], x.shift}, kHoldOff);
    *hr = Run(rows);
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint16_t code = ReciprocalTenBitGain(gain);
    const RowList rows(kHoldOn, RegRow{cr::kGain, static_cast<uint16_t>(code >> 8 & cr::kGainHighMask)},
                       RegRow{static_cast<uint16_t>(cr::kGain + 1), static_cast<uint16_t>(code & 0xFF)}, kHoldOff);
    *hr = Run(rows);
    return true;
  }

  // The line length of the speed for this link, resolution and window
  // width, at least the resolution's minimum.
  bool WriteSpeed(Board&, uint16_t speed, const SensorState& s, HRESULT* hr) override {
    const uint8_t res = Res(s);
    const CropLine& l = s_.line[std::min<uint16_t>(speed, 2)][s.usb3 ? 0 : 1][res];
    line_ = std::max(static_cast<uint16_t>(l.a * width_ + l.b), s_.minimumLine[res]);
    const RowList rows(kHoldOn, HighFirst(cr::kLineLength, line_), kHoldOff);
    *hr = Run(rows);
    return true;
  }

 private:
  uint32_t Modes() const override { return s_.resolutionCount; }
  uint8_t Res(const SensorState& s) const { return static_cast<uint8_t>(ModeIndex(s)); }
  template <size_t N>
  HRESULT Run(const RowList<N>& rows) {
    return board_.Run(Program(T::kSensor, E::kStops, rows));
  }

  HRESULT WriteChipProgram(const SensorState& s) override {
    return Bridge(Program(T::kBoard, E::kStops, s_.chipProgram[s.usb3 ? 0 : 1]));
  }
  void WriteWindowLists(const SensorState& s) override {
    for (const RowTable* t : {&s_.clock, &s_.analogue, &s_.format}) Rows(*t, E::kQuiet);
    Rows(s_.readout[Res(s)], E::kQuiet);
  }
  void WriteWindowClosing(const SensorState&) override { board_.WriteSensorWord(cr::kStreaming, 1); }

  // The sensor's window placed on its field with the scaler's rows, the
  // chip's lead rows and window group, then the speed and the exposure
  // again.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    width_ = w;
    height_ = h;
    const uint32_t span = s_.span[Res(s)];
    const bool binned = span > 1;
    const uint32_t xs = span * x + s_.column + (binned ? s_.binnedColumn : 0);
    const uint32_t ys = span * y + s_.row + (binned ? s_.binnedRow : 0);
    const uint32_t ow = w + cr::kOutputMargin, oh = h + cr::kOutputMargin;
    RowList<23> rows(HighFirst(cr::kXStart, xs), HighFirst(cr::kYStart, ys), HighFirst(cr::kXEnd, xs + span * ow - 1),
                     HighFirst(cr::kYEnd, ys + span * oh - 1), HighFirst(cr::kOutputWidth, ow),
                     HighFirst(cr::kOutputHeight, oh));
    for (const RegRow& r : cr::kScaler) rows.Add(r);
    rows.Add(HighFirst(cr::kScaledWidth, ow));
    rows.Add(HighFirst(cr::kScaledHeight, oh));
    board_.Run(Program(T::kSensor, E::kQuiet, rows));
    Bridge(Program(T::kBoard, E::kQuiet, cr::kChipLead));
    c2630usb::WriteChipWindow(board_.Protocol(), cr::kChipCorner, cr::kChipCorner, w, h);
    board_.Camera()->ReapplySpeed();
  }

  // The format, the set-up step, the chip's program, the identifier, the
  // clock, analogue and format lists (a failure ends the start-up with its
  // result), the readout list, the window, streaming on, whose result is
  // the start-up's.
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = StartChip(s);
    if (hr < 0) return hr;
    for (const RowTable* t : {&s_.clock, &s_.analogue, &s_.format})
      if ((hr = Rows(*t, E::kStops)) < 0) return hr;
    Rows(s_.readout[Res(s)], E::kQuiet);
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    return board_.WriteSensorWord(cr::kStreaming, 1);
  }

  const CropSensor& s_;
  uint16_t line_;    // the line length in force, in exposure clocks
  uint16_t width_;   // the window's width
  uint16_t height_;  // the window's height
};

}  // namespace

ICam* NewCropWindow2630Camera(const CropSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model) {
  return NewC2630BoardCamera(
      sensor.keptFpgaVersion ? boards::kC2630Fpga : boards::kC2630, 0,
      [&sensor](C2630Board& board) { return std::make_unique<CropWindowRules>(board, sensor); }, path, std::move(cfg),
      model);
}

}  // namespace vantrel
