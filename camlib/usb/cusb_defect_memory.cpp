// CUsb access to the defect memory: the defect table record and the serial
// number behind it. The memory holds up to 4 MiB and is read and written in
// 4 KiB pieces.
#include <algorithm>

#include "base/trace.h"
#include "device/serial_number.h"
#include "usb/cusb.h"

namespace vantrel {
namespace {

constexpr uint8_t kDefectRead = 0x20;
constexpr uint8_t kDefectWrite = 0x21;
constexpr uint32_t kDefectMemory = 0x400000;

// Fills `size` bytes from address 0; false at the first short piece.
bool ReadWhole(CUsb& usb, uint8_t* buffer, uint32_t size) {
  const uint32_t n = ChunkCount(size, kChunkBytes);
  for (uint32_t i = 0; i < n; ++i) {
    const uint32_t length = ChunkLength(size, kChunkBytes, i);
    if (usb.bDPRead(buffer + i * kChunkBytes, length, i * kChunkBytes) != length) return false;
  }
  return true;
}

}  // namespace

uint32_t CUsb::bDPRead(void* buffer, uint32_t size, uint32_t address) {
  uint32_t got = 0;
  const VenReqSetup s{kIn, kDefectRead, static_cast<uint16_t>(address & 0xFFFF), static_cast<uint16_t>(address >> 16)};
  const HRESULT hr = VenReq(s, buffer, size, &got, false);
  if (hr < 0 || got > size) got = 0;
  LOG_DEBUG("%s: addr = %u, size = %u, return = %u", "bDPRead", address, size, got);
  return got;
}

uint32_t CUsb::bDPWrite(const void* data, uint32_t size, uint32_t address) {
  uint32_t sent = 0;
  const VenReqSetup s{kOut, kDefectWrite, static_cast<uint16_t>(address & 0xFFFF),
                      static_cast<uint16_t>(address >> 16)};
  const HRESULT hr = VenReq(s, const_cast<void*>(data), size, &sent, true);
  if (hr < 0 || sent > size) sent = 0;
  LOG_DEBUG("%s: addr = %u, size = %u, return = %u", "bDPWrite", address, size, sent);
  return sent;
}

// Each piece goes where the last one ended; a failing or short piece ends
// the write, and the bytes that reached the memory are the result.
HRESULT CUsb::WriteDefect(uint32_t count, const void* buffer) {
  LOG_DEBUG("%s: %u", "WriteDefect", count);
  if (count == 0) return 0;
  if (!buffer) return E_POINTER;
  const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
  uint32_t written = 0;
  while (written < count) {
    const uint32_t length = std::min<uint32_t>(count - written, kChunkBytes);
    const uint32_t sent = bDPWrite(bytes + written, length, written);
    written += sent;
    if (sent != length) break;
  }
  return static_cast<HRESULT>(written);
}

HRESULT CUsb::ReadDefect(uint32_t count, void* buffer) {
  LOG_DEBUG("%s: %u", "ReadDefect", count);
  if (count == 0) return 0;
  return ReadWhole(*this, static_cast<uint8_t*>(buffer), count) ? static_cast<HRESULT>(count) : 0;
}

HRESULT CUsb::ReadDefect(std::vector<uint8_t>& record) {
  uint8_t head[4] = {};
  if (bDPRead(head, 4, 0) != 4) return 0;
  const uint32_t length =
      uint32_t{head[0]} | uint32_t{head[1]} << 8 | uint32_t{head[2]} << 16 | uint32_t{head[3]} << 24;
  LOG_DEBUG("%s: %u", "ReadDefect", length);
  if (length == 0 || length > kDefectMemory) return 0;
  const uint32_t size = std::min<uint32_t>(length + uint32_t{kSerialField}, kDefectMemory);
  LOG_DEBUG("%s: %u", "ReadDefect", size);
  record.resize(size);
  return ReadWhole(*this, record.data(), size) ? static_cast<HRESULT>(size) : 0;
}

HRESULT CUsb::ReadSN(char* out) {
  if (!out) return E_POINTER;
  std::vector<uint8_t> image;
  // The transport's own read: a model's override may serve its pipeline side.
  const HRESULT size = CUsb::ReadDefect(image);
  if (size <= 0) return E_FAIL;
  char sn[kSerialField] = {};
  const int n = SerialFromDefectMemory(image.data(), image.size(), sn);
  if (n <= 0) return E_FAIL;
  std::copy(sn, sn + n + 1, out);
  return S_OK;
}

}  // namespace vantrel
