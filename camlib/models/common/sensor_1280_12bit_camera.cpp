#include "models/common/sensor_1280_12bit_camera.h"

#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/cmos/cmos.h"
#include "models/common/cmos_camera.h"
#include "models/sensor/cmos_sensor.h"

namespace vantrel {
namespace {

using namespace sensor1280x12;
using T = ProgramTarget;
using E = ProgramEnd;

// A sensor of its own: its exposure may rewrite the line it counts in and
// it sets its own output size, neither a rule of the CMOS board's sensor.
class Sensor1280x12 : public CmosBoardWrites {
 public:
  Sensor1280x12(CmosLogicBoard& board, const Description& sensor)
      : CmosBoardWrites(board), d_(sensor), lineLength_(sensor.startLine), writtenLine_(sensor.startLine) {}

  // The exposure's lines and frame; a line other than the one the sensor
  // holds is written first.
  bool WriteExposure(Board&, uint32_t micros, const SensorState&, HRESULT* hr) override {
    const Shutter s = d_.shutter(micros, lineLength_);
    if (s.line != writtenLine_) {
      WriteLine(s.line);
      writtenLine_ = s.line;
    }
    const RegRow rows[] = {{kExposureHigh, static_cast<uint16_t>((s.lines >> 4) & 0xFF)},
                           {kExposureLow, static_cast<uint16_t>((s.lines & 0x0F) << 4)},
                           {kFrameHigh, static_cast<uint16_t>(s.frame >> 8 & 0xFF)},
                           {kFrameLow, static_cast<uint16_t>(s.frame & 0xFF)}};
    *hr = board_.Run(Program(T::kSensor, E::kStops, rows));
    return true;
  }

  // The gain's two registers, the second's result; the first's failure ends
  // the gain where the description says so.
  bool WriteGain(Board&, uint16_t percent, const SensorState&, HRESULT* hr) override {
    const GainWords g = d_.gain(percent);
    if (!d_.gainFailureStops) {
      board_.WriteSensorWord(kGainHigh, g.high);
      *hr = board_.WriteSensorWord(kGainLow, g.low);
      return true;
    }
    const RegRow rows[] = {{kGainHigh, g.high}, {kGainLow, g.low}};
    *hr = board_.Run(Program(T::kSensor, E::kStops, rows));
    return true;
  }

  bool WriteSpeed(Board&, uint16_t level, const SensorState&, HRESULT* hr) override {
    lineLength_ = level == 1 ? 4200 : level == 2 ? 3000 : 6000;
    writtenLine_ = lineLength_;
    *hr = WriteLine(lineLength_);
    return true;
  }

  // The reset, 10 ms, the start-up table and the settings (a failure ends
  // the start), the output size; after the speed, the final setting's
  // result is the start's.
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState& s) override {
    board_.WriteSensorWord(kReset, 1);
    host::SleepMs(10);
    HRESULT hr = board_.Run(d_.table);
    if (hr < 0 || (hr = board_.Run(Program(T::kSensor, E::kStops, kSettings))) < 0) return hr;
    WriteOutputSize(s.rowWidth, s.rowHeight);
    return hr;
  }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override {
    return board_.WriteSensorWord(kFinalSetting, 0);
  }
  HRESULT Stop(Board&) override {
    board_.WriteSensorWord(kReset, 1);
    host::SleepMs(10);
    return S_OK;
  }

 private:
  HRESULT WriteLine(uint32_t line) {
    board_.WriteSensorWord(kLineHigh, static_cast<uint16_t>(line >> 8 & 0xFF));
    return board_.WriteSensorWord(kLineLow, static_cast<uint16_t>(line & 0xFF));
  }

  // The size of the resolution's row, offsets 3 and 3; not checked.
  void WriteOutputSize(uint32_t w, uint32_t h) {
    const RegRow rows[] = {{kOutputWidth, static_cast<uint16_t>(w >> 8 & 0xFF)},
                           {kOutputWidth + 1, static_cast<uint16_t>(w & 0xFF)},
                           {kOutputHeight, static_cast<uint16_t>(h >> 8 & 0xFF)},
                           {kOutputHeight + 1, static_cast<uint16_t>(h & 0xFF)},
                           {0x3210, 0x00},
                           {0x3211, 0x03},
                           {0x3212, 0x00},
                           {0x3213, 0x03}};
    board_.Run(Program(T::kSensor, E::kQuiet, rows));
  }

  const Description& d_;
  uint32_t lineLength_, writtenLine_;
};

}  // namespace

// The board is the plain CMOS board, opened with or without the transport's
// legacy steps.
ICam* NewSensor1280x12Camera(const Description& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model) {
  const CmosBoardDesc& desc = sensor.legacyStepsOpen ? boards::kCmosDirectLegacy : boards::kCmosDirect;
  return NewCmosBoardCamera(
      desc, [&sensor](CmosLogicBoard& board) { return std::make_unique<Sensor1280x12>(board, sensor); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel
