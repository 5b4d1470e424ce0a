#include "models/common/sensor_2402_usb2_camera.h"

#include <cmath>

#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/cmos/cmos.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/common/cmos_camera.h"
#include "models/core/register_program.h"
#include "models/sensor/cmos_sensor.h"

namespace vantrel {
namespace {

// Sensor registers.
constexpr uint16_t kStream = 0x0100, kLines = 0x3012, kLineLength = 0x300C, kRestart = 0x301A, kDivider = 0x302A;
constexpr uint16_t kIdentifier = 0x3000, kIdentity = 0x2402;
constexpr uint16_t kGainMode = 0x30B0, kGainBoost = 0x3EE4;
constexpr uint32_t kClocksPerUs = 48;
// The identification: five reads at most, 30 ms after each miss.
constexpr uint32_t kIdentifyReads = 5, kIdentifyPauseMs = 30;
constexpr HRESULT kUnidentified = static_cast<HRESULT>(0x8007001Fu);

constexpr RegRow kAnalogue[] = {{kRestart, 0x10D8}, Pause(200),        {0x3082, 0x0029}, {0x301E, 0},
                                {0x3044, 0},        {0x30D4, 0xE007},  {kLines, 672},    Pause(200),
                                {0x3064, 0x1802},   {kRestart, 0x10DC}};

// A gain factor as the sensor's code: whole steps of 32 and the fraction's
// 32nds, in 16 bits.
uint16_t FractionCode(double x) {
  const double whole = std::trunc(x);
  return static_cast<uint16_t>(static_cast<uint32_t>(whole) * 32u + static_cast<uint32_t>((x - whole) * 32));
}

// A sensor of its own: identified by reads of its own, its gain written
// after two of its registers are read back, and its mode table following
// the resolution's row, which no rule of the CMOS board's sensor reads.
class Sensor2402Usb2Rules : public CmosStillWrites {
 public:
  Sensor2402Usb2Rules(CmosLogicBoard& board, const Sensor2402Usb2& sensor) : CmosStillWrites(board), d_(sensor) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = WriteExpoLines(micros, s.speed, s.resolution);
    return true;
  }

  // Both registers read, then two mode bits cleared and the boost set, then
  // the four colours; the last write's result (the others are not checked).
  bool WriteGain(Board&, uint16_t percent, const SensorState&, HRESULT* hr) override {
    const uint16_t mode = ReadSensor(kGainMode), boost = ReadSensor(kGainBoost);
    board_.WriteSensorWord(kGainMode, static_cast<uint16_t>(mode & 0xFFCF));
    board_.WriteSensorWord(kGainBoost, static_cast<uint16_t>((boost & 0xFEFF) + 0x0100));
    const double f = percent * 0.01;
    board_.WriteSensorWord(0x3056, FractionCode(f));
    board_.WriteSensorWord(0x305C, FractionCode(f));
    board_.WriteSensorWord(0x305A, FractionCode(f * 1.2));
    *hr = board_.WriteSensorWord(0x3058, FractionCode(f * 1.3));
    return true;
  }

  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = Speed(level, s.resolution);
    return true;
  }

  // The identification, the stream's reset, the clock rows (a failure ends
  // the start), the analogue rows and the mode; the camera's speed after.
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState& s) override {
    bool identified = false;
    for (uint32_t read = 0; read < kIdentifyReads && !identified; ++read) {
      identified = ReadSensor(kIdentifier) == kIdentity;
      if (!identified) host::SleepMs(kIdentifyPauseMs);
    }
    if (!identified && d_.unidentifiedFails) return kUnidentified;
    board_.WriteSensorWord(kRestart, 1);
    host::SleepMs(100);
    const RegRow clock[] = {{kRestart, 0x10D8},          {0x3030, 40}, {0x302E, 2},       {0x302C, 2},
                            {kDivider, d_.startDivider}, Pause(10),    {kRestart, 0x10DE}};
    HRESULT hr = board_.Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, clock));
    if (hr < 0) return hr;
    hr = board_.Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, kAnalogue));
    if (d_.analogueFailureEnds && hr < 0) return hr;
    WriteModeTable(s);
    host::SleepMs(10);
    return S_OK;
  }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }

  HRESULT Stop(Board&) override {
    board_.WriteSensorWord(kRestart, 1);
    host::SleepMs(100);
    return S_OK;
  }

  // Entering: speed 0's line and the exposure at it; leaving: the
  // preview's speed again with its exposure. Then the mode and the restart.
  StillResolution StillTakes() const override {
    return d_.stillTakesNamedResolution ? StillResolution::kHanded : StillResolution::kStillThenPreview;
  }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    host::SleepMs(10);
    CameraSide& camera = *board_.Camera();
    if (entering_) {
      Speed(0, s.resolution);
      uint32_t time = 0;
      if (camera.Pipeline8Exposure(&time)) WriteExpoLines(time, 0, s.resolution);
    } else {
      camera.ReapplySpeed();
    }
    WriteModeTable(s);
    host::SleepMs(30);
    return board_.WriteSensorWord(kRestart, 0x10DC);
  }

 private:
  HRESULT Speed(uint16_t level, uint32_t res) {
    const uint16_t line = LineOf(level, res, d_.otherSpeedLine);
    if (d_.dividerOf == nullptr) {
      const RegRow rows[] = {{kStream, 0}, {kLineLength, line}, Pause(20), {kStream, 0x0100}, Pause(30)};
      return board_.Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
    }
    line_ = line;
    const RegRow rows[] = {{kRestart, 0x10D8},
                           {0x3030, 40},
                           {0x302E, 2},
                           {0x302C, 2},
                           {kDivider, d_.dividerOf[level < d_.speeds ? level : d_.speeds - 1]},
                           Pause(10),
                           {kLineLength, line},
                           Pause(10),
                           {kRestart, 0x10DE},
                           Pause(20)};
    return board_.Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  uint16_t LineOf(uint32_t speed, uint32_t res, uint16_t other) const {
    return speed < d_.speeds && res <= 1 ? d_.lineOf[speed][res] : other;
  }

  // A sensor register read back with the family's read request (the
  // generic CMOS camera's transport is the family's), 0 when the read
  // fails.
  uint16_t ReadSensor(uint16_t reg) { return ReadSensorId(static_cast<CCmos&>(board_.Usb()), reg); }

  HRESULT WriteExpoLines(uint32_t time, uint32_t speed, uint32_t res) {
    const uint32_t clock =
        d_.clocksOf != nullptr ? d_.clocksOf[speed < d_.speeds ? speed : d_.speeds - 1] : kClocksPerUs;
    const uint16_t line = d_.dividerOf != nullptr ? line_ : LineOf(speed, res, d_.otherExposureLine);
    return board_.WriteSensorWord(kLines, HeldLines(time, clock, line));
  }

  // The whole sensor read 1:1 or 2:1.
  HRESULT WriteModeTable(const SensorState& s) {
    const uint32_t w = s.rowWidth, h = s.rowHeight;
    const bool half = s.resolution != 0;
    const RegRow rows[] = {{0x3004, 0},       {0x3008, static_cast<uint16_t>(half ? 2 * w + 1 : w - 1)},
                           {0x3002, 2},       {0x3006, static_cast<uint16_t>(half ? 2 * h + 3 : h + 1)},
                           {0x300A, 1000},    {0x3032, half ? uint16_t{2} : uint16_t{0}},
                           {kRestart, 0x10DC}};
    return board_.Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  const Sensor2402Usb2& d_;
  // The line length last written by a speed, 2100 before the first.
  uint16_t line_ = 2100;
};

}  // namespace

ICam* NewSensor2402Usb2Camera(const Sensor2402Usb2& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model) {
  return NewCmosBoardCamera(
      boards::kCmosUsb2Legacy,
      [&sensor](CmosLogicBoard& board) { return std::make_unique<Sensor2402Usb2Rules>(board, sensor); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel
