// UCMOS01200KMA's camera: the generic camera on the CMOS transport, holding
// the CMOS board opened with the legacy steps and without a real-time switch,
// and a sensor of its own, because its monochrome 1280 x 960 sensor of
// 16-bit registers shares no program with the colour one of its size and
// its speed is the board's request 0x0A alone, doubling the clock the
// exposure counts at a fixed line, which no description of the CMOS board's
// sensor holds. Of its start-up program the sensor's sequencer words are
// known only in part: the rows not known are never sent, so the camera runs
// against the simulator.
#include "models/group21/ucmos01200kma.h"

#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/boards/cmos_boards.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/common/cmos_camera.h"
#include "models/common/gain_by_fifths.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/cmos_sensor.h"
#include "models/sensor/ucmos01200kma_map.h"
#include "usb/venreq.h"

namespace vantrel::group21::ucmos01200kma {
namespace {

// Sensor registers.
using ucmos01200kmasensor::kGain, ucmos01200kmasensor::kShutter;
constexpr uint8_t kSpeedRequest = 0x0A;

// The start-up program: the reset and run, the sequencer's address and its
// 276 words through 0x3086 (the first five known), the analogue set-up,
// 672 lines, the clocks, the whole window (rows 6 to 965, columns 4 to
// 1283), the frame and line lengths, the run.
// clang-format off
constexpr RegRow kStart[] = {
    {0x301A, 0x0059}, Pause(100), {0x301A, 0x10D8}, Pause(10),
    {0x3088, 0x8000},
    {0x3086, 0x0025}, {0x3086, 0x5050}, {0x3086, 0x2D26}, {0x3086, 0x0828}, {0x3086, 0x0D17}, Unknown(271),
    {0x309E, 0x018A}, {0x3082, 0x0029}, {0x301E, 0x0000}, {0x3EDA, 0x0F03}, {0x3EDE, 0xC005}, {0x3ED8, 0x01EF},
    {0x3EE2, 0xA46B}, {0x3EE0, 0x047D}, {0x3EDC, 0x0070}, {0x3044, 0x0404}, {0x3EE6, 0x4303}, {0x3EE4, 0xD308},
    {0x3ED6, 0x00BD}, {0x3EE6, 0x8303}, {0x30E4, 0x6372}, {0x30E2, 0x7253}, {0x30E0, 0x5470}, {0x30E6, 0xC4CC},
    {0x30E8, 0x8050}, {0x30B0, 0x1300}, {0x30D4, 0xE007}, {0x30BA, 0x0008}, {0x3012, 672},    {0x301A, 0x10D8},
    Pause(100),
    {0x302A, 8},      {0x302C, 1},      {0x302E, 4},      {0x3030, 64},     Pause(20),
    {0x31D0, 1},      {0x3004, 4},      {0x3008, 1283},   {0x3002, 6},      {0x3006, 965},    {0x3032, 0},
    {0x300A, 1100},   {0x300C, 1800},   {0x3032, 0},      {0x3064, 0x1800}, {0x3070, 0},      Pause(100),
    {0x301A, 0x10DC},
};
// clang-format on
static_assert(ProgramRows(kStart) == 324);

// Its speed is the board's request 0x0A alone, doubling the clock the
// exposure counts at a fixed line; no CMOS sensor description holds it.
class Sensor1200Mono : public CmosBoardWrites {
 public:
  explicit Sensor1200Mono(CmosLogicBoard& board) : CmosBoardWrites(board) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = board_.WriteSensorWord(kShutter, HeldLines(micros, kClocksPerUs[s.speed != 0 ? 1 : 0], kLine));
    return true;
  }

  bool WriteGain(Board&, uint16_t percent, const SensorState&, HRESULT* hr) override {
    *hr = board_.WriteSensorWord(kGain, GainByFifths(percent));
    return true;
  }

  // The board's clock: index 1 at any speed but 0.
  bool WriteSpeed(Board&, uint16_t level, const SensorState&, HRESULT* hr) override {
    *hr = board_.Usb().VenReq({kOut, kSpeedRequest, 0, static_cast<uint16_t>(level != 0 ? 1 : 0)}, nullptr, 0, nullptr,
                              true);
    return true;
  }

  // The program (its first failure ends the start); the camera's speed with
  // its exposure; 50 ms and the board's legacy step 3, whose result is the
  // start's.
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override {
    return board_.Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, kStart));
  }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override {
    host::SleepMs(50);
    return board_.Usb().bLegacyInit(3);
  }

  // The sensor is left as it is at the stop.
  HRESULT Stop(Board&) override { return S_OK; }
};

}  // namespace

ICam* NewUcmos01200kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewCmosBoardCamera(
      boards::kCmosLegacyNoRealtime, [](CmosLogicBoard& board) { return std::make_unique<Sensor1200Mono>(board); },
      path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos01200kma
