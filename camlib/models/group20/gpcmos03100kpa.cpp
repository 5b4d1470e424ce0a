// GPCMOS03100KPA's camera: the generic camera on the CMOS transport, holding
// the CMOS board opened with the legacy steps and a sensor of its own,
// because its sensor takes a fixed window program per resolution, a line
// length by speed and resolution that the exposure doubles for counts past
// 16 bits, and a start and stop through its standby, which no description
// of the CMOS board's sensor holds. Its gain code is the banded rule.
#include "models/group20/gpcmos03100kpa.h"

#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/boards/cmos_boards.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/common/cmos_camera.h"
#include "models/core/bridge_sensor_rules.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/cmos_sensor.h"
#include "models/sensor/gpcmos03100kpa_map.h"

namespace vantrel::group20::gpcmos03100kpa {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

// Sensor registers.
using namespace gpcmos03100kpasensor;  // NOLINT: the sensor's own names
constexpr uint32_t kClocksPerUs = 20;
constexpr uint32_t kStartLine = 2000;

// The sensor's start-up after its standby.
constexpr RegRow kProgram[] = {{0x301A, 0x10D8}, {0x302A, 0x000A}, {0x302E, 0x0006}, {0x3030, 0x0064}, {0x302C, 0x0001},
                               Pause(10),        {0x301A, 0x10DE}, {0x301A, 0x00D8}, Pause(100),       {0x30B0, 0x0000},
                               {0x3064, 0x1902}, {0x31AC, 0x0C0C}, {0x3082, 0x0009}, {0x30BA, 0x06EC}, {0x3064, 0x1802},
                               {0x31AE, 0x0301}, {0x301A, 0x10D8}, {0x305E, 0x00A0}, Pause(100)};
static_assert(ProgramRows(kProgram) == 19);
// The window of the whole and the binned resolution.
constexpr RegRow kWindows[2][10] = {{{0x30A2, 1},
                                     {0x30A6, 1},
                                     {0x3004, 134},
                                     {0x3008, 2181},
                                     {0x3002, 4},
                                     {0x3006, 1539},
                                     {0x300A, 1630},
                                     {0x3040, 0x0000},
                                     {0x301A, 0x10DC},
                                     Pause(10)},
                                    {{0x30A2, 3},
                                     {0x30A6, 3},
                                     {0x3004, 134},
                                     {0x3008, 2179},
                                     {0x3002, 4},
                                     {0x3006, 1537},
                                     {0x300A, 830},
                                     {0x3040, 0x3000},
                                     {0x301A, 0x10DC},
                                     Pause(10)}};
// Half the line length by speed, whole and binned.
constexpr uint16_t kHalfLines[3][2] = {{1200, 1200}, {1000, 900}, {800, 750}};

// The gain code of a gain in percent by bands.
constexpr GainCodeBand kGainBands[] = {{103, 6},  {107, 7},  {112, 8},  {117, 9},  {122, 10}, {129, 11},
                                       {136, 12}, {143, 13}, {152, 14}, {161, 15}, {172, 16}, {185, 18},
                                       {199, 20}, {216, 22}, {235, 24}, {259, 26}, {288, 28}, {324, 30},
                                       {370, 32}, {433, 36}, {519, 40}, {649, 44}, {866, 48}};
constexpr uint16_t kTopGainCode = 56;

// A fixed window program per resolution, a line the exposure doubles past
// 16 bits and a start and stop through standby: no CMOS sensor description.
class Sensor3100 : public CmosBoardWrites {
 public:
  explicit Sensor3100(CmosLogicBoard& board) : CmosBoardWrites(board) {}

  // Counts past 16 bits are halved and the line doubled for them alone.
  bool WriteExposure(Board&, uint32_t micros, const SensorState&, HRESULT* hr) override {
    const LineCountExposure x =
        HalvedToSixteenBits(line_ ? micros * kClocksPerUs / line_ : 0, static_cast<uint16_t>(line_));
    if (x.line != written_) {
      board_.WriteSensorWord(kLine, x.line);
      written_ = x.line;
    }
    *hr = board_.WriteSensorWord(kShutter, static_cast<uint16_t>(x.lines));
    return true;
  }

  bool WriteGain(Board&, uint16_t percent, const SensorState&, HRESULT* hr) override {
    *hr = board_.WriteSensorWord(kGain, BandedGainCode(percent, kGainBands, kTopGainCode));
    return true;
  }

  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const uint16_t speed = level > 2 ? 2 : level;
    line_ = written_ = 2u * kHalfLines[speed][s.resolution == 1 ? 1 : 0];
    board_.WriteSensorWord(kLine, static_cast<uint16_t>(line_));
    host::SleepMs(10);
    board_.WriteSensorWord(kControl, kRunning);
    host::SleepMs(20);
    *hr = S_OK;
    return true;
  }

  // An 8-bit level moved up four bits for the sensor's register.
  bool WriteBlackLevel(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = board_.WriteSensorWord(kBlackLevel, s.highBitDepth ? level : static_cast<uint16_t>(level << 4));
    return true;
  }

  // The standby, the program (its first failure ends the start) and the
  // resolution's window; then the camera's speed with its exposure.
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState& s) override {
    Standby();
    const HRESULT hr = board_.Run(Program(T::kSensor, E::kStops, kProgram));
    if (hr < 0) return hr;
    board_.Run(Program(T::kSensor, E::kQuiet, kWindows[s.resolution == 1 ? 1 : 0]));
    return S_OK;
  }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }

  HRESULT Stop(Board&) override {
    Standby();
    return S_OK;
  }

 private:
  void Standby() {
    board_.WriteSensorWord(kStandby, 1);
    host::SleepMs(100);
  }

  uint32_t line_ = kStartLine;
  uint16_t written_ = kStartLine;  // the line in the sensor
};

}  // namespace

ICam* NewGpcmos03100kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewCmosBoardCamera(
      boards::kCmosDirectLegacy, [](CmosLogicBoard& board) { return std::make_unique<Sensor3100>(board); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel::group20::gpcmos03100kpa
