// The MD5 digest (RFC 1321), as firmware packages carry it over their data.
// It guards a package against damage in transit; it proves nothing about who
// made the package.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vantrel {

using Md5Digest = std::array<uint8_t, 16>;

Md5Digest Md5(const uint8_t* data, size_t size);

}  // namespace vantrel
