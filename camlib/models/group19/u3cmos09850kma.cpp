// U3CMOS09850KMA's camera. A class of its own on CCmos: the sensor keeps its
// window and line length in its own registers and takes its pixel clock
// from a PLL multiplier, so the exposure is counted in lines of a length
// that follows the resolution, the link and the bin/skip mode; an exposure
// too long for the 16-bit line count doubles the line length, which then
// stays until the next window. No description of the family holds that.
#include "models/group19/u3cmos09850kma.h"

#include "base/trace.h"
#include "host/clock.h"
#include "models/c2630/bridge_sensor_rules.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/common/register_program.h"
#include "models/common/sensor_2048_8bit.h"
#include "models/common/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel::group19::u3cmos09850kma {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

// Sensor registers.
constexpr uint16_t kReset = 0x0103, kStream = 0x0100, kHold = 0x0104, kMultiplier = 0x0306;
constexpr uint16_t kLineLength = 0x300C, kLines = 0x3012, kGain = 0x305E, kControl = 0x301A;
constexpr uint16_t kStreamOn = 0x0100;
constexpr uint16_t kStartedControl = 0x50DC, kRestartControl = 0x10DE;

// The PLL multiplier and the pixel clock (MHz) of speeds 0 to 3.
constexpr uint16_t kMultipliers[4] = {40, 48, 56, 64};
constexpr uint32_t kClockMHz[4] = {50, 60, 70, 80};
// Clocks of every exposure that no line holds.
constexpr uint32_t kExposureOverhead = 1010;
constexpr uint32_t kStartLine = 14880;
constexpr uint64_t kFastLinkBits = 0x0C00000000000040ull;

constexpr RegRow kStart[] = {
    {kStream, 0},     {kHold, 0x0100},  {0x0300, 4},        {0x0302, 1},      {0x0308, 8},
    {0x030A, 1},      {0x0304, 4},      {kMultiplier, 64},  {kHold, 0},       {0x316C, 0x0429},
    {0x3174, 0x8000}, {0x3E40, 0xDC05}, {0x3E42, 0x6E22},   {0x3E44, 0xDC22}, {0x3E46, 0xFF00},
    {0x3ED4, 0xF998}, {0x3ED6, 0x9789}, {0x3EDE, 0xE424},   {0x3EE0, 0xA43F}, {0x3EE2, 0xA4B7},
    {0x3EEC, 0x1C21}, {0x31AE, 0x0301}, {kControl, 0x0010}, {0x3064, 0x0805}, {0x301E, 0x00A8}};

// A resolution's whole frame: its corners, output size, read mode (binning
// adds 0x0400 at the binned resolutions) and frame length.
struct Window {
  uint16_t xEnd, yEnd, width, height, readMode, frame;
};
constexpr Window kWindows[3] = {{3655, 2753, 3584, 2746, 0x0241, 3000},
                                {3653, 2749, 1792, 1372, 0x02C3, 1600},
                                {3649, 2721, 896, 680, 0x03C7, 1000}};
constexpr uint16_t kBinnedReadBit = 0x0400;

// The line length by resolution: on the fast link while skipping and while
// binning, and on USB 2.0.
struct LineRule {
  uint16_t skipping, binning, slow;
};
constexpr LineRule kLines3[4] = {{3720, 3720, 8000}, {2040, 3400, 4200}, {1200, 1700, 2100}, {3720, 3720, 8000}};

// Rows of the frame read beyond the image on boards of revision 3 and later.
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

  // A still reads two frames and keeps the second: the first after the
  // switch is the sensor's last of the old mode.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return UsbReadFrameStillSecond(*this, *this, extraByte_ ? kExtraByte : kUsb, frame, width, height, abort);
  }

  HRESULT SetExpoTime(uint32_t time) override { return WriteExpoLines(time, Pl().speed); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override { return bWriteSensor(kGain, BandGainCode(gain)); }  // 14

  // The speed's pixel clock, with the stream off while the PLL changes.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    HRESULT hr = bWriteSensor(kStream, 0);
    if (hr < 0) return hr;
    if (level < 4) bWriteSensor(kMultiplier, kMultipliers[level]);
    host::SleepMs(20);
    if ((hr = bWriteSensor(kStream, kStreamOn)) < 0) return hr;
    host::SleepMs(30);
    return S_OK;
  }
  using PlUsb<Camera>::SetSpeed;

  // The family's: an even window.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  HRESULT SetBinSkipMode(int32_t) override {  // 31
    bWriteSensor(kStream, 0);
    bWriteSensor(kHold, 0x0100);
    WriteWindow();
    SetLineLength();
    bWriteSensor(kHold, 0);
    bWriteSensor(kStream, kStreamOn);
    LOG_DEBUG("%s", "CallExpoProcTime");
    return Pl().ExpoProcTime(true);
  }

  HRESULT SensorInit(uint32_t) override {
    bWriteSensor(kReset, 0x0100);
    host::SleepMs(30);
    HRESULT hr = RunProgram(*this, Program(T::kSensor, E::kStops, kStart));
    if (hr < 0) return hr;
    WriteWindow();
    SetLineLength();
    if ((hr = bWriteSensor(kControl, kStartedControl)) < 0) return hr;
    Pl().SetSpeed(Pl().speed, true);
    extraByte_ = GetRevision() >= 3;
    return S_OK;
  }

  HRESULT Standby() override {
    bLegacyInit(0);
    host::SleepMs(10);
    bWriteSensor(kReset, 0x0100);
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
    if (entering) {
      if (bWriteSensor(kStream, 0) >= 0) {
        bWriteSensor(kMultiplier, kMultipliers[0]);
        host::SleepMs(20);
        if (bWriteSensor(kStream, kStreamOn) >= 0) host::SleepMs(30);
      }
      uint32_t time = 0;
      if (sensor2048x8::Pipeline8ExpoTime(Pl(), &time)) WriteExpoLines(time, 0);
    } else {
      Pl().SetSpeed(Pl().speed, true);
    }
    WriteWindow();
    host::SleepMs(30);
    return bWriteSensor(kControl, kRestartControl);
  }

 private:
  PlBase& Pl() { return *this; }
  bool FastLink() { return (Cam::model ? Cam::model->flag : 0) & kFastLinkBits; }

  // `time` in lines at speed `speed`'s clock; a count past 16 bits halves
  // the lines and doubles the line length, which is written and kept.
  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    const uint32_t clock = kClockMHz[speed < 4 ? speed : 3];
    uint32_t line = lineLength_;
    uint32_t lines = line ? (time * clock - kExposureOverhead) / line : 0;
    if (lines < 1) lines = 1;
    while (lines > 0xFFFF) {
      lines >>= 1;
      line <<= 1;
    }
    if (line != lineLength_) {
      lineLength_ = line;
      bWriteSensor(kLineLength, static_cast<uint16_t>(line));
    }
    return bWriteSensor(kLines, static_cast<uint16_t>(lines));
  }

  // The line length of the resolution, link and bin/skip mode.
  HRESULT SetLineLength() {
    const uint32_t res = Pl().resolution;
    const LineRule& r = kLines3[res < 3 ? res : 3];
    lineLength_ = !FastLink() ? r.slow : Pl().skip ? r.skipping : r.binning;
    return bWriteSensor(kLineLength, static_cast<uint16_t>(lineLength_));
  }

  // The resolution's whole frame inside the hold.
  HRESULT WriteWindow() {
    uint32_t res = Pl().resolution;
    if (res >= 3) res = 0;
    const Window& w = kWindows[res];
    const bool binned = res != 0 && Pl().skip == 0;
    const RegRow rows[] = {
        {kHold, 0x0100},    {0x0344, 72},
        {0x0348, w.xEnd},   {0x0346, 8},
        {0x034A, w.yEnd},   {0x0400, 0},
        {0x0404, 0x0010},   {0x034C, w.width},
        {0x034E, w.height}, {0x3040, static_cast<uint16_t>(w.readMode | (binned ? kBinnedReadBit : 0))},
        {0x300A, w.frame},  {0x3170, 0x0071},
        {kHold, 0}};
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  uint32_t lineLength_ = kStartLine;
  bool extraByte_ = false;
  StillReturn still_;
};

}  // namespace

ICam* NewU3cmos09850kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group19::u3cmos09850kma
