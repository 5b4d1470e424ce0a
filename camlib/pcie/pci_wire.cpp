/*
 * Builds and checks the byte messages exchanged with a PCIe camera board, without touching the
 * device or keeping state. Register requests and read replies get their payload first; Frame then
 * adds the header and the two checksums, so it has to be the last step of a builder.
 * CheckReadReply recomputes the same checksums over a received reply. Board commands go through
 * BoardCommand instead and carry no checksum.
 */
#include "pcie/pci_wire.h"

#include <cstring>

namespace vantrel::pcie {
namespace {

void Put16(uint8_t* at, uint16_t v) {
  at[0] = static_cast<uint8_t>(v >> 8);
  at[1] = static_cast<uint8_t>(v);
}

uint16_t Get16(const uint8_t* at) { return static_cast<uint16_t>(at[0] << 8 | at[1]); }

void Put32(uint8_t* at, uint32_t v) {
  Put16(at, static_cast<uint16_t>(v >> 16));
  Put16(at + 2, static_cast<uint16_t>(v));
}

// Prefix and command header of a request: the checksums over bytes 8-15 and
// over bytes 8 to end-1 go in last.
void Frame(uint8_t* message, size_t end, uint16_t flags, uint16_t command, uint16_t length, uint16_t id) {
  message[0] = 0x01;
  message[1] = 0x00;
  Put16(message + 6, 0);
  Put16(message + 8, flags);
  Put16(message + 10, command);
  Put16(message + 12, length);
  Put16(message + 14, id);
  // Bytes 2-7 lie outside both sums, so storing the first does not disturb the second, but the
  // bytes from 16 on must already be final. For a read request end is 28 and the second sum covers
  // 20 bytes.
  Put16(message + 2, PciChecksum(message + 8, 8));
  Put16(message + 4, PciChecksum(message + 8, end - 8));
}

constexpr uint16_t kFlagsAckRequested = 0x4001;

}  // namespace

uint16_t PciChecksum(const uint8_t* bytes, size_t count) {
  uint32_t sum = 0;
  for (size_t i = 0; i + 1 < count; i += 2) sum += Get16(bytes + i);
  if (count % 2) sum += uint32_t{bytes[count - 1]} << 8;
  while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
  // The loop above folds the carries back in: FF FF 00 02 sums to 0x10001, folds to 0x0002 and
  // gives 0xFFFD.
  return static_cast<uint16_t>(~sum);
}

std::array<uint8_t, kReadRequestSize> ReadRequest(uint16_t id, uint32_t address, uint16_t count) {
  std::array<uint8_t, kReadRequestSize> m{};
  Put32(m.data() + 20, address);
  Put16(m.data() + 26, count);
  // The length 12 counts the bytes behind the 16-byte header: 28 - 16.
  Frame(m.data(), m.size(), kFlagsAckRequested, kCommandReadMem, 12, id);
  return m;
}

std::vector<uint8_t> WriteRequest(uint16_t id, uint32_t address, const void* data, uint16_t count) {
  // The cap keeps 8 + count within the 16-bit length field: at most 8 + 65511 = 65519.
  if (count > kMaxWriteData) count = static_cast<uint16_t>(kMaxWriteData);
  std::vector<uint8_t> m(24 + size_t{count}, 0);
  Put32(m.data() + 20, address);
  if (data && count) std::memcpy(m.data() + 24, data, count);
  Frame(m.data(), m.size(), kFlagsAckRequested, kCommandWriteMem, static_cast<uint16_t>(8 + count), id);
  return m;
}

std::array<uint8_t, 4> AckWord(uint16_t id) {
  return {0xAA, 0xAA, static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id)};
}

HRESULT CheckReadReply(const uint8_t* reply, size_t size, uint16_t id, uint16_t count) {
  if (size < kPrefixAndHeader) return kErrShortReply;
  const uint16_t length = Get16(reply + 12);
  if (length > count) return kErrBadReply;  // more than was asked: never copied
  // Past this line length equals count and 16 + length bytes are present, so the second checksum
  // cannot read beyond the reply.
  if (length < count || size < kPrefixAndHeader + length) return kErrShortReply;
  if (Get16(reply + 2) != PciChecksum(reply + 8, 8)) return kErrBadChecksum;
  if (Get16(reply + 4) != PciChecksum(reply + 8, 8 + size_t{length})) return kErrBadChecksum;
  if (reply[0] != 0x01 || reply[1] != 0x00 || Get16(reply + 8) != 0 || Get16(reply + 10) != kAckReadMem ||
      Get16(reply + 14) != id)
    return kErrBadReply;
  return S_OK;
}

std::vector<uint8_t> ReadReply(uint16_t id, const uint8_t* data, uint16_t count, uint16_t status) {
  std::vector<uint8_t> m(ReplySize(count), 0);
  if (data && count) std::memcpy(m.data() + kPrefixAndHeader, data, count);
  // The end is 16 + count, not m.size(), because the padding is not summed: 5 data bytes make a
  // 24-byte reply with 13 bytes under the second checksum.
  Frame(m.data(), kPrefixAndHeader + count, status, kAckReadMem, count, id);
  return m;
}

std::array<uint8_t, kBoardCommandSize> BoardCommand(uint8_t command, const std::array<uint8_t, 12>& parameters) {
  std::array<uint8_t, kBoardCommandSize> m{};
  m[0] = 0x05;
  m[1] = 0x05;
  Put16(m.data() + 8, kFlagsAckRequested);
  m[10] = 0xA0;
  m[11] = command;
  Put16(m.data() + 12, 12);
  std::memcpy(m.data() + 16, parameters.data(), parameters.size());
  return m;
}

std::array<uint8_t, kBoardCommandSize> FpgaCommand(uint8_t command) {
  return BoardCommand(command, {0x01, 0x08, 0x0A, 0x08, 0x00, 0x08});
}

std::array<uint8_t, kBoardCommandSize> ModeCommand(uint8_t config, uint8_t bits, uint32_t taps) {
  std::array<uint8_t, 12> p{0x04, config, bits};
  Put32(p.data() + 3, taps);
  return BoardCommand(0x00, p);
}

std::string PciIdFromPath(std::string path) {
  static const char* const kParts[] = {"\\\\?\\pci#ven_", "dev_", "subsys_", "rev_",
                                       "#{a8af2540-e35c-458a-b92c-7236b55ec8d9}"};
  for (const char* part : kParts) {
    const size_t n = std::strlen(part);
    // The search resumes where the erase happened, so repeats go too. Matching is case-sensitive
    // and separators stay: \\?\pci#ven_12ab&dev_0001 becomes 12ab&0001.
    for (size_t at = path.find(part); at != std::string::npos; at = path.find(part, at)) path.erase(at, n);
  }
  return path;
}

}  // namespace vantrel::pcie
