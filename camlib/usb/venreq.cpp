/*
 * Builds vendor requests as plain values and turns error codes and reply bytes into results. The
 * register write builders go through SingleWrite, which picks the direction from the revision, and
 * leave their fields unmasked; Masked is a separate step. ControlSetupPacket and
 * DriverVendorRecord lay the same setup out for one back end or the other.
 */
#include "usb/venreq.h"

#include "base/hresult.h"
#include "usb/mask.h"

namespace vantrel {

host::WINUSB_SETUP_PACKET ControlSetupPacket(const VenReqSetup& setup, uint32_t length) {
  host::WINUSB_SETUP_PACKET p{};
  // Bit 7 of the request type is the direction; 0x40 marks a vendor request.
  p.RequestType = setup.direction ? 0xC0 : 0x40;
  p.Request = setup.request;
  p.Value = setup.value;
  p.Index = setup.index;
  p.Length = static_cast<uint16_t>(length);
  return p;
}

host::NeriluxVendorRequest DriverVendorRecord(const VenReqSetup& setup) {
  host::NeriluxVendorRequest r{};
  r.direction = setup.direction;
  r.kind = 2;
  r.request = setup.request;
  r.value = setup.value;
  r.index = setup.index;
  return r;
}

VenReqSetup Masked(VenReqSetup setup, uint16_t maskWord) {
  setup.value = MaskField(setup.value, maskWord);
  setup.index = MaskField(setup.index, maskWord);
  return setup;
}

VenReqSetup SingleWrite(uint8_t request, uint16_t value, uint16_t index, uint16_t revision) {
  return {revision < kCurrentRevision ? kIn : kOut, request, value, index};
}

VenReqSetup Sensor8Write(uint16_t address, uint8_t value, uint16_t revision) {
  const auto index = static_cast<uint16_t>(0x1000 | (address >> 8));
  // The cast drops the high address byte, which index already carries: address 0x3012 with value
  // 0x5A gives index 0x1030 and word 0x125A.
  const auto word = static_cast<uint16_t>((address << 8) + value);
  return SingleWrite(0x0B, word, index, revision);
}

void Sensor16Writes(uint16_t address, uint16_t value, uint16_t revision, VenReqSetup out[2]) {
  // Both requests carry the whole value; address 0x3012 gives index 0x1012, then 0x1130.
  out[0] = SingleWrite(0x0B, value, static_cast<uint16_t>(0x1000 + (address & 0xFF)), revision);
  out[1] = SingleWrite(0x0B, value, static_cast<uint16_t>(0x1100 | (address >> 8)), revision);
}

void Fpga32Writes(uint16_t reg, uint32_t value, uint16_t revision, VenReqSetup out[2]) {
  out[0] = SingleWrite(0x0D, static_cast<uint16_t>(value >> 16), reg, revision);
  out[1] = SingleWrite(0x0E, static_cast<uint16_t>(value), reg, revision);
}

VenReqSetup EepromChunk(uint8_t request, uint8_t direction, uint32_t address, uint32_t i) {
  return {direction, request, static_cast<uint16_t>(address + kChunkBytes * i), 0};
}

HRESULT ErrorToHresult(DWORD error) {
  const auto e = static_cast<HRESULT>(error);
  // 0x8007001F is negative as an HRESULT and passes through unchanged, while a plain 5 becomes
  // 0x80070005.
  if (e <= 0) return e;
  return static_cast<HRESULT>(0x80070000u | (error & 0xFFFF));
}

HRESULT VenReqResult(DWORD error) {
  if (error == 0) return 0;
  if (error == host::kErrorSemTimeout || error == host::kErrorGenFailure) return E_DEVICE_GONE;
  return ErrorToHresult(error);
}

float BoardTempFromReply(const uint8_t reply[2]) {
  int raw = reply[0] << 3 | reply[1] >> 5;
  // Bit 10 is the sign: FF E0 gives 2047 - 2048 = -1, or -0.125 degrees, and 19 00 gives 200, or
  // 25.
  if (raw & 0x400) raw -= 0x800;
  return static_cast<float>(raw) * 0.125f;
}

}  // namespace vantrel
