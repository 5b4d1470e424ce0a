// UCMOS00300KPA's camera: the generic camera on the CMOS transport, holding
// the USB 2.0 CMOS board opened with the legacy steps and its interface
// selected, without a real-time switch, and a sensor of its own, because its
// 640 x 480 sensor is identified by one read of its register 0 at the start,
// its speed is the sensor's clock divider and its lines are fixed by speed
// and resolution, which no description of the CMOS board's sensor holds.
#include "models/group21/ucmos00300kpa.h"

#include "base/trace.h"
#include "models/board/cmos_board.h"
#include "models/boards/cmos_boards.h"
#include "models/cmos/cmos.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/common/cmos_camera.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/cmos_sensor.h"
#include "models/sensor/ucmos00300kpa_map.h"
#include "usb/venreq.h"

namespace vantrel::group21::ucmos00300kpa {
namespace {

// Sensor registers.
using namespace ucmos00300kpasensor;                        // NOLINT: the sensor's own names
constexpr uint16_t kGainFactors[4] = {100, 146, 131, 100};  // percent of the gain each colour takes
constexpr uint16_t kReadModes[2] = {0x1000, 0x1018};

constexpr RegRow kReset2[] = {{kReset, 1}, Pause(100), {kReset, 0}, Pause(100), {0x07, 0x3002}};

// The gain code of g = percent x 40 / 100 from 32 to 512 in doubling bands
// (g, 128 + g / 2, 384 + g / 4 on to 512), else unity (40).
constexpr DoublingBands kGainBands = {40, {0, 128, 384, 0}, 3, 40};
constexpr uint32_t kLeastGainCode = 32, kMostGainCode = 512;
uint16_t GainCode(uint32_t percent) {
  return RangedDoublingBandGainCode(percent, kGainBands, kLeastGainCode, kMostGainCode);
}

// The sensor identified by one read of its register 0, its speed the
// sensor's clock divider and its lines fixed by speed and resolution, with
// four colour gains scaled by their factors: no CMOS sensor description
// holds that identification or those lines.
class Sensor640 : public CmosBoardWrites {
 public:
  explicit Sensor640(CmosLogicBoard& board) : CmosBoardWrites(board) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const uint32_t res = s.resolution != 0 ? 1 : 0, speed = s.speed <= 2 ? s.speed : 2;
    *hr = board_.WriteSensorWord(kLines, HeldLines(micros, kClocksPerUs, kLineOf[res][speed]));
    return true;
  }

  bool WriteGain(Board&, uint16_t percent, const SensorState&, HRESULT* hr) override {
    RegRow rows[4] = {};
    for (int i = 0; i < 4; ++i) rows[i] = {kGains[i], GainCode(uint32_t{percent} * kGainFactors[i] / 100u)};
    *hr = board_.Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
    return true;
  }

  // The divider written, its result not looked at.
  bool WriteSpeed(Board&, uint16_t level, const SensorState&, HRESULT* hr) override {
    board_.WriteSensorWord(kDivider, kDividerOf[level <= 2 ? level : 2]);
    *hr = S_OK;
    return true;
  }

  // The identifier, the reset and control rows, the read mode twice; then
  // the camera's speed with its exposure; the board's legacy step 3.
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState& s) override {
    CCmos& cmos = static_cast<CCmos&>(board_.Usb());
    uint8_t reply[3] = {};
    HRESULT hr = cmos.VenReq({kIn, cmos.GetRegReadRequest(), 0, kIdentifier}, reply, 3, nullptr, true);
    if (hr < 0) return hr;
    const auto chip = static_cast<uint16_t>(reply[0] << 8 | reply[1]);
    if (chip != kIdentity) {
      LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx", "InitSensor", chip);
      return kChipIdTimeout;
    }
    if ((hr = board_.Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, kReset2))) < 0) return hr;
    const uint16_t mode = kReadModes[s.resolution != 0 ? 1 : 0];
    board_.WriteSensorWord(kReadMode, mode);
    board_.WriteSensorWord(kReadMode, mode);
    return S_OK;
  }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return board_.Usb().bLegacyInit(3); }

  HRESULT Stop(Board&) override { return board_.WriteSensorWord(kReset, 1); }
};

}  // namespace

ICam* NewUcmos00300kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewCmosBoardCamera(
      boards::kCmosUsb2Legacy, [](CmosLogicBoard& board) { return std::make_unique<Sensor640>(board); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos00300kpa
