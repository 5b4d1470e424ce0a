// Builds preset tables byte by byte, in any stored layout, independently of
// the library's writer: magic from the GUID text, name, records, CRC.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace vantrel::test {

// "{46DF005E-5A10-496D-A8DB-3D6EDC00742D}" as stored: the first three
// fields little-endian, the last eight bytes in text order.
inline std::vector<uint8_t> MagicBytes(const std::string& guid) {
  auto hex = [&](size_t at, size_t digits) { return std::strtoull(guid.substr(at, digits).c_str(), nullptr, 16); };
  std::vector<uint8_t> out;
  const uint64_t d1 = hex(1, 8), d2 = hex(10, 4), d3 = hex(15, 4);
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(d1 >> 8 * i));
  for (int i = 0; i < 2; ++i) out.push_back(uint8_t(d2 >> 8 * i));
  for (int i = 0; i < 2; ++i) out.push_back(uint8_t(d3 >> 8 * i));
  for (size_t at : {20, 22, 25, 27, 29, 31, 33, 35}) out.push_back(uint8_t(hex(at, 2)));
  return out;
}

struct BlobSpec {
  const char* guid;  // a literal: a string member in a static table trips a false GCC 12 warning at -O3
  size_t nameBytes;
  size_t recordBytes;
};

inline void AppendCrc(std::vector<uint8_t>& blob) {
  const uint32_t crc = uint32_t(crc32(0, blob.data(), uInt(blob.size())));
  for (int i = 0; i < 4; ++i) blob.push_back(uint8_t(crc >> 8 * i));
}

// `records` holds count × recordBytes bytes.
inline std::vector<uint8_t> MakeBlob(const BlobSpec& spec, const std::u16string& name,
                                     const std::vector<uint8_t>& records) {
  std::vector<uint8_t> blob = MagicBytes(spec.guid);
  std::vector<uint8_t> field(spec.nameBytes, 0);
  for (size_t i = 0; i < name.size() && 2 * i + 1 < field.size(); ++i) {
    field[2 * i] = uint8_t(name[i]);
    field[2 * i + 1] = uint8_t(name[i] >> 8);
  }
  blob.insert(blob.end(), field.begin(), field.end());
  blob.insert(blob.end(), records.begin(), records.end());
  AppendCrc(blob);
  return blob;
}

}  // namespace vantrel::test
