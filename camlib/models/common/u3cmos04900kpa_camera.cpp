// U3CMOS04900KPA's camera. A class of its own on CCmos: its sensor of small
// register numbers reads one fixed window whose read mode, rows and
// blanking follow the resolution, the link and the bin/skip mode; the
// exposure's line length follows them too and is worked out at every
// exposure, its lines written in two registers past 16 bits; the speed is a
// clock program. No description of the family holds that register set.
#include "models/common/u3cmos04900kpa_camera.h"

#include <algorithm>

#include "device/catalogue.h"
#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/still_speed.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel::u3cmos04900kpa_camera {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

// Sensor registers.
constexpr uint16_t kReset = 0x0D, kLinesHigh = 0x08, kLinesLow = 0x09, kRestart = 0x0B;
constexpr uint16_t kGains[4] = {0x2B, 0x2C, 0x2D, 0x2E};
constexpr uint16_t kGainFactors[4] = {100, 141, 142, 100};  // percent of the gain each colour takes
constexpr uint64_t kFastLinkBits = 0x0C00000000000040ull;

// Clocks a microsecond of speeds 0 to 6; the clock program's multiplier by
// speed, at the start and for stills.
constexpr uint32_t kClocks[7] = {78, 81, 84, 87, 90, 93, 96};
constexpr uint16_t kMultipliers[7] = {54, 56, 56, 58, 60, 62, 64};
constexpr uint16_t kStartMultiplier = 64, kStillMultiplier = 54;

// By resolution (0 for any past 2): the line length on the fast link in
// bin/skip mode 0 and 1, on USB 2.0 in 0 and 1; the window's rows, read
// mode in mode 0 and 1, blanking as the lines.
struct Mode {
  uint16_t line[4];
  uint16_t rows;
  uint16_t read[2];
  uint16_t blank[4];
};
constexpr Mode kModes[3] = {{{3460, 3460, 6560, 6560}, 0x781, {0, 0}, {450, 450, 2000, 2000}},
                            {{3200, 2520, 3280, 3280}, 0x77F, {0x11, 1}, {960, 620, 1000, 1000}},
                            {{3840, 1840, 3840, 2040}, 0x77F, {0x33, 3}, {1600, 600, 1600, 700}}};

// The gain as x = 12 v / 100: x from 8 to 63, 64 + x / 2 from 64 to 126,
// else 12; + 0x100.
uint16_t GainValue(uint32_t v) {
  const uint32_t x = 12 * v / 100;
  const uint32_t code = x >= 8 && x <= 63 ? x : x >= 64 && x <= 126 ? 64 + x / 2 : 12;
  return static_cast<uint16_t>(code + 0x100);
}

// kEveryWriteEnds: every write of the start ends it when it fails, not only
// the reset's raise, the clock program and 0x20.
template <bool kEveryWriteEnds>
class Camera : public CCmos, public PlUsb<Camera<kEveryWriteEnds>> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 1, model, cfg, path, 4, 0), PlUsb<Camera<kEveryWriteEnds>>(model, cfg) {}

  // The family's real-time switch on the board.
  HRESULT SetRealtime(bool on) override { return bWriteReg(cmosreg::kRealtime, on ? 1 : 0); }  // 50

  HRESULT OpenUSB() override { return OpenAndResetPort(); }

  // A byte after each frame on boards of revision 3 and later; a still is
  // the one frame read.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    UsbModelConsts c = kUsb;
    c.trailerBytes = extraByte_ ? 1 : 0;
    c.trailerRecorded = false;
    c.trailerParsed = false;
    return UsbReadFrame(*this, *this, c, frame, width, height, abort);
  }

  HRESULT SetExpoTime(uint32_t time) override { return WriteExpoLines(time, Pl().speed); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    RegRow rows[4] = {};
    for (int i = 0; i < 4; ++i) rows[i] = {kGains[i], GainValue(uint32_t{gain} * kGainFactors[i] / 100u)};
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  HRESULT SetSpeed(uint16_t level) override {  // 16
    return ClockProgram(kMultipliers[std::min<uint32_t>(level, 6)]);
  }
  using PlUsb<Camera<kEveryWriteEnds>>::SetSpeed;

  // The family's: an even window.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  HRESULT SetBinSkipMode(int32_t) override {  // 31
    SetWindow();
    return Pl().CallExpoProcTime();
  }

  HRESULT SensorInit(uint32_t) override {
    // The reset's raise, the clock program and 0x20 end a failed start;
    // the other writes only where every write does.
    const auto ends = [](HRESULT hr) { return kEveryWriteEnds && hr < 0; };
    HRESULT hr = bWriteSensor(kReset, 1);
    if (hr < 0) return hr;
    host::SleepMs(30);
    if (ends(hr = bWriteSensor(kReset, 0))) return hr;
    host::SleepMs(30);
    if ((hr = ClockProgram(kStartMultiplier)) < 0) return hr;
    host::SleepMs(10);
    if (ends(hr = bWriteSensor(0x49, 0))) return hr;
    // A camera under its row's second id (in the row's last place) leaves
    // 0x0A as it is.
    if (!SecondId() && ends(hr = bWriteSensor(0x0A, 0x8000))) return hr;
    if ((hr = bWriteSensor(0x20, 0x4040)) < 0) return hr;
    SetWindow();
    Pl().SetSpeed(Pl().speed, true);
    extraByte_ = GetRevision() >= 3;
    return S_OK;
  }

  HRESULT Standby() override {
    bLegacyInit(0);
    const RegRow rows[] = {vantrel::Pause(10), {kReset, 1}, vantrel::Pause(30), {kReset, 0}};
    RunProgram(*this, Program(T::kSensor, E::kStops, rows));
    return S_OK;
  }

  // Still frames are read at the slowest clock; leaving restores the
  // preview's speed with its exposure.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    // The camera object names the still's resolution on the way out too.
    Pl().resolution = still_.Target(Pl().resolution, res, entering);
    host::SleepMs(10);
    StillSpeed(
        Pl(), entering, [&] { ClockProgram(kStillMultiplier); }, [&](uint32_t time) { WriteExpoLines(time, 0); });
    SetWindow();
    return bWriteSensor(kRestart, 1);
  }

 private:
  PlBase& Pl() { return *this; }
  bool SecondId() const {
    const ModelSlot* slot = FindModelSlot(pid);
    return slot && slot->pid[2] != 0 && slot->pid[2] == pid;
  }
  bool FastLink() { return (Cam::model ? Cam::model->flag : 0) & kFastLinkBits; }
  const Mode& ModeOf() {
    const uint32_t res = Pl().resolution;
    return kModes[res <= 2 ? res : 0];
  }
  // The column of the tables: the link, then the bin/skip mode.
  uint32_t Column() { return (FastLink() ? 0u : 2u) + (Pl().skip != 0 ? 1u : 0u); }

  HRESULT ClockProgram(uint16_t multiplier) {
    const RegRow rows[] = {
        {0x10, 0x51}, {0x11, static_cast<uint16_t>(multiplier * 256 + 1)}, {0x12, 7}, vantrel::Pause(30), {0x10, 0x53}};
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  // `time` in lines of the mode's line length at speed `speed`'s clock,
  // rounded; bits 16 to 19 in their own register.
  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    const uint64_t line = ModeOf().line[Column()];
    uint64_t lines = (uint64_t{time} * kClocks[std::min<uint32_t>(speed, 6)] + line / 2) / line;
    if (lines > 0xFFFFFFFFull) lines = 0;
    const RegRow rows[] = {{kLinesHigh, static_cast<uint16_t>((lines >> 16) & 0xF)},
                           {kLinesLow, static_cast<uint16_t>(lines & 0xFFFF)}};
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  // The fixed window with the mode's rows, read mode and blanking, then the
  // sensor's 0x06.
  HRESULT SetWindow() {
    if (Pl().resolution <= 2) {
      const Mode& m = ModeOf();
      const uint16_t read = m.read[Pl().skip != 0 ? 1 : 0];
      const RegRow rows[] = {{0x04, 0x09FF}, {0x03, m.rows}, {0x22, read}, {0x23, read}, {0x05, m.blank[Column()]}};
      RunProgram(*this, Program(T::kSensor, E::kQuiet, rows));
    }
    return bWriteSensor(0x06, 34);
  }

  bool extraByte_ = false;
  StillReturn still_;
};

}  // namespace

ICam* NewU3cmos04900kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera<true>>>(path, std::move(cfg), model);
}

ICam* NewU3cmos04900kpaFewerStartChecks(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera<false>>>(path, std::move(cfg), model);
}

}  // namespace vantrel::u3cmos04900kpa_camera
