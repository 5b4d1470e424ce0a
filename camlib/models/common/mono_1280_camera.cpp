#include "models/common/mono_1280_camera.h"

#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/common/cmos_camera.h"
#include "models/sensor/cmos_sensor.h"
#include "usb/venreq.h"

namespace vantrel {
namespace {

// Sensor registers.
constexpr uint16_t kStandby = 0x00, kBlanking = 0x05, kLines = 0x09, kReset = 0x0D, kGain = 0x35;
// The firmware's speed request.
constexpr uint8_t kSpeedRequest = 0x0A;

// The board: the open with the legacy steps, no real-time switch, the
// sensor's registers under the firmware's request 0x13.
constexpr CmosBoardDesc kBoard = [] {
  CmosBoardDesc b;
  b.legacyInit = true;
  b.realtimeSwitch = false;
  b.sensorWriteRequest = 0x13;
  return b;
}();

// A sensor of its own: its speed is a firmware request and the board's
// legacy step 3 ends its start, neither a rule of the CMOS board's sensor.
class Mono1280Sensor : public CmosBoardWrites {
 public:
  Mono1280Sensor(CmosLogicBoard& board, const Mono1280& sensor) : CmosBoardWrites(board), d_(sensor) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const Mono1280Speed& speed = Of(s.speed);
    *hr = board_.WriteSensorWord(kLines, HeldLines(micros, speed.clocksPerUs, speed.line));
    return true;
  }

  bool WriteGain(Board&, uint16_t percent, const SensorState&, HRESULT* hr) override {
    *hr = board_.WriteSensorWord(kGain, d_.gainCode(percent));
    return true;
  }

  bool WriteSpeed(Board&, uint16_t level, const SensorState&, HRESULT* hr) override {
    const Mono1280Speed& s = Of(level);
    *hr = board_.Usb().VenReq({kOut, kSpeedRequest, 0, s.requestIndex}, nullptr, 0, nullptr, true);
    if (s.blanking) *hr = board_.WriteSensorWord(kBlanking, s.blanking);
    return true;
  }

  // The sensor's reset, 300 ms, the set-up rows; the camera's speed with
  // its exposure; 50 ms and the board's legacy step 3.
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override {
    HRESULT hr = board_.WriteSensorWord(kReset, 1);
    if (hr < 0) return hr;
    host::SleepMs(300);
    if ((hr = board_.WriteSensorWord(kReset, 0)) < 0) return hr;
    return board_.Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, d_.setup));
  }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override {
    host::SleepMs(50);
    const HRESULT hr = board_.Usb().bLegacyInit(3);
    return d_.legacyDecides ? hr : S_OK;
  }
  HRESULT Stop(Board&) override { return board_.WriteSensorWord(kStandby, 3); }

 private:
  const Mono1280Speed& Of(uint32_t level) const { return d_.speedOf[level < d_.speeds ? level : d_.speeds - 1]; }

  const Mono1280& d_;
};

}  // namespace

ICam* NewMono1280Camera(const Mono1280& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model) {
  return NewCmosBoardCamera(
      kBoard, [&sensor](CmosLogicBoard& board) { return std::make_unique<Mono1280Sensor>(board, sensor); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel
