// The register-file protocol of PCIe camera boards as pure functions: the
// register requests (GenCP command messages with the serial-transport
// prefix, big-endian), the acknowledge words, the read replies and the board
// commands, and the device identifier taken from an interface path.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/types.h"

namespace vantrel::pcie {

// Offsets in the register file.
constexpr uint64_t kRequestOffset = 0x10000;
constexpr uint64_t kReadAckOffset = 0x6000;
constexpr uint64_t kWriteAckOffset = 0x16000;
constexpr uint64_t kReplyOffset = 0x0;

constexpr size_t kPrefixAndHeader = 16;
constexpr size_t kReadRequestSize = 28;
constexpr size_t kBoardCommandSize = 28;
// A write request's whole size fits in 16 bits.
constexpr size_t kMaxWriteData = 0xFFFF - 24;

constexpr uint16_t kCommandReadMem = 0x0800;
constexpr uint16_t kAckReadMem = 0x0801;
constexpr uint16_t kCommandWriteMem = 0x0802;
constexpr uint16_t kAckWriteMem = 0x0803;

// What a reply that cannot be used reports.
constexpr HRESULT kErrBadChecksum = static_cast<HRESULT>(0x80070017u);  // ERROR_CRC
constexpr HRESULT kErrShortReply = static_cast<HRESULT>(0x80070018u);   // ERROR_BAD_LENGTH
constexpr HRESULT kErrBadReply = static_cast<HRESULT>(0x8007000Du);     // ERROR_INVALID_DATA

// The Internet checksum (RFC 1071) of big-endian 16-bit words; an odd last
// byte is the high byte of a word whose low byte is 0.
uint16_t PciChecksum(const uint8_t* bytes, size_t count);

std::array<uint8_t, kReadRequestSize> ReadRequest(uint16_t id, uint32_t address, uint16_t count);
// Data is copied in when given; an absent one leaves zeros. count <= kMaxWriteData.
std::vector<uint8_t> WriteRequest(uint16_t id, uint32_t address, const void* data, uint16_t count);

std::array<uint8_t, 4> AckWord(uint16_t id);

// Bytes read back for a read request of `count` data bytes (a multiple of 4).
constexpr uint32_t ReplySize(uint16_t count) { return (uint32_t{count} + 19u) & ~3u; }

// Checks a read reply of `size` bytes against the request it answers: its
// checksums first, then preamble, status, command, request id and a length
// that is exactly `count` and held whole in the bytes read. S_OK when the
// data at byte 16 may be used.
HRESULT CheckReadReply(const uint8_t* reply, size_t size, uint16_t id, uint16_t count);

// A read reply as a board sends it (the simulated board uses it too).
std::vector<uint8_t> ReadReply(uint16_t id, const uint8_t* data, uint16_t count, uint16_t status = 0);

std::array<uint8_t, kBoardCommandSize> BoardCommand(uint8_t command, const std::array<uint8_t, 12>& parameters);
std::array<uint8_t, kBoardCommandSize> FpgaCommand(uint8_t command);
std::array<uint8_t, kBoardCommandSize> ModeCommand(uint8_t config, uint8_t bits, uint32_t taps);

// The device identifier of an interface path: the path without its
// "\\?\pci#ven_", "dev_", "subsys_", "rev_" and class-identifier parts.
std::string PciIdFromPath(std::string path);
constexpr size_t kMaxIdLength = 63;

}  // namespace vantrel::pcie
