// The AD-offset record a camera keeps at EEPROM byte 72: 20 bytes, the
// marker "$1A", n payload bytes (at most 14), the marker "#2D", zeros after.
// Pure functions over the bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/types.h"

namespace vantrel::adoffset {

constexpr uint32_t kAddress = 72;
constexpr size_t kRecordBytes = 20;
constexpr size_t kMaxPayload = 14;

// The record of `n` payload bytes; E_INVALIDARG above 14.
HRESULT Build(const void* payload, size_t n, uint8_t out[kRecordBytes]);
// Copies the `n` payload bytes of `record` (kRecordBytes long) to `out`;
// 0x80070017 when a marker around them is wrong, E_INVALIDARG above 14.
HRESULT Parse(const uint8_t record[kRecordBytes], size_t n, void* out);

}  // namespace vantrel::adoffset
