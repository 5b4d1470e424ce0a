// Firmware package files made by the tests: a header text and the images
// behind it, scrambled and given their digest as the camera maker's tool
// would.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "accessory/md5.h"
#include "accessory/update_package.h"

namespace vantrel::test {

// The data area: the text NUL-padded to 1024 bytes, then `images`.
inline std::vector<uint8_t> PackageData(const std::string& text, const std::vector<uint8_t>& images) {
  std::vector<uint8_t> data(kPackageTextBytes, 0);
  std::memcpy(data.data(), text.data(), std::min(text.size(), kPackageTextBytes));
  data.insert(data.end(), images.begin(), images.end());
  return data;
}

// A whole file: digest over the scrambled data area, then the area.
inline std::vector<uint8_t> PackageFile(std::vector<uint8_t> data) {
  descramble_package(data.data(), data.size());  // its own inverse
  const Md5Digest digest = Md5(data.data(), data.size());
  // Sized once and filled, not grown by insert: GCC 12 at -O2 and above
  // misreads the regrowth from the 16-byte digest as a read past its end.
  std::vector<uint8_t> file(digest.size() + data.size());
  std::copy(digest.begin(), digest.end(), file.begin());
  std::copy(data.begin(), data.end(), file.begin() + static_cast<std::ptrdiff_t>(digest.size()));
  return file;
}

inline std::vector<uint8_t> PackageFile(const std::string& text, const std::vector<uint8_t>& images) {
  return PackageFile(PackageData(text, images));
}

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Bytes that tell every position apart.
inline std::vector<uint8_t> Pattern(size_t size, uint32_t seed) {
  std::vector<uint8_t> out(size);
  uint32_t x = seed * 2654435761u + 1;
  for (auto& b : out) {
    x = x * 1103515245u + 12345u;
    b = static_cast<uint8_t>(x >> 16);
  }
  return out;
}

}  // namespace vantrel::test
