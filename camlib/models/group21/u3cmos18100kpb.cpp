// U3CMOS18100KPB's camera. A class of its own on the large-format camera: the sensor's mode
// bit, read at every start, and the FPGA's version choose its PLL, clock
// factors and line doubling; a versioned FPGA frames the picture and is told
// the mode, the window re-applying the speed and exposure; an earlier FPGA
// crops the sensor's window to the rows and columns it is told; a still
// reprograms the sensor from its reset. No description of the family holds
// that.
#include "models/group21/u3cmos18100kpb.h"

#include <algorithm>

#include "base/trace.h"
#include "host/clock.h"
#include "models/cmos/large_format_camera.h"
#include "models/common/sensor_4912x3684.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::u3cmos18100kpb {
namespace {

using namespace largeformat;
using T = ProgramTarget;
using E = ProgramEnd;

constexpr uint16_t kFirstFramingVersion = 1281, kSensorId = 0x0050;
constexpr uint16_t kSpeedLine = 0x0342, kFrameLength = 0x0340, kReadMode = 0x3040, kGain = 0x305E;
constexpr uint16_t kModeRegister = 0x3064, kModeBit = 0x2000;
constexpr uint32_t kStartLine = 9000, kOtherLine = 9000, kLongestSlowLine = 30000;
constexpr uint16_t kStartHeight = 3684;

constexpr RegRow kFramingPll[] = {{0x0306, 100}, {0x0302, 1}, {0x0300, 6}, {0x030A, 1},
                                  {0x0308, 12},  {kHold, 0},  Pause(30)};
constexpr RegRow kRestart[] = {{kControl, 0x0010}, {0x301E, 0}, {kControl, 0x001E}, Pause(30)};

// Base lines by speed and resolution, of a framing FPGA and of an earlier
// one; the USB 2.0 stretch by resolution in tenths.
constexpr uint32_t kFramingLines[4][3] = {
    {24000, 14500, 13400}, {20000, 12000, 12000}, {17000, 10000, 10000}, {12500, 8000, 8000}};
constexpr uint32_t kEarlierLines[4][3] = {
    {18000, 9500, 7600}, {15000, 8000, 6600}, {12000, 6500, 5600}, {9000, 5000, 4600}};
constexpr uint32_t kSlowStretch[3] = {32, 26, 14};

bool IsSensor(uint16_t word) { return word == kSensorId; }

// The earlier FPGA's tail after each frame.
constexpr uint16_t kEarlierTail = 4;

class Camera : public LargeFormatCamera<Camera> {
 public:
  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : LargeFormatCamera(model, cfg, path, kFirstFramingVersion, kEarlierTail, kStartLine) {}

  HRESULT OpenUSB() override { return OpenAndReset(true); }

  // Lines of the line at the clock of the FPGA, mode bit and link, rounded;
  // a framing FPGA's frame length first.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    uint32_t factor = 210;
    if (Versioned()) {
      bWriteSensor(kFrameLength, static_cast<uint16_t>(frameHeight_ + 100));
      factor = modeBit_ ? 267 : 534;
    } else if (!modeBit_ && FastLink(Cam::model)) {
      factor = 420;
    }
    const double counted = lineLength_ ? double(time) * factor / lineLength_ + 0.5 : 0;
    return WriteStretchedLines(static_cast<uint64_t>(std::min(counted, 4294967295.0)));
  }

  // b = g x 11 / 10 + 30, halved at the reduced resolutions, in four bands.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    uint32_t b = gain * 11u / 10u + 30u;
    if (Pl().resolution == 1 || Pl().resolution == 2) b /= 2;
    const uint32_t divisor = b >= 400 ? 400 : b >= 300 ? 300 : b >= 200 ? 200 : 100;
    const uint32_t low = b >= 400 ? 122 : b >= 300 ? 14 : b >= 200 ? 10 : 9;
    const RegRow rows[] = {{kHold, 0x0100}, {kGain, static_cast<uint16_t>(64 * b / divisor * 128 + low)}, {kHold, 0}};
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    lineLength_ = written_ = LineOf(level);
    bWriteSensor(kHold, 0x0100);
    bWriteSensor(kSpeedLine, static_cast<uint16_t>(lineLength_));
    return bWriteSensor(kHold, 0);
  }

  // The window again (with the speed and exposure on a framing FPGA).
  HRESULT SetBinSkipMode(int32_t) override {  // 31
    WriteModeTable();
    return S_OK;
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    return sensor4912::ReadTemperature(*this, temperature);
  }

  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = InitSensor();
    if (hr < 0) return hr;
    Pl().SetSpeed(Pl().speed, true);
    return S_OK;
  }

  // The stream off first, then the legacy step 0.
  HRESULT Standby() override {
    bWriteSensor(kStream, 0);
    host::SleepMs(20);
    bLegacyInit(0);
    host::SleepMs(10);
    return S_OK;
  }

  // The sensor from its reset at the new resolution; entering at speed 0's
  // line with the exposure and gain again, leaving at the preview's speed.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    SwitchForStill(res, entering);
    host::SleepMs(10);
    bWriteSensor(kReset, 0x0100);
    host::SleepMs(30);
    InitSensor();
    if (entering) {
      SetSpeed(0);
      LOG_DEBUG("%s", "CallExpoProcTime");
      Pl().ExpoProcTime(true);
      LOG_DEBUG("%s", "CallExpoProcGain");
      Pl().CallExpoProcGain();
    } else {
      Pl().SetSpeed(Pl().speed, true);
      Pl().CallExpoProcBoth();
    }
    host::SleepMs(200);
    return S_OK;
  }

 private:
  uint32_t LineOf(uint32_t level) {
    const uint32_t res = Pl().resolution;
    const bool framing = Versioned(), fast = FastLink(Cam::model);
    uint32_t line = kOtherLine;
    if (level < 4 && res < 3) {
      line = (framing ? kFramingLines : kEarlierLines)[level][res];
      if (!fast) line = line * kSlowStretch[res] / 10;
      if (!fast && framing) line = std::min(line, kLongestSlowLine);
    }
    const bool doubled = !modeBit_ && (framing || fast);
    return doubled ? line * 2 : line;
  }

  HRESULT WritePll() {
    HRESULT hr = bWriteSensor(kStream, 0);
    if (hr < 0) return hr;
    bWriteSensor(kHold, 0x0100);
    if (Versioned()) {
      bWriteSensor(0x0304, 6);
      if ((hr = RunProgram(*this, Program(T::kSensor, E::kStops, kFramingPll))) < 0) return hr;
      return S_OK;
    }
    const uint16_t s = modeBit_ || FastLink(Cam::model) ? 1 : 2;
    const RegRow rows[] = {{0x0304, 8}, {0x0306, 70}, {0x0302, s}, {0x030A, s}, {0x0300, 4}, {0x0308, 12}};
    for (const RegRow& row : rows) bWriteSensor(row.reg, row.value);
    bWriteSensor(kHold, 0);
    host::SleepMs(30);
    return S_OK;
  }

  // The resolution's whole window; the result of its last write.
  HRESULT WriteModeTable() {
    const uint32_t res = Res();
    const ResolutionRow* row = ResolutionRowOf(Cam::model, static_cast<uint8_t>(res));
    const uint32_t w = row ? row->width : 0, h = row ? row->height : 0, k = res == 0 ? 1 : res == 1 ? 2 : 4;
    const uint16_t mode =
        static_cast<uint16_t>(65 * (2 * k - 1) + (res ? 0x2000 : 0) + (res && Pl().skip == 0 ? 0x800 : 0));
    if (Versioned()) {
      bWriteFPGA(largeformatboard::kReadoutMode, static_cast<uint16_t>(res));
      frameHeight_ = static_cast<uint16_t>(h);
      TellPicture(*this, w, h, res < 2 ? 2 : 0);
      const RegRow rows[] = {{kHold, 0x0100},
                             {0x0344, 0},
                             {0x0348, static_cast<uint16_t>(k * w + (k == 1   ? 3
                                                                     : k == 2 ? 5
                                                                              : 9))},
                             {0x0346, 0},
                             {0x034A, static_cast<uint16_t>(k * h + (k == 1   ? 7
                                                                     : k == 2 ? 13
                                                                              : 25))},
                             {0x034C, static_cast<uint16_t>(w + 4)},
                             {0x034E, static_cast<uint16_t>(h + 8)},
                             {kHold, 0}};
      RunProgram(*this, Program(T::kSensor, E::kStops, rows));
      Pl().SetSpeed(Pl().speed, true);
      return bWriteSensor(kReadMode, static_cast<uint16_t>(0x4000 + mode));
    }
    bWriteFPGA(largeformatboard::kLine, static_cast<uint16_t>((w + 4) / 4 - 3));
    bWriteFPGA(largeformatboard::kRows, static_cast<uint16_t>(h));
    const RegRow rows[] = {{kHold, 0x0100},
                           {0x0344, 8},
                           {0x0348, static_cast<uint16_t>(k * w +
                                                          (k == 1   ? 7
                                                           : k == 2 ? 5
                                                                    : 1) +
                                                          4)},
                           {0x0346, 8},
                           {0x034A, static_cast<uint16_t>(k * h +
                                                          (k == 1   ? 7
                                                           : k == 2 ? 5
                                                                    : 1) +
                                                          2)},
                           {0x0400, 0},
                           {0x0404, 0x0010},
                           {0x034C, static_cast<uint16_t>(w + 4)},
                           {0x034E, static_cast<uint16_t>(h + 2)},
                           {kReadMode, mode},
                           {kFrameLength, static_cast<uint16_t>(h + 500)},
                           {kHold, 0}};
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  // The sensor identified, a framing FPGA enabled, the mode bit read, the
  // PLL, the start-up rows, the window and the restart.
  HRESULT InitSensor() {
    HRESULT hr = WaitSensorWord(*this, IsSensor);
    if (hr < 0) return hr;
    if (Versioned()) bWriteFPGA(largeformatboard::kFraming, 1);
    uint16_t word = 0;
    modeBit_ = ReadSensorWord(*this, kModeRegister, &word) >= 0 && (word & kModeBit) != 0;
    if ((hr = WritePll()) < 0) return hr;
    if ((hr = RunProgram(*this, Program(T::kSensor, E::kStops, sensor4912::kStart))) < 0) return hr;
    WriteModeTable();
    if ((hr = RunProgram(*this, Program(T::kSensor, E::kStops, kRestart))) < 0) return hr;
    return S_OK;
  }

  bool modeBit_ = true;
  uint16_t frameHeight_ = kStartHeight;
};

}  // namespace

ICam* NewU3cmos18100kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::u3cmos18100kpb
