// The bridge-chip camera of the C2630 family whose sensor has 8-bit
// addresses and 16-bit values (row_clock_sensor.h): the plain open; at each
// start-up the format, the 2630 chip's program, the identifier, the sensor's
// list and the window with the chip's whole timing record; exposure in rows
// of the speed's clock factor, gain in four colour registers, the clock
// multiplier by speed; the window hook, region rule, still switch and
// bin/skip switch of the family's windowed cameras. Compiled once; a model
// is its description.
#include <algorithm>
#include <cstdint>

#include "device/catalogue.h"
#include "device/pl_base.h"
#include "models/c2630/bridge_window_camera.h"
#include "models/c2630/row_clock_sensor.h"
#include "models/core/bridge_sensor_rules.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace rc = sensorrowclock;
using T = ProgramTarget;
using E = ProgramEnd;

class RowClockCamera : public BinSkipWindowCamera {
 public:
  RowClockCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const RowClockSensor& s)
      : BinSkipWindowCamera(model, cfg, path, s.window, s.chip), s_(s), line_(s.initialLine) {}

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t rows = RowClockRows(micros, Clock(s_.k, PlBase::speed), line_);
    const RowList list(RegRow{rc::kRowsHigh, static_cast<uint16_t>((rows >> 16) & 0x0F)},
                       RegRow{rc::kRowsLow, static_cast<uint16_t>(rows & 0xFFFF)});
    return Sensor(list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const auto code = [&](int i) {
      return RegRow{rc::kGain[i],
                    static_cast<uint16_t>(rc::kGainBase + RowGainCode(uint32_t{gain} * rc::kGainFactor[i] / 100))};
    };
    const RowList list(code(0), code(1), code(2), code(3));
    return Sensor(list);
  }

  // The clock multiplier; the exposure that follows takes the speed's k.
  HRESULT SetSpeed(uint16_t speed) override {  // 16
    const uint16_t m = Clock(s_.m, speed);
    const RowList list(RegRow{rc::kClockControl, rc::kClockStop},
                       RegRow{rc::kClockMultiplier, static_cast<uint16_t>(m << 8 | 1)},
                       RegRow{rc::kClockDivider, rc::kClockDividerValue}, vantrel::Pause(rc::kClockSettleMs),
                       RegRow{rc::kClockControl, rc::kClockRun});
    return Sensor(list);
  }
  using PlBase::SetSpeed;

 private:
  const RowClockResolution& Res() const {
    return s_.res[std::min<uint8_t>(PlBase::resolution, static_cast<uint8_t>(s_.resolutionCount - 1))];
  }
  // k or M of `speed` on this link, doubled off the fast link past the full
  // resolution.
  uint16_t Clock(const uint16_t (&table)[2][8], uint32_t speed) const {
    const bool fast = FastLink();
    const uint16_t v = table[fast ? 0 : 1][std::min<uint32_t>(speed, s_.speedCount - 1u)];
    return static_cast<uint16_t>(!fast && PlBase::resolution != 0 ? 2 * v : v);
  }
  template <size_t N>
  HRESULT Sensor(const RowList<N>& rows) {
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  HRESULT WriteChipProgram() override { return WriteBridge(Program(T::kBoard, E::kStops, s_.chipProgram)); }
  void WriteWindowLists() override { RunProgram(*this, Program(T::kSensor, E::kQuiet, s_.startup)); }
  void WriteWindowClosing() override { RunProgram(*this, Program(T::kSensor, E::kQuiet, s_.closing)); }
  void WriteStillClosing() override { WriteWindowClosing(); }

  // The sensor's window, the line length and the chip's record for the
  // resolution and bin/skip choice, then the clock and the exposure again.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    const RowClockResolution& r = Res();
    const int c = Skipped() ? 1 : 0;
    const auto at = [](uint16_t reg, uint32_t v) { return RegRow{reg, static_cast<uint16_t>(v)}; };
    const RowList rows(at(rc::kRow, r.scale * uint32_t{y} + r.row), at(rc::kColumn, r.scale * uint32_t{x} + r.column),
                       at(rc::kHeight, r.scale * uint32_t{h} + r.heightMargin),
                       at(rc::kWidth, r.scale * uint32_t{w} + r.widthMargin), at(rc::kHBlank, r.hBlank[c]),
                       RegRow{rc::kVBlank, rc::kVBlankValue}, at(rc::kRowMode, r.mode[c]),
                       at(rc::kColumnMode, r.mode[c]));
    RunProgram(*this, Program(T::kSensor, E::kQuiet, rows));
    line_ = static_cast<uint16_t>(w + r.lineMargin[c]);
    WriteTiming2630({w, r.chipX, h, r.chipY, line_, r.chipHBlank[c], static_cast<uint16_t>(h + r.frameMargin),
                     s_.vBlank, s_.wordA, r.wordB, r.wordC, s_.wordD, s_.wordE},
                    true);
    PlBase::SetSpeed(PlBase::speed, true);
  }

  // The format, the set-up step, the chip's program, the identifier, the
  // sensor's list (its failure the start-up's where the description says
  // so), the window; the start-up then succeeds.
  HRESULT InitSensor() override {
    const Size size = ResolutionSize();
    HRESULT hr = StartChip(size);
    if (hr < 0) return hr;
    if (!s_.startupStops)
      WriteWindowLists();
    else if ((hr = RunProgram(*this, Program(T::kSensor, E::kStops, s_.startup))) < 0)
      return hr;
    SetWindow(size.w, size.h, 0, 0);
    return S_OK;
  }

  const RowClockSensor& s_;
  uint16_t line_;  // the window's line length, in pixel clocks
};

}  // namespace

ICam* NewRowClockCamera(const RowClockSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model) {
  return MakeUsbCamera<ImplUsb<RowClockCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
