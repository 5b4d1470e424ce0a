// UCMOS13500KPC's camera: the 4096 x 3288 sensor in two builds told apart
// at the open (request 0x2E). The build chooses the start's rows and clock,
// the clock the exposure counts (36 or 48 a microsecond at every speed),
// the line lengths by speed and resolution, how the line is written (alone,
// or with the stream off around it), the mode's read and row modes and the
// still's frame read. No description of the family's boards holds a choice
// of programs made at the open, so this is a class on the family's 4096
// camera.
#include "models/group21/ucmos13500kpc.h"

#include <algorithm>

#include "base/trace.h"
#include "models/cmos/sensor_4096_camera.h"
#include "models/common/sensor_2048_8bit.h"
#include "models/common/still_speed.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::ucmos13500kpc {
namespace {

using namespace sensor4096;

// The other build's rows and clock.
constexpr RegRow kPlainAnalogue[] = {{0x30E8, 0x8000}, {0x0112, 0x0C0C}, {kRestart, 0x0010}, {0x3064, 0x0805},
                                     {0x301E, 0x00A8}, {0x31AE, 0x0301}, {0x3176, 0x4000}};
constexpr RegRow kPlainClock[] = {{0x0300, 8}, {0x0302, 2}, {0x0308, 8}, {0x030A, 4}, {0x0304, 4}, {kMultiplier, 128}};
constexpr RegRow kVariantClock[] = {{0x0300, 4}, {0x0302, 2}, {0x0308, 12},
                                    {0x030A, 2}, {0x0304, 8}, {kMultiplier, 48}};
constexpr uint16_t kPlainRestart = 0x10DE;
constexpr uint32_t kVariantClocks = 36, kPlainClocks = 48;

// The line length by speed 0 to 5 and resolution.
constexpr uint32_t kVariantLines[6][3] = {{6000, 4200, 3000}, {5700, 3600, 2700}, {5400, 3300, 2400},
                                          {5100, 3000, 2100}, {4800, 2700, 1800}, {4500, 2400, 1500}};
constexpr uint32_t kPlainLines[6][3] = {{9300, 5200, 3200}, {9100, 5000, 3000}, {8900, 4800, 2800},
                                        {8700, 4600, 2600}, {8500, 4400, 2400}, {8300, 4200, 2200}};

// The modes by resolution: the columns' end past the start, the rows' end,
// the output (the variant's 4 columns wider) and the read mode's factor.
constexpr uint16_t kColumnSpan[3] = {4095, 4093, 4089}, kRowEnd[3] = {3319, 3317, 3313};
constexpr uint16_t kWidth[3] = {4096, 2048, 1024}, kHeight[3] = {3288, 1644, 822}, kFrame[3] = {3434, 1800, 980};
constexpr uint16_t kReadFactor[3] = {1, 3, 7};

class Camera : public Sensor4096Camera<Camera> {
 public:
  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : Sensor4096Camera(model, cfg, path) {}

  // The open, then the sensor's build.
  HRESULT OpenUSB() override {
    const HRESULT hr = bOpenUSB(true, true);
    if (hr < 0) return hr;
    usbWord = bVenReq2E() ? 1 : 0;
    return S_OK;
  }

  HRESULT SetExpoTime(uint32_t time) override { return WriteExpoLines(time); }  // 13

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint32_t res = Pl().resolution;
    const bool known = level <= 5 && res <= 2;
    if (Variant()) {
      uint32_t line = known ? kVariantLines[level][res] : kStartLine;
      if (res != 0 && Pl().skip == 0) line *= 2;
      bWriteSensor(kLineLength, static_cast<uint16_t>(line));
      host::SleepMs(20);
      lineLength_ = line;
      return S_OK;
    }
    const uint32_t line = known ? kPlainLines[level][res] : kStartLine;
    const RegRow rows[] = {{kStream, 0},
                           {kLineLength, static_cast<uint16_t>(line)},
                           vantrel::Pause(20),
                           {kStream, kStreamOn},
                           vantrel::Pause(30)};
    RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
    lineLength_ = line;
    return S_OK;
  }

  // The mode at once, the speed's line for it, the stream again and the
  // exposure.
  HRESULT SetBinSkipMode(int32_t) override {  // 31
    bWriteSensor(kStream, 0);
    host::SleepMs(10);
    WriteModeTable();
    Pl().SetSpeed(Pl().speed, true);
    bWriteSensor(kStream, kStreamOn);
    host::SleepMs(10);
    LOG_DEBUG("%s", "CallExpoProcTime");
    return Pl().ExpoProcTime(true);
  }

  // A still on the variant is the second frame read.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    if (Variant()) return UsbReadFrameStillSecond(*this, *this, kUsb, frame, width, height, abort);
    return UsbReadFrame(*this, *this, kUsb, frame, width, height, abort);
  }

  HRESULT InitSensor() {
    HRESULT hr = IdentifyAndReset();
    if (hr < 0) return hr;
    const RegProgram start = Variant() ? Program(ProgramTarget::kSensor, ProgramEnd::kStops, kVariantAnalogue)
                                       : Program(ProgramTarget::kSensor, ProgramEnd::kStops, kPlainAnalogue);
    if ((hr = RunProgram(*this, start)) < 0) return hr;
    if ((hr = bWriteSensor(kStream, 0)) < 0) return hr;
    bWriteSensor(kHold, 0x0100);
    host::SleepMs(10);
    const RegProgram clock = Variant() ? Program(ProgramTarget::kSensor, ProgramEnd::kStops, kVariantClock)
                                       : Program(ProgramTarget::kSensor, ProgramEnd::kStops, kPlainClock);
    if ((hr = RunProgram(*this, clock)) < 0) return hr;
    host::SleepMs(5);
    bWriteSensor(kHold, 0);
    host::SleepMs(20);
    WriteModeTable();
    bWriteSensor(kRestart, RestartWord());
    host::SleepMs(30);
    return S_OK;
  }

  // Entering: speed 0's line and the exposure at it; leaving (the camera
  // object names the still's resolution again) back at the preview's: the
  // speed again with its exposure. Then the mode of the resolution and the
  // restart word.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = still_.Target(Pl().resolution, res, entering);
    host::SleepMs(10);
    // The camera's samples are 8 bits wide: its pipeline is the 8-bit one.
    StillSpeed(
        Pl(), entering, [&] { SetSpeed(0); }, [&](uint32_t time) { WriteExpoLines(time); });
    WriteModeTable();
    host::SleepMs(100);
    bWriteSensor(kRestart, RestartWord());
    host::SleepMs(100);
    return S_OK;
  }

 private:
  bool Variant() const { return usbWord != 0; }
  uint16_t RestartWord() const { return Variant() ? kVariantRestart : kPlainRestart; }

  HRESULT WriteExpoLines(uint32_t time) {
    return bWriteSensor(kLines, HeldTruncatedLines(time, Variant() ? kVariantClocks : kPlainClocks, lineLength_));
  }

  // The mode of the resolution and the bin/skip mode on the sensor's build;
  // the last program's result.
  HRESULT WriteModeTable() {
    const uint32_t res = std::min<uint32_t>(Pl().resolution, 2);
    const bool variant = Variant(), binned = res != 0 && Pl().skip == 0;
    const uint16_t start = variant ? 286 : 288, extra = variant ? 4 : 0;
    const Corners corners = {start, static_cast<uint16_t>(start + kColumnSpan[res] + extra), 32, kRowEnd[res]};
    const Output output = {static_cast<uint16_t>(kWidth[res] + extra), kHeight[res], kFrame[res]};
    const auto read = static_cast<uint16_t>(kReadFactor[res] * 0x41u);
    if (variant) {
      bVenReq2F(0, static_cast<uint16_t>(res));
      const RegRow mode[] = {{kReadMode, static_cast<uint16_t>(read + (binned ? 0x0400 : 0) + 0x0200)}};
      return WriteMode(corners, mode, 1, output, false);
    }
    const RegRow mode[] = {{kReadMode, static_cast<uint16_t>(read + (binned ? 0x0800 : 0))},
                           {kRowMode, binned ? uint16_t{0x0212} : uint16_t{0x0111}}};
    return WriteMode(corners, mode, 2, output, false);
  }

  StillReturn still_;
};

}  // namespace

ICam* NewUcmos13500kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos13500kpc
