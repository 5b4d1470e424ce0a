// U3CMOS13500KPB's camera. A class of its own on the large-format camera: each row answers two
// product ids, the second other hardware whose sensor takes its own start-up
// rows and clock, counts lines at 99 clocks a microsecond (95.83 on the
// first) and reads 4 columns more, which its FPGA is told before each
// window; that FPGA, when its version says it frames the picture, is told
// the picture and the mode too. The speed sets the line length by link,
// resolution and bin/skip mode. No description of the family holds a choice
// of programs by product id.
#include "models/group21/u3cmos13500kpb.h"

#include <algorithm>
#include <cmath>

#include "base/trace.h"
#include "host/clock.h"
#include "models/cmos/large_format_camera.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/common/register_program.h"
#include "models/common/sensor_2048_8bit.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::u3cmos13500kpb {
namespace {

using namespace largeformat;
using T = ProgramTarget;
using E = ProgramEnd;

// The other hardware's product ids.
constexpr uint16_t kOtherIds[2] = {0x3B14, 0x4B14};
// The first FPGA version that frames the picture.
constexpr uint16_t kFirstFramingVersion = 1280;

// Clocks a microsecond the lines are counted in, and the clocks of every
// exposure that no line holds.
constexpr double kClock = 95.83, kOtherClock = 99.0, kOverhead = 1340.0;
constexpr uint32_t kStartLine = 4500;

// The sensor answers 0x2E in the first byte of its register 0.
constexpr SensorByteWait kSensorWait = {0x2E, 0, 50, 3000, 0xFFFF, 0};

constexpr RegRow kFirstRows[] = {{0x0112, 0x0C0C}, {kControl, 0x0010}, {0x3064, 0x0805}, {0x31AE, 0x0301}};
constexpr RegRow kOtherRows[] = {{kStream, 0},     {0x31C6, 0x8006}, {0x0112, 0x0C0C},
                                 {0x31C0, 0x06DB}, {0x3140, 0x2214}, {0x304A, 0x0010}};
// The clock: the other hardware's, the first's on the fast link and on USB
// 2.0.
constexpr RegRow kOtherClockRows[] = {{0x0300, 4}, {0x0302, 1}, {0x0308, 12}, {0x030A, 1}, {0x0304, 8}, {0x0306, 66}};
constexpr RegRow kFastClockRows[] = {{0x0300, 4}, {0x0302, 1}, {0x0308, 8}, {0x030A, 1}, {0x0304, 6}, {0x0306, 115}};
constexpr RegRow kSlowClockRows[] = {{0x0300, 8}, {0x0302, 2}, {0x0308, 8}, {0x030A, 4}, {0x0304, 4}, {0x0306, 128}};
constexpr uint16_t kFirstRestart = 0x10DE, kOtherRestart = 0x001E;

// The line length by link and speed: at resolution 0, 1, and 2 binning and
// skipping; on USB 3.0 the hardwares differ at resolution 2 from speed 2 on.
constexpr uint16_t kSlowLines[4][4] = {
    {15000, 8700, 8700, 7200}, {13200, 7800, 7800, 6300}, {12300, 6900, 6900, 5400}, {11400, 6000, 6000, 4500}};
constexpr uint16_t kFirstLines[4][4] = {
    {5700, 3600, 3300, 2400}, {5100, 3000, 3000, 2100}, {4800, 2700, 2400, 1950}, {4500, 2400, 2400, 1800}};
constexpr uint16_t kOtherLines[4][4] = {
    {5700, 3600, 3300, 2400}, {5100, 3000, 3000, 2100}, {4800, 2700, 2700, 1800}, {4500, 2400, 2400, 1500}};
constexpr uint16_t kFirstColumn = 288, kOtherColumn = 286, kOtherExtra = 4;

class Camera : public LargeFormatCamera<Camera> {
 public:
  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : LargeFormatCamera(model, cfg, path, kFirstFramingVersion, 0, kStartLine) {}

  // The open and a reset of the port; the other hardware (which the board's
  // word tells the rest of the library) reads its FPGA's version.
  HRESULT OpenUSB() override {
    const HRESULT hr = OpenAndReset(false);
    if (hr < 0) return hr;
    usbWord = Other() ? 1 : 0;
    return Other() ? ReadFpgaVersion(*this) : S_OK;
  }

  HRESULT SetExpoTime(uint32_t time) override { return WriteExpoLines(time); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    RegRow rows[6] = {{kHold, 0x0100}, {}, {}, {}, {}, {kHold, 0}};
    for (int i = 0; i < 4; ++i)
      rows[i + 1] = {kGains[i], StepBandGainCode(uint32_t{gain} * kGainFactors[i] / 100u, 4, 0x007F)};
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint16_t line = LineOf(level);
    lineLength_ = written_ = line;
    const HRESULT hr = bWriteSensor(kLineLength, line);
    if (hr >= 0) host::SleepMs(20);
    return hr;
  }

  // The mode with the stream off; a framing FPGA's mode 0 while the speed's
  // line and exposure are set, the resolution's mode again with the stream.
  HRESULT SetBinSkipMode(int32_t) override {  // 31
    bWriteSensor(kStream, 0);
    WriteModeTable();
    const bool framing = Other() && Versioned();
    if (framing) bWriteFPGA(kFpgaMode, 0);
    Pl().SetSpeed(Pl().speed, true);
    bWriteSensor(kStream, kStreamOn);
    if (framing && Res() != 0) bWriteFPGA(kFpgaMode, static_cast<uint16_t>(Res()));
    LOG_DEBUG("%s", "CallExpoProcTime");
    return Pl().ExpoProcTime(true);
  }

  // The sensor's start-up, the speed with its exposure, the stream off and
  // on.
  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = InitSensor();
    if (hr < 0) return hr;
    Pl().SetSpeed(Pl().speed, true);
    bWriteSensor(kStream, 0);
    host::SleepMs(10);
    bWriteSensor(kStream, kStreamOn);
    host::SleepMs(10);
    return S_OK;
  }

  // Entering: speed 0's line and the exposure at it; leaving (the camera
  // object names the still's resolution again) back at the preview's with
  // its speed. Then the mode of the resolution and the restart.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    SwitchForStill(res, entering);
    host::SleepMs(10);
    if (entering) {
      SetSpeed(0);
      uint32_t time = 0;
      if (sensor2048x8::Pipeline8ExpoTime(Pl(), &time)) WriteExpoLines(time);
    } else {
      Pl().SetSpeed(Pl().speed, true);
    }
    WriteModeTable();
    host::SleepMs(100);
    bWriteSensor(kControl, Other() ? kOtherRestart : kFirstRestart);
    host::SleepMs(100);
    return S_OK;
  }

 private:
  bool Other() const { return pid == kOtherIds[0] || pid == kOtherIds[1]; }

  // The line of `speed` at the current resolution and bin/skip mode; 4500
  // past the tables.
  uint16_t LineOf(uint32_t speed) {
    const uint32_t res = Pl().resolution;
    if (speed > 3 || res > 2) return kStartLine;
    const uint32_t column = res == 2 && Pl().skip != 0 ? 3 : res;
    if (!FastLink(Cam::model)) return kSlowLines[speed][column];
    return (Other() ? kOtherLines : kFirstLines)[speed][column];
  }

  // `time` in lines, truncated; halved lines with a doubled line while past
  // 16 bits, a line other than the sensor's written first.
  HRESULT WriteExpoLines(uint32_t time) {
    const double counted = (time * (Other() ? kOtherClock : kClock) - kOverhead) / (lineLength_ ? lineLength_ : 1);
    return WriteStretchedLines(counted > 0 ? static_cast<uint64_t>(std::min(counted, 4294967295.0)) : 0);
  }

  HRESULT WritePll() {
    HRESULT hr = bWriteSensor(kStream, 0);
    if (hr < 0) return hr;
    bWriteSensor(kHold, 0x0100);
    const RegProgram clock = Other()                ? Program(T::kSensor, E::kStops, kOtherClockRows)
                             : FastLink(Cam::model) ? Program(T::kSensor, E::kStops, kFastClockRows)
                                                    : Program(T::kSensor, E::kStops, kSlowClockRows);
    if ((hr = RunProgram(*this, clock)) < 0) return hr;
    host::SleepMs(5);
    bWriteSensor(kHold, 0);
    host::SleepMs(20);
    return S_OK;
  }

  // The resolution's mode. The other hardware's FPGA is told the picture and
  // mode where it frames it, and the sensor's line, 4 columns wider, always.
  HRESULT WriteModeTable() {
    const uint32_t res = Res();
    const Window4096& m = kWindows4096[res];
    const bool other = Other(), binned = res != 0 && Pl().skip == 0;
    const uint16_t x0 = other ? kOtherColumn : kFirstColumn, extra = other ? kOtherExtra : 0;
    const uint16_t width = static_cast<uint16_t>(m.width + extra);
    if (other) {
      if (Versioned()) {
        bWriteFPGA(kFpgaMode, static_cast<uint16_t>(res));
        TellPicture(*this, m.width, m.height, 0);
      }
      bWriteFPGA(kFpgaLine, static_cast<uint16_t>(width / 4 - 3));
      host::SleepMs(30);
    }
    const RegRow rows[] = {{kStream, 0},
                           {kHold, 0x0100},
                           {0x0344, x0},
                           {0x0348, static_cast<uint16_t>(m.span + x0 + extra)},
                           {0x0346, kFirstRow4096},
                           {0x034A, m.yEnd},
                           {0x0400, 0},
                           {0x0404, 0x0010},
                           {0x034C, width},
                           {0x034E, m.height},
                           {0x3040, ReadMode4096(res, binned)},
                           {0x300A, m.frame},
                           {kHold, 0}};
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  // The sensor identified, its reset, its rows and clock, the window and the
  // restart.
  HRESULT InitSensor() {
    HRESULT hr = WaitSensorByte(*this, kSensorWait);
    if (hr < 0) return hr;
    bWriteSensor(kReset, 0x0100);
    host::SleepMs(30);
    if (Other()) {
      for (const RegRow& row : kOtherRows) bWriteSensor(row.reg, row.value);
      host::SleepMs(30);
    } else if ((hr = RunProgram(*this, Program(T::kSensor, E::kStops, kFirstRows))) < 0) {
      return hr;
    }
    if ((hr = WritePll()) < 0) return hr;
    WriteModeTable();
    bWriteSensor(kControl, Other() ? kOtherRestart : kFirstRestart);
    host::SleepMs(30);
    return S_OK;
  }
};

}  // namespace

ICam* NewU3cmos13500kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::u3cmos13500kpb
