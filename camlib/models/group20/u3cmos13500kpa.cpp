// U3CMOS13500KPA's camera. A class of its own on the 4096 x 3288 sensor's
// camera: each row answers two product ids, the second pair other hardware
// whose sensor takes its own start-up rows and clock, counts lines at 99
// clocks a microsecond (95.83 on the first) and reads 4 columns more, which
// its board is told before each window; the speed sets the line length by
// link, resolution and bin/skip mode. No description of the family holds a
// choice of programs by product id.
#include "models/group20/u3cmos13500kpa.h"

#include <algorithm>

#include "base/trace.h"
#include "models/cmos/sensor_4096_camera.h"
#include "models/common/sensor_2048_8bit.h"
#include "usb/impl_usb.h"

namespace vantrel::group20::u3cmos13500kpa {
namespace {

using namespace sensor4096;

constexpr uint64_t kFastLinkBits = 0x0C00000000000040ull;
// The other hardware's product ids.
constexpr uint16_t kOtherIds[2] = {0xCB14, 0xDB14};

// Clocks a microsecond the lines are counted in, and the clocks of every
// exposure that no line holds.
constexpr double kClock = 95.83, kOtherClock = 99.0, kOverhead = 1340.0;
// The percent of the gain each colour takes.
constexpr uint16_t kGainFactors[4] = {100, 115, 158, 100};

// The start-up rows: the other hardware's (the stream off, 30 ms at the
// end) and the first's.
constexpr RegRow kOtherRows[] = {{kStream, 0},     {0x31C6, 0x8006}, {0x0112, 0x0C0C}, {0x31C0, 0x06DB},
                                 {0x3140, 0x2214}, {0x304A, 0x0010}, Pause(30)};
constexpr RegRow kFirstRows[] = {{0x0112, 0x0C0C}, {kRestart, 0x0010}, {0x3064, 0x0805}, {0x31AE, 0x0301}};
// The clock: the other hardware's, the first's on the fast link and on USB
// 2.0.
constexpr RegRow kOtherClockRows[] = {{0x0300, 4}, {0x0302, 1}, {0x0308, 0x0C},
                                      {0x030A, 1}, {0x0304, 8}, {kMultiplier, 0x42}};
constexpr RegRow kFastClockRows[] = {{0x0300, 4}, {0x0302, 1}, {0x0308, 8},
                                     {0x030A, 1}, {0x0304, 6}, {kMultiplier, 0x73}};
constexpr RegRow kSlowClockRows[] = {{0x0300, 8}, {0x0302, 2}, {0x0308, 8},
                                     {0x030A, 4}, {0x0304, 4}, {kMultiplier, 0x80}};
constexpr uint16_t kFirstRestart = 0x10DE;

// The line length by link and speed: at resolution 0, 1, and 2 in bin/skip
// mode 0 and 1; 0 where the other hardware's differs (kOtherLines).
constexpr uint16_t kSlowLines[4][4] = {
    {15000, 8700, 8700, 7200}, {13200, 7800, 7800, 6300}, {12300, 6900, 6900, 5400}, {11400, 6000, 6000, 4500}};
constexpr uint16_t kFastLines[4][4] = {
    {5700, 3600, 3300, 2400}, {5100, 3000, 3000, 2100}, {4800, 2700, 0, 0}, {4500, 2400, 2400, 0}};
// The fast link's lines of speeds 2 and 3 at resolution 2 (mode 0, 1) on
// the first hardware and on the other.
constexpr uint16_t kFirstLines[2][2] = {{2400, 1950}, {2400, 1800}}, kOtherLines[2][2] = {{2700, 1800}, {2400, 1500}};

// The modes by resolution: the columns' end past the start, the rows' end,
// the output (the other hardware's 4 columns wider), the frame length and
// the read mode's factor.
constexpr uint16_t kColumnSpan[3] = {4095, 4093, 4089}, kRowEnd[3] = {3317, 3317, 3313};
constexpr uint16_t kWidth[3] = {4096, 2048, 1024}, kHeight[3] = {3286, 1644, 822}, kFrame[3] = {3432, 1844, 1000};
constexpr uint16_t kReadFactor[3] = {1, 3, 7};
constexpr uint16_t kFirstColumn = 288, kOtherColumn = 286, kFirstRow = 32;

class Camera : public Sensor4096Camera<Camera> {
 public:
  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : Sensor4096Camera(model, cfg, path, 1) {}

  // The family's real-time switch on the board.
  HRESULT SetRealtime(bool on) override { return bWriteReg(cmosreg::kRealtime, on ? 1 : 0); }  // 50

  // The open and a reset of the port; the hardware is known by the product
  // id, which the board's word tells the rest of the library.
  HRESULT OpenUSB() override {
    const HRESULT hr = bOpenUSB(false, false);
    if (hr < 0) return hr;
    ResetPort();
    host::SleepMs(50);
    usbWord = Other() ? 1 : 0;
    return S_OK;
  }

  // A still reads two frames and keeps the second.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return UsbReadFrameStillSecond(*this, *this, kUsb, frame, width, height, abort);
  }

  HRESULT SetExpoTime(uint32_t time) override { return WriteExpoLines(time); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    RegRow rows[6] = {{kHold, 0x0100}, {}, {}, {}, {}, {kHold, 0}};
    for (int i = 0; i < 4; ++i) rows[i + 1] = {kGains[i], GainCode(uint32_t{gain} * kGainFactors[i] / 100u)};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint16_t line = LineOf(level);
    const HRESULT hr = bWriteSensor(kLineLength, line);
    if (hr < 0) return hr;
    host::SleepMs(20);
    lineLength_ = written_ = line;
    return S_OK;
  }

  // The mode at once with the stream off, the speed's line for it, the
  // stream again and the exposure.
  HRESULT SetBinSkipMode(int32_t) override {  // 31
    bWriteSensor(kStream, 0);
    SetWindow();
    Pl().SetSpeed(Pl().speed, true);
    bWriteSensor(kStream, kStreamOn);
    LOG_DEBUG("%s", "CallExpoProcTime");
    return Pl().ExpoProcTime(true);
  }

  // The other hardware's legacy start step first; the sensor's start-up,
  // the speed with its exposure, the stream off and on.
  HRESULT SensorInit(uint32_t) override {
    if (Other()) {
      bLegacyInit(3);
      host::SleepMs(30);
    }
    HRESULT hr = InitSensor();
    if (hr < 0) return hr;
    Pl().SetSpeed(Pl().speed, true);
    const RegRow rows[] = {{kStream, 0}, vantrel::Pause(10), {kStream, kStreamOn}, vantrel::Pause(10)};
    if ((hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows))) < 0) return hr;
    return S_OK;
  }

  HRESULT Standby() override {
    bLegacyInit(0);
    host::SleepMs(10);
    bWriteSensor(kStream, 0);
    host::SleepMs(20);
    return S_OK;
  }

  // Entering: speed 0's line and the exposure at it; leaving (the camera
  // object names the still's resolution again) back at the preview's with
  // its speed. Then the mode of the resolution and the restart.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = still_.Target(Pl().resolution, res, entering);
    host::SleepMs(10);
    if (entering) {
      SetSpeed(0);
      uint32_t time = 0;
      if (sensor2048x8::Pipeline8ExpoTime(Pl(), &time)) WriteExpoLines(time);
    } else {
      Pl().SetSpeed(Pl().speed, true);
    }
    SetWindow();
    host::SleepMs(100);
    bWriteSensor(kRestart, Other() ? kVariantRestart : kFirstRestart);
    host::SleepMs(100);
    return S_OK;
  }

 private:
  bool Other() const { return pid == kOtherIds[0] || pid == kOtherIds[1]; }
  bool FastLink() { return (Cam::model ? Cam::model->flag : 0) & kFastLinkBits; }

  StillReturn still_;
  uint32_t written_ = kStartLine;

  // The line of `speed` at the current resolution and bin/skip mode; 4500
  // past the tables.
  uint16_t LineOf(uint32_t speed) {
    const uint32_t res = Pl().resolution;
    if (speed > 3 || res > 2) return kStartLine;
    const uint32_t column = res == 2 && Pl().skip != 0 ? 3 : res;
    if (!FastLink()) return kSlowLines[speed][column];
    if (kFastLines[speed][column] || speed < 2 || column < 2) return kFastLines[speed][column];
    return (Other() ? kOtherLines : kFirstLines)[speed - 2][column - 2];
  }

  // `time` in lines, truncated; halved lines with a doubled line while past
  // 16 bits, a line other than the sensor's written first.
  HRESULT WriteExpoLines(uint32_t time) {
    const double counted = (time * (Other() ? kOtherClock : kClock) - kOverhead) / (lineLength_ ? lineLength_ : 1);
    uint32_t lines = counted > 0 && lineLength_ ? static_cast<uint32_t>(std::min(counted, 4294967295.0)) : 0;
    uint32_t line = lineLength_;
    while (lines > 0xFFFF) {
      lines >>= 1;
      line <<= 1;
    }
    if (line != written_) {
      bWriteSensor(kLineLength, static_cast<uint16_t>(line));
      written_ = line;
    }
    return bWriteSensor(kLines, static_cast<uint16_t>(lines));
  }

  // The clock inside the hold with the stream off.
  HRESULT SetPll() {
    HRESULT hr = bWriteSensor(kStream, 0);
    if (hr < 0) return hr;
    bWriteSensor(kHold, 0x0100);
    const RegProgram clock = Other()      ? Program(ProgramTarget::kSensor, ProgramEnd::kStops, kOtherClockRows)
                             : FastLink() ? Program(ProgramTarget::kSensor, ProgramEnd::kStops, kFastClockRows)
                                          : Program(ProgramTarget::kSensor, ProgramEnd::kStops, kSlowClockRows);
    if ((hr = RunProgram(*this, clock)) < 0) return hr;
    host::SleepMs(5);
    bWriteSensor(kHold, 0);
    host::SleepMs(20);
    return S_OK;
  }

  // The resolution's mode; the other hardware's board told the width first.
  HRESULT SetWindow() {
    const uint32_t res = std::min<uint32_t>(Pl().resolution, 2);
    const bool other = Other(), binned = res != 0 && Pl().skip == 0;
    const uint16_t start = other ? kOtherColumn : kFirstColumn, extra = other ? 4 : 0;
    const uint16_t width = static_cast<uint16_t>(kWidth[res] + extra);
    if (other) {
      bWriteFPGA(0, static_cast<uint16_t>(width / 4 - 3));
      host::SleepMs(30);
    }
    // The read mode after the output size, unlike the other 4096-wide
    // cameras' modes.
    const RegRow rows[] = {{kStream, 0},
                           {kHold, 0x0100},
                           {kXStart, start},
                           {kXEnd, static_cast<uint16_t>(start + kColumnSpan[res] + extra)},
                           {kYStart, kFirstRow},
                           {kYEnd, kRowEnd[res]},
                           {0x0400, 0},
                           {0x0404, 0x0010},
                           {kOutputWidth, width},
                           {kOutputHeight, kHeight[res]},
                           {kReadMode, static_cast<uint16_t>(0x0200 + kReadFactor[res] * 65u + (binned ? 0x0400 : 0))},
                           {kFrameLength, kFrame[res]},
                           {kHold, 0}};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  // The sensor identified, its reset, its rows and clock, the window and the
  // restart.
  HRESULT InitSensor() {
    HRESULT hr = WaitSensorByte(*this, kSensorWait);
    if (hr < 0) return hr;
    bWriteSensor(kReset, 0x0100);
    host::SleepMs(30);
    const RegProgram rows = Other() ? Program(ProgramTarget::kSensor, ProgramEnd::kStops, kOtherRows)
                                    : Program(ProgramTarget::kSensor, ProgramEnd::kStops, kFirstRows);
    if ((hr = RunProgram(*this, rows)) < 0) return hr;
    if ((hr = SetPll()) < 0) return hr;
    SetWindow();
    bWriteSensor(kRestart, Other() ? kVariantRestart : kFirstRestart);
    host::SleepMs(30);
    return S_OK;
  }

  friend class Sensor4096Camera<Camera>;
};

}  // namespace

ICam* NewU3cmos13500kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::u3cmos13500kpa
