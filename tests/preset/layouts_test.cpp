// Every stored layout reads back: magic, name field, record size, where the
// old bytes land in today's record and which defaults fill the rest.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "device/preset_blob.h"
#include "preset/preset_blob_builder.h"

namespace vantrel {
namespace {

// The first and last byte of every copied range, old offset → new offset.
using Probes = std::vector<std::pair<int, int>>;

// One row for each stored layout. 'A' and 'B' name the set of default values expected in fields
// the old record lacked, and 0 means that no defaults are checked. In version 2, for example, old
// bytes 376 to 378 must turn up at 448 to 450.
struct LayoutCase {
  int version;
  test::BlobSpec spec;
  char defaults;  // 'A', 'B' or 0
  Probes moved;
  std::vector<int> zero;  // new offsets no old byte reaches
};

// The final | 1 makes every value odd and so never zero, which lets a zero in the result prove
// that no old byte was copied there. Offset 1 gives 8 | 1 = 9; offset 368 gives 2577, cut to 17.
uint8_t Pattern(size_t oldOffset) { return uint8_t(oldOffset * 7 + 1) | 1; }

// Offsets count from the start of the record and must stay below its 520 bytes; nothing checks
// them here.
uint8_t At(const PresetRecord& rec, size_t offset) { return reinterpret_cast<const uint8_t*>(&rec)[offset]; }

// memcpy allows any offset, aligned or not, and reads the value in the host's byte order.
uint32_t U32(const PresetRecord& rec, size_t offset) {
  uint32_t v;
  std::memcpy(&v, reinterpret_cast<const uint8_t*>(&rec) + offset, 4);
  return v;
}

// clang-format off
const LayoutCase kCases[] = {
    {1, {"{46DF005E-5A10-496D-A8DB-3D6EDC00742D}", 64, 376}, 'A', {{1, 1}, {367, 367}, {368, 448}, {370, 450}}, {368, 451, 456}},
    {2, {"{B510FC6A-D235-45E2-85E4-E5E5EB397F15}", 64, 384}, 'A', {{375, 375}, {376, 448}, {378, 450}}, {451, 456}},
    {3, {"{F3EA2626-2CA5-4100-88B4-05339ACA7D57}", 64, 392}, 'A', {{376, 448}, {380, 452}, {384, 456}, {387, 459}}, {454, 460}},
    {4, {"{DAA4FF31-F63F-4BD8-803F-0ADDB3091416}", 64, 400}, 'A', {{380, 452}, {384, 456}, {391, 463}, {395, 467}}, {454, 455}},
    {5, {"{33A78603-4F01-4753-8CFF-7982B793B1AF}", 64, 400}, 'A', {{380, 452}, {382, 454}, {383, 455}, {395, 467}}, {376, 476}},
    {6, {"{7B7DF5C5-D0F3-4E55-BB74-B8AD97EEB288}", 64, 416}, 'A', {{391, 391}, {392, 448}, {396, 452}, {398, 454}, {400, 456}, {411, 467}}, {392, 476}},
    {7, {"{AE84A8CD-517A-4012-8512-80E7CAA43225}", 64, 432}, 'B', {{399, 399}, {400, 448}, {405, 453}, {406, 454}, {408, 456}, {427, 475}}, {404, 476}},
    {8, {"{958DEC2A-2D7C-4D85-B4B5-B701CBC1455D}", 64, 440}, 'B', {{407, 407}, {408, 448}, {413, 453}, {414, 454}, {416, 456}, {435, 475}}, {416, 476}},
    {9, {"{FFADEB38-63A4-4D38-8914-1DBD469D32CB}", 64, 456}, 'B', {{407, 407}, {424, 448}, {429, 453}, {430, 454}, {432, 456}, {451, 475}}, {416, 423, 481}},
    {10, {"{E921124D-DB59-4BF4-8073-3B8345AF0156}", 64, 464}, 'B', {{407, 407}, {424, 448}, {432, 456}, {451, 475}, {457, 481}}, {416, 480, 482}},
    {11, {"{475E4FBF-291B-451C-8AF3-BC4F26ADAFA8}", 64, 464}, 0, {{0, 0}, {400, 400}, {463, 463}}, {464, 519}},
    {12, {"{C64206B8-1DE1-4B4E-9A24-28D5F735C04B}", 64, 472}, 0, {{400, 400}, {471, 471}}, {472, 519}},
    {13, {"{E62EB917-504C-4A6F-B923-C1226CCD0658}", 64, 472}, 0, {{408, 408}, {471, 471}}, {472, 519}},
    {14, {"{261CEAF3-0D57-4E15-ABA1-838B13719CD1}", 128, 488}, 0,
     {{423, 423}, {424, 448}, {429, 453}, {430, 454}, {432, 456}, {451, 475}, {452, 476}, {455, 479},
      {456, 480}, {459, 483}, {460, 484}, {461, 485}, {462, 486}, {466, 490}, {468, 492}, {473, 497}, {474, 498}},
     {424, 447, 491, 499, 519}},
    {15, {"{9288A062-4C7B-4307-AEC1-5056488AEA8C}", 128, 520}, 0, {{1, 1}, {400, 400}, {519, 519}}, {}},
};
// clang-format on

class PresetLayout : public ::testing::TestWithParam<LayoutCase> {};

// All three records carry the same pattern and the last one is checked, because an error in the
// old record size adds up with each step. In version 1 the third record starts 2 × 376 = 752 bytes
// after the first.
TEST_P(PresetLayout, ReadsIntoTodaysRecord) {
  const LayoutCase& c = GetParam();
  std::vector<uint8_t> records;
  for (int r = 0; r < 3; ++r) {
    for (size_t i = 0; i < c.spec.recordBytes; ++i) records.push_back(Pattern(i));
  }
  const std::vector<uint8_t> blob = test::MakeBlob(c.spec, u"Cam(USB3.0)", records);
  std::vector<PresetRecord> table;
  ASSERT_EQ(ReadPresetBlob(blob.data(), blob.size(), u"Cam(USB3.0)", &table), kPresetOk);
  ASSERT_EQ(table.size(), 3u);
  const PresetRecord& rec = table[2];
  for (const auto& [from, to] : c.moved) EXPECT_EQ(At(rec, to), Pattern(from)) << from << " -> " << to;
  // This also catches bytes left at their old place: version 1 moves offset 368 to 448, so 368
  // itself must now be zero.
  for (int offset : c.zero) EXPECT_EQ(At(rec, offset), 0) << offset;
  // These defaults win over old data. The version 8 record reaches beyond offset 400, where the
  // pattern is 241, yet 1 is expected; from version 11 on the old byte at 400 is kept.
  if (c.defaults) {
    EXPECT_EQ(At(rec, 400), 1);
    EXPECT_EQ(U32(rec, 408), 5u);
    EXPECT_EQ(U32(rec, 412), 5u);
  }
  // Only 'A' rows need these, since the older records end their copied range before them. In 'B'
  // rows the same places are filled from the record: version 7 moves old bytes 408 to 427 to 456
  // to 475, which covers 468 and 472.
  if (c.defaults == 'A') {
    EXPECT_EQ(U32(rec, 468), 350000u);
    EXPECT_EQ(U32(rec, 472), 500u);
    EXPECT_EQ(At(rec, 453), 1);
  }
}

// The record itself is valid, so the name alone causes the refusal. Running it for every layout
// checks that the name is found in both the 64-byte and the 128-byte field.
TEST_P(PresetLayout, NameOfAnotherModelIsRefused) {
  const LayoutCase& c = GetParam();
  const std::vector<uint8_t> blob = test::MakeBlob(c.spec, u"Cam", std::vector<uint8_t>(c.spec.recordBytes, 0));
  std::vector<PresetRecord> table;
  EXPECT_EQ(ReadPresetBlob(blob.data(), blob.size(), u"Cam(USB3.0)", &table), kPresetOtherBus);
  EXPECT_TRUE(table.empty());
}

// The version number becomes the test's suffix, so it must be unique among the rows.
INSTANTIATE_TEST_SUITE_P(AllVersions, PresetLayout, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "Version" + std::to_string(info.param.version); });

// Two 'x' bytes make one unit, 0x7878. The last of the 128 units is forced to zero at the cost of
// one character; without that, code reading the name as a string would run on into the fields
// behind it.
TEST(PresetLayoutName, StoredNameWithoutTerminatorEndsInsideItsRecord) {
  std::vector<uint8_t> record(520, 'x');
  const std::vector<uint8_t> blob =
      test::MakeBlob({"{9288A062-4C7B-4307-AEC1-5056488AEA8C}", 128, 520}, u"Cam", record);
  std::vector<PresetRecord> table;
  ASSERT_EQ(ReadPresetBlob(blob.data(), blob.size(), u"Cam", &table), kPresetOk);
  EXPECT_EQ(table[0].name[126], u'\x7878');
  EXPECT_EQ(table[0].name[127], 0);
}

}  // namespace
}  // namespace vantrel
