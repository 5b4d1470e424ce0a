#include "api/gige_identity.h"

#include <arpa/inet.h>

#include <cstring>

namespace vantrel {
namespace {

constexpr uint32_t kSlotBytes = 16;
constexpr uint32_t kDoubleTimeouts = 0x80000;

uint32_t SlotValue(const uint8_t record[kIpRecordBytes], int slot) {
  uint32_t v = 0;
  std::memcpy(&v, record + 1 + slot * kSlotBytes, sizeof v);
  return v;
}

void AppendNetworkOrder(std::vector<uint8_t>& out, uint32_t hostValue) {
  const uint32_t wire = htonl(hostValue);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&wire);
  out.insert(out.end(), bytes, bytes + sizeof wire);
}

}  // namespace

void IpRecord(const GigeIdentity& camera, uint8_t out[kIpRecordBytes]) {
  std::memset(out, 0, kIpRecordBytes);
  out[0] = camera.mode;
  for (int slot = 0; slot < 3; ++slot) {
    const std::string& text = camera.address[slot];
    if (text.empty()) continue;
    const uint32_t value = ntohl(inet_addr(text.c_str()));  // a malformed text reads as 255.255.255.255
    std::memcpy(out + 1 + slot * kSlotBytes, &value, sizeof value);
  }
}

std::vector<uint8_t> IpCommand(const uint8_t record[kIpRecordBytes], const uint8_t currentMac[6]) {
  std::vector<uint8_t> out;
  AppendNetworkOrder(out, SlotValue(record, 0));
  out.insert(out.end(), currentMac, currentMac + 6);
  AppendNetworkOrder(out, SlotValue(record, 2));
  out.push_back(record[0]);
  return out;
}

std::vector<uint8_t> MacCommand(const uint8_t newMac[6], const uint8_t currentMac[6]) {
  std::vector<uint8_t> out(newMac, newMac + 6);
  out.insert(out.end(), currentMac, currentMac + 6);
  return out;
}

uint32_t IdentityTimeout(uint16_t baseTimeout, uint32_t flags) {
  const uint32_t t = uint32_t{baseTimeout} + 40;
  return flags & kDoubleTimeouts ? 2 * t : t;
}

}  // namespace vantrel
