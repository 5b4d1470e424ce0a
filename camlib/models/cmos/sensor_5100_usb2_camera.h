// The 2592 x 1944 CMOS sensor of 8-bit register numbers on the USB 2.0 CMOS
// board that leaves the sensor its own window, read 1:1, 2:1 or 4:1 binned
// or skipped: its pixel clock comes from the PLL by speed and resolution, the
// exposure counts lines of that clock. A camera is a description: its line
// (fixed by resolution and mode, or twice the mode's blanking plus the
// window's width), its start rows, the share of the gain each colour takes,
// where its window's columns are counted from, and a colour matrix of its
// own under one product identifier; where a camera's board differs, its PLL
// and mode tables, a line row its windows add, its full-size window's
// blanking, its standby's end, real-time switch, open and EEPROM requests.
// UCMOS05100KPD, UCMOS05100KPF and UCMOS05100KPI are such descriptions too.
//
// A camera of fixed lines is the monochrome board: its exposure does not
// follow the window, so a window writes no exposure, the still's clock and
// exposure go out before its frame, and its whole frame is written columns
// first, the read mode and blanking still sent when a window row fails.
// A camera of window lines writes its frame first, since the exposure needs
// the new blanking and width, and re-applies the exposure after a window.
#pragma once

#include <algorithm>
#include <cstdint>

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
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "usb/pl_usb.h"

namespace vantrel {

namespace sensor5100usb2 {

// Sensor registers.
inline constexpr uint16_t kBlanking = 0x05, kLinesHigh = 0x08, kLines = 0x09, kRestart = 0x0B, kReset = 0x0D;

// The PLL's multiplier and divider by speed 0 to 6 and resolution; a speed
// past them takes kFastest. The clock is 12 x M / P MHz. A camera names
// its own table where its PLL differs.
struct Pll {
  uint16_t m, p;
};
inline constexpr uint32_t kReferenceMHz = 12;
inline constexpr Pll kPlls[7][3] = {{{24, 24}, {28, 24}, {28, 24}}, {{28, 24}, {30, 24}, {30, 24}},
                                    {{16, 12}, {20, 12}, {22, 12}}, {{18, 12}, {22, 12}, {24, 12}},
                                    {{21, 12}, {24, 12}, {26, 12}}, {{24, 12}, {28, 12}, {30, 12}},
                                    {{20, 8}, {28, 8}, {30, 8}}};
inline constexpr Pll kFastest = {16, 4};

// A resolution's mode: read `scale` sensor pixels a pixel from (rowStart,
// columnStart), the read mode and blanking binned and skipped.
struct Mode {
  uint16_t scale, rowStart, columnStart;
  uint16_t read[2];
  uint16_t blanking[2];
};
inline constexpr Mode kModes[3] = {
    {1, 54, 16, {0, 0}, {468, 468}}, {2, 66, 32, {0x11, 1}, {1860, 640}}, {4, 66, 32, {0x33, 3}, {1680, 500}}};

// The start most cameras take: the reset pulse, the start's PLL, 0x49.
inline constexpr RegRow kStart[] = {{kReset, 1}, Pause(30), {kReset, 0},  Pause(30), {0x10, 0x51}, {0x11, 0x1001},
                                    {0x12, 3},   Pause(30), {0x10, 0x53}, Pause(10), {0x49, 0}};
inline constexpr RegRow kStop[] = {{kReset, 1}, Pause(10), {kReset, 0}};

// The top of the gain codes' upper range.
inline constexpr uint32_t kGainTop = 119;

}  // namespace sensor5100usb2

struct Sensor5100Usb2 {
  // The line in clocks by resolution, binned and skipped; all zero: twice
  // the mode's blanking plus the window's width.
  uint16_t fixedLines[3][2];
  // The start's rows; the first failure ends the start.
  RowTable start;
  // The percent of the gain each of the four colour gains takes.
  uint16_t gainShares[4];
  // A window's first column counted from the resolution's right edge.
  bool columnsFromRight;
  // Found under this product identifier (0: none), the camera starts with
  // `matrix` (row by row) and without the row's initial white balance.
  uint16_t matrixProduct = 0;
  const double* matrix = nullptr;
  // The PLL by speed 0 to 6 and resolution, and the modes by resolution.
  const sensor5100usb2::Pll (*plls)[3] = sensor5100usb2::kPlls;
  const sensor5100usb2::Mode* modes = sensor5100usb2::kModes;
  // A row every window and whole frame writes after the blanking (register
  // 0: none).
  RegRow lineRow = {0, 0};
  // A host's window at full size is written with this blanking (0: the
  // mode's); the exposure still counts the mode's.
  uint16_t fullWindowBlanking = 0;
  // The standby's end policy.
  ProgramEnd standbyEnd = ProgramEnd::kStops;
  // The board's real-time switch in cmosreg::kRealtime (else none); the open
  // by the transport's legacy start steps (else the legacy open with the
  // interface choice); the EEPROM's read and write requests (0: the
  // transport's).
  bool realtimeSwitch = false;
  bool legacyStepsOpen = false;
  uint8_t eepromRequests[2] = {0, 0};
};

template <const Sensor5100Usb2& D>
class Sensor5100Usb2Camera : public CCmos, public PlUsb<Sensor5100Usb2Camera<D>> {
  using Base = PlUsb<Sensor5100Usb2Camera<D>>;
  static constexpr bool kFixedLines = D.fixedLines[0][0] != 0;

 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Sensor5100Usb2Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), Base(model, cfg) {}

  HRESULT OpenUSB() override { return D.legacyStepsOpen ? LegacyStepsOpen(*this) : bOpenUSB(true, true); }
  HRESULT SetRealtime(bool on) override {  // 50
    return D.realtimeSwitch ? bWriteReg(cmosreg::kRealtime, on ? 1 : 0) : E_NOTIMPL;
  }
  uint8_t EepromReadRequest() override {
    return D.eepromRequests[0] ? D.eepromRequests[0] : CCmos::EepromReadRequest();
  }
  uint8_t EepromWriteRequest() override {
    return D.eepromRequests[1] ? D.eepromRequests[1] : CCmos::EepromWriteRequest();
  }

  HRESULT SetExpoTime(uint32_t time) override { return WriteExpoLines(time, Pl().speed); }  // 13

  // The four colour gains, each the code of its share of the gain.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    RowList<4> rows;
    for (int i = 0; i < 4; ++i) {
      const auto share = static_cast<uint16_t>(uint32_t{gain} * D.gainShares[i] / 100u);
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
    if (kFixedLines) {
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
    const int32_t left = D.columnsFromRight ? static_cast<int32_t>(Width()) - r.right : r.left;
    auto rows = sensor5100::WindowRows(m.scale, m.rowStart, m.columnStart, static_cast<uint32_t>(left),
                                       static_cast<uint32_t>(r.top), w, h, m.read[Skipped()]);
    const bool full = Res() == 0 && D.fullWindowBlanking != 0;
    rows.Add(RegRow{sensor5100usb2::kBlanking, full ? D.fullWindowBlanking : m.blanking[Skipped()]});
    if (D.lineRow.reg != 0) rows.Add(D.lineRow);
    RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
    if (kFixedLines) return S_OK;
    width_ = w;
    return ReapplyExposure();
  }

  // The start's rows, the whole frame, the speed's PLL with its exposure;
  // then the camera's own colour matrix where its identifier asks for it.
  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, D.start));
    if (hr < 0) return hr;
    WriteFrame();
    Pl().SetSpeed(Pl().speed, true);
    if (D.matrix && pid == D.matrixProduct) TakeOwnMatrix();
    return S_OK;
  }

  HRESULT Standby() override {
    RunProgram(*this, Program(ProgramTarget::kSensor, D.standbyEnd, sensor5100usb2::kStop));
    return S_OK;
  }

  // Entering reads the still at speed 0's clock with the exposure at it;
  // leaving (the camera object names the still's resolution again) returns
  // to the preview's resolution, speed and exposure. The frame goes first
  // where the exposure needs it, last on fixed lines; then the restart.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = still_.Target(Pl().resolution, res, entering);
    host::SleepMs(10);
    if (!kFixedLines) WriteFrame();
    StillSpeed(
        Pl(), entering, [&] { SetSpeed(0); }, [&](uint32_t time) { WriteExpoLines(time, 0); });
    if (kFixedLines) WriteFrame();
    return bWriteSensor(sensor5100usb2::kRestart, 1);
  }

 private:
  PlBase& Pl() { return *this; }
  uint32_t Res() { return std::min<uint32_t>(Pl().resolution, 2); }
  uint32_t Skipped() { return Pl().skip != 0 ? 1 : 0; }
  const sensor5100usb2::Mode& ModeOf() { return D.modes[Res()]; }
  sensor5100usb2::Pll PllOf(uint32_t speed) { return speed > 6 ? sensor5100usb2::kFastest : D.plls[speed][Res()]; }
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
    const uint32_t line = kFixedLines ? D.fixedLines[Res()][Skipped()] : 2u * blanking_ + width_;
    return bWriteSensor(sensor5100usb2::kLines, HeldLines(time, clock, line));
  }

  HRESULT WriteFrame() {
    if (kFixedLines) {
      WriteFixedFrame();
      return S_OK;
    }
    const sensor5100usb2::Mode& m = ModeOf();
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Pl().resolution);
    const uint32_t w = row ? row->width : 0, h = row ? row->height : 0;
    blanking_ = m.blanking[Skipped()];
    auto rows = sensor5100::WindowRows(m.scale, m.rowStart, m.columnStart, 0, 0, w, h, m.read[Skipped()]);
    rows.Add(RegRow{sensor5100usb2::kBlanking, blanking_});
    if (D.lineRow.reg != 0) rows.Add(D.lineRow);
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
    std::copy(D.matrix, D.matrix + 9, Pl().colorMatrix);
    Pl().ApplyColorMatrix();
    if (Pl().initWbEnabled) {
      Pl().initWbEnabled = 0;
      Pl().ApplyInitWBGain();
    }
  }

  uint32_t width_ = 0;
  uint16_t blanking_ = 0;
  StillReturn still_;
};

}  // namespace vantrel
