// Byte strings in the per-camera store: "x" followed by two lower-case
// hexadecimal digits per byte, high nibble first ("x" alone for no bytes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

std::string EncodeHexBlob(const uint8_t* bytes, size_t length);
// Accepts "x" + an even number of digits, or an even number of digits
// without the "x"; any other shape or a non-hex digit gives no bytes.
std::vector<uint8_t> DecodeHexBlob(std::string_view text);

}  // namespace vantrel
