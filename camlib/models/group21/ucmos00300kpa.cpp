// UCMOS00300KPA's camera. A class of its own on the CMOS family: its 640 x
// 480 sensor is identified by one read of its register 0 at the start, its
// speed is the sensor's clock divider and its lines are fixed by speed and
// resolution, so no description of the family's boards holds it.
#include "models/group21/ucmos00300kpa.h"

#include "base/trace.h"
#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"
#include "usb/venreq.h"

namespace vantrel::group21::ucmos00300kpa {
namespace {

// Sensor registers.
constexpr uint16_t kIdentifier = 0x00, kLines = 0x09, kDivider = 0x0A, kReset = 0x0D, kReadMode = 0x20;
constexpr uint16_t kIdentity = 0x8243;
constexpr uint16_t kGains[4] = {0x2B, 0x2C, 0x2D, 0x2E};
constexpr uint16_t kGainFactors[4] = {100, 146, 131, 100};  // percent of the gain each colour takes
constexpr uint32_t kClocksPerUs = 24;
// The line by resolution and speed; the clock divider by speed.
constexpr uint32_t kLineOf[2][3] = {{3536, 2652, 1768}, {2256, 1692, 1128}};
constexpr uint16_t kDividerOf[3] = {2, 1, 0};
constexpr uint16_t kReadModes[2] = {0x1000, 0x1018};

constexpr RegRow kReset2[] = {{kReset, 1}, Pause(100), {kReset, 0}, Pause(100), {0x07, 0x3002}};

// g = percent x 40 / 100: g from 32 to 127 as it is, 128 + g / 2 from 128
// to 255, 384 + g / 4 from 256 to 512, else unity (40).
uint16_t GainCode(uint32_t percent) {
  const uint32_t g = percent * 40u / 100u;
  if (g >= 32 && g <= 127) return static_cast<uint16_t>(g);
  if (g >= 128 && g <= 255) return static_cast<uint16_t>(128 + g / 2);
  if (g >= 256 && g <= 512) return static_cast<uint16_t>(384 + g / 4);
  return 40;
}

class Camera : public CCmos, public PlUsb<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Camera>(model, cfg) {}

  HRESULT OpenUSB() override { return bOpenUSB(true, true); }
  // The board has no real-time switch.
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }  // 50

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t res = Pl().resolution != 0 ? 1 : 0, speed = Pl().speed <= 2 ? Pl().speed : 2;
    return bWriteSensor(kLines, HeldLines(time, kClocksPerUs, kLineOf[res][speed]));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    RegRow rows[4] = {};
    for (int i = 0; i < 4; ++i) rows[i] = {kGains[i], GainCode(uint32_t{gain} * kGainFactors[i] / 100u)};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  using PlUsb<Camera>::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    bWriteSensor(kDivider, kDividerOf[level <= 2 ? level : 2]);
    return S_OK;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  // The identifier, the reset and control rows, the read mode twice; the
  // speed with its exposure; the board's legacy step 3.
  HRESULT SensorInit(uint32_t) override {
    uint8_t reply[3] = {};
    HRESULT hr = VenReq({kIn, GetRegReadRequest(), 0, kIdentifier}, reply, 3, nullptr, true);
    if (hr < 0) return hr;
    const auto chip = static_cast<uint16_t>(reply[0] << 8 | reply[1]);
    if (chip != kIdentity) {
      LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx", "InitSensor", chip);
      return kChipIdTimeout;
    }
    if ((hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, kReset2))) < 0) return hr;
    const uint16_t mode = kReadModes[Pl().resolution != 0 ? 1 : 0];
    bWriteSensor(kReadMode, mode);
    bWriteSensor(kReadMode, mode);
    Pl().SetSpeed(Pl().speed, true);
    return bLegacyInit(3);
  }

  HRESULT Standby() override { return bWriteSensor(kReset, 1); }

 private:
  PlBase& Pl() { return *this; }
};

}  // namespace

ICam* NewUcmos00300kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos00300kpa
