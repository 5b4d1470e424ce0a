// The small configuration block some models keep at the start of their
// EEPROM: "XW", a version byte, a uint16 compressed length c (1 to 123,
// little-endian) and c bytes of bzip2 holding at most 128 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/types.h"

namespace vantrel {

class Cam;

struct EepromCfg {
  uint8_t version = 0;  // 0: no block
  std::vector<uint8_t> data;
};

constexpr uint32_t kEepromCfgHeader = 5;
constexpr uint32_t kEepromCfgMax = 128;  // header and stream; also the data limit

// Reads the block from the device's EEPROM (slot 27) at address 0. S_OK with
// `out` filled; S_FALSE when no block is there; else the reason the block was
// refused: the read's failure, 0x80070026 when the device returned fewer bytes
// than the header announces, 0x80070017 when the stream fails its check,
// 0x8007000D when a length is out of range. `out` stays version 0 and empty
// unless S_OK: such a camera opens with its defaults.
HRESULT LoadEepromCfg(Cam& device, EepromCfg& out);

// The same on the block's bytes (`size` of them, starting at the header).
HRESULT ParseEepromCfg(const uint8_t* block, size_t size, EepromCfg& out);

// Builds the block for `data`. Fails, leaving `block` empty, when the data
// exceeds 128 bytes or its stream does not fit in `maxLength` bytes with the
// header (nor in the 128 bytes the reader accepts).
HRESULT BuildEepromCfg(uint8_t version, const uint8_t* data, uint32_t length, uint32_t maxLength,
                       std::vector<uint8_t>& block);

// Builds the block and writes it at address 0 (slot 28). Nothing is written
// when the block cannot be built. Returns the write's result.
HRESULT SaveEepromCfg(Cam& device, uint8_t version, const uint8_t* data, uint32_t length, uint32_t maxLength);

}  // namespace vantrel
