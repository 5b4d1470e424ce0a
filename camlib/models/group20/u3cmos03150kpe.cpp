// U3CMOS03150KPE's camera. A class of its own on CCmos: its sensor of
// 16-bit registers in the 0x3000 range holds the window and the line
// length, the speed changes the sensor's clock multiplier with the stream
// held, and the exposure counts lines of twice the sensor's line length in
// 64 bits, doubling the line while the count passes 16 bits. No description
// of the family holds a window and line of that register set.
#include "models/group20/u3cmos03150kpe.h"

#include <algorithm>
#include <iterator>

#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/common/register_program.h"
#include "models/common/sensor_2048_8bit.h"
#include "models/common/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel::group20::u3cmos03150kpe {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

// Sensor registers.
constexpr uint16_t kControl = 0x301A, kMultiplier = 0x3030, kLineLength = 0x300C, kLines = 0x3012, kGain = 0x3060;
// The control word: the stream held while the clock changes, running again,
// streaming a new window, standing by.
constexpr uint16_t kHeld = 0x10D8, kRunning = 0x10DC, kWindowed = 0x10DE, kStandby = 0x10C8;
constexpr uint64_t kFastLinkBits = 0x0C00000000000040ull;

// Clocks a microsecond and the multiplier of speeds 0 to 2.
constexpr uint32_t kClocks[3] = {80, 90, 98};
constexpr uint16_t kMultipliers[3] = {120, 135, 147};
// Twice the line length before the first window.
constexpr uint32_t kStartLine = 2300;

constexpr RegRow kStart[] = {{kControl, 0x00D8}, Pause(100),          {0x3021, 0x0100}, Pause(30),
                             {kControl, kHeld},  {0x30B0, 0},         {0x3064, 0x1902}, {0x31AC, 0x0C0C},
                             {0x3082, 0x0009},   {0x30BA, 0x06EC},    {0x3064, 0x1802}, {0x31AE, 0x0301},
                             {kControl, 0x10D0}, Pause(100),          {0x301E, 0},      {0x302A, 6},
                             {0x302E, 0x000A},   {kMultiplier, 0x93}, {0x302C, 1},      Pause(100)};

// A resolution's window: the odd increment, the columns and rows, the
// frame length.
struct Window {
  uint16_t increment, x0, x1, y0, y1, frame;
};
constexpr Window kWindows[2] = {{1, 134, 2181, 6, 1539, 1560}, {3, 134, 2179, 6, 1543, 800}};

// The gain code below each percent, the top code past the last.
struct GainStep {
  uint16_t below, code;
};
constexpr GainStep kGainSteps[] = {{104, 6},  {108, 7},  {113, 8},  {118, 9},  {123, 10}, {130, 11},
                                   {137, 12}, {144, 13}, {153, 14}, {162, 15}, {173, 16}, {186, 18},
                                   {200, 20}, {217, 22}, {236, 24}, {260, 26}, {289, 28}};
constexpr uint16_t kTopGain = 30;

uint16_t GainCode(uint16_t percent) {
  const auto* step = std::find_if(std::begin(kGainSteps), std::end(kGainSteps),
                                  [percent](const GainStep& s) { return percent < s.below; });
  return step == std::end(kGainSteps) ? kTopGain : step->code;
}

// A byte after each frame on boards of revision 3 and later.
constexpr UsbModelConsts ExtraByteConsts() {
  UsbModelConsts c = CmosBoardConsts();
  c.trailerBytes = 1;
  c.trailerRecorded = false;
  c.trailerParsed = false;
  return c;
}
constexpr UsbModelConsts kExtraByte = ExtraByteConsts();

class Camera : public CCmos, public PlUsb<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 1, model, cfg, path, 4, 0), PlUsb<Camera>(model, cfg) {}

  // The family's real-time switch on the board.
  HRESULT SetRealtime(bool on) override { return bWriteReg(cmosreg::kRealtime, on ? 1 : 0); }  // 50

  HRESULT OpenUSB() override {
    const HRESULT hr = bOpenUSB(false, false);
    if (hr < 0) return hr;
    ResetPort();
    host::SleepMs(50);
    return S_OK;
  }

  // A still reads two frames and keeps the second.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return UsbReadFrameStillSecond(*this, *this, extraByte_ ? kExtraByte : kUsb, frame, width, height, abort);
  }

  HRESULT SetExpoTime(uint32_t time) override { return WriteExpoLines(time, Pl().speed); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override { return bWriteSensor(kGain, GainCode(gain)); }  // 14

  // The clock multiplier with the stream held around it.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    return Clock(kMultipliers[std::min<uint32_t>(level, 2)]);
  }
  using PlUsb<Camera>::SetSpeed;

  // The family's: an even window.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = RunProgram(*this, Program(T::kSensor, E::kStops, kStart));
    if (hr < 0) return hr;
    SetWindow();
    SetLineLength();
    Pl().SetSpeed(Pl().speed, true);
    extraByte_ = GetRevision() >= 3;
    return S_OK;
  }

  HRESULT Standby() override {
    bLegacyInit(0);
    host::SleepMs(10);
    bWriteSensor(kControl, kStandby);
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
    if (entering) {
      Clock(kMultipliers[0]);
      host::SleepMs(5);
      uint32_t time = 0;
      if (sensor2048x8::Pipeline8ExpoTime(Pl(), &time)) WriteExpoLines(time, 0);
    } else {
      Pl().SetSpeed(Pl().speed, true);
    }
    SetWindow();
    host::SleepMs(20);
    return S_OK;
  }

 private:
  PlBase& Pl() { return *this; }
  bool FastLink() { return (Cam::model ? Cam::model->flag : 0) & kFastLinkBits; }

  // The stream held, the multiplier, the stream running: its result.
  HRESULT Clock(uint16_t multiplier) {
    bWriteSensor(kControl, kHeld);
    host::SleepMs(100);
    bWriteSensor(kMultiplier, multiplier);
    host::SleepMs(100);
    return bWriteSensor(kControl, kRunning);
  }

  // `time` in lines of L2 (twice the sensor's line) at speed `speed`'s
  // clock, rounded; a count past 16 bits halves the lines and doubles L2,
  // which the sensor is then given.
  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    uint64_t line = line_;
    uint64_t lines = line ? (uint64_t{time} * kClocks[std::min<uint32_t>(speed, 2)] + line / 2) / line : 0;
    if (lines > 0xFFFFFFFFull) lines = 0;
    while (lines > 0xFFFF) {
      lines >>= 1;
      line <<= 1;
    }
    if (line != written_) {
      written_ = static_cast<uint32_t>(line);
      bWriteSensor(kLineLength, static_cast<uint16_t>(line / 2));
    }
    return bWriteSensor(kLines, static_cast<uint16_t>(lines));
  }

  // The line length of the link and resolution. The sensor holds it from
  // now on, so a long exposure's doubled line is written again after it.
  HRESULT SetLineLength() {
    const uint32_t res = Pl().resolution;
    const uint16_t value = FastLink() ? 1150 : res == 0 ? 3000 : res == 1 ? 1500 : 2500;
    line_ = written_ = 2u * value;
    return bWriteSensor(kLineLength, value);
  }

  HRESULT SetWindow() {
    const Window& w = kWindows[Pl().resolution != 0 ? 1 : 0];
    const RegRow rows[] = {{0x30A2, w.increment}, {0x30A6, w.increment}, {0x3004, w.x0},    {0x3008, w.x1},
                           {0x3002, w.y0},        {0x3006, w.y1},        {0x300A, w.frame}, {0x3040, 0},
                           {kControl, kWindowed}, vantrel::Pause(10)};
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  uint32_t line_ = kStartLine, written_ = kStartLine;
  bool extraByte_ = false;
  StillReturn still_;
};

}  // namespace

ICam* NewU3cmos03150kpe(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::u3cmos03150kpe
