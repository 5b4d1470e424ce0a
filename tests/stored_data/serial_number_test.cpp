// Serial-number rules on plain text, and where the number sits in a
// defect-memory image.
#include <gtest/gtest.h>

#include <string>

#include "base/trace.h"
#include "device/serial_number.h"
#include "support/debug_capture.h"
#include "support/device_images.h"

namespace vantrel::test {
namespace {

constexpr const char* kFull = "AB2305171230451234567890ABCDEFG";

TEST(ValidateSN, AcceptsTheFullAndShortFormsAndRefusesTheRest) {
  struct Case {
    std::string text;
    int expected;
  } const cases[] = {
      {kFull, 31},
      {"XY230517Z", 9},
      {"XY230517ABCDEFGHIJKLMNOPQRSTUV", 30},  // short form reaches 30
      {"AB230517", 0},                         // 8 characters
      {"", 0},
      {"AB2313171230451234567890ABCDEFG", 0},  // month 13
      {"AB2305171230451234567890ABCDEFg", 0},  // lower-case tail
      {"AB1005171230451234567890ABCDEFG", 0},  // year 10
      {"AB2305172430451234567890ABCDEFG", 0},  // hour 24
      {"AB2305171260451234567890ABCDEFG", 0},  // minute 60
      {"AB2305001230451234567890ABCDEFG", 0},  // day 0
      {"aB2305171230451234567890ABCDEFG", 0},  // first two characters
      {"A12305171230451234567890ABCDEFG", 0},
      {"AB2305171230451234567890ABC-EFG", 0},  // tail character
      {"XY23 517Z", 0},                        // a space
      {"XY\x7f"
       "30517Z",
       0},               // not printable
      {"XYAB0517Z", 0},  // no date in the short form
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, ValidateSN(c.text.c_str())) << c.text;
  EXPECT_EQ(0, ValidateSN(nullptr));
}

// The field holds 32 bytes and need not be terminated: only 31 count.
TEST(ValidateSN, ReadsAtMostThirtyOneCharacters) {
  char field[32];
  std::copy(kFull, kFull + 31, field);
  field[31] = '#';
  EXPECT_EQ(31, ValidateSN(field));
  field[31] = '\x01';  // not looked at
  EXPECT_EQ(31, ValidateSN(field));
}

TEST(ValidateSN, TracesWhyATextIsRefused) {
  g_logFlags.store(kLogError);
  DebugCapture capture;
  ValidateSN("AB2313171230451234567890ABCDEFG");
  ValidateSN("AB230517");
  ValidateSN("XY23 517Z");
  g_logFlags.store(0);
  const auto lines = capture.messages();
  ASSERT_EQ(3u, lines.size());
  EXPECT_EQ("ValidateSN: bad date/time, 23, 13, 17, 12, 30, 45", lines[0]);
  EXPECT_EQ("ValidateSN: bad snlen = 8", lines[1]);
  EXPECT_EQ("ValidateSN: bad char, 32", lines[2]);
}

TEST(SerialFromDefectMemory, TakesTheFieldBehindAValidBlockOnly) {
  DefectMemoryImage image;
  image.data = DefectData('2', {});
  image.serial = "XY230517Z";
  char out[kSerialField] = {};
  Bytes bytes = image.Build();
  ASSERT_EQ(9, SerialFromDefectMemory(bytes.data(), bytes.size(), out));
  EXPECT_STREQ("XY230517Z", out);

  image.serial = kFull;  // 31 characters, terminator in the last byte
  bytes = image.Build();
  ASSERT_EQ(31, SerialFromDefectMemory(bytes.data(), bytes.size(), out));
  EXPECT_STREQ(kFull, out);

  // One byte short of the field, another generation, a length below 9.
  EXPECT_EQ(0, SerialFromDefectMemory(bytes.data(), bytes.size() - 1, out));
  Bytes other = bytes;
  other[4] = '1';
  EXPECT_EQ(0, SerialFromDefectMemory(other.data(), other.size(), out));
  other = bytes;
  SetLe32(other, 0, 8);
  EXPECT_EQ(0, SerialFromDefectMemory(other.data(), other.size(), out));
}

}  // namespace
}  // namespace vantrel::test
