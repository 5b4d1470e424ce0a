// The bridge-chip camera of the C2630 family whose sensor is read in a
// window placed on its field (crop_sensor.h): the plain open; at each
// start-up the format, the 2630 chip's program of the link, the identifier
// from its two registers, the sensor's clock, analogue, format and readout
// lists, the window with the chip's window group, streaming on; exposure,
// frame length and the long exposure's halvings in the hold, gain as a
// reciprocal code, the line length by speed, link, resolution and width;
// the window hook, region rule and still switch of the family's windowed
// cameras. Compiled once; a model is its description.
#include <algorithm>
#include <cstdint>

#include "device/catalogue.h"
#include "device/pl_base.h"
#include "models/c2630/bridge_window_camera.h"
#include "models/c2630/crop_sensor.h"
#include "models/core/bridge_sensor_rules.h"
#include "usb/impl_usb.h"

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

class CropWindowCamera : public BridgeWindowCamera {
 public:
  CropWindowCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const CropSensor& s)
      : BridgeWindowCamera(model, cfg, path, s.window, s.chip),
        s_(s),
        line_(s.initialLine),
        width_(s.initialWidth),
        height_(s.initialHeight) {}

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const double k = s_.k[FastLink() ? 0 : 1];
    const HeldExposure x = s_.lines == CropLines::kRounded
                               ? RoundedHeldExposureOf(micros, static_cast<uint32_t>(k), line_, height_)
                               : HeldExposureOf(micros, k, line_, height_);
    const RowList rows(kHoldOn, HighFirst(cr::kLines, x.lines), HighFirst(cr::kFrameLength, x.frame),
                       RegRow{cr::kShift[0], x.shift}, RegRow{cr::kShift[1], x.shift}, kHoldOff);
    return Sensor(rows);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = ReciprocalTenBitGain(gain);
    const RowList rows(kHoldOn, RegRow{cr::kGain, static_cast<uint16_t>(code >> 8 & cr::kGainHighMask)},
                       RegRow{static_cast<uint16_t>(cr::kGain + 1), static_cast<uint16_t>(code & 0xFF)}, kHoldOff);
    return Sensor(rows);
  }

  // The line length of the speed for this link, resolution and window
  // width, at least the resolution's minimum.
  HRESULT SetSpeed(uint16_t speed) override {  // 16
    const uint8_t res = Res();
    const CropLine& l = s_.line[std::min<uint16_t>(speed, 2)][FastLink() ? 0 : 1][res];
    line_ = std::max(static_cast<uint16_t>(l.a * width_ + l.b), s_.minimumLine[res]);
    const RowList rows(kHoldOn, HighFirst(cr::kLineLength, line_), kHoldOff);
    return Sensor(rows);
  }
  using PlBase::SetSpeed;

 private:
  uint8_t Res() const { return std::min<uint8_t>(PlBase::resolution, static_cast<uint8_t>(s_.resolutionCount - 1)); }
  template <size_t N>
  HRESULT Sensor(const RowList<N>& rows) {
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }
  HRESULT Sensor(const RowTable& rows, E end) { return RunProgram(*this, Program(T::kSensor, end, rows)); }

  HRESULT WriteChipProgram() override {
    return WriteBridge(Program(T::kBoard, E::kStops, s_.chipProgram[FastLink() ? 0 : 1]));
  }
  void WriteWindowLists() override {
    for (const RowTable* t : {&s_.clock, &s_.analogue, &s_.format}) Sensor(*t, E::kQuiet);
    Sensor(s_.readout[Res()], E::kQuiet);
  }
  void WriteWindowClosing() override { bWriteSensor(cr::kStreaming, 1); }

  // The sensor's window placed on its field with the scaler's rows, the
  // chip's lead rows and window group, then the speed and the exposure
  // again.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    const uint32_t span = s_.span[Res()];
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
    RunProgram(*this, Program(T::kSensor, E::kQuiet, rows));
    WriteBridge(Program(T::kBoard, E::kQuiet, cr::kChipLead));
    WriteChipWindow(cr::kChipCorner, cr::kChipCorner, w, h);
    PlBase::SetSpeed(PlBase::speed, true);
  }

  // The format, the set-up step, the chip's program, the identifier, the
  // clock, analogue and format lists (a failure ends the start-up with its
  // result), the readout list, the window, streaming on, whose result is
  // the start-up's.
  HRESULT InitSensor() override {
    const Size size = ResolutionSize();
    HRESULT hr = StartChip(size);
    if (hr < 0) return hr;
    for (const RowTable* t : {&s_.clock, &s_.analogue, &s_.format})
      if ((hr = Sensor(*t, E::kStops)) < 0) return hr;
    Sensor(s_.readout[Res()], E::kQuiet);
    SetWindow(size.w, size.h, 0, 0);
    return bWriteSensor(cr::kStreaming, 1);
  }

  const CropSensor& s_;
  uint16_t line_;    // the line length in force, in exposure clocks
  uint16_t width_;   // the window's width
  uint16_t height_;  // the window's height
};

}  // namespace

ICam* NewCropWindowCamera(const CropSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<CropWindowCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
