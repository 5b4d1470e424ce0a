#include "models/common/paged_1280_camera.h"

#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/common/cmos_camera.h"
#include "models/sensor/cmos_sensor.h"
#include "usb/venreq.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

// Sensor registers; 0xF0 selects the page of the others.
constexpr uint16_t kPage = 0xF0, kOrigin = 0x01, kRows = 0x03, kColumns = 0x04, kLines = 0x09, kReset = 0x0D,
                   kReadMode = 0x20, kBlanking = 0x05;
constexpr uint16_t kGains[4] = {0x2B, 0x2C, 0x2D, 0x2E};
constexpr uint16_t kGainFactors[4] = {100, 141, 138, 100};  // percent of the gain each colour takes
constexpr uint32_t kClocksPerUs = 24;
constexpr uint8_t kSpeedRequest = 0x0A;

// The sensor's reset steps and its page-1 rows; the first failure ends the
// start and is returned.
constexpr RegRow kReset3[] = {{kPage, 0},       {kReset, 0x0009}, Pause(50),      {kReset, 0x0029}, Pause(50),
                              {kReset, 0x0008}, Pause(100),       {0x30, 0x0400}, {0x5F, 0},        {kPage, 1},
                              {0x06, 0x0010},   {0x3A, 0x0600},   {0x9B, 0x1602}, {0x4C, 1},        {0x4D, 1},
                              {kPage, 0},       {0xC8, 0x9F0B}};
// By resolution: the reduced readout and the blanking; the window stays the
// whole sensor.
constexpr uint16_t kReadModes[3] = {0, 12, 48}, kBlankings[3] = {388, 1028, 1348};

// The board: the open with the legacy steps and the interface selected, no
// real-time switch, the sensor's registers under the firmware's request
// 0x13.
constexpr CmosBoardDesc kBoard = [] {
  CmosBoardDesc b;
  b.legacyInit = true;
  b.selectInterface = true;
  b.realtimeSwitch = false;
  b.sensorWriteRequest = 0x13;
  return b;
}();

// A sensor of its own: paged registers, a speed that is a firmware request
// and a start ended by the board's legacy step 3, none a rule of the CMOS
// board's sensor.
class Paged1280Sensor : public CmosBoardWrites {
 public:
  Paged1280Sensor(CmosLogicBoard& board, const Paged1280& sensor) : CmosBoardWrites(board), d_(sensor) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    board_.WriteSensorWord(kPage, 0);
    *hr = board_.WriteSensorWord(kLines, HeldLines(micros, kClocksPerUs, d_.lineOf[Row(s.speed)]));
    return true;
  }

  bool WriteGain(Board&, uint16_t percent, const SensorState&, HRESULT* hr) override {
    RegRow rows[5] = {{kPage, 0}, {}, {}, {}, {}};
    for (int i = 0; i < 4; ++i) {
      const auto share = static_cast<uint16_t>(uint32_t{percent} * kGainFactors[i] / 100u);
      rows[i + 1] = {kGains[i], Paged1280GainCode(share)};
    }
    *hr = board_.Run(Program(T::kSensor, E::kStops, rows));
    return true;
  }

  bool WriteSpeed(Board&, uint16_t level, const SensorState&, HRESULT* hr) override {
    *hr = board_.Usb().VenReq({kOut, kSpeedRequest, 0, d_.speedIndexOf[Row(level)]}, nullptr, 0, nullptr, true);
    return true;
  }

  // The reset steps and page-1 rows, the window, the resolution's read
  // mode and blanking; the camera's speed with its exposure; 400 ms and the
  // board's legacy step 3.
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState& s) override {
    const HRESULT hr = board_.Run(Program(T::kSensor, E::kStops, kReset3));
    if (hr < 0) return hr;
    const uint32_t res = s.resolution;
    if (d_.windowFailureEnds) {
      board_.WriteSensorWord(kPage, 0);
      board_.WriteSensorWord(kOrigin, 8);
      const RegRow window[] = {{kRows, 0x0400},
                               {kColumns, 0x0500},
                               {kReadMode, kReadModes[res <= 2 ? res : 0]},
                               {kBlanking, kBlankings[res <= 2 ? res : 0]}};
      return board_.Run(Program(T::kSensor, E::kStops, window));
    }
    // The window's origin and size stop at a failure; the read mode and
    // blanking go out whatever they return.
    static constexpr RegRow kWindow[] = {{kPage, 0}, {kOrigin, 8}, {kRows, 0x0400}, {kColumns, 0x0500}};
    board_.Run(Program(T::kSensor, E::kStops, kWindow));
    if (res <= 2) {
      board_.WriteSensorWord(kReadMode, kReadModes[res]);
      board_.WriteSensorWord(kBlanking, kBlankings[res]);
    }
    return S_OK;
  }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override {
    host::SleepMs(400);
    return board_.Usb().bLegacyInit(3);
  }
  HRESULT Stop(Board&) override {
    board_.WriteSensorWord(kPage, 0);
    return board_.WriteSensorWord(kReset, 1);
  }

 private:
  size_t Row(uint32_t speed) const { return speed < d_.speeds ? speed : d_.speeds - 1; }

  const Paged1280& d_;
};

}  // namespace

ICam* NewPaged1280Camera(const Paged1280& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return NewCmosBoardCamera(
      kBoard, [&sensor](CmosLogicBoard& board) { return std::make_unique<Paged1280Sensor>(board, sensor); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel
