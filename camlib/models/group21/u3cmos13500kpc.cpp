// U3CMOS13500KPC's camera. A class of its own on the large-format camera:
// the 4096 x 3286 sensor of U3CMOS13500KPB's other hardware with a fixed clock whose speed
// is the PLL multiplier, lines counted in the speed's clocks, its own gain
// code, a line length by resolution, link and bin/skip mode that its FPGA is
// told as the window's width, and the picture told to an FPGA that frames
// it. No description of the family holds the FPGA's framing.
#include "models/group21/u3cmos13500kpc.h"

#include <algorithm>

#include "host/clock.h"
#include "models/cmos/held_mode_switch.h"
#include "models/cmos/large_format_camera.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/still_speed.h"
#include "models/core/register_program.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::u3cmos13500kpc {
namespace {

using namespace largeformat;
using T = ProgramTarget;
using E = ProgramEnd;

constexpr uint16_t kFirstFramingVersion = 1280, kSensorId = 0x2E01, kMultiplier = 0x0306;
constexpr uint32_t kStartLine = 4500;
// The clocks a microsecond of speeds 0 to 3 and their PLL multipliers; the
// clocks of every exposure that no line holds.
constexpr uint32_t kClocks[4] = {63, 90, 120, 150};
constexpr uint16_t kMultipliers[4] = {42, 60, 80, 100};
constexpr int64_t kOverhead = 1340;
constexpr uint16_t kColumn = 286, kExtra = 4, kRestart = 0x001C;

// After the reset: the stream off, the analogue rows, the PLL in the hold.
constexpr RegRow kStart[] = {{kStream, 0}, {0x31C6, 0x0002}, {0x0112, 0x0C0C},  {0x31C0, 0x06DB}, {kStream, 0x0100},
                             {kStream, 0}, {kHold, 0x0100},  {0x0300, 4},       {0x0302, 1},      {0x0308, 12},
                             {0x030A, 1},  {0x0304, 8},      {kMultiplier, 42}, Pause(30),        {kHold, 0}};

bool IsSensor(uint16_t word) { return word == kSensorId; }

class Camera : public LargeFormatCamera<Camera> {
 public:
  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : LargeFormatCamera(model, cfg, path, kFirstFramingVersion, 0, kStartLine) {}

  HRESULT OpenUSB() override { return OpenAndReset(true); }

  HRESULT SetExpoTime(uint32_t time) override { return WriteExpoLines(time, Pl().speed); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    RegRow rows[6] = {{kHold, 0x0100}, {}, {}, {}, {}, {kHold, 0}};
    for (int i = 0; i < 4; ++i) rows[i + 1] = {kGains[i], GainCode(uint32_t{gain} * kGainFactors[i] / 100u)};
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override { return Clock(level); }  // 16

  HRESULT SetBinSkipMode(int32_t) override {  // 31
    return HeldModeSwitch(*this, Pl(), [&] {
      WriteModeTable();
      SetLineLength();
    });
  }

  // The sensor identified, reset and programmed, its window and line, the
  // restart, the speed with its exposure.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = WaitSensorWord(*this, IsSensor);
    if (hr < 0) return hr;
    bWriteSensor(kReset, 0x0100);
    host::SleepMs(30);
    if ((hr = RunProgram(*this, Program(T::kSensor, E::kStops, kStart))) < 0) return hr;
    WriteModeTable();
    SetLineLength();
    if ((hr = bWriteSensor(kControl, kRestart)) < 0) return hr;
    host::SleepMs(30);
    Pl().SetSpeed(Pl().speed, true);
    return S_OK;
  }

  // Entering: speed 0's multiplier and the exposure at its clock; leaving
  // (the camera object names the still's resolution again) back at the
  // preview's with its speed. The line before, the window after.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    SwitchForStill(res, entering);
    host::SleepMs(10);
    SetLineLength();
    StillSpeed(
        Pl(), entering, [&] { Clock(0); }, [&](uint32_t time) { WriteExpoLines(time, 0); });
    WriteModeTable();
    bWriteSensor(kControl, kRestart);
    return S_OK;
  }

 private:
  // b = percent x 92 / 100: 0x1000 + b to 63, then bands of divisors 2, 4,
  // 8 and 16 to 126, 252, 504 and beyond.
  static uint16_t GainCode(uint32_t percent) {
    const uint32_t b = percent * 92u / 100u;
    if (b <= 63) return static_cast<uint16_t>(0x1000 + b);
    if (b <= 126) return static_cast<uint16_t>(0x1080 + b / 2);
    if (b <= 252) return static_cast<uint16_t>(0x1100 + b / 4);
    if (b <= 504) return static_cast<uint16_t>(0x1180 + b / 8);
    return static_cast<uint16_t>(0x1200 + b / 16);
  }

  // The stream off, the multiplier of `level` (none past the table), the
  // stream on; its result.
  HRESULT Clock(uint32_t level) {
    bWriteSensor(kStream, 0);
    host::SleepMs(30);
    if (level < 4) bWriteSensor(kMultiplier, kMultipliers[level]);
    host::SleepMs(20);
    const HRESULT hr = bWriteSensor(kStream, kStreamOn);
    if (hr >= 0) host::SleepMs(30);
    return hr;
  }

  // `time` in lines of `speed`'s clock, truncated; halved lines with a
  // doubled line while past 16 bits, a line other than the sensor's written
  // first.
  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    const int64_t clocks = int64_t{time} * kClocks[std::min<uint32_t>(speed, 3)] - kOverhead;
    return WriteStretchedLines(clocks > 0 && lineLength_ ? static_cast<uint64_t>(clocks) / lineLength_ : 0);
  }

  // The line by resolution, link and bin/skip mode, then the window's width
  // (4 columns wider) in fours less 3 to the FPGA.
  HRESULT SetLineLength() {
    const uint32_t res = Res();
    const bool fast = FastLink(Cam::model), skipping = Pl().skip != 0;
    uint32_t v = fast ? 4500 : 11500;
    if (res == 1) v = fast ? (skipping ? 2500 : 3000) : 6000;
    if (res == 2) v = skipping ? (fast ? 1800 : 2500) : 3600;
    lineLength_ = written_ = v;
    const HRESULT hr = bWriteSensor(kLineLength, static_cast<uint16_t>(v));
    bWriteFPGA(largeformatboard::kLine, static_cast<uint16_t>((kWindows4096[res].width + kExtra) / 4 - 3));
    host::SleepMs(30);
    return hr;
  }

  // The picture to a framing FPGA, then the resolution's window in the hold.
  HRESULT WriteModeTable() {
    const uint32_t res = Res();
    const Window4096& m = kWindows4096[res];
    if (Versioned()) TellPicture(*this, m.width, m.height, 0);
    const auto rows = ModeRows4096(res, kColumn, kExtra, res != 0 && Pl().skip == 0, false);
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }
};

}  // namespace

ICam* NewU3cmos13500kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::u3cmos13500kpc
