// Factory images a simulated camera keeps in its memories, valid and
// corrupt: the defect table with the serial number behind it (defect memory)
// and the "XW" configuration block (EEPROM). Built here byte by byte, apart
// from the library's readers, so tests load a camera with known content.
#pragma once

#include <bzlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "vantrel_sim.h"

namespace vantrel::test {

using Bytes = std::vector<uint8_t>;

inline void PutLe16(Bytes& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void PutLe32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void SetLe32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

inline Bytes Bzip2(const Bytes& data) {
  unsigned int n = static_cast<unsigned int>(data.size() + data.size() / 100 + 600);
  Bytes out(n);
  char none = 0;
  char* source = data.empty() ? &none : reinterpret_cast<char*>(const_cast<uint8_t*>(data.data()));
  if (BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(out.data()), &n, source, static_cast<unsigned int>(data.size()),
                               9, 0, 30) != BZ_OK)
    return {};
  out.resize(n);
  return out;
}

// ---------------------------------------------------------------------------
// Defect data (uncompressed).

// A version-2 group: defects sharing the high bytes of x and y; low[j] pairs
// {x-low, y-low}. Coordinates are high x 255 + low.
struct DefectGroup {
  uint8_t xHigh = 0, yHigh = 0;
  std::vector<std::pair<uint8_t, uint8_t>> low;
};
struct DefectV3 {
  uint16_t x, y, a, b;
  uint32_t c;
  uint8_t kind;
};
struct DefectV4 {
  uint16_t a, x, y;
  uint8_t kind;  // stored; the reader adds 6
};
struct DefectListImage {
  std::vector<DefectGroup> groups;
  std::vector<DefectV3> v3;  // written for version '3' and later
  std::vector<DefectV4> v4;  // written for version '4'
  // Overrides of the counts as written (-1: the real count).
  int64_t n = -1, m = -1, p = -1;
};

inline void PutList(Bytes& b, const DefectListImage& list, char version) {
  uint32_t n = 0;
  for (const DefectGroup& g : list.groups) n += static_cast<uint32_t>(g.low.size());
  PutLe32(b, list.n >= 0 ? static_cast<uint32_t>(list.n) : n);
  for (const DefectGroup& g : list.groups) {
    b.push_back(g.xHigh);
    b.push_back(g.yHigh);
    PutLe16(b, static_cast<uint16_t>(g.low.size()));
    for (const auto& xy : g.low) b.push_back(xy.second);  // y-low first
    for (const auto& xy : g.low) b.push_back(xy.first);
  }
  if (version < '3') return;
  PutLe32(b, list.m >= 0 ? static_cast<uint32_t>(list.m) : static_cast<uint32_t>(list.v3.size()));
  for (const DefectV3& e : list.v3) {
    PutLe16(b, e.x), PutLe16(b, e.y), PutLe16(b, e.a), PutLe16(b, e.b), PutLe32(b, e.c);
    b.push_back(e.kind);
  }
  if (version < '4') return;
  PutLe32(b, list.p >= 0 ? static_cast<uint32_t>(list.p) : static_cast<uint32_t>(list.v4.size()));
  for (const DefectV4& e : list.v4) {
    PutLe16(b, e.a), PutLe16(b, e.x), PutLe16(b, e.y);
    b.push_back(e.kind);
  }
}

// Version character, list count (the lists' number unless given), lists.
inline Bytes DefectData(char version, const std::vector<DefectListImage>& lists, int count = -1) {
  Bytes b{static_cast<uint8_t>(version)};
  PutLe16(b, static_cast<uint16_t>(count >= 0 ? count : static_cast<int>(lists.size())));
  for (const DefectListImage& l : lists) PutList(b, l, version);
  return b;
}

// ---------------------------------------------------------------------------
// Defect memory: L, generation byte, U, the stream, the 32-byte serial field.

struct DefectMemoryImage {
  Bytes data;          // uncompressed defect data
  std::string serial;  // up to 32 bytes; shorter ones are NUL-padded
  uint8_t generation = '2';
  int64_t orgLength = -1;  // U as written (-1: the data's length)
  bool withSerial = true;  // false: the image ends with the block

  Bytes Build() const {
    const Bytes stream = Bzip2(data);
    Bytes b;
    PutLe32(b, static_cast<uint32_t>(9 + stream.size()));
    b.push_back(generation);
    PutLe32(b, orgLength >= 0 ? static_cast<uint32_t>(orgLength) : static_cast<uint32_t>(data.size()));
    b.insert(b.end(), stream.begin(), stream.end());
    if (withSerial) {
      Bytes field(32, 0);
      for (size_t i = 0; i < serial.size() && i < 32; ++i) field[i] = static_cast<uint8_t>(serial[i]);
      b.insert(b.end(), field.begin(), field.end());
    }
    return b;
  }
};

// The stream's combined check no longer matches (the bytes before the end
// hold it): the decompressor reports a data error.
inline Bytes WithBadStreamCheck(Bytes image) {
  const uint32_t length = image[0] | image[1] << 8 | image[2] << 16 | uint32_t{image[3]} << 24;
  image[length - 2] ^= 0x5A;
  return image;
}

// The stream cut `drop` bytes short, with L shortened to match.
inline Bytes WithShortStream(Bytes image, uint32_t drop) {
  const uint32_t length = image[0] | image[1] << 8 | image[2] << 16 | uint32_t{image[3]} << 24;
  image.erase(image.begin() + (length - drop), image.begin() + length);
  SetLe32(image, 0, length - drop);
  return image;
}

// ---------------------------------------------------------------------------
// EEPROM configuration block: "XW", version, uint16 c, c bytes of bzip2.

inline Bytes ConfigBlock(uint8_t version, const Bytes& data, int packedOverride = -1) {
  const Bytes stream = Bzip2(data);
  Bytes b{'X', 'W', version};
  PutLe16(b, static_cast<uint16_t>(packedOverride >= 0 ? packedOverride : static_cast<int>(stream.size())));
  b.insert(b.end(), stream.begin(), stream.end());
  return b;
}

// ---------------------------------------------------------------------------
// Loading a simulated camera.

inline bool LoadDefectMemory(int device, const Bytes& image) {
  return vsim_memory(device, 1, 0, const_cast<uint8_t*>(image.data()), static_cast<uint32_t>(image.size()), 1) == 1;
}
inline bool LoadEeprom(int device, const Bytes& image, uint32_t address = 0) {
  return vsim_memory(device, 0, address, const_cast<uint8_t*>(image.data()), static_cast<uint32_t>(image.size()), 1) ==
         1;
}

}  // namespace vantrel::test
