// The half-line sensors' camera, compiled once: a model is its description
// (half_line_camera.h).
#include "models/cmos/half_line_camera.h"

#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/still_speed.h"
#include "models/core/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel {
namespace {

class HalfLineCamera : public CCmos, public PlUsb<HalfLineCamera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  HalfLineCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const halfline::Description& sensor)
      : CCmos(nullptr, 1, model, cfg, path, 4, 0), PlUsb<HalfLineCamera>(model, cfg), d_(sensor) {}

  // The family's real-time switch on the board.
  HRESULT SetRealtime(bool on) override { return bWriteReg(cmosreg::kRealtime, on ? 1 : 0); }  // 50

  HRESULT OpenUSB() override { return OpenAndResetPort(); }

  // A still reads two frames and keeps the second.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    uint32_t extra = extraByte_ ? 1 : 0;
    extra += d_.extraRows(width, FastLink()) * width;
    if (!extra) return UsbReadFrameStillSecond(*this, *this, kUsb, frame, width, height, abort);
    UsbModelConsts c = kUsb;
    c.trailerBytes = static_cast<uint16_t>(extra);
    c.trailerRecorded = false;
    c.trailerParsed = false;
    return UsbReadFrameStillSecond(*this, *this, c, frame, width, height, abort);
  }

  HRESULT SetExpoTime(uint32_t time) override { return WriteExpoLines(time, Pl().speed); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return bWriteSensor(halfline::kGain, halfline::GainCode(gain));
  }

  // The clock multiplier with the stream held around it.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    return Clock(halfline::kMultipliers[std::min<uint32_t>(level, 2)]);
  }
  using PlUsb<HalfLineCamera>::SetSpeed;

  // The family's: an even window.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, d_.start));
    if (hr < 0) return hr;
    SetWindow();
    SetLineLength();
    Pl().SetSpeed(Pl().speed, true);
    if (d_.extraByte) extraByte_ = GetRevision() >= 3;
    return S_OK;
  }

  HRESULT Standby() override {
    bLegacyInit(0);
    host::SleepMs(10);
    bWriteSensor(halfline::kControl, halfline::kStandby);
    host::SleepMs(20);
    return S_OK;
  }

  // Still frames are read at speed 0's clock; leaving restores the
  // preview's speed with its exposure.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    // The camera object names the still's resolution on the way out too.
    Pl().resolution = still_.Target(Pl().resolution, res, entering);
    host::SleepMs(10);
    SetLineLength();
    StillSpeed(
        Pl(), entering,
        [&] {
          Clock(halfline::kMultipliers[0]);
          host::SleepMs(5);
        },
        [&](uint32_t time) { WriteExpoLines(time, 0); });
    SetWindow();
    host::SleepMs(20);
    return S_OK;
  }

 private:
  PlBase& Pl() { return *this; }
  bool FastLink() { return (Cam::model ? Cam::model->flag : 0) & halfline::kFastLinkBits; }

  // The stream held, the multiplier, the stream running: its result.
  HRESULT Clock(uint16_t multiplier) {
    bWriteSensor(halfline::kControl, halfline::kHeld);
    host::SleepMs(100);
    bWriteSensor(halfline::kMultiplier, multiplier);
    host::SleepMs(100);
    return bWriteSensor(halfline::kControl, halfline::kRunning);
  }

  // `time` in lines of L2 (twice the sensor's line) at speed `speed`'s
  // clock, rounded; a count past 16 bits halves the lines and doubles L2,
  // which the sensor is then given.
  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    uint64_t line = line_;
    uint64_t lines = line ? (uint64_t{time} * halfline::kClocks[std::min<uint32_t>(speed, 2)] + line / 2) / line : 0;
    if (lines > 0xFFFFFFFFull) lines = 0;
    while (lines > 0xFFFF) {
      lines >>= 1;
      line <<= 1;
    }
    if (line != written_) {
      written_ = static_cast<uint32_t>(line);
      bWriteSensor(halfline::kLineLength, static_cast<uint16_t>(line / 2));
    }
    return bWriteSensor(halfline::kLines, static_cast<uint16_t>(lines));
  }

  // The line length of the link and resolution. The sensor holds it from
  // now on, so a long exposure's doubled line is written again after it.
  HRESULT SetLineLength() {
    const uint32_t res = Pl().resolution;
    const uint16_t value = FastLink() ? 1150 : res == 0 ? 3000 : res == 1 ? 1500 : 2500;
    line_ = written_ = 2u * value;
    return bWriteSensor(halfline::kLineLength, value);
  }

  HRESULT SetWindow() {
    const halfline::Window& w = d_.windows[Pl().resolution != 0 ? 1 : 0];
    const uint16_t y1 = FastLink() ? w.y1Fast : w.y1Usb2;
    const RegRow rows[] = {{0x30A2, w.increment}, {0x30A6, w.increment}, {0x3004, w.x0},
                           {0x3008, w.x1},        {0x3002, w.y0},        {0x3006, y1},
                           {0x300A, w.frame},     {0x3040, 0},           {halfline::kControl, halfline::kWindowed},
                           vantrel::Pause(10)};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  const halfline::Description& d_;
  uint32_t line_ = halfline::kStartLine, written_ = halfline::kStartLine;
  bool extraByte_ = false;
  StillReturn still_;
};

}  // namespace

ICam* NewHalfLineCamera(const halfline::Description& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model) {
  return MakeUsbCamera<ImplUsb<HalfLineCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
