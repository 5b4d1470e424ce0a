// The GigE identity records that hosts read and write (DllGigeReadId,
// DllGigeWriteId) and the commands a write sends: pure byte work.
#pragma once

#include <cstdint>
#include <vector>

#include "api/transports.h"

namespace vantrel {

constexpr uint32_t kMacRecordBytes = 6;
constexpr uint32_t kIpRecordBytes = 49;  // mode byte, three 16-byte address slots

// The IP record of a camera: the mode byte, and each address that is not
// empty as a 32-bit value in host order at the start of its slot.
void IpRecord(const GigeIdentity& camera, uint8_t out[kIpRecordBytes]);
// Command 1: first slot value (network order), the camera's MAC, third slot
// value (network order), mode byte: 15 bytes.
std::vector<uint8_t> IpCommand(const uint8_t record[kIpRecordBytes], const uint8_t currentMac[6]);
// Command 0: the new MAC, then the camera's current MAC: 12 bytes.
std::vector<uint8_t> MacCommand(const uint8_t newMac[6], const uint8_t currentMac[6]);
// A command's time-out: the camera's base plus 40, doubled under flag 0x80000.
uint32_t IdentityTimeout(uint16_t baseTimeout, uint32_t flags);

}  // namespace vantrel
