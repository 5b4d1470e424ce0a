#include "usb/fpga_file.h"

#include <cstring>

namespace vantrel {
namespace {

constexpr const char* kTags[] = {"G4M-", "G5M-", "RTG4", "Acte", "Desi"};

bool KnownTag(const uint8_t* file) {
  for (const char* tag : kTags)
    if (std::memcmp(file, tag, 4) == 0) return true;
  return false;
}

}  // namespace

uint16_t FpgaCrc16(const uint8_t* data, uint32_t length) {
  uint16_t crc = 0;
  for (uint32_t i = 0; i < length; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0x8408) : crc >> 1;
  }
  return crc;
}

bool FpgaFile::Open(const uint8_t* file, uint32_t length) {
  if (!file || length < kFpgaHeaderBytes || !KnownTag(file)) return false;
  data_ = file;
  size_ = length;  // bounds the header reads until S is known
  const uint32_t size = U32(kFpgaSizeAt);
  if (size < kFpgaHeaderBytes + 2 || size > length) return false;
  size_ = size;
  table_ = file[kFpgaTableOffsetAt];
  if (table_ == 0 || table_ >= size_) return false;
  blocks_ = file[table_ - 1];
  if (uint64_t{table_} + uint64_t{blocks_} * kFpgaBlockEntryBytes > size_ - 2) return false;
  for (uint32_t k = 0; k < blocks_; ++k)
    if (U32(table_ + k * kFpgaBlockEntryBytes + 1) >= size_ - 2) return false;
  const uint16_t stored = U16(size_ - 2);
  return FpgaCrc16(file, size_ - 2) == stored;
}

uint32_t FpgaFile::U32(uint32_t at) const {
  if (uint64_t{at} + 4 > size_) return 0;
  return uint32_t{data_[at]} | uint32_t{data_[at + 1]} << 8 | uint32_t{data_[at + 2]} << 16 |
         uint32_t{data_[at + 3]} << 24;
}

uint16_t FpgaFile::U16(uint32_t at) const {
  if (uint64_t{at} + 2 > size_) return 0;
  return static_cast<uint16_t>(data_[at] | data_[at + 1] << 8);
}

bool FpgaFile::Block(uint8_t id, uint32_t* offset) const {
  for (uint32_t k = 0; k < blocks_; ++k) {
    const uint32_t entry = table_ + k * kFpgaBlockEntryBytes;
    if (data_[entry] != id) continue;
    *offset = U32(entry + 1);
    return true;
  }
  return false;
}

uint32_t FpgaFile::Read(uint32_t at, uint8_t* out, uint32_t count) const {
  if (at >= size_) return 0;
  const uint32_t n = size_ - at < count ? size_ - at : count;
  std::memcpy(out, data_ + at, n);
  return n;
}

uint32_t FpgaFile::ComponentFrames(uint32_t block5, uint32_t component) const {
  if (component == 0) return 0;
  const uint64_t bit = uint64_t{block5} * 8 + uint64_t{component - 1} * 22;
  if ((bit + 22 + 7) / 8 > size_) return 0;
  uint32_t value = 0;
  for (uint32_t i = 0; i < 22; ++i) {
    const uint64_t b = bit + i;
    value |= uint32_t{(data_[b / 8] >> (b % 8)) & 1u} << i;
  }
  return value;
}

}  // namespace vantrel
