// UCMOS01300KMA's camera. A class of its own on the CMOS family: its firmware
// takes the sensor's registers and its speed under request numbers of its
// own, and the exposure is counted in fixed lines of the speed's clock, so no
// description of the family's boards holds it.
#include "models/group20/ucmos01300kma.h"

#include "base/trace.h"
#include "host/clock.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/own_request_cmos.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/common/plain_open.h"
#include "models/common/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"
#include "usb/venreq.h"

namespace vantrel::group20::ucmos01300kma {
namespace {

// Sensor registers.
constexpr uint16_t kStandby = 0x00, kLines = 0x09, kReset = 0x0D, kGain = 0x35;
// A line is 2308 clocks: 48 a microsecond at the fast speed, 24 at the slow.
constexpr uint32_t kLineClocks = 2308, kFastClock = 48, kSlowClock = 24;
// The speed request: index 1 fast, 0 slow, no data.
constexpr uint8_t kSpeedRequest = 0x0A;
constexpr uint16_t kUnityGain = 20;

// The whole sensor: rows 12 to 1035, columns 20 to 1299, the blanking and
// the read mode.
constexpr RegRow kWindow[] = {{0x01, 12},  {0x02, 20}, {0x03, 1023},  {0x04, 1279},
                              {0x05, 803}, {0x06, 31}, {0x20, 0x1104}};

class Camera : public Cmos1280Requests, public PlUsb<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : Cmos1280Requests(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Camera>(model, cfg) {}

  HRESULT OpenUSB() override { return LegacyStepsOpen(*this); }
  // The board has no real-time switch.
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }  // 50

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t clock = Pl().speed == 1 ? kFastClock : kSlowClock;
    return bWriteSensor(kLines, HeldLines(time, clock, kLineClocks));
  }

  // q = gain / 5: q from 1 to 64 as it is, from 65 to 128 as q / 2 + 64,
  // else unity.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint32_t q = gain / 5u;
    const uint32_t code = q >= 1 && q <= 64 ? q : q >= 65 && q <= 128 ? q / 2 + 64 : kUnityGain;
    return bWriteSensor(kGain, static_cast<uint16_t>(code));
  }

  using PlUsb<Camera>::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    return VenReq({kOut, kSpeedRequest, 0, static_cast<uint16_t>(level != 0 ? 1 : 0)}, nullptr, 0, nullptr, true);
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  // The one resolution's window after the sensor's reset; the speed with
  // its exposure; the board's legacy step 3.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = bWriteSensor(kReset, 1);
    if (hr < 0) return hr;
    host::SleepMs(300);
    if ((hr = bWriteSensor(kReset, 0)) < 0) return hr;
    for (const RegRow& row : kWindow) {
      if ((hr = bWriteSensor(row.reg, row.value)) < 0) return hr;
    }
    Pl().SetSpeed(Pl().speed, true);
    host::SleepMs(50);
    return bLegacyInit(3);
  }

  HRESULT Standby() override { return bWriteSensor(kStandby, 3); }

 private:
  PlBase& Pl() { return *this; }
};

}  // namespace

ICam* NewUcmos01300kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::ucmos01300kma
