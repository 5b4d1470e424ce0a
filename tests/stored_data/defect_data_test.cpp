// Parsing the defect table on byte spans: the list formats of each version,
// the checks of every count, and a whole defect-memory image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "base/trace.h"
#include "device/defect_table.h"
#include "stored_data_model.h"
#include "support/debug_capture.h"
#include "support/device_images.h"

namespace vantrel::test {
namespace {

struct Xy {
  int x, y;
};

// Copies the two bytes because dx is a byte array with no promise of uint16_t alignment. The value
// is read in the host's byte order.
uint16_t U16(const int8_t* p) {
  uint16_t v;
  std::memcpy(&v, p, 2);
  return v;
}

std::vector<Xy> Coordinates(const DefectRecord& r) {
  std::vector<Xy> out;
  // Passing through uint16_t before widening to int makes coordinates with the top bit set come
  // out as 32768..65535, not as negative numbers.
  for (const pl::DefectEntry& e : r.entries) out.push_back({static_cast<uint16_t>(e.x), static_cast<uint16_t>(e.y)});
  return out;
}

class DefectData_ : public ::testing::Test {
 protected:
  // Tables and consumed belong to the fixture and carry over from one call to the next, so a
  // second Parse in a test also checks that old lists are replaced.
  HRESULT Parse(const Bytes& data, const ModelSlot& row) {
    return ParseDefectData(data.data(), data.size(), row.model, tables, &consumed);
  }
  ModelSlot two = DefectModel(2, false);
  DefectTables tables;
  uint32_t consumed = 0;
};

TEST_F(DefectData_, GroupCoordinatesAreHighTimes255PlusLow) {
  DefectListImage list;
  // A group holds the high parts of x and y, followed by the low pairs that share them. The first
  // group gives x = 2 * 255 + 10 = 520 and 2 * 255 + 254 = 764.
  list.groups = {{2, 0, {{10, 7}, {254, 0}}}, {0, 3, {{0, 255}}}};
  ASSERT_EQ(S_OK, Parse(DefectData('2', {list, {}}), two));
  const auto xy = Coordinates(tables[0]);
  ASSERT_EQ(3u, xy.size());
  EXPECT_EQ(520, xy[0].x);
  EXPECT_EQ(7, xy[0].y);
  EXPECT_EQ(764, xy[1].x);
  EXPECT_EQ(0, xy[2].x);
  // A low part of 255 is accepted, so 1020 can be stored as 3 * 255 + 255 as well as 4 * 255 + 0.
  // The factor is 255, not 256.
  EXPECT_EQ(3 * 255 + 255, xy[2].y);
  EXPECT_EQ(0, tables[0].entries[0].kind);
  EXPECT_EQ(0, tables[1].count());
  // An empty list still gets its table number, so position and number stay in step.
  EXPECT_EQ(1, tables[1].table);
}

TEST_F(DefectData_, LaterVersionsAddTheirEntriesWithTheirFields) {
  DefectListImage list;
  list.groups = {{0, 0, {{5, 6}}}};
  // After x and y come two 16-bit values, which land side by side in dx, then a 32-bit value that
  // fills dy, then the kind, kept as stored.
  list.v3 = {{100, 200, 0x0102, 0x0304, 0x05060708, 3}};
  // Here the 16-bit value comes before x and y and goes into the first two bytes of dx.
  list.v4 = {{0x0A0B, 300, 400, 1}};
  ASSERT_EQ(S_OK, Parse(DefectData('4', {list, list}), two));
  // Both lists are checked because the second parses correctly only if the first consumed exactly
  // its own bytes.
  for (const DefectRecord& r : {tables[0], tables[1]}) {
    ASSERT_EQ(3, r.count());
    const pl::DefectEntry& v3 = r.entries[1];
    EXPECT_EQ(100, v3.x);
    EXPECT_EQ(200, v3.y);
    EXPECT_EQ(0x0102, U16(v3.dx));
    EXPECT_EQ(0x0304, U16(v3.dx + 2));
    uint32_t c;
    std::memcpy(&c, v3.dy, 4);
    EXPECT_EQ(0x05060708u, c);
    EXPECT_EQ(3, v3.kind);
    const pl::DefectEntry& v4 = r.entries[2];
    EXPECT_EQ(300, v4.x);
    EXPECT_EQ(400, v4.y);
    EXPECT_EQ(0x0A0B, U16(v4.dx));
    EXPECT_EQ(7, v4.kind);  // stored kind + 6
  }
  // Version '3' data stops after its own part; '2' after the groups.
  ASSERT_EQ(S_OK, Parse(DefectData('3', {list, list}), two));
  // One group entry plus one version '3' entry. The version byte decides which parts belong to a
  // list, even though the image was built from the same full description.
  EXPECT_EQ(2, tables[0].count());
  ASSERT_EQ(S_OK, Parse(DefectData('2', {list, list}), two));
  EXPECT_EQ(1, tables[1].count());
}

TEST_F(DefectData_, PairedModelsIndexTheirBinningTables) {
  const ModelSlot paired = DefectModel(3, true);  // 5 tables
  ASSERT_EQ(S_OK, Parse(DefectData('2', std::vector<DefectListImage>(5)), paired));
  // The table number is simply the position, while the index starts again for the binning tables:
  // tables 3 and 4 both carry index 1.
  const uint16_t second[] = {0, 0, 0, 1, 1};
  for (uint16_t i = 0; i < 5; ++i) {
    EXPECT_EQ(i, tables[i].table);
    EXPECT_EQ(second[i], tables[i].index) << i;
  }
  EXPECT_EQ(S_OK, Parse(DefectData('2', {{}, {}}), two));
  // Without pairing, index and table number agree.
  EXPECT_EQ(1, tables[1].index);
}

TEST_F(DefectData_, EmptyAndMinimalDataAreAcceptedWithoutTables) {
  // Zero bytes count as no defects and not as truncated data.
  EXPECT_EQ(S_OK, Parse({}, two));
  // Version '3' with M = 0 and nothing after it.
  DefectListImage none;
  EXPECT_EQ(S_OK, Parse(DefectData('3', {none, none}), two));
  // One version byte, two bytes of list count, then four bytes each for N and M in both lists: 1 +
  // 2 + 2 * 8 = 19.
  EXPECT_EQ(1u + 2 + 2 * 8, consumed);
}

// Each refusal leaves no table at all, also when earlier lists were good.
TEST_F(DefectData_, RefusesBadCountsVersionsAndTruncation) {
  DefectListImage good;
  good.groups = {{0, 0, {{1, 1}, {2, 2}}}};
  good.v3 = {{1, 2, 0, 0, 0, 0}};
  // Changes a copy, so each case differs from the good list in one field. The counts n, m and p
  // are set apart from the entries, which lets a case declare more or fewer than it stores.
  auto with = [&](auto change) {
    DefectListImage l = good;
    change(l);
    return l;
  };
  // The last list has no version '4' entries, so the data ends with its four-byte P; cutting four
  // bytes removes just that field.
  const Bytes v4 = DefectData('4', {good, good});
  // The two codes separate the kinds of failure. A count that breaks a limit is invalid whatever
  // follows: 0x100000, or a group of 2 where N is 1. A permitted count that the remaining bytes
  // cannot fill is truncated: 0xFFFFF, or N = 3 with 2 entries stored. The altered list comes
  // second, so nothing behind it can stand in for the missing bytes.
  struct Case {
    const char* what;
    Bytes data;
    HRESULT expected;
  } const cases[] = {
      {"version 1", DefectData('1', {good, good}), kDefectInvalid},
      {"version 5", DefectData('5', {good, good}), kDefectInvalid},
      {"list count", DefectData('2', {good, good}, 3), kDefectInvalid},
      {"N above 0xFFFFF", DefectData('2', {good, with([](auto& l) { l.n = 0x100000; })}), kDefectInvalid},
      {"group passes N", DefectData('2', {good, with([](auto& l) { l.n = 1; })}), kDefectInvalid},
      {"M above 0xFFFFF", DefectData('3', {good, with([](auto& l) { l.m = 0x100000; })}), kDefectInvalid},
      {"P of 0x100000", DefectData('4', {good, with([](auto& l) { l.p = 0x100000; })}), kDefectInvalid},
      {"P field missing", Bytes(v4.begin(), v4.end() - 4), kDefectTruncated},
      {"inside a group", DefectData('2', {good, with([](auto& l) { l.n = 3; })}), kDefectTruncated},
      {"N beyond the data", DefectData('2', {good, with([](auto& l) { l.n = 0xFFFFF; })}), kDefectTruncated},
      {"M beyond the data", DefectData('3', {good, with([](auto& l) { l.m = 2; })}), kDefectTruncated},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, Parse(c.data, two)) << c.what;
    // Table 0 comes from the good first list, so a count of 0 proves that lists already read are
    // dropped as well.
    EXPECT_EQ(0, tables[0].count()) << c.what;
  }
}

TEST_F(DefectData_, ListsLongerThanTheRecordsAreRefused) {
  const ModelSlot many = DefectModel(40, false);  // no real model has so many
  // The data really holds the 40 lists the model asks for, so the count check passes and the
  // refusal comes from the number of records.
  EXPECT_EQ(kDefectInvalid, Parse(DefectData('2', std::vector<DefectListImage>(40)), many));
}

class DefectMemory_ : public ::testing::Test {
 protected:
  HRESULT Read(const Bytes& image, const ModelSlot& row) {
    return ReadDefectMemory(image.data(), image.size(), row.model, tables, serial, serialLength);
  }
  // Returns the description rather than the bytes, so a test can change one field before Build()
  // packs it.
  static DefectMemoryImage Valid() {
    DefectListImage list;
    list.groups = {{2, 0, {{10, 7}}}};
    DefectMemoryImage image;
    image.data = DefectData('4', {list, {}});
    image.serial = "AB2305171230451234567890ABCDEFG";
    return image;
  }
  ModelSlot two = DefectModel(2, false);
  DefectTables tables;
  char serial[kSerialField] = {};
  int32_t serialLength = 0;
};

TEST_F(DefectMemory_, ReadsTheTableAndTheSerialNumberBehindIt) {
  ASSERT_EQ(S_OK, Read(Valid().Build(), two));
  EXPECT_EQ(31, serialLength);
  EXPECT_STREQ("AB2305171230451234567890ABCDEFG", serial);
  ASSERT_EQ(1, tables[0].count());
  EXPECT_EQ(520, tables[0].entries[0].x);
  const pl::DefectList list = tables[0].List(true);
  EXPECT_EQ(1, list.count);
  // The raw flag is the argument of List, handed on as 1.
  EXPECT_EQ(1, list.raw);
  // The list points into the record instead of copying it, so it is valid only while that record's
  // entries stay unchanged.
  EXPECT_EQ(tables[0].entries.data(), list.entries);
}

TEST_F(DefectMemory_, NetworkModelsTakeTheirSerialNumberElsewhere) {
  const ModelSlot gige = DefectModel(2, false, modelflag::kGige2);
  ASSERT_EQ(S_OK, Read(Valid().Build(), gige));
  // The same image yields 31 characters for a model without the flag; here the serial is skipped,
  // yet the table is still read.
  EXPECT_EQ(0, serialLength);
  EXPECT_EQ(1, tables[0].count());
}

// A serial number is kept even when the table behind it is refused; the
// camera opens without a defect table.
TEST_F(DefectMemory_, CorruptImagesAreRefusedWithTheirReason) {
  DefectMemoryImage wrongVersion = Valid();
  wrongVersion.data[0] = '7';
  DefectMemoryImage generation = Valid();
  generation.generation = '1';
  DefectMemoryImage longer = Valid();
  // Declares one byte more than the stream expands to, which is reported as truncated.
  longer.orgLength = static_cast<int64_t>(longer.data.size()) + 1;
  DefectMemoryImage expands = Valid();
  const Bytes valid = Valid().Build();
  // The first value above the limit of 32 times the image size: an image of 100 bytes could
  // declare up to 3200. The invalid code, where a mere mismatch gives truncated, shows that the
  // limit is tested before the expanded length.
  expands.orgLength = 32 * static_cast<int64_t>(valid.size()) + 1;
  Bytes shortBlock = valid;
  // L is the little-endian word at the start of the image. 8 is too small for a block, while one
  // more than the image size counts as truncated.
  SetLe32(shortBlock, 0, 8);
  Bytes pastEnd = valid;
  SetLe32(pastEnd, 0, static_cast<uint32_t>(valid.size()) + 1);
  struct Case {
    const char* what;
    Bytes image;
    HRESULT expected;
  } const cases[] = {
      {"stream check", WithBadStreamCheck(valid), kDefectCorrupt},
      {"stream cut short", WithShortStream(valid, 6), kDefectTruncated},
      {"U above the data", longer.Build(), kDefectTruncated},
      {"U above 32 x memory", expands.Build(), kDefectInvalid},
      {"version", wrongVersion.Build(), kDefectInvalid},
      {"generation byte", generation.Build(), kDefectInvalid},
      {"L of 8", shortBlock, kDefectInvalid},
      {"L past the image", pastEnd, kDefectTruncated},
      {"header only", Bytes(valid.begin(), valid.begin() + 8), kDefectInvalid},
  };
  for (const Case& c : cases) {
    // Cleared so that a serial length from the previous image does not carry over.
    serialLength = 0;
    EXPECT_EQ(c.expected, Read(c.image, two)) << c.what;
    EXPECT_EQ(0, tables[0].count()) << c.what;
  }
  serialLength = 0;
  Read(WithBadStreamCheck(valid), two);
  // The length was zeroed just before, so 31 comes from the refused read itself.
  EXPECT_EQ(31, serialLength);
}

TEST_F(DefectMemory_, RefusalsAndTheDumpAreTraced) {
  // This fixture does not derive from StoreTest and saves no flags, so the tests that set them
  // also return them to 0 by hand.
  g_logFlags.store(kTraceVerbose | kTraceDebug | kLogError | kLogDefect);
  DebugCapture capture;
  ASSERT_EQ(S_OK, Read(Valid().Build(), two));
  Read(WithBadStreamCheck(Valid().Build()), two);
  DefectListImage huge;
  // Sets just the declared count; no entries are needed, because the limit is checked first. The
  // trace prints 0x100000 in decimal as 1048576.
  huge.m = 0x100000;
  const Bytes refused = DefectData('3', {huge, {}});
  // The consumed count is optional: null is passed when the caller has no use for it.
  ParseDefectData(refused.data(), refused.size(), two.model, tables, nullptr);
  g_logFlags.store(0);
  const auto lines = capture.messages();
  // Compares whole lines, unlike StoreTest::Traced, which accepts a part of a message.
  auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(has("PlbOnReadDefect: sn = AB2305171230451234567890ABCDEFG"));
  EXPECT_TRUE(has("PlbOnReadDefect: defect, 1, 4000 x 3000"));
  EXPECT_TRUE(has("PlbOnReadDefect: xy = 520, 7"));
  EXPECT_TRUE(has("PlbOnReadDefectV2: decompress failed"));
  EXPECT_TRUE(has("PlbOnReadDefectV2: bad defect, v3size = 1048576"));
}

TEST_F(DefectMemory_, PairedModelsDumpTheirBinningTablesWithTheResolutionTheyServe) {
  const ModelSlot paired = DefectModel(2, true);  // tables 0, 1, 2
  DefectListImage one;
  one.groups = {{0, 0, {{1, 2}}}};
  DefectMemoryImage image;
  // Tables 0 and 2 get one entry each and table 1 stays empty, so the two dump lines below belong
  // to the first resolution and to the binning table.
  image.data = DefectData('2', {one, {}, one});
  g_logFlags.store(kTraceVerbose | kLogDefect);
  DebugCapture capture;
  ASSERT_EQ(S_OK, Read(image.Build(), paired));
  g_logFlags.store(0);
  const auto lines = capture.messages();
  auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(has("PlbOnReadDefect: defect, 1, 4000 x 3000"));
  // Table 2 is reported with 2000 x 1500 and the "Bin" mark, not with the 4000 x 3000 of table 0,
  // although both hold the same entry.
  EXPECT_TRUE(has("PlbOnReadDefect: defect, 1, 2000 x 1500, Bin"));
}

}  // namespace
}  // namespace vantrel::test
