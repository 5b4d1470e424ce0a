// Firmware package files: a 16-byte MD5 digest of the rest of the file, then
// the data area, stored scrambled. Descrambled, the data area starts with a
// 1024-byte header text (lines of "KIND field field ...", ended by a NUL)
// naming the camera models and hardware versions the package fits and where
// its images lie; the images follow from data offset 1024.
//
// The digest only tells a damaged file from a whole one. Anyone can build a
// package with a matching digest, so it is no proof of who made it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {

constexpr size_t kPackageDigestBytes = 16;
constexpr size_t kPackageTextBytes = 1024;
// A package is larger than this: digest plus a whole header text.
constexpr size_t kPackageMinBytes = kPackageDigestBytes + kPackageTextBytes;

struct UpdatePackage {
  std::vector<uint8_t> data;  // the data area, descrambled
  std::vector<std::string> models;
  uint32_t hwMinMajor = 0, hwMinMinor = 0, hwMaxMajor = 0, hwMaxMinor = 0;
  uint32_t fwVersion[4] = {};
  uint32_t fwOffset = 0, fwLength = 0;
  uint32_t fpgaMajor = 0, fpgaMinor = 0;
  uint32_t fpgaOffset = 0, fpgaLength = 0;
  bool mpfSpi = false, gige = false, iic = false, spi = false;
  uint32_t sensorOffset = 0, sensorLength = 0;
};

// Reads a package file; true when it is a valid package. The record is
// cleared first and filled as far as reading got.
bool read_update_package(const char16_t* path, UpdatePackage& out);
// The same on a whole file already in memory.
bool read_update_package_bytes(const uint8_t* file, size_t size, UpdatePackage& out);

// The package scrambling is its own inverse: a byte-wise transform keyed by
// each byte's position in the data area (position 0 right after the digest).
void descramble_package(uint8_t* data, size_t length);

// Reads the header text into the record; `dataSize` is the data area's size,
// which every image must lie within. True with at least two accepted model or
// image lines before the first malformed line.
bool parse_package_text(UpdatePackage& out, const std::string& text, size_t dataSize);

// "a.b.c.d", or "a.b.c" with d = 0; every part a whole decimal number.
bool parse_firmware_version(uint32_t out[4], const std::string& field);
// Two whole unsigned 32-bit decimal numbers.
bool parse_image_range(uint32_t* offset, uint32_t* length, const std::string& offsetField,
                       const std::string& lengthField);

}  // namespace vantrel
