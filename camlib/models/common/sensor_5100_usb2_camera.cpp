// The 2592 x 1944 sensor's USB 2.0 camera, compiled once: a model is its
// description (sensor_5100_usb2_camera.h).
#include "models/cmos/sensor_5100_usb2_camera.h"

#include <algorithm>

#include "base/trace.h"
#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/read_step_roi.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/sensor_5100_rules.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/cmos/still_speed.h"
#include "models/core/plain_open.h"
#include "models/core/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel {
namespace {

class Sensor5100Usb2Camera : public CCmos, public PlUsb<Sensor5100Usb2Camera> {
  using Base = PlUsb<Sensor5100Usb2Camera>;

 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Sensor5100Usb2Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor5100Usb2& sensor)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), Base(model, cfg), d_(sensor) {}

  HRESULT OpenUSB() override { return d_.legacyStepsOpen ? LegacyStepsOpen(*this) : bOpenUSB(true, true); }
  HRESULT SetRealtime(bool on) override {  // 50
    return d_.realtimeSwitch ? bWriteReg(cmosreg::kRealtime, on ? 1 : 0) : E_NOTIMPL;
  }
  uint8_t EepromReadRequest() override {
    return d_.eepromRequests[0] ? d_.eepromRequests[0] : CCmos::EepromReadRequest();
  }
  uint8_t EepromWriteRequest() override {
    return d_.eepromRequests[1] ? d_.eepromRequests[1] : CCmos::EepromWriteRequest();
  }

  HRESULT SetExpoTime(uint32_t time) override { return WriteExpoLines(time, Pl().speed); }  // 13

  // The four colour gains, each the code of its share of the gain.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    RowList<4> rows;
    for (int i = 0; i < 4; ++i) {
      const auto share = static_cast<uint16_t>(uint32_t{gain} * d_.gainShares[i] / 100u);
      rows.Add(RegRow{sensor5100::kGains[i], sensor5100::GainCode(share, sensor5100usb2::kGainTop)});
    }
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  // The speed's PLL at the current resolution.
  using Base::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const sensor5100usb2::Pll pll = PllOf(level);
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, sensor5100::PllRows(pll.m, pll.p)));
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiOnReadStep(rect, Pl().resolution);
    return S_OK;
  }

  // Called below full size only: the new mode's read and blanking (the
  // whole frame on fixed lines), then the exposure at the new line.
  HRESULT SetBinSkipMode(int32_t) override {  // 31
    if (FixedLines()) {
      WriteFixedFrame();
    } else {
      const sensor5100usb2::Mode& m = ModeOf();
      blanking_ = m.blanking[Skipped()];
      bWriteSensor(sensor5100::kRowMode, m.read[Skipped()]);
      bWriteSensor(sensor5100::kColumnMode, m.read[Skipped()]);
      bWriteSensor(sensor5100usb2::kBlanking, blanking_);
    }
    return ReapplyExposure();
  }

  // 156: the rectangle (all zero: the resolution's whole frame) as the
  // sensor's window with the mode's read and blanking.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WindowOrWholeFrame(rect, Cam::model, Pl().resolution);
    const sensor5100usb2::Mode& m = ModeOf();
    const auto w = static_cast<uint16_t>(r.right - r.left), h = static_cast<uint16_t>(r.bottom - r.top);
    const int32_t left = d_.columnsFromRight ? static_cast<int32_t>(Width()) - r.right : r.left;
    auto rows = sensor5100::WindowRows(m.scale, m.rowStart, m.columnStart, static_cast<uint32_t>(left),
                                       static_cast<uint32_t>(r.top), w, h, m.read[Skipped()]);
    const bool full = Res() == 0 && d_.fullWindowBlanking != 0;
    rows.Add(RegRow{sensor5100usb2::kBlanking, full ? d_.fullWindowBlanking : m.blanking[Skipped()]});
    if (d_.lineRow.reg != 0) rows.Add(d_.lineRow);
    RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
    if (FixedLines()) return S_OK;
    width_ = w;
    return ReapplyExposure();
  }

  // The start's rows, the whole frame, the speed's PLL with its exposure;
  // then the camera's own colour matrix where its identifier asks for it.
  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, d_.start));
    if (hr < 0) return hr;
    WriteFrame();
    Pl().SetSpeed(Pl().speed, true);
    if (d_.matrix && pid == d_.matrixProduct) TakeOwnMatrix();
    return S_OK;
  }

  HRESULT Standby() override {
    RunProgram(*this, Program(ProgramTarget::kSensor, d_.standbyEnd, sensor5100usb2::kStop));
    return S_OK;
  }

  // Entering reads the still at speed 0's clock with the exposure at it;
  // leaving (the camera object names the still's resolution again) returns
  // to the preview's resolution, speed and exposure. The frame goes first
  // where the exposure needs it, last on fixed lines; then the restart.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = still_.Target(Pl().resolution, res, entering);
    host::SleepMs(10);
    if (!FixedLines()) WriteFrame();
    StillSpeed(
        Pl(), entering, [&] { SetSpeed(0); }, [&](uint32_t time) { WriteExpoLines(time, 0); });
    if (FixedLines()) WriteFrame();
    return bWriteSensor(sensor5100usb2::kRestart, 1);
  }

 private:
  PlBase& Pl() { return *this; }
  // A camera of fixed lines names its first one.
  bool FixedLines() const { return d_.fixedLines[0][0] != 0; }
  uint32_t Res() { return std::min<uint32_t>(Pl().resolution, 2); }
  uint32_t Skipped() { return Pl().skip != 0 ? 1 : 0; }
  const sensor5100usb2::Mode& ModeOf() { return d_.modes[Res()]; }
  sensor5100usb2::Pll PllOf(uint32_t speed) { return speed > 6 ? sensor5100usb2::kFastest : d_.plls[speed][Res()]; }
  uint32_t Width() {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Pl().resolution);
    return row ? row->width : 0;
  }

  HRESULT ReapplyExposure() { return Pl().CallExpoProcTime(); }

  // `time` in lines at speed `speed`'s clock, rounded to the nearest. The
  // line register holds 16 bits: a longer count (narrow windows at 4:1 near
  // the longest exposure) is held at 65535 lines, never wrapped to a short
  // exposure.
  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    bWriteSensor(sensor5100usb2::kLinesHigh, 0);
    const sensor5100usb2::Pll pll = PllOf(speed);
    const uint32_t clock = sensor5100usb2::kReferenceMHz * pll.m / pll.p;
    const uint32_t line = FixedLines() ? d_.fixedLines[Res()][Skipped()] : 2u * blanking_ + width_;
    return bWriteSensor(sensor5100usb2::kLines, HeldLines(time, clock, line));
  }

  HRESULT WriteFrame() {
    if (FixedLines()) {
      WriteFixedFrame();
      return S_OK;
    }
    const sensor5100usb2::Mode& m = ModeOf();
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Pl().resolution);
    const uint32_t w = row ? row->width : 0, h = row ? row->height : 0;
    blanking_ = m.blanking[Skipped()];
    auto rows = sensor5100::WindowRows(m.scale, m.rowStart, m.columnStart, 0, 0, w, h, m.read[Skipped()]);
    rows.Add(RegRow{sensor5100usb2::kBlanking, blanking_});
    if (d_.lineRow.reg != 0) rows.Add(d_.lineRow);
    const HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
    width_ = w;
    return hr;
  }

  // The fixed-line board's whole frame, columns first. Below full size a
  // failed window row ends the window rows alone: the read mode and the
  // blanking go out anyway.
  void WriteFixedFrame() {
    using namespace sensor5100;
    const sensor5100usb2::Mode& m = ModeOf();
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Pl().resolution);
    const uint32_t w = row ? row->width : 0, h = row ? row->height : 0;
    const RegRow window[] = {{kRowStart, m.rowStart},
                             {kColumnStart, m.columnStart},
                             {kColumns, static_cast<uint16_t>(m.scale * w - 1)},
                             {kRows, static_cast<uint16_t>(m.scale * h - 1)}};
    const RegRow mode[] = {{kRowMode, m.read[Skipped()]},
                           {kColumnMode, m.read[Skipped()]},
                           {sensor5100usb2::kBlanking, m.blanking[Skipped()]}};
    if (Res() == 0) {
      RowList<7> rows;
      for (const RegRow& r : window) rows.Add(r);
      for (const RegRow& r : mode) rows.Add(r);
      RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
      return;
    }
    RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, window));
    for (const RegRow& r : mode) bWriteSensor(r.reg, r.value);
  }

  // The camera's own matrix to the pipeline; the initial white balance, if
  // on, turned off, so that the pipeline holds neutral gains.
  void TakeOwnMatrix() {
    std::copy(d_.matrix, d_.matrix + 9, Pl().colorMatrix);
    Pl().ApplyColorMatrix();
    if (Pl().initWbEnabled) {
      Pl().initWbEnabled = 0;
      Pl().ApplyInitWBGain();
    }
  }

  uint32_t width_ = 0;
  uint16_t blanking_ = 0;
  StillReturn still_;

  const Sensor5100Usb2& d_;
};

}  // namespace

ICam* NewSensor5100Usb2Camera(const Sensor5100Usb2& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor5100Usb2Camera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
