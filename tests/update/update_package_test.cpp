// Firmware package files: the digest, the size limits and the header text,
// on files the tests build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "update/package_file.h"

namespace vantrel::test {
namespace {

// Two lowercase digits per byte, high nibble first, to match the spelling of the expected digests
// below.
std::string Hex(const Md5Digest& d) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  // The braces append both characters at once: byte 0xd4 gives digits[13], 'd', then digits[4],
  // '4'.
  for (uint8_t b : d) s += {digits[b >> 4], digits[b & 15]};
  return s;
}

// MD5 pads with at least one byte and an eight-byte length, so 55 bytes is the longest text that
// ends in one 64-byte block. The 56 letters force a second block, and the 80 digits give a full
// block and a tail of 16.
TEST(PackageDigest, IsMd5) {
  const struct {
    std::string text, digest;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      // 56 and 64 bytes: the length no longer fits the block of the tail.
      {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.digest, Hex(Md5(reinterpret_cast<const uint8_t*>(c.text.data()), c.text.size()))) << c.text;
}

// The minimum of 1041 bytes is 1024 for the text field, one for the image and 16 more, the size of
// an MD5 digest.
TEST(PackageFile, SizeAndDigestAreCheckedBeforeTheText) {
  UpdatePackage p;
  // 1041 bytes: a one-byte image right behind the text.
  const std::vector<uint8_t> smallest = PackageFile("MODEL A\nFIRMWARE 1.2.3.4 0 1\n", {0x42});
  ASSERT_EQ(1041u, smallest.size());
  ASSERT_TRUE(read_update_package_bytes(smallest.data(), smallest.size(), p));
  EXPECT_EQ(1u, p.fwLength);
  // The image begins directly behind the text field, so firmware offset 0 is index 1024 of the
  // data.
  EXPECT_EQ(0x42, p.data[kPackageTextBytes]) << "the data area is kept descrambled";

  // Two well-formed lines but no image byte, which leaves the file one byte short of the smallest
  // package.
  const std::vector<uint8_t> exact = PackageFile("MODEL A\nMODEL B\n", {});
  ASSERT_EQ(1040u, exact.size());
  EXPECT_FALSE(read_update_package_bytes(exact.data(), exact.size(), p)) << "1040 bytes are no package";

  // The same bytes were accepted above, so the single flipped bit is the only cause of this
  // refusal.
  std::vector<uint8_t> damaged = smallest;
  damaged[100] ^= 1;
  EXPECT_FALSE(read_update_package_bytes(damaged.data(), damaged.size(), p));
  // The buffer is good, but the length passed in is what counts, and 1000 is below the minimum.
  EXPECT_FALSE(read_update_package_bytes(smallest.data(), 1000, p));
}

TEST(PackageFile, ReadsFromAFileAndRefusesWhatIsNotThere) {
  TempDir dir;
  const std::string path = dir / "camera.pkg";
  WriteFile(path, PackageFile("MODEL A\nSENSOR 2 3\n", Pattern(8, 1)));
  UpdatePackage p;
  // Widening the path character by character is right only while it is plain ASCII.
  ASSERT_TRUE(read_update_package(std::u16string(path.begin(), path.end()).c_str(), p));
  EXPECT_EQ(2u, p.sensorOffset);
  EXPECT_EQ(3u, p.sensorLength);
  const std::string missing = dir / "none.pkg";
  EXPECT_FALSE(read_update_package(std::u16string(missing.begin(), missing.end()).c_str(), p));
  EXPECT_FALSE(read_update_package(nullptr, p));
}

// The header text, with a data area of 1024 + 100 bytes behind it.
TEST(PackageText, LinesAreReadUntilTheFirstMalformedOne) {
  // The models and the firmware length are compared for refused texts too: what was read before
  // the bad line stays in the package.
  struct Case {
    const char* name;
    std::string text;
    bool ok;
    std::vector<std::string> models;
    uint32_t fwLength;
  };
  // A malformed line ends the walk but does not by itself refuse the text. With only MODEL A
  // before it the result is false; in the last case MODEL and FIRMWARE came first, so the result
  // is true and MODEL B is still not read. An image may end exactly at the area's end (0 + 100)
  // but not past it (1 + 100). Offset 4294967295 plus 2 wraps to 1 in 32 bits, so a plain sum
  // would look small enough.
  const Case cases[] = {
      {"model and firmware", "MODEL A\nFIRMWARE 1.2.3.4 0 100\n", true, {"A"}, 100},
      {"kinds in any case, colon separators", "model: A\n\n\nFirmware:\t1.2.3 0 10", true, {"A"}, 10},
      {"models add up", "MODEL A B\nMODEL C\n", true, {"A", "B", "C"}, 0},
      {"one line is not enough", "FIRMWARE 1.2.3.4 0 100\nHARDWARE 1.0 2.0\n", false, {}, 100},
      {"one line of text", "MODEL A B", false, {}, 0},
      {"carriage return stops the firmware line", "MODEL A\r\nFIRMWARE 1.2.3.4 0 10\r\nMODEL B\n", false, {"A\r"}, 0},
      {"a fifth field stops the walk", "MODEL A\nFIRMWARE 1.2.3.4 0 10 9\nMODEL B\n", false, {"A"}, 0},
      {"an image past the data area", "MODEL A\nFIRMWARE 1.2.3.4 1 100\nMODEL B\n", false, {"A"}, 0},
      {"an offset that would wrap", "MODEL A\nFIRMWARE 1.2.3.4 4294967295 2\nMODEL B\n", false, {"A"}, 0},
      {"a number with trailing text", "MODEL A\nSENSOR 0 10k\nMODEL B\n", false, {"A"}, 0},
      {"a version of two parts", "MODEL A\nFIRMWARE 1.2 0 10\nMODEL B\n", false, {"A"}, 0},
      {"malformed after two accepted", "MODEL A\nFIRMWARE 1.2.3.4 0 10\nFPGA 1 0 1\nMODEL B\n", true, {"A"}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new package for each case, because models add up and would carry over.
    UpdatePackage p;
    EXPECT_EQ(c.ok, parse_package_text(p, c.text, kPackageTextBytes + 100));
    EXPECT_EQ(c.models, p.models);
    EXPECT_EQ(c.fwLength, p.fwLength);
  }
}

TEST(PackageText, FieldsAndFlags) {
  UpdatePackage p;
  // SENSOR 50 50 ends exactly at the 100 bytes behind the text. The carriage return after SPI 1
  // spoils that value only; the lines after it are still read, unlike after a FIRMWARE line.
  ASSERT_TRUE(parse_package_text(p,
                                 "IIC 1\nSPI 1\r\nGIGE 0\nMPFSPI 11\nHARDWARE 1.2 3.4\nMODEL A\n"
                                 "FIRMWARE 5.6.7 10 20\nFPGA 8.9 30 40\nSENSOR 50 50\n",
                                 kPackageTextBytes + 100));
  EXPECT_TRUE(p.iic);
  EXPECT_FALSE(p.spi) << "\"1\\r\" is not 1";
  EXPECT_FALSE(p.gige);
  EXPECT_FALSE(p.mpfSpi);
  // clang-format off
  EXPECT_EQ((std::vector<uint32_t>{1, 2, 3, 4}), (std::vector<uint32_t>{p.hwMinMajor, p.hwMinMinor, p.hwMaxMajor,
                                                                        p.hwMaxMinor}));
  // clang-format on
  EXPECT_EQ((std::vector<uint32_t>{5, 6, 7, 0}), std::vector<uint32_t>(p.fwVersion, p.fwVersion + 4));
  EXPECT_EQ(10u, p.fwOffset);
  EXPECT_EQ(8u, p.fpgaMajor);
  EXPECT_EQ(9u, p.fpgaMinor);
  EXPECT_EQ(40u, p.fpgaLength);
  EXPECT_EQ(50u, p.sensorOffset);
}

// A text without its NUL ends with the 1024 bytes that hold it.
TEST(PackageText, ATextWithoutItsEndStopsAtItsField) {
  // The head is 35 bytes, so 989 letters fill the field to its last byte and leave no room for a
  // NUL.
  const std::string head = "MODEL A\nFIRMWARE 1.2.3.4 0 4\nMODEL ";
  const std::string text = head + std::string(kPackageTextBytes - head.size(), 'B');
  std::vector<uint8_t> data(text.begin(), text.end());
  // Letters on purpose: a read that ran past the field would lengthen the second model name with
  // CDEF.
  const std::vector<uint8_t> image = {'C', 'D', 'E', 'F'};
  data.insert(data.end(), image.begin(), image.end());
  const std::vector<uint8_t> file = PackageFile(data);
  UpdatePackage p;
  ASSERT_TRUE(read_update_package_bytes(file.data(), file.size(), p));
  ASSERT_EQ(2u, p.models.size());
  EXPECT_EQ(std::string(kPackageTextBytes - head.size(), 'B'), p.models[1]);
}

}  // namespace
}  // namespace vantrel::test
