// The "XW" configuration block of the EEPROM: read, check, write.
#include "device/stored_config.h"

#include <cstring>

#include "base/bzip_buffer.h"
#include "base/trace.h"
#include "device/cam.h"

namespace vantrel {
namespace {

constexpr char kMagic[2] = {'X', 'W'};
constexpr HRESULT kShortRead = static_cast<HRESULT>(0x80070026u);
constexpr HRESULT kOutOfRange = static_cast<HRESULT>(0x8007000Du);

// Checks the header; S_OK with c set when the stream may follow.
HRESULT CheckHeader(const uint8_t* header, uint16_t* packed) {
  if (std::memcmp(header, kMagic, sizeof kMagic) != 0) return S_FALSE;
  *packed = static_cast<uint16_t>(header[3] | header[4] << 8);
  if (*packed == 0 || *packed + kEepromCfgHeader > kEepromCfgMax) {
    LOG_ERROR("%s: bad, len = %u", "LoadEEPROMCfg", *packed);
    return kOutOfRange;
  }
  return S_OK;
}

HRESULT Unpack(const uint8_t* header, const uint8_t* stream, uint16_t packed, EepromCfg& out) {
  std::vector<uint8_t> data;
  const HRESULT hr = Bunzip(stream, packed, kEepromCfgMax, data);
  if (hr < 0) {
    LOG_ERROR("%s: decompress failed, hr = 0x%08x", "LoadEEPROMCfg", static_cast<uint32_t>(hr));
    return hr == kBzipTooLong ? kOutOfRange : hr;
  }
  out.version = header[2];
  out.data = std::move(data);
  LOG_DEBUG("%s: ok, len = %u", "LoadEEPROMCfg", static_cast<uint32_t>(out.data.size()));
  return S_OK;
}

// A read of exactly `length` bytes, or why not.
HRESULT ReadExactly(Cam& device, uint32_t address, uint8_t* buffer, uint32_t length) {
  const HRESULT got = device.ReadEEPROM(address, buffer, length);
  if (got < 0) return got;
  if (static_cast<uint32_t>(got) < length) {
    LOG_ERROR("%s: short read, %u of %u", "LoadEEPROMCfg", static_cast<uint32_t>(got), length);
    return kShortRead;
  }
  return S_OK;
}

}  // namespace

HRESULT ParseEepromCfg(const uint8_t* block, size_t size, EepromCfg& out) {
  out = EepromCfg{};
  if (!block || size < kEepromCfgHeader) return kShortRead;
  uint16_t packed = 0;
  const HRESULT hr = CheckHeader(block, &packed);
  if (hr != S_OK) return hr;
  if (size - kEepromCfgHeader < packed) return kShortRead;
  return Unpack(block, block + kEepromCfgHeader, packed, out);
}

HRESULT LoadEepromCfg(Cam& device, EepromCfg& out) {
  out = EepromCfg{};
  uint8_t block[kEepromCfgMax] = {};
  HRESULT hr = ReadExactly(device, 0, block, kEepromCfgHeader);
  if (hr < 0) return hr;
  uint16_t packed = 0;
  if ((hr = CheckHeader(block, &packed)) != S_OK) return hr;
  if ((hr = ReadExactly(device, kEepromCfgHeader, block + kEepromCfgHeader, packed)) < 0) return hr;
  return Unpack(block, block + kEepromCfgHeader, packed, out);
}

HRESULT BuildEepromCfg(uint8_t version, const uint8_t* data, uint32_t length, uint32_t maxLength,
                       std::vector<uint8_t>& block) {
  block.clear();
  // A block the reader refuses would only replace a good one with nothing.
  const uint32_t limit = maxLength < kEepromCfgMax ? maxLength : kEepromCfgMax;
  if (length > kEepromCfgMax || limit <= kEepromCfgHeader) return kOutOfRange;
  std::vector<uint8_t> stream;
  const HRESULT hr = Bzip(data, length, limit - kEepromCfgHeader, stream);
  if (hr < 0) return hr == kBzipTooLong ? kOutOfRange : hr;
  const auto packed = static_cast<uint16_t>(stream.size());
  // clang-format off
  block = {static_cast<uint8_t>(kMagic[0]), static_cast<uint8_t>(kMagic[1]), version,
           static_cast<uint8_t>(packed), static_cast<uint8_t>(packed >> 8)};
  // clang-format on
  block.insert(block.end(), stream.begin(), stream.end());
  return S_OK;
}

HRESULT SaveEepromCfg(Cam& device, uint8_t version, const uint8_t* data, uint32_t length, uint32_t maxLength) {
  LOG_DEBUG("%s: ver = %hhu, len = %u, maxlen = %u", "SaveEEPROMCfg", version, length, maxLength);
  std::vector<uint8_t> block;
  const HRESULT hr = BuildEepromCfg(version, data, length, maxLength, block);
  if (hr < 0) {
    LOG_ERROR("%s: not written, hr = 0x%08x", "SaveEEPROMCfg", static_cast<uint32_t>(hr));
    return hr;
  }
  return device.WriteEEPROM(0, block.data(), static_cast<uint32_t>(block.size()));
}

}  // namespace vantrel
