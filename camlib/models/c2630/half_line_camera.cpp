// The bridge-chip camera of the C2630 family whose sensor exposes in half
// lines and whose 2630 chip times the window itself (bridge2630_sensor.h):
// the plain open; at each start-up the format, the chip's start-up program,
// the chip-identifier wait, the sensor's lists and the window with its
// timing record; exposure, gain and line length by speed. A class of its
// own beside the 0xCB17 sensor's (common/c2630_camera.cpp) because its
// still switch is its own: it reprograms the sensor for the still and
// halves (binned) or doubles (full size) the exposure on the way in,
// restoring it through the speed on the way back.
// Compiled once; a model is its description.
#include <algorithm>
#include <cstdint>

#include "base/trace.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "models/boards/c2630_requests.h"
#include "models/c2630/bridge2630_sensor.h"
#include "models/c2630/c2630.h"
#include "models/c2630/c2630_rules.h"
#include "models/c2630/c2630_usb_camera.h"
#include "models/core/sensor_rules.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace sh = sensorhalfline;
using c2630req::kSetupStep;
using c2630req::kStopStep;
using c2630req::kStreamStep;
using T = ProgramTarget;
using E = ProgramEnd;

// The identifier is given up once more than 2000 ms have passed (the poll
// ends at its time-out or later).
constexpr uint32_t kChipTimeoutMs = 2001;
// The sensor's output is the window and this margin in height; the window's
// top on the chip; timing word A.
constexpr uint16_t kOutputMarginY = 4;
constexpr uint16_t kYStart = 2;
constexpr uint16_t kWordA = 3;

using c2630usb::High;
using c2630usb::Low;

class HalfLineCamera : public C2630UsbCamera {
 public:
  HalfLineCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const HalfLineSensor& s)
      : C2630UsbCamera(model, cfg, path), s_(s), line_(s.initialLine), frame_(s.initialFrame) {}

  // The line doubled for a long exposure serves this write only.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const HalfLineExposure x = HalfLineExposureOf(micros, line_);
    frame_ = x.frame;
    const RowList<8> rows(RegRow{sh::kTimingHold, sh::kHoldOn}, RegRow{sh::kLineLength, High(x.line)},
                          RegRow{sh::kLineLength + 1, Low(x.line)},
                          RegRow{sh::kExposure, static_cast<uint16_t>((x.halfLines >> 4) & 0xFF)},
                          RegRow{sh::kExposure + 1, static_cast<uint16_t>((x.halfLines & 0x0F) << 4)},
                          RegRow{sh::kFrameLength, High(x.frame)}, RegRow{sh::kFrameLength + 1, Low(x.frame)},
                          RegRow{sh::kTimingHold, sh::kHoldOff});
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const CoarseFineGain g = CoarseFineGainOf(gain);
    const RowList<2> rows(RegRow{sh::kCoarseGain, g.coarse}, RegRow{sh::kFineGain, g.fine});
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  // The line is only kept: the exposure that follows writes it.
  HRESULT SetSpeed(uint16_t speed) override {  // 16
    const bool fast = FastLink();
    uint32_t line = speed < 2 ? s_.lineBySpeed[speed] : fast ? s_.lineBySpeed[2] : s_.lineFastUsb2;
    if (!fast && PlBase::resolution == 0) line = line * s_.fullSizeUsb2Tenths / 10;
    line_ = static_cast<uint16_t>(line);
    return S_OK;
  }
  using PlBase::SetSpeed;

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194
  HRESULT Standby() override { return S_OK; }                     // ICam 195

  // The sensor reprogrammed for resolution `res`; into the still the
  // exposure is halved (binned) or doubled (full size), on the way back the
  // speed restores the preview's. A sensor that no longer answers ends the
  // switch, the stream restarted so that the preview's frames resume.
  HRESULT StillSwitch(uint32_t res, int32_t intoStill, int32_t) override {  // ICam 196
    PlBase::resolution = still_.Target(PlBase::resolution, res, intoStill);
    const Size size = SizeOf();
    bLegacyInit(kStopStep);
    Set2630Format(size.w, size.h);
    bLegacyInit(kSetupStep);
    WriteChipProgram();
    uint16_t last = 0;
    if (!WaitForChipId(Chip(), false, &last)) {
      TraceChipTimeout(Chip(), "StillSwitch", last);
      return bLegacyInit(kStreamStep);
    }
    RunProgram(*this, Program(T::kSensor, E::kQuiet, s_.startup));
    const uint32_t e = CurExpoTime();
    if (Binned()) RunProgram(*this, Program(T::kSensor, E::kQuiet, Res().extra));
    if (!Binned()) SetSpeed(PlBase::speed);
    if (intoStill) {
      SetSpeed(PlBase::speed);
      SetExpoTime(Binned() ? e / 2 : 2 * e);
    } else {
      PlBase::SetSpeed(PlBase::speed, true);
    }
    WriteWindow(size.w, size.h);
    bWriteSensor(sh::kReadout, sh::kReadoutValue);
    bWriteSensor(sh::kStream, 1);
    CallExpoProcGain();
    return bLegacyInit(kStreamStep);
  }

 private:
  struct Size {
    uint16_t w, h;
  };
  bool Binned() const { return PlBase::resolution != 0; }
  const HalfLineResolution& Res() const { return s_.res[Binned() ? 1 : 0]; }
  Size SizeOf() {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, PlBase::resolution);
    return {static_cast<uint16_t>(row ? row->width : 0), static_cast<uint16_t>(row ? row->height : 0)};
  }

  HRESULT WriteChipProgram() { return WriteBridge(Program(T::kBoard, E::kStops, s_.chipProgram)); }

  // The sensor's output of w x h and the chip's record for it, from the
  // line and frame lengths the last exposure wrote.
  void WriteWindow(uint16_t w, uint16_t h) {
    const HalfLineResolution& r = Res();
    const uint32_t ow = uint32_t{w} + r.outputMarginX, oh = uint32_t{h} + kOutputMarginY;
    const RowList<6> output(RegRow{sh::kTimingHold, sh::kHoldOn}, RegRow{sh::kOutputWidth, High(ow)},
                            RegRow{sh::kOutputWidth + 1, Low(ow)}, RegRow{sh::kOutputHeight, High(oh)},
                            RegRow{sh::kOutputHeight + 1, Low(oh)}, RegRow{sh::kTimingHold, sh::kHoldOff});
    RunProgram(*this, Program(T::kSensor, E::kQuiet, output));
    WriteTiming2630({w, r.xStart, h, kYStart, line_, static_cast<uint16_t>(line_ - ow), frame_,
                     static_cast<uint16_t>(frame_ - oh), kWordA, r.words[0], r.words[1], r.words[2], r.words[3]},
                    true);
  }

  // The speed first, so that the record carries its line and frame length.
  void SetWindow(uint16_t w, uint16_t h) {
    PlBase::SetSpeed(PlBase::speed, true);
    WriteWindow(w, h);
  }

  // The identifier's high byte from its register, for up to 2 s.
  ChipIdWait Chip() const {
    return {
        s_.chipIdRegister, static_cast<uint16_t>(s_.chipIdHigh << 8), 0xFF00, s_.chipPollMs, 0, kChipTimeoutMs, false};
  }

  HRESULT InitSensor() {
    const Size size = SizeOf();
    HRESULT hr = Set2630Format(size.w, size.h);
    if (hr < 0 || (hr = bLegacyInit(kSetupStep)) < 0 || (hr = WriteChipProgram()) < 0) return hr;
    uint16_t last = 0;
    if (!WaitForChipId(Chip(), true, &last)) {
      TraceChipTimeout(Chip(), "InitSensor", last);
      return kChipIdTimeout;
    }
    if ((hr = RunProgram(*this, Program(T::kSensor, E::kStops, s_.startup))) < 0) return hr;
    if (Binned()) RunProgram(*this, Program(T::kSensor, E::kQuiet, Res().extra));
    SetWindow(size.w, size.h);
    bWriteSensor(sh::kReadout, sh::kReadoutValue);
    return bWriteSensor(sh::kStream, 1);
  }

  const HalfLineSensor& s_;
  StillReturn still_;
  uint16_t line_;   // the line length of the speed, in exposure-clock ticks
  uint16_t frame_;  // the frame length the last exposure wrote, in lines
};

}  // namespace

ICam* NewHalfLineCamera(const HalfLineSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model) {
  return MakeUsbCamera<ImplUsb<HalfLineCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
