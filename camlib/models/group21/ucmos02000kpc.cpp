// UCMOS02000KPC on the generic camera: the USB 2.0 CMOS board carrying its
// sensor's UYVY frames, and a sensor of its own. Its 1600 x 1200 sensor puts
// out UYVY through a processor of its own, set up through variables on the
// sensor's page 1 (0xC6 names one, 0xC8 carries its value), switched between
// its full and 2:1 outputs by a command whose state it reports back, and
// told the host's light frequency; its clock is a PLL pair by speed on page
// 0, and its stop runs the board's legacy steps before the sensor's reset.
// No description of the CMOS board's sensor holds these.
#include "models/group21/ucmos02000kpc.h"

#include <algorithm>

#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/boards/cmos_boards.h"
#include "models/cmos/cmos.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/common/cmos_camera.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/cmos_sensor.h"
#include "models/sensor/ucmos02000kpc_map.h"

namespace vantrel::group21::ucmos02000kpc {
namespace {

// Sensor registers: the page, the variable interface on page 1, the
// exposure, the PLL, the window, the 2:1 output's read mode and the gains on
// page 0, and the processor's command, state and cleared variables.
using namespace ucmos02000kpcsensor;                        // NOLINT: the sensor's own names
constexpr uint32_t kGainFactors[4] = {100, 122, 138, 100};  // percent of the gain each colour takes
// The processor's command and the state it reports (kCommand, kState):
// preview 2 reaches state 7 (full size), capture 1 state 3 (2:1); 5
// refreshes.
constexpr uint16_t kRefresh = 5;
constexpr uint32_t kCommandAttempts = 10, kStateReads = 12, kStateWaitMs = 50;

// The reset, clock and power-up: page 0 to page 1 and back, ending on page
// 1. The stop writes its first nine rows.
constexpr RegRow kReset[] = {{kPage, 0},      {0x65, 0xA000}, {kPage, 1}, {0xC3, 0x0501}, {kPage, 0}, {0x0D, 0x21},
                             Pause(1),        {kPage, 0},     {0x0D, 0},  Pause(10),      {kPage, 0}, {kPllM, 0x1001},
                             {kPllN, 0x0501}, {0x65, 0xA000}, Pause(1),   {0x65, 0x2000}, Pause(100), {kPage, 1}};
constexpr uint16_t kStopRows = 9;

// The processor's set-up before the 25 cleared variables 0xA122 to 0xA13C.
constexpr uint16_t kSetup[][2] = {{0xA102, 0}, {0x270B, 0x30},   {0xA77D, 0},
                                  {0xA77E, 0}, {0x2774, 0xE5E1}, {0xA776, 0xE3}};

// The output sizes and context by resolution, in the order each writes
// them.
constexpr uint16_t kFullMode[][2] = {{0x2703, 1600}, {0x2705, 1200}, {0x2707, 1600},
                                     {0x2709, 1200}, {0xA702, 1},    {kCommand, kRefresh}};
constexpr uint16_t kHalfMode[][2] = {{0x2707, 800}, {0x2709, 600}, {0x2703, 800},
                                     {0x2705, 600}, {0xA702, 0},   {kCommand, kRefresh}};

// g = percent x 40 / 100: g, 128 + g / 2, 384 + g / 4, else unity (40).
constexpr DoublingBands kGainBands = {40, {0, 128, 384, 0}, 3, 40};
uint16_t GainCode(uint32_t percent) { return DoublingBandGainCode(percent, kGainBands); }

using T = ProgramTarget;
using E = ProgramEnd;

// A UYVY processor set up through page-1 variables, switched by a command
// whose state it reports back: no CMOS sensor description holds it.
class Rules : public CmosBoardWrites {
 public:
  explicit Rules(CmosLogicBoard& board) : CmosBoardWrites(board) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    Cmos().bWriteSensor(kPage, 0);
    *hr = Cmos().bWriteSensor(kLines, HeldLines(micros, kClocksPerUs[std::min<uint32_t>(s.speed, kSpeeds - 1)], kLine));
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    RegRow rows[5] = {{kPage, 0}};
    for (int i = 0; i < 4; ++i) rows[i + 1] = {kGains[i], GainCode(uint32_t{gain} * kGainFactors[i] / 100u)};
    *hr = RunProgram(Cmos(), Program(T::kSensor, E::kStops, rows));
    return true;
  }

  // The speed's PLL pair on page 0, then 50 ms for it to lock.
  bool WriteSpeed(Board&, uint16_t level, const SensorState&, HRESULT* hr) override {
    const uint16_t* pll = kPll[std::min<uint32_t>(level, kSpeeds - 1)];
    Cmos().bWriteSensor(kPage, 0);
    Cmos().bWriteSensor(kPllM, pll[0]);
    Cmos().bWriteSensor(kPllN, pll[1]);
    host::SleepMs(50);
    *hr = S_OK;
    return true;
  }

  // The processor's flicker variables; a refused variable write ends them.
  bool WriteLightFrequency(Board&, int32_t value, const SensorState&, HRESULT* hr) override {
    if ((*hr = WriteVariable(0x2411, 0x85)) < 0 || (*hr = WriteVariable(0x2413, 0xA0)) < 0 ||
        (*hr = WriteVariable(0xA404, 0)) < 0)
      return true;
    host::SleepMs(10);
    *hr = WriteVariable(0xA404, value == 1 ? 0xC0 : 0x80);
    return true;
  }

  // The sensor and its processor (a failure ends the start), then the speed
  // with its exposure.
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState& s) override { return InitSensor(s); }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }

  // Only an open camera: the board's legacy steps, then the sensor's reset
  // rows up to its reset released.
  HRESULT Stop(Board&) override {
    if (!Cmos().IsOpened()) return S_OK;
    Cmos().bLegacyInit(0);
    host::SleepMs(5);
    for (const uint8_t step : {1, 0, 1, 3}) Cmos().bLegacyInit(step);
    return RunProgram(Cmos(), Program(T::kSensor, E::kStops, RowTable{kReset, kStopRows}));
  }

 private:
  CCmos& Cmos() { return static_cast<CCmos&>(board_.Usb()); }

  HRESULT WriteVariable(uint16_t variable, uint16_t value) {
    const RegRow rows[] = {{kPage, 1}, {kVariable, variable}, {kVariableValue, value}};
    return RunProgram(Cmos(), Program(T::kSensor, E::kStops, rows));
  }
  // A variable's value; 0 when it cannot be read.
  uint16_t ReadVariable(uint16_t variable) {
    Cmos().bWriteSensor(kPage, 1);
    Cmos().bWriteSensor(kVariable, variable);
    uint16_t value = 0;
    if (ReadSensorWord(Cmos(), kVariableValue, &value) < 0) return 0;
    return value;
  }

  // The reset's rows (a failure ends the start), the processor's set-up, the
  // resolution's mode and the command that switches to it.
  HRESULT InitSensor(const SensorState& s) {
    const HRESULT hr = RunProgram(Cmos(), Program(T::kSensor, E::kStops, kReset));
    if (hr < 0) return hr;
    for (const auto& v : kSetup) WriteVariable(v[0], v[1]);
    for (uint16_t v = kClearedFirst; v <= kClearedLast; ++v) {
      if (v != kKept[0] && v != kKept[1]) WriteVariable(v, 0);
    }
    WriteVariable(0xA120, 2);
    WriteVariable(kCommand, kRefresh);
    host::SleepMs(10);
    const bool full = s.resolution == 0;
    WriteModeTable(full);
    return SwitchMode(full);
  }

  // The window on page 0, the output size and context of the resolution.
  void WriteModeTable(bool full) {
    Cmos().bWriteSensor(kPage, 0);
    Cmos().bWriteSensor(kRows, 1200);
    Cmos().bWriteSensor(kColumns, 1600);
    for (const auto& v : full ? kFullMode : kHalfMode) WriteVariable(v[0], v[1]);
    if (!full) Cmos().bWriteSensor(kReadMode, 0x8090);
  }

  // The command of the resolution's output until the processor reports its
  // state: ten commands, each followed by twelve reads 50 ms apart. Then
  // the board's legacy step 3, whose result is the start's.
  HRESULT SwitchMode(bool full) {
    const uint16_t command = full ? 2 : 1, state = full ? 7 : 3;
    for (uint32_t attempt = 0; attempt < kCommandAttempts; ++attempt) {
      WriteVariable(kCommand, command);
      host::SleepMs(5);
      for (uint32_t read = 0; read < kStateReads; ++read) {
        if (ReadVariable(kState) == state) return Cmos().bLegacyInit(3);
        host::SleepMs(kStateWaitMs);
      }
    }
    return kChipIdTimeout;
  }
};

}  // namespace

ICam* NewUcmos02000kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewCmosBoardCamera(
      boards::kCmosUsb2Uyvy, [](CmosLogicBoard& board) { return std::make_unique<Rules>(board); }, path, std::move(cfg),
      model);
}

}  // namespace vantrel::group21::ucmos02000kpc
