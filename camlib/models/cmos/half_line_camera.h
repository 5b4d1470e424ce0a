// The cameras of the CMOS sensors with 16-bit registers in the 0x3000 range
// that hold their window and a line length of half the exposure's line
// (the 2048 x 1534 and 1920 x 1080 sensors): the speed changes the sensor's
// clock multiplier with the stream held, and the exposure counts lines of
// twice the sensor's line length in 64 bits, doubling the line while the
// count passes 16 bits. A camera is a description: its start-up rows, its
// windows (the last row by link), whether a board of revision 3 on sends a
// byte after each frame, the rows its frames carry beyond the resolution's.
// The camera reads it as HalfLineCamera<description>.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/still_speed.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "usb/pl_usb.h"

namespace vantrel {

namespace halfline {

// Sensor registers.
inline constexpr uint16_t kControl = 0x301A, kMultiplier = 0x3030, kLineLength = 0x300C, kLines = 0x3012;
inline constexpr uint16_t kGain = 0x3060;
// The control word: the stream held while the clock changes, running again,
// streaming a new window, standing by.
inline constexpr uint16_t kHeld = 0x10D8, kRunning = 0x10DC, kWindowed = 0x10DE, kStandby = 0x10C8;
inline constexpr uint64_t kFastLinkBits = 0x0C00000000000040ull;

// Clocks a microsecond and the multiplier of speeds 0 to 2.
inline constexpr uint32_t kClocks[3] = {80, 90, 98};
inline constexpr uint16_t kMultipliers[3] = {120, 135, 147};
// Twice the line length before the first window.
inline constexpr uint32_t kStartLine = 2300;

// A resolution's window: the odd increment, the columns, the rows (the last
// by link), the frame length.
struct Window {
  uint16_t increment, x0, x1, y0, y1Fast, y1Usb2, frame;
};

// The gain code below each percent, the top code past the last.
struct GainStep {
  uint16_t below, code;
};
inline constexpr GainStep kGainSteps[] = {{104, 6},  {108, 7},  {113, 8},  {118, 9},  {123, 10}, {130, 11},
                                          {137, 12}, {144, 13}, {153, 14}, {162, 15}, {173, 16}, {186, 18},
                                          {200, 20}, {217, 22}, {236, 24}, {260, 26}, {289, 28}};
inline constexpr uint16_t kTopGain = 30;

inline uint16_t GainCode(uint16_t percent) {
  const auto* step = std::find_if(std::begin(kGainSteps), std::end(kGainSteps),
                                  [percent](const GainStep& s) { return percent < s.below; });
  return step == std::end(kGainSteps) ? kTopGain : step->code;
}

struct Description {
  RowTable start;
  Window windows[2];  // by resolution
  bool extraByte;     // boards of revision 3 on send a byte after each frame
  // Rows a frame of `width` carries beyond the resolution's.
  uint32_t (*extraRows)(uint32_t width, bool fastLink);
};

// Frames of the resolution's rows only.
inline uint32_t NoExtraRows(uint32_t, bool) { return 0; }

}  // namespace halfline

template <const halfline::Description& D>
class HalfLineCamera : public CCmos, public PlUsb<HalfLineCamera<D>> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  HalfLineCamera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 1, model, cfg, path, 4, 0), PlUsb<HalfLineCamera<D>>(model, cfg) {}

  // The family's real-time switch on the board.
  HRESULT SetRealtime(bool on) override { return bWriteReg(cmosreg::kRealtime, on ? 1 : 0); }  // 50

  HRESULT OpenUSB() override { return OpenAndResetPort(); }

  // A still reads two frames and keeps the second.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    uint32_t extra = extraByte_ ? 1 : 0;
    extra += D.extraRows(width, FastLink()) * width;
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
  using PlUsb<HalfLineCamera<D>>::SetSpeed;

  // The family's: an even window.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, D.start));
    if (hr < 0) return hr;
    SetWindow();
    SetLineLength();
    Pl().SetSpeed(Pl().speed, true);
    if (D.extraByte) extraByte_ = GetRevision() >= 3;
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
    const halfline::Window& w = D.windows[Pl().resolution != 0 ? 1 : 0];
    const uint16_t y1 = FastLink() ? w.y1Fast : w.y1Usb2;
    const RegRow rows[] = {{0x30A2, w.increment}, {0x30A6, w.increment}, {0x3004, w.x0},
                           {0x3008, w.x1},        {0x3002, w.y0},        {0x3006, y1},
                           {0x300A, w.frame},     {0x3040, 0},           {halfline::kControl, halfline::kWindowed},
                           vantrel::Pause(10)};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  uint32_t line_ = halfline::kStartLine, written_ = halfline::kStartLine;
  bool extraByte_ = false;
  StillReturn still_;
};

}  // namespace vantrel
