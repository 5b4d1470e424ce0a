// The data file's checks: every short or corrupt file is refused whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fpga/fpga_image.h"
#include "usb/fpga_file.h"

namespace vantrel {
namespace {

using test::BuildFpgaImage;
using test::FpgaImageSpec;

void Recrc(std::vector<uint8_t>& f) {
  const uint32_t size = static_cast<uint32_t>(f.size());
  const uint16_t crc = FpgaCrc16(f.data(), size - 2);
  f[size - 2] = static_cast<uint8_t>(crc);
  f[size - 1] = static_cast<uint8_t>(crc >> 8);
}

TEST(FpgaFile, CrcIsKermit) {
  const std::string check = "123456789";
  EXPECT_EQ(FpgaCrc16(reinterpret_cast<const uint8_t*>(check.data()), 9), 0x2189);
}

TEST(FpgaFile, GeneratedFileChecksOutAndEveryTagIsKnown) {
  for (const char* tag : {"G4M-", "G5M-", "RTG4", "Acte", "Desi"}) {
    FpgaImageSpec spec;
    spec.tag = tag;
    const std::vector<uint8_t> f = BuildFpgaImage(spec);
    FpgaFile file;
    EXPECT_TRUE(file.Open(f.data(), static_cast<uint32_t>(f.size()))) << tag;
    EXPECT_EQ(file.ComponentFrames(test::FpgaBlockOffset(f, 5), 1), 3u);
    EXPECT_EQ(file.ComponentFrames(test::FpgaBlockOffset(f, 5), 3), 1u);
  }
}

TEST(FpgaFile, RefusesShortAndCorruptFiles) {
  const std::vector<uint8_t> good = BuildFpgaImage({});
  const uint32_t size = static_cast<uint32_t>(good.size());
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&, uint32_t&)> spoil;
  };
  // clang-format off
  const Case cases[] = {
      {"unknown tag", [](auto& f, auto&) { f[0] = 'X'; }},
      {"one CRC bit", [](auto& f, auto&) { f[f.size() - 1] ^= 1; }},
      {"one data bit", [](auto& f, auto&) { f[100] ^= 0x80; }},
      {"given length one short of the size", [](auto&, auto& length) { --length; }},
      {"given length within the header", [](auto&, auto& length) { length = 40; }},
      {"size past the given length",
       [](auto& f, auto&) {
         f[kFpgaSizeAt] = 0xFF;
         f[kFpgaSizeAt + 1] = 0xFF;
       }},
      {"block table past the size", [](auto& f, auto&) { f[kFpgaTableOffsetAt] = 0xFF; Recrc(f); }},
      {"block table at 0", [](auto& f, auto&) { f[kFpgaTableOffsetAt] = 0; Recrc(f); }},
      {"more blocks than the file holds", [](auto& f, auto&) { f[63] = 200; Recrc(f); }},
      {"block offset past the size", [](auto& f, auto&) { f[64 + 9 + 4] = 0x7F; Recrc(f); }},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::vector<uint8_t> f = good;
    uint32_t length = size;
    c.spoil(f, length);
    FpgaFile file;
    EXPECT_FALSE(file.Open(f.data(), length)) << c.what;
  }
  FpgaFile file;
  EXPECT_FALSE(file.Open(nullptr, size));
}

}  // namespace
}  // namespace vantrel
