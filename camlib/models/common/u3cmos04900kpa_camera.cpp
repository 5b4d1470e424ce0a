// U3CMOS04900KPA's camera: the generic camera on the CMOS transport, holding
// the CMOS board opened with a port reset (its frames on endpoint 1, a
// still the first frame it sends) and a sensor of its own. The sensor's
// small register numbers read one fixed window whose read mode, rows and
// blanking follow the resolution, the link and the bin/skip mode; the
// exposure's line length follows them too and is worked out at every
// exposure, its lines written in two registers past 16 bits; the speed is a
// clock program. No description of the CMOS board's sensor and none of its
// rules hold that register set, so the sensor here writes its own rows.
#include "models/common/u3cmos04900kpa_camera.h"

#include <algorithm>

#include "device/catalogue.h"
#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/boards/cmos_boards.h"
#include "models/common/cmos_camera.h"
#include "models/core/register_program.h"
#include "models/sensor/cmos_sensor.h"

namespace vantrel::u3cmos04900kpa_camera {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

// The port-reset board whose still grab keeps the first frame it sends.
constexpr CmosBoardDesc kBoard = [] {
  CmosBoardDesc b = boards::kCmosPortReset;
  b.stillSecondFrame = false;
  return b;
}();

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

// The gain as x = 12 v / 100: x from 8 to 63, 64 + x / 2 from 64 to 126,
// else 12; + 0x100.
uint16_t GainValue(uint32_t v) {
  const uint32_t x = 12 * v / 100;
  const uint32_t code = x >= 8 && x <= 63 ? x : x >= 64 && x <= 126 ? 64 + x / 2 : 12;
  return static_cast<uint16_t>(code + 0x100);
}

// Its line length follows resolution, link and bin/skip mode and is worked
// out at every exposure; no CMOS sensor description or rule holds it.
class Sensor2560 : public CmosStillWrites {
 public:
  // everyStartWriteEnds: every write of the start ends it when it fails, not
  // only the reset's raise, the clock program and 0x20. Boards of revision 3
  // on send a byte after each frame.
  Sensor2560(CmosLogicBoard& board, bool everyStartWriteEnds)
      : CmosStillWrites(board), everyStartWriteEnds_(everyStartWriteEnds) {
    board_.FrameExtra([this](uint32_t) { return extraByte_ ? 1u : 0u; });
  }

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = WriteExpoLines(micros, s.speed, s);
    return true;
  }

  bool WriteGain(Board&, uint16_t percent, const SensorState&, HRESULT* hr) override {
    RegRow rows[4] = {};
    for (int i = 0; i < 4; ++i) rows[i] = {kGains[i], GainValue(uint32_t{percent} * kGainFactors[i] / 100u)};
    *hr = board_.Run(Program(T::kSensor, E::kStops, rows));
    return true;
  }

  bool WriteSpeed(Board&, uint16_t level, const SensorState&, HRESULT* hr) override {
    *hr = ClockProgram(kMultipliers[std::min<uint32_t>(level, 6)]);
    return true;
  }

  // The mode's window, then the exposure at the mode's line.
  bool BinSkip(Board&, int32_t, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    SetWindow(s);
    *hr = board_.Camera()->ExposeAgain();
    return true;
  }

  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState& s) override {
    // The reset's raise, the clock program and 0x20 end a failed start; the
    // other writes only where every write does.
    const auto ends = [this](HRESULT hr) { return everyStartWriteEnds_ && hr < 0; };
    HRESULT hr = board_.WriteSensorWord(kReset, 1);
    if (hr < 0) return hr;
    host::SleepMs(30);
    if (ends(hr = board_.WriteSensorWord(kReset, 0))) return hr;
    host::SleepMs(30);
    if ((hr = ClockProgram(kStartMultiplier)) < 0) return hr;
    host::SleepMs(10);
    if (ends(hr = board_.WriteSensorWord(0x49, 0))) return hr;
    // A camera under its row's second id (in the row's last place) leaves
    // 0x0A as it is.
    if (!SecondId() && ends(hr = board_.WriteSensorWord(0x0A, 0x8000))) return hr;
    if ((hr = board_.WriteSensorWord(0x20, 0x4040)) < 0) return hr;
    SetWindow(s);
    return S_OK;
  }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override {
    extraByte_ = board_.Usb().GetRevision() >= 3;
    return S_OK;
  }

  HRESULT Stop(Board&) override {
    board_.Usb().bLegacyInit(0);
    const RegRow rows[] = {vantrel::Pause(10), {kReset, 1}, vantrel::Pause(30), {kReset, 0}};
    board_.Run(Program(T::kSensor, E::kStops, rows));
    return S_OK;
  }

  // Still frames are read at the slowest clock with the 8-bit pipeline's
  // exposure; leaving restores the preview's speed with its exposure.
  HRESULT StillSteps(Board&, const SensorState& s) override {
    host::SleepMs(10);
    CameraSide& camera = *board_.Camera();
    if (entering_) {
      ClockProgram(kStillMultiplier);
      uint32_t time = 0;
      if (camera.Pipeline8Exposure(&time)) WriteExpoLines(time, 0, s);
    } else {
      camera.ReapplySpeed();
    }
    SetWindow(s);
    return board_.WriteSensorWord(kRestart, 1);
  }

 private:
  bool SecondId() {
    const uint16_t pid = board_.Usb().pid;
    const ModelSlot* slot = FindModelSlot(pid);
    return slot && slot->pid[2] != 0 && slot->pid[2] == pid;
  }
  bool FastLink() {
    const CamModel* model = board_.Usb().model;
    return (model ? model->flag : 0) & kFastLinkBits;
  }
  static const Mode& ModeOf(const SensorState& s) { return kModes[s.resolution <= 2 ? s.resolution : 0]; }
  // The column of the tables: the link, then the bin/skip mode.
  uint32_t Column(const SensorState& s) { return (FastLink() ? 0u : 2u) + (s.skip != 0 ? 1u : 0u); }

  HRESULT ClockProgram(uint16_t multiplier) {
    const RegRow rows[] = {
        {0x10, 0x51}, {0x11, static_cast<uint16_t>(multiplier * 256 + 1)}, {0x12, 7}, vantrel::Pause(30), {0x10, 0x53}};
    return board_.Run(Program(T::kSensor, E::kStops, rows));
  }

  // `time` in lines of the mode's line length at speed `speed`'s clock,
  // rounded; bits 16 to 19 in their own register.
  HRESULT WriteExpoLines(uint32_t time, uint32_t speed, const SensorState& s) {
    const uint64_t line = ModeOf(s).line[Column(s)];
    uint64_t lines = (uint64_t{time} * kClocks[std::min<uint32_t>(speed, 6)] + line / 2) / line;
    if (lines > 0xFFFFFFFFull) lines = 0;
    const RegRow rows[] = {{kLinesHigh, static_cast<uint16_t>((lines >> 16) & 0xF)},
                           {kLinesLow, static_cast<uint16_t>(lines & 0xFFFF)}};
    return board_.Run(Program(T::kSensor, E::kStops, rows));
  }

  // The fixed window with the mode's rows, read mode and blanking, then the
  // sensor's 0x06.
  HRESULT SetWindow(const SensorState& s) {
    if (s.resolution <= 2) {
      const Mode& m = ModeOf(s);
      const uint16_t read = m.read[s.skip != 0 ? 1 : 0];
      const RegRow rows[] = {{0x04, 0x09FF}, {0x03, m.rows}, {0x22, read}, {0x23, read}, {0x05, m.blank[Column(s)]}};
      board_.Run(Program(T::kSensor, E::kQuiet, rows));
    }
    return board_.WriteSensorWord(0x06, 34);
  }

  const bool everyStartWriteEnds_;
  bool extraByte_ = false;
};

ICam* NewCamera(bool everyStartWriteEnds, const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewCmosBoardCamera(
      kBoard,
      [everyStartWriteEnds](CmosLogicBoard& board) { return std::make_unique<Sensor2560>(board, everyStartWriteEnds); },
      path, std::move(cfg), model);
}

}  // namespace

ICam* NewU3cmos04900kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewCamera(true, path, std::move(cfg), model);
}

ICam* NewU3cmos04900kpaFewerStartChecks(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewCamera(false, path, std::move(cfg), model);
}

}  // namespace vantrel::u3cmos04900kpa_camera
