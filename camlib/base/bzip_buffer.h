// bzip2 from buffer to buffer for the small factory records a camera keeps in
// its EEPROM and defect memory. Output grows with what the stream really
// produces, so a length claimed by a device never sizes an allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/types.h"

namespace vantrel {

// Results of Bunzip besides S_OK.
constexpr HRESULT kBzipCorrupt = static_cast<HRESULT>(0x80070017u);    // stream fails its own check
constexpr HRESULT kBzipTruncated = static_cast<HRESULT>(0x80070026u);  // stream ends early
constexpr HRESULT kBzipTooLong = static_cast<HRESULT>(0x8007000Du);    // more than the limit

// Decompresses one bzip2 stream of `size` bytes into `out` (replaced). S_OK
// when the stream ends within `limit` bytes; bytes after the stream's end are
// ignored. On failure `out` is empty.
HRESULT Bunzip(const uint8_t* data, size_t size, uint32_t limit, std::vector<uint8_t>& out);

// Compresses `size` bytes into at most `limit` bytes. S_OK with `out` set,
// else kBzipTooLong (or E_OUTOFMEMORY) and `out` empty.
HRESULT Bzip(const uint8_t* data, uint32_t size, uint32_t limit, std::vector<uint8_t>& out);

}  // namespace vantrel
