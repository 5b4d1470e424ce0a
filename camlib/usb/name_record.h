// The camera name a user stores in the device: a 72-byte record at EEPROM
// address 0, the text "$NAMEV1$" (no terminator) and the name in 64 bytes,
// NUL-terminated, the rest zero. Pure functions over the bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/types.h"

namespace vantrel::namerec {

constexpr size_t kRecordBytes = 72;
constexpr size_t kNameBytes = 64;
constexpr size_t kMaxNameChars = kNameBytes - 1;

// The record of `name`; E_INVALIDARG when the name has 64 characters or more
// (or is null).
HRESULT Build(const char* name, uint8_t out[kRecordBytes]);

// The name held in `bytes` (`size` of them, the record being the first 72):
// 0 with `out` holding the name, always terminated within its 64 bytes;
// S_FALSE (1) for a record with an empty name, `out` untouched; E_NOTIMPL
// for fewer than 72 bytes; E_UNEXPECTED for another record.
HRESULT Parse(const uint8_t* bytes, size_t size, char out[kNameBytes]);

}  // namespace vantrel::namerec
