// Vendor control requests as data: the six-byte setup every caller fills,
// how it goes out on either back end, how single requests of the register
// operations are formed, how long transfers are cut, and how a Windows error
// becomes the caller's HRESULT. Pure functions: the transport only sends.
#pragma once

#include <cstdint>

#include "host/types.h"
#include "host/usb.h"
#include "host/usb_driver.h"

namespace vantrel {

#pragma pack(push, 1)
struct VenReqSetup {
  uint8_t direction;  // 1 = IN (device to host), 0 = OUT
  uint8_t request;
  uint16_t value;
  uint16_t index;
};
#pragma pack(pop)
static_assert(sizeof(VenReqSetup) == 6, "VenReqSetup is 6 packed bytes");

constexpr uint8_t kIn = 1;
constexpr uint8_t kOut = 0;
// Devices below this revision speak the legacy protocol.
constexpr uint16_t kCurrentRevision = 256;

inline bool operator==(const VenReqSetup& a, const VenReqSetup& b) {
  return a.direction == b.direction && a.request == b.request && a.value == b.value && a.index == b.index;
}

// The setup packet of WinUSB: a vendor request to the device.
host::WINUSB_SETUP_PACKET ControlSetupPacket(const VenReqSetup& setup, uint32_t length);
// The kernel driver's ten-byte input record.
host::NeriluxVendorRequest DriverVendorRecord(const VenReqSetup& setup);

// Value and index masked with the session's masking word.
VenReqSetup Masked(VenReqSetup setup, uint16_t maskWord);

// A single write: legacy devices take it as an IN transfer with a 1-byte
// status reply, current ones as an OUT transfer without data.
VenReqSetup SingleWrite(uint8_t request, uint16_t value, uint16_t index, uint16_t revision);
inline uint32_t SingleWriteLength(uint16_t revision) { return revision < kCurrentRevision ? 1 : 0; }

// Sensor registers reached through the board's bridge registers (unmasked
// forms; the sender masks them). An 8-bit value at a 16-bit address:
VenReqSetup Sensor8Write(uint16_t address, uint8_t value, uint16_t revision);
// A 16-bit value: the low-address then the high-address bridge register.
void Sensor16Writes(uint16_t address, uint16_t value, uint16_t revision, VenReqSetup out[2]);
// The two halves of a 32-bit FPGA write: 0x0D with the high half, 0x0E low.
void Fpga32Writes(uint16_t reg, uint32_t value, uint16_t revision, VenReqSetup out[2]);

// Cutting a transfer of `total` bytes into pieces of at most `piece` bytes.
constexpr uint32_t kChunkBytes = 4096;
inline uint32_t ChunkCount(uint32_t total, uint32_t piece) { return total / piece + (total % piece ? 1 : 0); }
inline uint32_t ChunkLength(uint32_t total, uint32_t piece, uint32_t i) {
  const uint32_t start = i * piece;
  return total - start < piece ? total - start : piece;
}
// Request i of an EEPROM transfer: value = address of the piece (16 bits).
VenReqSetup EepromChunk(uint8_t request, uint8_t direction, uint32_t address, uint32_t i);

// A transfer's Windows outcome as the caller's result: 0 on success; time-out
// and general failure become 0x8007001F; other errors 0x80070000 | error.
HRESULT VenReqResult(DWORD error);
// Any Windows error as an HRESULT: the error itself when 0 or negative.
HRESULT ErrorToHresult(DWORD error);

// The replies of a few reads.
inline uint16_t BigEndian16(const uint8_t* b) { return static_cast<uint16_t>(b[0] << 8 | b[1]); }
inline uint32_t BigEndian32(const uint8_t* b) {
  return uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | b[3];
}
// Board temperature: an 11-bit two's-complement number in 1/8 degree.
float BoardTempFromReply(const uint8_t reply[2]);

}  // namespace vantrel
