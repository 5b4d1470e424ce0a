#include "models/ccd/ccd.h"

#include "host/clock.h"
#include "usb/mask.h"
#include "usb/reg_table.h"

namespace vantrel {

HRESULT CCcd::bWriteFPGATable(const uint16_t* t, uint16_t n) {
  return WalkRegTable(
      t, n, [this](uint16_t r, uint16_t v) { return bWriteFPGA(r, v); }, host::SleepMs);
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

}  // namespace vantrel
