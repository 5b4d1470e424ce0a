#include "models/sonyccd/sony_ccd.h"

#include "host/clock.h"
#include "usb/reg_table.h"
#include "usb/venreq.h"

namespace vantrel {

HRESULT CSonyCcd::bWriteFPGA32(uint16_t reg, uint32_t value) {
  VenReqSetup s[2];
  Fpga32Writes(reg, value, revision, s);
  return SendMaskedWrites(s, 2);
}

HRESULT CSonyCcd::bWriteFPGA32Table(const uint32_t* t, uint32_t n) {
  return WalkRegTable(
      t, n, [this](uint32_t r, uint32_t v) { return bWriteFPGA32(static_cast<uint16_t>(r), v); }, host::SleepMs);
}

HRESULT CSonyCcd::bReadFPGA32(uint16_t reg, uint32_t* value) {
  uint8_t reply[4] = {};
  const HRESULT hr = VenReq({kIn, 0x0C, 0, reg}, reply, 4, nullptr, true);
  if (hr >= 0 && value) *value = BigEndian32(reply);
  return hr < 0 ? hr : 0;
}

HRESULT CSonyCcd::SetTECTarget(int32_t target) {
  return bWriteFPGA32(sonyccdreg::kTecTarget, static_cast<uint16_t>(target));
}

uint16_t SonyCcdFanDuty(int32_t level) {
  switch (level) {
    case 1:
      return 20;
    case 2:
      return 30;
    case 3:
      return 35;
    default:
      return 100;
  }
}

HRESULT CSonyCcd::SetFan(int32_t level) {
  if (level == 0) {
    static constexpr uint32_t kOff[] = {sonyccdreg::kPowerDownA, 0, kPauseRegister, 10,
                                        sonyccdreg::kPowerDownB, 0, kPauseRegister, 10};
    return bWriteFPGA32Table(kOff, 8);
  }
  HRESULT hr = bWriteFPGA32(sonyccdreg::kRealtime, 0);
  if (hr < 0) return hr;
  host::SleepMs(10);
  if ((hr = bWriteFPGA32(sonyccdreg::kFanBeforeDuty, 1000)) < 0) return hr;
  if ((hr = bWriteFPGA32(sonyccdreg::kFanDuty, SonyCcdFanDuty(level))) < 0) return hr;
  host::SleepMs(20);
  return 0;
}

HRESULT CSonyCcd::bSetTecPower(uint16_t on) {
  const HRESULT hr = bWriteFPGA32(sonyccdreg::kTecPower, on & 0xFF);
  host::SleepMs(100);
  return hr;
}

}  // namespace vantrel
