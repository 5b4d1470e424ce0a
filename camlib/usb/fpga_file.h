// The programming data file of a board's flash FPGA: its header fields, its
// block table and its CRC, read within the file's own size and the length the
// caller gave. Pure byte work, no device.
#pragma once

#include <cstdint>

namespace vantrel {

// Little-endian fields of the header.
constexpr uint32_t kFpgaTableOffsetAt = 24;    // uint8: T, the block table's offset
constexpr uint32_t kFpgaSizeAt = 25;           // uint32: S, the file's size, CRC included
constexpr uint32_t kFpgaIdentityAt = 37;       // uint32: expected device identity
constexpr uint32_t kFpgaMaskAt = 41;           // uint32: identity mask
constexpr uint32_t kFpgaLastComponentAt = 53;  // uint16
constexpr uint32_t kFpgaComponentsAt = 55;     // uint16
constexpr uint32_t kFpgaAction3CountAt = 57;   // uint16
constexpr uint32_t kFpgaHeaderBytes = 59;
constexpr uint32_t kFpgaBlockEntryBytes = 9;

// The reflected CRC-16 with polynomial 0x8408, initial 0, no complement.
uint16_t FpgaCrc16(const uint8_t* data, uint32_t length);

class FpgaFile {
 public:
  // Checks the file before anything uses it: a known tag, a size S that
  // covers the header and lies within `length`, a block table and blocks
  // inside S, and the CRC of bytes 0 to S - 3. False for anything else.
  bool Open(const uint8_t* file, uint32_t length);

  uint32_t Size() const { return size_; }
  uint32_t U32(uint32_t at) const;
  uint16_t U16(uint32_t at) const;
  // The offset of block `id` (the first entry with that id); false when the
  // table has none.
  bool Block(uint8_t id, uint32_t* offset) const;
  // Up to `count` bytes from `at`, fewer at the end of the file; returns
  // how many were copied.
  uint32_t Read(uint32_t at, uint8_t* out, uint32_t count) const;
  // The 22-bit frame count of component c (from 1) in block 5; 0 when the
  // field lies outside the file.
  uint32_t ComponentFrames(uint32_t block5, uint32_t component) const;

 private:
  const uint8_t* data_ = nullptr;
  uint32_t size_ = 0;
  uint32_t table_ = 0;
  uint32_t blocks_ = 0;
};

}  // namespace vantrel
