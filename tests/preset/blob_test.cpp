// Reading and writing the current table layout: sizes, names, damage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "device/preset_blob.h"
#include "preset/preset_blob_builder.h"

namespace vantrel {
namespace {

using test::BlobSpec;
using test::MakeBlob;

// The numbers are the bytes of the name field and of one record. With the 16-byte magic and the
// 4-byte CRC, the fixed part is 16 + 128 + 4 = 148 bytes, and the name field holds 64 UTF-16
// units.
const BlobSpec kCurrent{"{9288A062-4C7B-4307-AEC1-5056488AEA8C}", 128, 520};
// Here the fixed part is 16 + 64 + 4 = 84 bytes, the smallest of any layout used in these tests.
const BlobSpec kVersion10{"{E921124D-DB59-4BF4-8073-3B8345AF0156}", 64, 464};

// Fills every byte with `fill` so that a lost or shifted field shows up in a byte compare, then
// clears the name. copy() writes no terminator and does not know the size of the field, so the
// name must be shorter than rec.name; the zeros behind it end the string.
PresetRecord Named(const std::u16string& name, uint8_t fill) {
  PresetRecord rec;
  std::memset(&rec, fill, sizeof rec);
  std::memset(rec.name, 0, sizeof rec.name);
  name.copy(rec.name, name.size());
  return rec;
}

// A table that already holds something. After a refused read its 'k' must still be there; after a
// good read it must be gone.
std::vector<PresetRecord> Sentinel() { return {Named(u"keep", 0x11)}; }

// Starting from a filled table shows that a good read replaces the contents even when the blob has
// no records. The last check compares the library's writer with the independent builder, CRC
// included.
TEST(PresetBlob, EmptyTableIsTheFixedPartOnly) {
  const std::vector<uint8_t> blob = MakeBlob(kCurrent, u"Cam", {});
  ASSERT_EQ(blob.size(), 148u);
  std::vector<PresetRecord> table = Sentinel();
  EXPECT_EQ(ReadPresetBlob(blob.data(), blob.size(), u"Cam", &table), kPresetOk);
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(BuildPresetBlob(u"Cam", {}), blob);
}

// Each record differs only in the low byte of its first name unit, so record 30 must give 'a' + 4
// = 'e'. A reader stepping by any size other than 464 would land on the zeros in between.
TEST(PresetBlob, Version10With57RecordsLoadsThemAll) {
  std::vector<uint8_t> records(464 * 57, 0);
  for (size_t i = 0; i < 57; ++i) records[464 * i] = uint8_t('a' + i % 26);
  const std::vector<uint8_t> blob = MakeBlob(kVersion10, u"Cam", records);
  ASSERT_EQ(blob.size(), 84u + 464u * 57u);
  std::vector<PresetRecord> table;
  ASSERT_EQ(ReadPresetBlob(blob.data(), blob.size(), u"Cam", &table), kPresetOk);
  ASSERT_EQ(table.size(), 57u);
  EXPECT_EQ(table[30].name[0], u'a' + 30 % 26);
}

// The second record is the one compared, because its position depends on the record size: it
// starts at 144 + 520 = 664.
TEST(PresetBlob, WrittenTableReadsBackByteForByte) {
  const std::vector<PresetRecord> written = {Named(u"one", 0x21), Named(u"two", 0x42)};
  const std::vector<uint8_t> blob = BuildPresetBlob(u"Cam@WBRGB", written);
  ASSERT_EQ(blob.size(), 148u + 2 * 520u);
  const std::vector<uint8_t> magic = test::MagicBytes(kCurrent.guid);
  EXPECT_TRUE(std::equal(magic.begin(), magic.end(), blob.begin()));
  std::vector<PresetRecord> table;
  ASSERT_EQ(ReadPresetBlob(blob.data(), blob.size(), u"Cam@WBRGB", &table), kPresetOk);
  ASSERT_EQ(table.size(), 2u);
  // Both damping words of the fill pattern exceed 1000 and are dropped.
  PresetRecord expected = written[1];
  expected.settings.ExpoTimeDamp = expected.settings.ExpoGainDamp = 0;
  EXPECT_EQ(std::memcmp(&table[1], &expected, sizeof expected), 0);
}

// 1000 is the last value kept. 1001 comes back as 0 and not as 1000, and each of the two fields is
// judged on its own.
TEST(PresetBlob, DampingUpTo1000IsKept) {
  PresetRecord rec = Named(u"p", 0);
  rec.settings.ExpoTimeDamp = 1000;
  rec.settings.ExpoGainDamp = 1001;
  const std::vector<uint8_t> blob = BuildPresetBlob(u"Cam", {rec});
  std::vector<PresetRecord> table;
  ASSERT_EQ(ReadPresetBlob(blob.data(), blob.size(), u"Cam", &table), kPresetOk);
  EXPECT_EQ(table[0].settings.ExpoTimeDamp, 1000);
  EXPECT_EQ(table[0].settings.ExpoGainDamp, 0);
}

// The 128-byte field has room for 63 characters and a terminator, so the 100-character name is
// stored as its first 63. The read has to ask for that shortened name.
TEST(PresetBlob, LongTableNameIsCutToFitItsField) {
  const std::u16string longName(100, u'x');
  const std::vector<uint8_t> blob = BuildPresetBlob(longName, {});
  std::vector<PresetRecord> table;
  EXPECT_EQ(ReadPresetBlob(blob.data(), blob.size(), longName.substr(0, 63), &table), kPresetOk);
}

// `stored` is written into the blob, `ours` is the name the reader is asked to accept.
struct NameCase {
  const char16_t* stored;
  const char16_t* ours;
  int result;
};

class PresetBlobName : public ::testing::TestWithParam<NameCase> {};

// The table has one record whether the read succeeds or not, so its size proves nothing. The first
// name unit tells the two apart: 0 from the zero-filled record in the blob, 'k' from the sentinel.
TEST_P(PresetBlobName, OnlyTheExactNameLoads) {
  const NameCase& c = GetParam();
  const std::vector<uint8_t> blob = MakeBlob(kCurrent, c.stored, std::vector<uint8_t>(520, 0));
  std::vector<PresetRecord> table = Sentinel();
  EXPECT_EQ(ReadPresetBlob(blob.data(), blob.size(), c.ours, &table), c.result);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].name[0], c.result == kPresetOk ? 0 : u'k');
}

// When several parts differ, the bus outranks the white balance mode: "Cam(USB2.0)@WBRGB" read as
// "Cam" is reported as another bus. A different base name is reported as such even if the bus
// suffix is equal, and an empty stored name matches no camera.
INSTANTIATE_TEST_SUITE_P(Cases, PresetBlobName,
                         ::testing::Values(NameCase{u"Cam", u"Cam", kPresetOk},
                                           NameCase{u"Cam", u"Cam@WBRGB", kPresetOtherWbMode},
                                           NameCase{u"Cam(USB3.0)@WBRGB", u"Cam(USB3.0)", kPresetOtherWbMode},
                                           NameCase{u"Cam", u"Cam(USB3.0)", kPresetOtherBus},
                                           NameCase{u"Cam(USB2.0)", u"Cam(USB3.0)", kPresetOtherBus},
                                           NameCase{u"Cam(USB2.0)@WBRGB", u"Cam", kPresetOtherBus},
                                           NameCase{u"Cam", u"Cam2", kPresetOtherName},
                                           NameCase{u"Cam(USB3.0)", u"Other(USB3.0)", kPresetOtherName},
                                           NameCase{u"", u"Cam", kPresetOtherName}));

// Damage to a valid one-record table; the table in memory stays as it was.
struct Damage {
  const char* what;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*apply)(std::vector<uint8_t>&);
};

class PresetBlobDamage : public ::testing::TestWithParam<Damage> {};

// The undamaged blob is 148 + 520 = 668 bytes. The cuts sit just under a limit: 83 is one less
// than the smallest fixed part, 147 one less than this layout's own. The extra byte goes in before
// the CRC and leaves 521 record bytes, which is no whole number of records.
TEST_P(PresetBlobDamage, IsRefusedAndKeepsTheTable) {
  std::vector<uint8_t> blob = BuildPresetBlob(u"Cam", {Named(u"p", 0)});
  GetParam().apply(blob);
  // An allocation of exactly the damaged size, so a read past it is caught.
  const std::vector<uint8_t> exact(blob.begin(), blob.end());
  std::vector<PresetRecord> table = Sentinel();
  EXPECT_EQ(ReadPresetBlob(exact.data(), exact.size(), u"Cam", &table), kPresetDamaged);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].name[0], u'k');
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, PresetBlobDamage,
    ::testing::Values(
        Damage{"shorter than any layout", [](std::vector<uint8_t>& b) { b.resize(83); }},
        Damage{"unknown magic", [](std::vector<uint8_t>& b) { b[3] ^= 1; }},
        Damage{"long-name layout cut inside its name", [](std::vector<uint8_t>& b) { b.resize(100); }},
        Damage{"long-name layout cut inside an unterminated name",
               [](std::vector<uint8_t>& b) {
                 // 100 bytes pass a check against the smallest layout but end 84 bytes into the
                 // name. With no zero left in that part, a search for the terminator that trusts
                 // the 128-byte field would run off the end.
                 b.resize(100);
                 std::fill(b.begin() + 16, b.end(), 'x');
               }},
        Damage{"long-name layout cut inside its CRC", [](std::vector<uint8_t>& b) { b.resize(147); }},
        Damage{"partial record", [](std::vector<uint8_t>& b) { b.insert(b.end() - 4, 0); }},
        Damage{"record byte changed", [](std::vector<uint8_t>& b) { b[200] ^= 0x80; }},
        Damage{"CRC changed", [](std::vector<uint8_t>& b) { b.back() ^= 1; }}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names and needs them
      // unique, so two descriptions must not differ in punctuation alone. The cast is needed
      // because isalnum is undefined for negative char values.
      std::string name = info.param.what;
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });
// clang-format on

}  // namespace
}  // namespace vantrel
