// U3CMOS13500KPC on the generic camera: the large-format board (its FPGA's
// version read at the open) and a sensor of its own, the 4096 x 3286
// sensor of U3CMOS13500KPB's other hardware with a fixed clock whose speed
// is the PLL multiplier, lines counted in the speed's clocks, its own gain
// code, a line length by resolution, link and bin/skip mode that its FPGA is
// told as the window's width, and the picture told to an FPGA that frames
// it. No description of the twin cameras' sensor holds these.
#include "models/group21/u3cmos13500kpc.h"

#include <algorithm>

#include "host/clock.h"
#include "models/board/large_format_board.h"
#include "models/cmos/large_format_camera.h"
#include "models/common/still_speed_rules.h"
#include "models/common/usb_camera.h"
#include "models/core/register_program.h"
#include "models/sensor/cmos_sensor.h"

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

// Speed as the PLL multiplier of a fixed clock, its own gain code, and a
// line its FPGA is told as the window's width: no twin-sensor description.
class Rules : public CmosStillWrites {
 public:
  explicit Rules(LargeFormatBoard& board) : CmosStillWrites(board), large_(board) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = WriteExpoLines(micros, s.speed);
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    RegRow rows[6] = {{kHold, 0x0100}, {}, {}, {}, {}, {kHold, 0}};
    for (int i = 0; i < 4; ++i) rows[i + 1] = {kGains[i], GainCode(uint32_t{gain} * kGainFactors[i] / 100u)};
    *hr = RunProgram(Cmos(), Program(T::kSensor, E::kStops, rows));
    return true;
  }

  bool WriteSpeed(Board&, uint16_t level, const SensorState&, HRESULT* hr) override {
    *hr = Clock(level);
    return true;
  }

  // The mode and line at once, in the stream's and the hold's frame, then
  // the exposure again.
  bool BinSkip(Board&, int32_t, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    Cmos().bWriteSensor(kStream, 0);
    Cmos().bWriteSensor(kHold, 0x0100);
    WriteModeTable(s);
    SetLineLength(s);
    Cmos().bWriteSensor(kHold, 0);
    Cmos().bWriteSensor(kStream, kStreamOn);
    *hr = board_.Camera()->ExposeAgain();
    return true;
  }

  // The sensor identified, reset and programmed, its window and line, the
  // restart (a failure ends the start), then the speed with its exposure.
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState& s) override {
    HRESULT hr = WaitSensorWord(Cmos(), IsSensor);
    if (hr < 0) return hr;
    Cmos().bWriteSensor(kReset, 0x0100);
    host::SleepMs(30);
    if ((hr = RunProgram(Cmos(), Program(T::kSensor, E::kStops, kStart))) < 0) return hr;
    WriteModeTable(s);
    SetLineLength(s);
    if ((hr = Cmos().bWriteSensor(kControl, kRestart)) < 0) return hr;
    host::SleepMs(30);
    return S_OK;
  }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }

  HRESULT Stop(Board&) override { return Standby(Cmos()); }

  // Entering: speed 0's multiplier and the exposure at its clock; leaving
  // (the camera object names the still's resolution again) back at the
  // preview's with its speed. The line before, the window after.
  HRESULT StillSteps(Board&, const SensorState& s) override {
    host::SleepMs(10);
    SetLineLength(s);
    StillSpeedOn(
        *board_.Camera(), entering_, [&] { Clock(0); }, [&](uint32_t time) { WriteExpoLines(time, 0); });
    WriteModeTable(s);
    Cmos().bWriteSensor(kControl, kRestart);
    return S_OK;
  }

 private:
  CCmos& Cmos() { return static_cast<CCmos&>(board_.Usb()); }
  // The sensor's three modes, by resolution.
  uint32_t Modes() const override { return 3; }
  uint32_t Res(const SensorState& s) const { return ModeIndex(s); }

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
    Cmos().bWriteSensor(kStream, 0);
    host::SleepMs(30);
    if (level < 4) Cmos().bWriteSensor(kMultiplier, kMultipliers[level]);
    host::SleepMs(20);
    const HRESULT hr = Cmos().bWriteSensor(kStream, kStreamOn);
    if (hr >= 0) host::SleepMs(30);
    return hr;
  }

  // `time` in lines of `speed`'s clock, truncated; halved lines with a
  // doubled line while past 16 bits, a line other than the sensor's written
  // first.
  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    const int64_t clocks = int64_t{time} * kClocks[std::min<uint32_t>(speed, 3)] - kOverhead;
    return WriteStretched(Cmos(), clocks > 0 && lineLength_ ? static_cast<uint64_t>(clocks) / lineLength_ : 0,
                          lineLength_, &written_);
  }

  // The line by resolution, link and bin/skip mode, then the window's width
  // (4 columns wider) in fours less 3 to the FPGA.
  HRESULT SetLineLength(const SensorState& s) {
    const uint32_t res = Res(s);
    const bool fast = FastLink(board_.Usb().Cam::model), skipping = s.skip != 0;
    uint32_t v = fast ? 4500 : 11500;
    if (res == 1) v = fast ? (skipping ? 2500 : 3000) : 6000;
    if (res == 2) v = skipping ? (fast ? 1800 : 2500) : 3600;
    lineLength_ = written_ = v;
    const HRESULT hr = Cmos().bWriteSensor(kLineLength, static_cast<uint16_t>(v));
    Cmos().bWriteFPGA(largeformatboard::kLine, static_cast<uint16_t>((kWindows4096[res].width + kExtra) / 4 - 3));
    host::SleepMs(30);
    return hr;
  }

  // The picture to a framing FPGA, then the resolution's window in the hold.
  HRESULT WriteModeTable(const SensorState& s) {
    const uint32_t res = Res(s);
    const Window4096& m = kWindows4096[res];
    if (large_.Versioned()) TellPicture(Cmos(), m.width, m.height, 0);
    const auto rows = ModeRows4096(res, kColumn, kExtra, res != 0 && s.skip == 0, false);
    return RunProgram(Cmos(), Program(T::kSensor, E::kStops, rows));
  }

  LargeFormatBoard& large_;
  // The line the exposure counts in, and the one the sensor holds.
  uint32_t lineLength_ = kStartLine, written_ = kStartLine;
};

}  // namespace

ICam* NewU3cmos13500kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  const UsbCameraParts parts = BoardThenSensor(
      [](CUsb& usb) {
        CCmos& cmos = static_cast<CCmos&>(usb);
        return std::make_unique<LargeFormatBoard>(cmos, cmos, kFirstFramingVersion, 0, true);
      },
      [](LargeFormatBoard& board) { return std::make_unique<Rules>(board); });
  return NewCmosUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel::group21::u3cmos13500kpc
