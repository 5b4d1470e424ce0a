// The bridge-chip camera of the C2630 family whose sensor counts its
// shutter back from the frame's end (shutter_frame_sensor.h): the plain
// open; at each start-up the format, the 2630 chip's program, the
// identifier, the sensor's lists, the window and the black level where it
// has one; exposure as shutter and frame length, gain in 0.3 dB codes
// (scaled by a conversion gain that scales it), line length by speed,
// conversion gain and black level where it has them; the window hook,
// region rule and still switch of the family's windowed cameras. Compiled
// once; a model is its description.
#include <algorithm>
#include <cstdint>

#include "device/catalogue.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/c2630/bridge2630_sensor.h"
#include "models/c2630/bridge_window_camera.h"
#include "models/c2630/c2630_rules.h"
#include "models/c2630/shutter_frame_sensor.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace ss = sensorshutter;
using T = ProgramTarget;
using E = ProgramEnd;

class ShutterFrameCamera : public BridgeWindowCamera {
 public:
  ShutterFrameCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const ShutterFrameSensor& s)
      : BridgeWindowCamera(model, cfg, path, s.window, s.chip), s_(s), line_(s.initialLine), height_(s.initialHeight) {}

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const ShutterFrame& fr = Res().frame;
    const ShutterExposure x =
        ShutterExposureOf(micros, s_.clockMHz, line_, fr.heightScale * uint32_t{height_} + fr.base, fr.margin);
    const RowList rows(RegRow{ss::kHold, 1}, Wide(s_.regs.shutter, x.shutter, 3),
                       Wide(s_.regs.frameLength, x.frame, 3, 0x0F), RegRow{ss::kHold, 0});
    return Sensor(rows);
  }

  // A conversion gain that scales the gain is written with it.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    if (!ScalingCg()) {
      const RowList rows(RegRow{ss::kHold, 1}, Wide(s_.regs.gain, ShutterGainCode(gain), 2, 0x07),
                         RegRow{ss::kHold, 0});
      return Sensor(rows);
    }
    const bool cg = PlBase::GetCG() != 0;
    const uint16_t code = ShutterGainCode(cg ? ScaledShutterGain(gain, s_.cgGainFactor) : gain);
    const RowList rows(RegRow{ss::kHold, 1}, CgRow(cg), Wide(s_.regs.gain, code, 2, 0x07), RegRow{ss::kHold, 0});
    return Sensor(rows);
  }

  // The line is written and kept for the exposure that follows.
  HRESULT SetSpeed(uint16_t speed) override {  // 16
    const bool fast = FastLink();
    line_ = Res().line[fast ? 0 : 1][std::min<uint16_t>(speed, 2)];
    const RowList rows(RegRow{ss::kHold, 1}, Wide(s_.regs.lineLength, line_, 2), RegRow{ss::kHold, 0});
    return Sensor(rows);
  }
  using PlBase::SetSpeed;

  // Where the conversion gain scales the gain, the gain follows the switch.
  HRESULT SetCG(int32_t mode) override {  // 36
    if (!s_.conversionGain) return E_NOTIMPL;
    const HRESULT hr = bWriteSensor(s_.regs.conversionGain, (mode & 0xFF) ? 1 : 0);
    return ScalingCg() ? PlBase::CallExpoProcGain() : hr;
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    if (!s_.blackLevel) return Cam::SetBlackLevel(level);
    const ShutterBlackLevel b = ShutterBlackLevelOf(level);
    bWriteSensor(s_.blackLevel, b.low);
    return bWriteSensor(static_cast<uint16_t>(s_.blackLevel + 1), b.high);
  }

 private:
  bool ScalingCg() const { return s_.cgGainFactor != 0; }
  RegRow CgRow(bool on) const { return {s_.regs.conversionGain, static_cast<uint16_t>(on ? 1 : 0)}; }

  const ShutterResolution& Res() const {
    return s_.res[std::min<uint8_t>(PlBase::resolution, static_cast<uint8_t>(s_.resolutionCount - 1))];
  }
  template <size_t N>
  HRESULT Sensor(const RowList<N>& rows) {
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }
  HRESULT Sensor(const RowTable& rows, E end = E::kStops) { return RunProgram(*this, Program(T::kSensor, end, rows)); }

  HRESULT WriteChipProgram() override { return WriteBridge(Program(T::kBoard, E::kStops, s_.chipProgram)); }

  void WriteWindowLists() override {
    Sensor(s_.wake, E::kEach);
    Sensor(s_.clock, E::kQuiet);
    Sensor(s_.analogue, E::kQuiet);
    if (Sensor(s_.common) >= 0 || !s_.windowJoinsLists) Sensor(Res().mode, E::kQuiet);
    if (s_.windowPauseMs) host::SleepMs(s_.windowPauseMs);
  }

  void WriteWindowClosing() override { Sensor(s_.windowClosing, E::kQuiet); }

  // The start-up leaves the conversion gain to the gain: a still switch
  // writes it first.
  void WriteStillOpening() override {
    if (!ScalingCg()) return;
    const RegRow r = CgRow(PlBase::GetCG() != 0);
    bWriteSensor(r.reg, r.value);
  }

  // The sensor's window (where the resolution has one) and the chip's,
  // then the speed and the exposure again for the new height.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    height_ = h;
    const ShutterWindow& sw = Res().window;
    if (s_.scaledWindow) {
      const ScaledWindow& v = *s_.scaledWindow;
      const uint32_t k = sw.rowScale;
      const RowList rows(Wide(v.column, k * x, 2), Wide(v.width, k * w + v.widthMargin, 2), Wide(v.row, k * y, 2),
                         Wide(v.height, k * h + v.heightMargin, 2));
      RunProgram(*this, Program(T::kSensor, E::kQuiet, rows));
    } else if (sw.sensor) {
      const uint32_t ys = uint32_t{sw.rowScale} * y + sw.row;
      const uint32_t end = std::min<uint32_t>(ys + uint32_t{sw.rowScale} * h + sw.endMargin, sw.endMost);
      const bool shielded = ys >= sw.shieldFrom;
      const RowList rows(Wide(ss::kColumn, uint32_t{x} + sw.column, 2), Wide(ss::kWidth, w + ss::kWidthMargin, 2),
                         Wide(ss::kHeightRows, uint32_t{h} + sw.heightMargin, 2), Wide(ss::kRow, ys, 2),
                         Wide(ss::kRows, uint32_t{sw.rowScale} * h + sw.rowsMargin, 2),
                         Wide(ss::kShieldP, shielded ? ss::kShieldPValue : 0, 2),
                         Wide(ss::kShieldQ, shielded ? ss::kShieldQValue : 0, 2), Wide(ss::kEnd, end, 2));
      RunProgram(*this, Program(T::kSensor, E::kQuiet, rows));
    }
    const uint32_t cx = sw.chipX + (sw.chipFollows ? x : 0), cy = sw.chipY + (sw.chipFollows ? y : 0);
    WriteChipWindow(cx, cy, w, h);
    PlBase::SetSpeed(PlBase::speed, true);
  }

  // The format, the set-up step, the chip's program, the identifier, the
  // sensor woken and programmed, the window, the closing list whose result
  // is the start-up's.
  HRESULT InitSensor() override {
    const Size size = ResolutionSize();
    HRESULT hr = StartChip(size);
    if (hr < 0) return hr;
    if ((hr = Sensor(s_.wake, s_.wakeChecked ? E::kStops : E::kEach)) < 0) return hr;
    for (const RowTable* t : {&s_.clock, &s_.analogue, &s_.common})
      if ((hr = Sensor(*t)) < 0) return hr;
    Sensor(Res().mode, E::kQuiet);
    SetWindow(size.w, size.h, 0, 0);
    if (s_.blackLevel) SetBlackLevel(PlBase::blackLevel);
    return Sensor(s_.closing);
  }

  const ShutterFrameSensor& s_;
  uint16_t line_;    // the line length of the speed, in sensor clocks
  uint16_t height_;  // the window's height, in rows
};

}  // namespace

ICam* NewShutterFrameCamera(const ShutterFrameSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model) {
  return MakeUsbCamera<ImplUsb<ShutterFrameCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
