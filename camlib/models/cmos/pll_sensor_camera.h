// The cameras of the CMOS sensors with 16-bit registers whose pixel clock
// comes from a PLL multiplier (0x0306) and that hold their window, output
// size and line length themselves (the 3584 x 2746 and 3328 x 2548
// sensors): the start-up program they share, the 3584-wide sensor's windows
// and line lengths by resolution, link and bin/skip mode, and the colour
// cameras' body. Their exposure is counted in lines of 50 to 80 clocks a
// microsecond less 1010 clocks; a count past 16 bits halves the lines and
// doubles the line sent to the sensor. A colour camera is a description:
// its windows and line lengths, whether a failed stream restart fails the
// speed, whether its USB 2.0 frames carry extra rows, whether a long
// exposure's doubled line stays. The camera reads it as
// PllSensorCamera<description>.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/trace.h"
#include "device/cam_types.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/held_mode_switch.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/still_speed.h"
#include "models/core/bridge_sensor_rules.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "usb/pl_usb.h"

namespace vantrel {

namespace pllsensor {

// Sensor registers.
inline constexpr uint16_t kReset = 0x0103, kStream = 0x0100, kHold = 0x0104, kMultiplier = 0x0306;
inline constexpr uint16_t kLineLength = 0x300C, kLines = 0x3012, kControl = 0x301A;
inline constexpr uint16_t kGains[4] = {0x3056, 0x3058, 0x305A, 0x305C};
inline constexpr uint16_t kGainFactors[4] = {100, 115, 158, 100};  // percent of the gain each colour takes
inline constexpr uint16_t kStreamOn = 0x0100;
inline constexpr uint16_t kStartedControl = 0x50DC, kRestartControl = 0x10DE;

// The PLL multiplier and the pixel clock (MHz) of speeds 0 to 3.
inline constexpr uint16_t kMultipliers[4] = {40, 48, 56, 64};
inline constexpr uint32_t kClockMHz[4] = {50, 60, 70, 80};
// Clocks of every exposure that no line holds.
inline constexpr uint32_t kExposureOverhead = 1010;
// The line length before the first window.
inline constexpr uint32_t kStartLine = 14880;
inline constexpr uint64_t kFastLinkBits = 0x0C00000000000040ull;

// The start-up rows after the sensor's reset: the clock of multiplier 64
// inside the hold, then the analogue rows.
inline constexpr RegRow kStart[] = {
    {kStream, 0},     {kHold, 0x0100},  {0x0300, 4},        {0x0302, 1},      {0x0308, 8},
    {0x030A, 1},      {0x0304, 4},      {kMultiplier, 64},  {kHold, 0},       {0x316C, 0x0429},
    {0x3174, 0x8000}, {0x3E40, 0xDC05}, {0x3E42, 0x6E22},   {0x3E44, 0xDC22}, {0x3E46, 0xFF00},
    {0x3ED4, 0xF998}, {0x3ED6, 0x9789}, {0x3EDE, 0xE424},   {0x3EE0, 0xA43F}, {0x3EE2, 0xA4B7},
    {0x3EEC, 0x1C21}, {0x31AE, 0x0301}, {kControl, 0x0010}, {0x3064, 0x0805}, {0x301E, 0x00A8}};

// A resolution's whole frame from column 72 and row 8: its far corner,
// output size, read mode (binning adds 0x0400 at the binned resolutions)
// and frame length.
struct Window {
  uint16_t xEnd, yEnd, width, height, readMode, frame;
};
inline constexpr uint16_t kBinnedReadBit = 0x0400;
inline constexpr Window kWindows3584[3] = {{3655, 2753, 3584, 2746, 0x0241, 3000},
                                           {3653, 2749, 1792, 1372, 0x02C3, 1600},
                                           {3649, 2721, 896, 680, 0x03C7, 1000}};

// The 3584-wide sensor's line length by resolution: on the fast link while
// skipping and while binning, and on USB 2.0.
uint32_t Line3584(uint32_t res, bool fastLink, bool skipping);

// The window's 13 rows inside the hold; binned: the bin/skip mode is 0 at a
// binned resolution.
struct WindowRows {
  RegRow rows[13];
};
WindowRows RowsOf(const Window& w, bool binned);

// `time` in lines at `clockMHz` of `line` clocks each (32-bit unsigned, as
// the sensor's arithmetic has it), halved with the line doubled while past
// 16 bits.
struct LongLines {
  uint32_t lines, line;
};
LongLines LinesOf(uint32_t time, uint32_t clockMHz, uint32_t line);

struct Description {
  const Window* windows[2];  // by link: USB 2.0, fast
  uint32_t resolutions;      // rows of each
  uint32_t (*line)(uint32_t res, bool fastLink, bool skipping);
  bool speedFailureReturned;  // a failed stream restart fails the speed (and skips its wait)
  bool usb2ExtraRows;         // USB 2.0 frames carry 4 more rows at 1664 wide, else 2
  // A long exposure's doubled line becomes the camera's line until the
  // next line length is set, rather than the one a shorter exposure leaves.
  bool stretchKept = false;
};

}  // namespace pllsensor

template <const pllsensor::Description& D>
class PllSensorCamera : public CCmos, public PlUsb<PllSensorCamera<D>> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  PllSensorCamera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 1, model, cfg, path, 4, 0), PlUsb<PllSensorCamera<D>>(model, cfg) {}

  // The family's real-time switch on the board.
  HRESULT SetRealtime(bool on) override { return bWriteReg(cmosreg::kRealtime, on ? 1 : 0); }  // 50

  HRESULT OpenUSB() override { return OpenAndResetPort(); }

  // A still reads two frames and keeps the second: the first after the
  // switch is the sensor's last of the old mode. Boards of revision 3 on
  // send a byte after each frame; USB 2.0 frames of some models more rows.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    UsbModelConsts c = kUsb;
    uint32_t extra = extraByte_ ? 1 : 0;
    if (D.usb2ExtraRows && !FastLink()) extra += (width == 1664 ? 4u : 2u) * width;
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
    return Clock(level < 4 ? pllsensor::kMultipliers[level] : 0, D.speedFailureReturned);
  }
  using PlUsb<PllSensorCamera<D>>::SetSpeed;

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
        Pl(), entering, [&] { Clock(pllsensor::kMultipliers[0], D.speedFailureReturned); },
        [&](uint32_t time) { WriteExpoLines(time, 0); });
    WriteWindow();
    host::SleepMs(30);
    return bWriteSensor(pllsensor::kControl, pllsensor::kRestartControl);
  }

 private:
  PlBase& Pl() { return *this; }
  bool FastLink() { return (Cam::model ? Cam::model->flag : 0) & pllsensor::kFastLinkBits; }
  uint32_t Res() { return std::min<uint32_t>(Pl().resolution, D.resolutions - 1); }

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
    if (D.stretchKept) {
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
    line_ = D.line(Pl().resolution, FastLink(), Pl().skip != 0);
    written_ = line_;
    return bWriteSensor(pllsensor::kLineLength, static_cast<uint16_t>(line_));
  }

  HRESULT WriteWindow() {
    const uint32_t res = Res();
    const pllsensor::WindowRows w = pllsensor::RowsOf(D.windows[FastLink() ? 1 : 0][res], res != 0 && Pl().skip == 0);
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, w.rows));
  }

  uint32_t line_ = pllsensor::kStartLine, written_ = pllsensor::kStartLine;
  bool extraByte_ = false;
  StillReturn still_;
};

}  // namespace vantrel
