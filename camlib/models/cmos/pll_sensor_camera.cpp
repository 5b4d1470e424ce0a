#include "models/cmos/pll_sensor_camera.h"

#include <algorithm>

#include "device/cam_types.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/held_mode_switch.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/still_speed.h"
#include "models/core/bridge_sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel::pllsensor {

namespace {

struct LineRule {
  uint16_t skipping, binning, slow;
};
constexpr LineRule kLines3584[4] = {{3720, 3720, 8000}, {2040, 3400, 4200}, {1200, 1700, 2100}, {3720, 3720, 8000}};

}  // namespace

uint32_t Line3584(uint32_t res, bool fastLink, bool skipping) {
  const LineRule& r = kLines3584[res < 3 ? res : 3];
  return !fastLink ? r.slow : skipping ? r.skipping : r.binning;
}

uint32_t Line3328(uint32_t res, bool fastLink, bool skipping) {
  if (res == 1) return fastLink ? (skipping ? 2040 : 3400) : 4000;
  return fastLink ? 3470 : 7800;
}

WindowRows RowsOf(const Window& w, bool binned) {
  return {{{kHold, 0x0100},
           {0x0344, 72},
           {0x0348, w.xEnd},
           {0x0346, 8},
           {0x034A, w.yEnd},
           {0x0400, 0},
           {0x0404, 0x0010},
           {0x034C, w.width},
           {0x034E, w.height},
           {0x3040, static_cast<uint16_t>(w.readMode | (binned ? kBinnedReadBit : 0))},
           {0x300A, w.frame},
           {0x3170, 0x0071},
           {kHold, 0}}};
}

LongLines LinesOf(uint32_t time, uint32_t clockMHz, uint32_t line) {
  LongLines l = {line ? (time * clockMHz - kExposureOverhead) / line : 0, line};
  while (l.lines > 0xFFFF) {
    l.lines >>= 1;
    l.line <<= 1;
  }
  return l;
}

}  // namespace vantrel::pllsensor

namespace vantrel {

namespace {

class PllSensorCamera : public CCmos, public PlUsb<PllSensorCamera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  PllSensorCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const pllsensor::Description& sensor)
      : CCmos(nullptr, 1, model, cfg, path, 4, 0), PlUsb<PllSensorCamera>(model, cfg), d_(sensor) {}

  // The family's real-time switch on the board.
  HRESULT SetRealtime(bool on) override { return bWriteReg(cmosreg::kRealtime, on ? 1 : 0); }  // 50

  HRESULT OpenUSB() override { return OpenAndResetPort(); }

  // A still reads two frames and keeps the second: the first after the
  // switch is the sensor's last of the old mode. Boards of revision 3 on
  // send a byte after each frame; USB 2.0 frames of some models more rows.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    UsbModelConsts c = kUsb;
    uint32_t extra = extraByte_ ? 1 : 0;
    if (d_.usb2ExtraRows && !FastLink()) extra += (width == 1664 ? 4u : 2u) * width;
    c.trailerBytes = static_cast<uint16_t>(extra);
    c.trailerRecorded = false;
    c.trailerParsed = false;
    return UsbReadFrameStillSecond(*this, *this, c, frame, width, height, abort);
  }

  HRESULT SetExpoTime(uint32_t time) override { return WriteExpoLines(time, Pl().speed); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    RegRow rows[6] = {{pllsensor::kHold, 0x0100}, {}, {}, {}, {}, {pllsensor::kHold, 0}};
    for (int i = 0; i < 4; ++i)
      rows[i + 1] = {pllsensor::kGains[i], BandGainCode(uint32_t{gain} * pllsensor::kGainFactors[i] / 100u)};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  // The speed's pixel clock, with the stream off while the PLL changes.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    return Clock(level < 4 ? pllsensor::kMultipliers[level] : 0, d_.speedFailureReturned);
  }
  using PlUsb<PllSensorCamera>::SetSpeed;

  // The family's: an even window.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  HRESULT SetBinSkipMode(int32_t) override {  // 31
    return HeldModeSwitch(*this, Pl(), [&] {
      WriteWindow();
      SetLineLength();
    });
  }

  HRESULT SensorInit(uint32_t) override {
    bWriteSensor(pllsensor::kReset, 0x0100);
    host::SleepMs(30);
    HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, pllsensor::kStart));
    if (hr < 0) return hr;
    WriteWindow();
    SetLineLength();
    if ((hr = bWriteSensor(pllsensor::kControl, pllsensor::kStartedControl)) < 0) return hr;
    Pl().SetSpeed(Pl().speed, true);
    extraByte_ = GetRevision() >= 3;
    return S_OK;
  }

  HRESULT Standby() override {
    bLegacyInit(0);
    host::SleepMs(10);
    bWriteSensor(pllsensor::kReset, 0x0100);
    host::SleepMs(30);
    host::SleepMs(20);
    return S_OK;
  }

  // Still frames are read at speed 0's clock; leaving restores the
  // preview's speed (and its exposure with it).
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    // The camera object names the still's resolution on the way out too.
    Pl().resolution = still_.Target(Pl().resolution, res, entering);
    host::SleepMs(10);
    SetLineLength();
    StillSpeed(
        Pl(), entering, [&] { Clock(pllsensor::kMultipliers[0], d_.speedFailureReturned); },
        [&](uint32_t time) { WriteExpoLines(time, 0); });
    WriteWindow();
    host::SleepMs(30);
    return bWriteSensor(pllsensor::kControl, pllsensor::kRestartControl);
  }

 private:
  PlBase& Pl() { return *this; }
  bool FastLink() { return (Cam::model ? Cam::model->flag : 0) & pllsensor::kFastLinkBits; }
  uint32_t Res() { return std::min<uint32_t>(Pl().resolution, d_.resolutions - 1); }

  // The stream off (unchecked), the multiplier (0: none), 20 ms, the stream
  // on: its failure returned where `checked`, else 30 ms.
  HRESULT Clock(uint16_t multiplier, bool checked) {
    bWriteSensor(pllsensor::kStream, 0);
    if (multiplier) bWriteSensor(pllsensor::kMultiplier, multiplier);
    host::SleepMs(20);
    const HRESULT hr = bWriteSensor(pllsensor::kStream, pllsensor::kStreamOn);
    if (checked && hr < 0) return hr;
    host::SleepMs(30);
    return S_OK;
  }

  // `time` in lines at speed `speed`'s clock; a line other than the one the
  // sensor holds is written first.
  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    const pllsensor::LongLines l = pllsensor::LinesOf(time, pllsensor::kClockMHz[std::min<uint32_t>(speed, 3)], line_);
    if (d_.stretchKept) {
      if (l.line != line_) {
        line_ = l.line;
        bWriteSensor(pllsensor::kLineLength, static_cast<uint16_t>(l.line));
      }
    } else if (l.line != written_) {
      bWriteSensor(pllsensor::kLineLength, static_cast<uint16_t>(l.line));
      written_ = l.line;
    }
    return bWriteSensor(pllsensor::kLines, static_cast<uint16_t>(l.lines));
  }

  // The line length of the resolution, link and bin/skip mode. The sensor
  // holds it from now on, so a long exposure's doubled line is written
  // again after it.
  HRESULT SetLineLength() {
    line_ = d_.line(Pl().resolution, FastLink(), Pl().skip != 0);
    written_ = line_;
    return bWriteSensor(pllsensor::kLineLength, static_cast<uint16_t>(line_));
  }

  HRESULT WriteWindow() {
    const uint32_t res = Res();
    const pllsensor::WindowRows w = pllsensor::RowsOf(d_.windows[FastLink() ? 1 : 0][res], res != 0 && Pl().skip == 0);
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, w.rows));
  }

  const pllsensor::Description& d_;
  uint32_t line_ = pllsensor::kStartLine, written_ = pllsensor::kStartLine;
  bool extraByte_ = false;
  StillReturn still_;
};

}  // namespace

ICam* NewPllSensorCamera(const pllsensor::Description& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return MakeUsbCamera<ImplUsb<PllSensorCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
