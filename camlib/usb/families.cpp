#include "usb/families.h"

#include <cstring>

#include "base/trace.h"
#include "host/clock.h"
#include "usb/mask.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

// Device pauses run on the replaceable device clock (virtual time in tests).
void SleepMs(uint32_t ms) { host::SleepMs(ms); }

template <typename T, typename Write>
HRESULT Walk(const T* table, uint32_t entries, Write&& write) {
  return WalkRegTable(table, entries, write, SleepMs);
}

}  // namespace

HRESULT CSonyCmos::bWriteSonyI2CTable(const uint16_t* t, uint16_t n) {
  return Walk(t, n, [this](uint16_t r, uint16_t v) { return bWriteSonyI2C(r, v); });
}

HRESULT CSonyCmos::bWriteSonyI2CBulk(uint32_t length, const void* pairs) {
  return SendBulkList(0xDB, length, pairs, kChunkBytes, "bWriteSonyI2CBulk", 2);
}

HRESULT CSonyCmos::bWriteHwBulk(uint32_t length, const void* records) {
  return SendBulkList(0x22, length, records, 4092, "bWriteHwBulk", 3);
}

HRESULT CSonyCmos::bWriteSensor8(uint16_t address, uint8_t value) {
  const VenReqSetup s = Sensor8Write(address, value, revision);
  return SendWrite(s.request, s.value, s.index, true);
}

HRESULT CSonyCmos::bWriteSensor8Table(const uint16_t* t, uint16_t n) {
  return Walk(t, n, [this](uint16_t a, uint16_t v) { return bWriteSensor8(a, static_cast<uint8_t>(v)); });
}

HRESULT CSonyCmos::bWriteSensor16Table(const uint16_t* t, uint16_t n) {
  return Walk(t, n, [this](uint16_t a, uint16_t v) { return bWriteSensor16(a, v); });
}

HRESULT CSonyCmos::bWriteSensorDirect(uint16_t n, uint16_t value) {
  return SendWrite(0x0B, value, static_cast<uint16_t>(0x1000 | n), true);
}

HRESULT CSonyCmos::bWritePowerReg(uint16_t value, uint16_t reg) {
  SleepMs(20);
  powerSwitch = static_cast<uint8_t>(value);
  const HRESULT hr = bWriteReg(reg, value & 0xFF);
  SleepMs(100);
  return hr;
}

uint32_t CSonyCmos::bReadRegLatched(uint16_t reg) {
  if (powerSwitch == 0) {
    if (bWriteReg(reg, 0) < 0) return 0xFFFFFFFFu;
    SleepMs(1);
    if (bWriteReg(reg, 0) < 0) return 0xFFFFFFFFu;
  }
  uint16_t v = 0;
  return bReadReg(reg, &v) < 0 ? 0xFFFFFFFFu : v;
}

float CSonyCmos::GetBoardTemp() {
  uint8_t reply[2] = {};
  if (VenReq({kIn, 0x28, 0, 0}, reply, 2, nullptr, true) < 0) return -2732.0f;
  return BoardTempFromReply(reply);
}

HRESULT CCmos::bWriteFPGATable(const uint16_t* t, uint16_t n) {
  return Walk(t, n, [this](uint16_t r, uint16_t v) { return bWriteFPGA(r, v); });
}

HRESULT CCmos::bWriteSensorTable(const uint16_t* t, uint16_t n) {
  return Walk(t, n, [this](uint16_t r, uint16_t v) { return bWriteSensor(r, v); });
}

HRESULT CCmos::bReadFPGA(uint16_t reg, uint16_t* value) {
  uint8_t reply[4] = {};
  const HRESULT hr = VenReq({kIn, 0x0C, 0, reg}, reply, 4, nullptr, true);
  if (hr < 0) return hr;
  if (!blockPlan && reply[2] != 8) {
    LOG_ERROR("%s: err, 0x%02hhx", "bReadFPGA", reply[0]);
    return E_FAIL;
  }
  if (value) *value = BigEndian16(reply);
  return 0;
}

bool CCmos::bVenReq2E() {
  uint8_t b = 0;
  return VenReq({kIn, 0x2E, 0, 0}, &b, 1, nullptr, true) >= 0 && b;
}

HRESULT C2630::Set2630Format(uint16_t a, uint16_t b) {
  LOG_DEBUG("%s: %hu, %hu", "Set2630Format", a, b);
  const HRESULT hr = VenReq({kOut, 0x11, a, b}, nullptr, 0, nullptr, true);
  if (revision < 2) SleepMs(20);
  return hr;
}

bool C2630::OnGrabPacket(GrabPlan& plan, uint32_t slot, void*) {
  return TakeBlock(plan, slot, CheckBlock2630(plan, plan.read[slot]));
}

HRESULT CCcd::bWriteFPGATable(const uint16_t* t, uint16_t n) {
  return Walk(t, n, [this](uint16_t r, uint16_t v) { return bWriteFPGA(r, v); });
}

HRESULT CCcd::bWriteAfe(uint16_t reg, uint32_t value) {
  if (altAfe) return bWriteAfeV2(reg, value);
  const VenReqSetup s{kOut, 0x08, static_cast<uint16_t>(value >> 8), static_cast<uint16_t>(reg << 8 | (value & 0xFF))};
  return VenReq(Masked(s, maskWord), nullptr, 0, nullptr, true);
}

void AfeV2Bytes(uint16_t reg, uint32_t value, uint8_t out[5]) {
  out[0] = static_cast<uint8_t>(reg);
  out[1] = static_cast<uint8_t>(value << 4 | ((reg >> 8) & 0xF));
  out[2] = static_cast<uint8_t>(value >> 4);
  out[3] = static_cast<uint8_t>(value >> 12);
  out[4] = static_cast<uint8_t>(value >> 20);
}

HRESULT CCcd::bWriteAfeV2(uint16_t reg, uint32_t value) {
  uint8_t data[5];
  AfeV2Bytes(reg, value, data);
  for (uint8_t& b : data) b = MaskByte(b, maskWord);
  return VenReq({kOut, 0x08, 0, 0}, data, 5, nullptr, true);
}

HRESULT CSonyCcd::bWriteFPGA32(uint16_t reg, uint32_t value) {
  VenReqSetup s[2];
  Fpga32Writes(reg, value, revision, s);
  return SendMaskedWrites(s, 2);
}

HRESULT CSonyCcd::bWriteFPGA32Table(const uint32_t* t, uint32_t n) {
  return Walk(t, n, [this](uint32_t r, uint32_t v) { return bWriteFPGA32(static_cast<uint16_t>(r), v); });
}

HRESULT CSonyCcd::bReadFPGA32(uint16_t reg, uint32_t* value) {
  uint8_t reply[4] = {};
  const HRESULT hr = VenReq({kIn, 0x0C, 0, reg}, reply, 4, nullptr, true);
  if (hr >= 0 && value) *value = BigEndian32(reply);
  return hr < 0 ? hr : 0;
}

HRESULT CSonyCcd::SetTECTarget(int32_t target) {
  return bWriteFPGA32(0x2600, static_cast<uint16_t>(target));
}

uint16_t SonyCcdFanDuty(int32_t level) {
  switch (level) {
    case 1: return 20;
    case 2: return 30;
    case 3: return 35;
    default: return 100;
  }
}

HRESULT CSonyCcd::SetFan(int32_t level) {
  if (level == 0) {
    static constexpr uint32_t kOff[] = {0xE000, 0, kPauseRegister, 10, 0xF000, 0, kPauseRegister, 10};
    return bWriteFPGA32Table(kOff, 8);
  }
  HRESULT hr = bWriteFPGA32(0xB000, 0);
  if (hr < 0) return hr;
  SleepMs(10);
  if ((hr = bWriteFPGA32(0x2400, 1000)) < 0) return hr;
  if ((hr = bWriteFPGA32(0x2300, SonyCcdFanDuty(level))) < 0) return hr;
  SleepMs(20);
  return 0;
}

HRESULT CSonyCcd::bSetTecPower(uint16_t on) {
  const HRESULT hr = bWriteFPGA32(0x2700, on & 0xFF);
  SleepMs(100);
  return hr;
}

}  // namespace vantrel
