// The catalogue rows of model group 6 as the product sheets give them: two
// rows per model, in slot order right after group 5's, found by their
// product identifiers, completed with the bit depth the sheets state.
#include <gtest/gtest.h>

#include <string>

#include "device/catalogue.h"
#include "models/group01/catalogue_rows.h"
#include "models/group02/catalogue_rows.h"
#include "models/group03/catalogue_rows.h"
#include "models/group04/catalogue_rows.h"
#include "models/group05/catalogue_rows.h"
#include "models/group06/catalogue_rows.h"

namespace vantrel {
namespace catalogue_rows_test {

// The groups' rows fill the slots one group after another, so the sum of the five earlier row
// counts is the slot of this group's first row. Summing the counts keeps the slot-based tests
// right when an earlier group gains a row. The tests that look a row up by its product identifier
// do not depend on it.
constexpr size_t kBefore = kGroup01RowCount + kGroup02RowCount + kGroup03RowCount + kGroup04RowCount + kGroup05RowCount;

struct ModelValues {
  const char16_t* name;
  uint16_t pid, pid2;
  uint64_t flag;  // the USB 3.0 row's, as the sheet gives it
  // This is also how many entries of the resolution table the test reads, so a value above the
  // table's real length would send the loop past its end.
  uint32_t preview;
  // The depth goes with the flags word: in the rows expected here 0x2000 stands in the word of a
  // 12-bit model (0x887182051) and 0x8000 in that of a 16-bit one (0x887188059); tables further
  // down pair 0x1000 with 10 bits and 0x4000 with 14. A skip of 1 likewise goes with bit 0x20, as
  // in 0x887182079.
  uint8_t skip, bitdepth;
};
// clang-format off
constexpr ModelValues kModels[] = {
    {u"MTR3CMOS04190KMA", 0x12AF, 0x12B0, 0x887182051, 2, 0, 12},
    {u"MTR3CMOS04190KMA", 0x12D6, 0x12D7, 0x20887182059, 2, 0, 12},
    {u"MTR3CMOS04190KMB", 0x12FA, 0x12FB, 0x887182079, 5, 1, 12},
    {u"MTR3CMOS04190KMC", 0x12F4, 0x12F5, 0x887188059, 2, 0, 16},
};
// clang-format on
// The second-revision board's models come first.
constexpr size_t kTrainedRows = 2 * std::size(kModels);
// Four models make 8 rows. The check keeps the slot arithmetic of the tests inside this group, at
// compile time; it is a lower bound only, since the group's other models follow these rows.
static_assert(kTrainedRows <= kGroup06RowCount, "two rows per model");

// Walks the slots by position instead of looking rows up, so moving a row fails here even if its
// contents are right. The other slot-based test, that of the 3704 x 2808 colour camera, starts
// where this one ends.
TEST(Group6Rows, EachModelsTwoRowsInSlotOrder) {
  for (size_t i = 0; i < kTrainedRows; ++i) {
    // Two slots share an entry: i = 5 gives entry 2 and an odd remainder, so the USB 2.0 row of
    // MTR3CMOS04190KMB, product 0x12FB.
    const ModelValues& m = kModels[i / 2];
    const bool usb2 = i % 2 == 1;
    SCOPED_TRACE(testing::Message() << "row " << i + 1);
    const ModelSlot& s = Catalogue().slot(kBefore + i);
    // An ASSERT leaves the whole test function, so the rows after an unused slot are not looked
    // at; the EXPECT checks below report a mismatch and go on.
    ASSERT_TRUE(s.used());
    EXPECT_EQ(s.pid[0], usb2 ? m.pid2 : m.pid);
    // Compares addresses, not contents: the lookup has to return this very slot. A second row with
    // the same product identifier that the lookup met first would fail here.
    EXPECT_EQ(FindModelSlot(s.pid[0]), &s);
    // The USB 2.0 word is derived from the USB 3.0 one by clearing bit 6 and setting bit 8:
    // 0x887182051 becomes 0x887182111. The mask is widened to 64 bits before it is inverted, so
    // that the flag bits above the lower 32 survive; an inverted 32-bit unsigned mask would clear
    // them.
    EXPECT_EQ(s.model.flag, usb2 ? (m.flag & ~uint64_t{0x40}) | 0x100 : m.flag);
    const std::u16string name = std::u16string(m.name) + (usb2 ? u"(USB2.0)" : u"");
    // Both sides are strings so that the characters are compared; two char16_t pointers would be
    // compared by address.
    EXPECT_EQ(std::u16string(s.model.name), name);
    EXPECT_EQ(s.model.preview, m.preview);
    EXPECT_EQ(s.defskip, m.skip);
    EXPECT_EQ(s.bitdepth, m.bitdepth);
    // What the four share.
    EXPECT_EQ(s.model.maxspeed, 3u);
    EXPECT_EQ(s.defspeed, 3u);
    EXPECT_EQ(s.model.ioctrol, 4u);
    EXPECT_EQ(s.model.xpixsz, 6.5f);
    EXPECT_EQ(s.model.ypixsz, 6.5f);
    EXPECT_EQ(s.modeByteA, 4);
    EXPECT_EQ(s.gainMin, 100);
    EXPECT_EQ(s.gainMax, 2100);
    EXPECT_EQ(s.gainDef, 100);
    EXPECT_EQ(s.expoMin, 150u);
    EXPECT_EQ(s.expoMax, 60000000u);
    EXPECT_EQ(s.expoDef, 10000u);
    EXPECT_EQ(s.defcg, 0);
    EXPECT_EQ(s.model.still, 0u);
    ASSERT_NE(s.resTable, nullptr);
    // Only MTR3CMOS04190KMB has more than two modes, so it alone reaches the r == 2 case below.
    for (uint32_t r = 0; r < m.preview; ++r) {
      EXPECT_EQ(s.resTable[r].fps, 22u) << r;
      EXPECT_EQ(s.resTable[r].pitchDen, 1u) << r;
      // Width times pitchNum is the span of sensor columns a mode takes in, so a reduced mode must
      // come back to the full 2048: a width of 1024 needs a pitchNum of 2. The third mode spans
      // 2040, as a width of 680 with a pitchNum of 3 would.
      EXPECT_EQ(s.resTable[r].width * s.resTable[r].pitchNum, r == 2 ? 2040u : 2048u) << r;
    }
  }
  // The internal names differ where the display names are shared.
  EXPECT_NE(std::string(Catalogue().slot(kBefore).internalName), Catalogue().slot(kBefore + 2).internalName);
}

// MTR3CMOS02300KMA's later board revision: its two rows after the 2048 x
// 2048 models', with the display name of the earlier revision.
TEST(Group6Rows, Mtr3cmos02300kmaLaterBoardRows) {
  // The rows are found by identifier, so this test pins their contents but not their place among
  // the slots.
  for (const uint16_t pid : {uint16_t{0x14D2}, uint16_t{0x14D3}}) {
    const bool usb2 = pid == 0x14D3;
    SCOPED_TRACE(testing::Message() << std::hex << pid);
    const ModelSlot* s = FindModelSlot(pid);
    // A null result means that no slot has the identifier. It has to end the test here, because
    // the lines below read through the pointer.
    ASSERT_NE(s, nullptr);
    // Both words are written out, and they keep the usual relation: 0x83082059 without 0x40 and
    // with 0x100 is 0x83082119. Since the flags are wider than 32 bits, the comparison also
    // requires their upper part to be zero.
    EXPECT_EQ(s->model.flag, usb2 ? 0x83082119u : 0x83082059u);
    EXPECT_EQ(std::u16string(s->model.name), usb2 ? u"MTR3CMOS02300KMA(USB2.0)" : u"MTR3CMOS02300KMA");
    EXPECT_EQ(s->model.maxspeed, 2u);
    EXPECT_EQ(s->defspeed, 2u);
    EXPECT_EQ(s->model.preview, 1u);
    EXPECT_EQ(s->model.still, 0u);
    EXPECT_EQ(s->model.xpixsz, 5.86f);
    EXPECT_EQ(s->model.ypixsz, 5.86f);
    EXPECT_EQ(s->modeByteA, 4);
    EXPECT_EQ(s->bitdepth, 12);
    EXPECT_EQ(s->gainMin, 100);
    EXPECT_EQ(s->gainMax, 4800);
    EXPECT_EQ(s->gainDef, 100);
    EXPECT_EQ(s->expoMin, 15u);
    EXPECT_EQ(s->expoMax, 15000000u);
    EXPECT_EQ(s->expoDef, 2000u);
    ASSERT_NE(s->resTable, nullptr);
    EXPECT_EQ(s->resTable[0].width, 1920u);
    EXPECT_EQ(s->resTable[0].height, 1200u);
    // The earlier revision under the same display name, product 0x1144, is expected at 120 frames
    // per second with other gain and exposure limits, so values must not be copied between the
    // two.
    EXPECT_EQ(s->resTable[0].fps, 164u);
    EXPECT_EQ(s->resTable[0].pitchNum, 1u);
    EXPECT_EQ(s->resTable[0].pitchDen, 1u);
  }
}

// The bridge-chip colour camera's two rows: what the family's cameras share
// (8-bit colour with a tone curve, stills at the preview sizes, no fan or
// I/O lines, default speed the most, gain from 100) and its own values.
TEST(Group6Rows, BridgeChipColourRows) {
  // The two identifiers are consecutive, the USB 2.0 row being the higher one. The list holds
  // plain ints, which the loop variable narrows to 16 bits; both values fit.
  for (const uint16_t pid : {0x1239, 0x123A}) {
    SCOPED_TRACE(testing::Message() << "product " << pid);
    const ModelSlot* s = FindModelSlot(pid);
    ASSERT_NE(s, nullptr);
    const bool usb2 = pid == 0x123A;
    // The word has none of the depth bits 0x1000 to 0x8000 that the deeper models carry, which
    // agrees with the bit depth of 8 expected below.
    EXPECT_EQ(s->model.flag, usb2 ? 0x81000101u : 0x81000041u);
    EXPECT_EQ(std::u16string(s->model.name), usb2 ? u"E3CMOS03540KPA(USB2.0)" : u"E3CMOS03540KPA");
    EXPECT_EQ(s->bitdepth, 8);
    EXPECT_EQ(s->model.preview, 2u);
    EXPECT_EQ(s->model.still, 2u);
    EXPECT_EQ(s->model.maxspeed, 2u);
    EXPECT_EQ(s->defspeed, 2u);
    EXPECT_EQ(s->model.ioctrol, 0u);
    EXPECT_EQ(s->model.xpixsz, 2.5f);
    EXPECT_EQ(s->defskip, 0);
    EXPECT_EQ(s->gainMin, 100);
    EXPECT_EQ(s->gainMax, 1500);
    EXPECT_EQ(s->gainDef, 100);
    EXPECT_EQ(s->expoMin, 20u);
    EXPECT_EQ(s->expoMax, 680000u);
    EXPECT_EQ(s->expoDef, 30000u);
    ASSERT_NE(s->resTable, nullptr);
    EXPECT_EQ(s->resTable[0].width, 2304u);
    EXPECT_EQ(s->resTable[1].height, 768u);
    EXPECT_EQ(s->curve, 1);
    EXPECT_EQ(s->wbGain[0], 387u);
    EXPECT_EQ(s->wbGain[2], 333u);
    // The USB 2.0 row takes blocks of 256 KiB (0x40000) and the USB 3 row blocks of 512 KiB
    // (0x80000). Most of the pairs tested here follow this; the small-format ones use 0x40000 in
    // both rows.
    EXPECT_EQ(s->blockSize, usb2 ? 262144u : 524288u);
  }
}

// The monochrome 2448 x 2048 model's two rows: its own speeds, pixel, gain
// and exposure ranges, two readout modes that are also its stills, skipping
// by default, no I/O lines.
TEST(Group6Rows, Mono2448Rows) {
  for (const bool usb2 : {false, true}) {
    SCOPED_TRACE(usb2 ? "USB 2.0" : "USB 3");
    const ModelSlot* s = FindModelSlot(usb2 ? 0x14B3 : 0x14B2);
    ASSERT_NE(s, nullptr);
    // Bit 0x20 is set in both words, in keeping with the skip default of 1 below; only bits 6 and
    // 8 change between the rows, from 0x2479 to 0x2539 in the low half.
    EXPECT_EQ(s->model.flag, usb2 ? 0x45083082539u : 0x45083082479u);
    EXPECT_EQ(std::u16string(s->model.name), usb2 ? u"MTR3CMOS05010KMA(USB2.0)" : u"MTR3CMOS05010KMA");
    EXPECT_EQ(s->model.maxspeed, 9u);
    EXPECT_EQ(s->defspeed, 9u);
    EXPECT_EQ(s->model.preview, 2u);
    EXPECT_EQ(s->model.still, 2u);
    EXPECT_EQ(s->model.ioctrol, 0u);
    EXPECT_EQ(s->model.xpixsz, 2.74f);
    EXPECT_EQ(s->modeByteA, 4);
    EXPECT_EQ(s->defskip, 1);
    EXPECT_EQ(s->bitdepth, 12);
    EXPECT_EQ(s->gainMin, 100);
    EXPECT_EQ(s->gainMax, 5000);
    EXPECT_EQ(s->gainDef, 100);
    EXPECT_EQ(s->expoMin, 12u);
    EXPECT_EQ(s->expoMax, 15000000u);
    EXPECT_EQ(s->expoDef, 2000u);
    ASSERT_NE(s->resTable, nullptr);
    EXPECT_EQ(s->resTable[0].width, 2448u);
    EXPECT_EQ(s->resTable[0].height, 2048u);
    EXPECT_EQ(s->resTable[0].fps, 63u);
    // The reduced width is 1216, which is 8 less than half of 2448, while the height is exactly
    // half. The sizes are therefore written as numbers and not derived from the full mode.
    EXPECT_EQ(s->resTable[1].width, 1216u);
    EXPECT_EQ(s->resTable[1].height, 1024u);
    EXPECT_EQ(s->resTable[1].fps, 208u);
  }
}

// MTR3CMOS01310KMB: 1280 x 1024 at 9.76 um, 16-bit samples, two resolutions.
TEST(Group6Rows, Mono1280Rows) {
  for (const bool usb2 : {false, true}) {
    SCOPED_TRACE(usb2 ? "USB 2.0 row" : "USB 3 row");
    const ModelSlot* s = FindModelSlot(usb2 ? 0x132E : 0x132D);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->model.flag, usb2 ? 0x887188519u : 0x887188459u);
    EXPECT_EQ(std::u16string(s->model.name), usb2 ? u"MTR3CMOS01310KMB(USB2.0)" : u"MTR3CMOS01310KMB");
    EXPECT_EQ(s->blockSize, usb2 ? 262144u : 524288u);
    EXPECT_EQ(s->bitdepth, 16);
    // Two bytes for each of the 1280 x 1024 samples and 16384 bytes on top: 2621440 + 16384 =
    // 2637824.
    EXPECT_EQ(s->frameBytes, 2u * 1280 * 1024 + 16384);
    EXPECT_EQ(s->model.maxspeed, 3u);
    EXPECT_EQ(s->defspeed, 3u);
    EXPECT_EQ(s->model.ioctrol, 4u);
    EXPECT_EQ(s->model.xpixsz, 9.76f);
    EXPECT_EQ(s->modeByteA, 4);
    EXPECT_EQ(s->gainMax, 1600);
    EXPECT_EQ(s->expoMin, 50u);
    EXPECT_EQ(s->expoMax, 60000000u);
    EXPECT_EQ(s->expoDef, 10000u);
    EXPECT_EQ(s->model.still, 0u);
    // An ASSERT, because the lines after it read the second entry of the resolution table, which
    // need not exist if the count is lower.
    ASSERT_EQ(s->model.preview, 2u);
    EXPECT_EQ(s->resTable[1].width, 640u);
    EXPECT_EQ(s->resTable[1].height, 512u);
    EXPECT_EQ(s->resTable[1].fps, 30u);
  }
}

// The uncooled colour 3704 x 2808 camera's two board revisions, right
// after them: one display name, the sheet's flags words, six readouts.
struct ColourValues {
  // As in the table above, pid is the USB 3 row and pid2 the USB 2.0 one, here for each of the two
  // board revisions.
  uint16_t pid, pid2;
  uint64_t flag;
  uint32_t widths[6];  // the full-frame readouts differ by revision
  uint8_t fps[6];
};
// The entry order is the slot order right after the rows of kModels: the first revision takes two
// slots, then the later one.
constexpr ColourValues kColour[] = {
    {0x1330, 0x1331, 0x81042449, {3704, 4096, 2760, 2048, 1360, 1852}, {30, 40, 34, 65, 85, 65}},
    {0x13C1, 0x13C2, 0x830C2449, {3712, 4096, 2768, 2048, 1360, 1856}, {30, 30, 34, 40, 85, 65}},
};
// Both revisions share the heights; only the widths and rates differ. The last mode, for example,
// is 1852 x 1404 on the first revision and 1856 x 1404 on the later one.
constexpr uint32_t kColourHeights[6] = {2808, 2160, 2072, 1080, 720, 1404};

// Checks position as well as contents, since these four rows are reached by slot number. Both
// revisions must carry the same display name, colour data, gain and exposure limits; the flags,
// widths and rates come from the table.
TEST(Group6Rows, ColourCameraRowsOfBothRevisions) {
  for (size_t i = 0; i < 2 * std::size(kColour); ++i) {
    const ColourValues& m = kColour[i / 2];
    const bool usb2 = i % 2 == 1;
    SCOPED_TRACE(testing::Message() << "row " << i + 1);
    // With 8 rows before them, i = 2 is slot kBefore + 10, the USB 3 row of the later revision,
    // product 0x13C1. A model inserted among the earlier rows has to be added to kModels too, or
    // the slots read here shift.
    const ModelSlot& s = Catalogue().slot(kBefore + kTrainedRows + i);
    ASSERT_TRUE(s.used());
    EXPECT_EQ(s.pid[0], usb2 ? m.pid2 : m.pid);
    EXPECT_EQ(FindModelSlot(s.pid[0]), &s);
    EXPECT_EQ(s.model.flag, usb2 ? (m.flag & ~uint64_t{0x40}) | 0x100 : m.flag);
    EXPECT_EQ(std::u16string(s.model.name), usb2 ? u"MTR3CMOS10300KPA(USB2.0)" : u"MTR3CMOS10300KPA");
    EXPECT_EQ(s.model.preview, 6u);
    EXPECT_EQ(s.model.still, 6u);
    EXPECT_EQ(s.defres, 0);
    EXPECT_EQ(s.model.maxspeed, 2u);
    EXPECT_EQ(s.defspeed, 2u);
    EXPECT_EQ(s.model.xpixsz, 4.63f);
    EXPECT_EQ(s.modeByteA, 1);
    EXPECT_NE(s.curve, 0);
    EXPECT_EQ(s.gainMin, 100);
    EXPECT_EQ(s.gainMax, 16000);
    EXPECT_EQ(s.expoMin, 100u);
    EXPECT_EQ(s.expoMax, 15000000u);
    EXPECT_EQ(s.expoDef, 10000u);
    // The uncooled models whose value is checked here hold 100 in this field and the cooled ones
    // 200, which the notes on those give as 20.0 degrees.
    EXPECT_EQ(s.deftectarget, 100);
    EXPECT_EQ(s.wbGain[0], 517u);
    EXPECT_EQ(s.wbGain[1], 256u);
    EXPECT_EQ(s.wbGain[2], 432u);
    // EXPECT_EQ on doubles asks for the identical value, so the catalogue must hold this same
    // decimal number. Several other tests use EXPECT_DOUBLE_EQ, which allows a difference of four
    // units in the last place.
    EXPECT_EQ(s.colorMatrix[0], 1.636122);
    EXPECT_EQ(s.colorMatrix[8], 1.508398);
    EXPECT_EQ(s.bitdepth, 12);
    // One buffer size serves all modes, so it takes the widest mode's width and the tallest mode's
    // height: 2 x 4096 x 2808 + 16384 = 23019520. The full mode alone, at 3712 columns, would need
    // less.
    EXPECT_EQ(s.frameBytes, 23019520u);
    EXPECT_EQ(s.blockSize, usb2 ? 0x40000u : 0x80000u);
    ASSERT_NE(s.resTable, nullptr);
    for (uint32_t r = 0; r < 6; ++r) {
      EXPECT_EQ(s.resTable[r].width, m.widths[r]) << r;
      EXPECT_EQ(s.resTable[r].height, kColourHeights[r]) << r;
      EXPECT_EQ(s.resTable[r].fps, m.fps[r]) << r;
    }
  }
  // Two slots further on is the later revision's USB 3 row. The display name is the same, so the
  // internal name is what tells the revisions apart.
  EXPECT_NE(std::string(Catalogue().slot(kBefore + kTrainedRows).internalName),
            Catalogue().slot(kBefore + kTrainedRows + 2).internalName);
}

// The bridge-chip cameras of the shutter and frame-length sensors: the
// family's shared row values and each model's own, both rows.
TEST(Group6Rows, ShutterFrameBridgeRows) {
  // Only the USB 3 row's identifier is listed; the USB 2.0 row is expected at the next number, so
  // 0x149B also stands for 0x149C. A model whose twin lies elsewhere does not fit this table.
  const struct {
    uint16_t pid;
    const char16_t* name;
    uint64_t flag;
    uint32_t preview, width0, wbRed, wbBlue, expoMin, expoDef;
    float pixel;
  } kRows[] = {
      {0x149B, u"E3CMOS04090KPA", 0x85000049, 4, 2688, 447, 447, 200, 70000, 2.9f},
      {0x12AD, u"E3CMOS05040KPA", 0x81000049, 2, 2592, 480, 406, 50, 50000, 2.0f},
  };
  for (const auto& m : kRows) {
    for (const bool usb2 : {false, true}) {
      // The sum is an int after integer promotion, so the cast back to 16 bits is spelt out.
      const uint16_t pid = static_cast<uint16_t>(m.pid + (usb2 ? 1 : 0));
      SCOPED_TRACE(testing::Message() << "product " << pid);
      const ModelSlot* s = FindModelSlot(pid);
      ASSERT_NE(s, nullptr);
      // For E3CMOS04090KPA this turns 0x85000049 into 0x85000109.
      EXPECT_EQ(s->model.flag, usb2 ? (m.flag & ~uint64_t{0x40}) | 0x100 : m.flag);
      EXPECT_EQ(std::u16string(s->model.name), std::u16string(m.name) + (usb2 ? u"(USB2.0)" : u""));
      EXPECT_EQ(s->bitdepth, 8);
      EXPECT_EQ(s->model.preview, m.preview);
      // These cameras offer a still in each of their preview sizes, so one number is expected in
      // both fields.
      EXPECT_EQ(s->model.still, m.preview);
      EXPECT_EQ(s->model.maxspeed, 2u);
      EXPECT_EQ(s->defspeed, 2u);
      EXPECT_EQ(s->model.ioctrol, 0u);
      EXPECT_EQ(s->model.xpixsz, m.pixel);
      EXPECT_EQ(s->defskip, 0);
      EXPECT_EQ(s->gainMin, 100);
      EXPECT_EQ(s->gainMax, 5000);
      EXPECT_EQ(s->gainDef, 100);
      EXPECT_EQ(s->expoMin, m.expoMin);
      EXPECT_EQ(s->expoMax, 2000000u);
      EXPECT_EQ(s->expoDef, m.expoDef);
      ASSERT_NE(s->resTable, nullptr);
      EXPECT_EQ(s->resTable[0].width, m.width0);
      EXPECT_EQ(s->curve, 1);
      EXPECT_EQ(s->wbGain[0], m.wbRed);
      EXPECT_EQ(s->wbGain[1], 256u);
      EXPECT_EQ(s->wbGain[2], m.wbBlue);
      EXPECT_EQ(s->blockSize, usb2 ? 262144u : 524288u);
    }
  }
}

// The bridge-chip cameras that read their sensor in full or reduced 2 x 2 or
// 4 x 4, binned or skipped (skipped by default), under one display name:
// each model's own values, both rows.
TEST(Group6Rows, BinSkipBridgeRows) {
  // The two entries are different sensors sold under one display name. They share the flags, the
  // full width and the exposure limits, while speed, gain limit, smallest width and colour data
  // belong to the sensor.
  const struct {
    uint16_t pid;
    const char* internalName;
    uint32_t maxSpeed, width2, gainMax, wbRed, wbBlue;
    double matrix0;
  } kRows[] = {
      {0x120F, "e3cmos05040kpb", 6, 640, 300, 327, 356, 1.568188},
      {0x1375, "e3cmos05040kpb_r2", 2, 648, 500, 457, 403, 1.921999},
  };
  for (const auto& m : kRows) {
    for (const bool usb2 : {false, true}) {
      const uint16_t pid = static_cast<uint16_t>(m.pid + (usb2 ? 1 : 0));
      SCOPED_TRACE(testing::Message() << "product " << pid);
      const ModelSlot* s = FindModelSlot(pid);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->model.flag, usb2 ? 0x81000129u : 0x81000069u);
      EXPECT_EQ(std::u16string(s->model.name), usb2 ? u"E3CMOS05040KPB(USB2.0)" : u"E3CMOS05040KPB");
      // Compares the characters of the two names. Both USB rows of a camera carry the same
      // internal name; only the display name gets the USB 2.0 suffix.
      EXPECT_STREQ(s->internalName, m.internalName);
      EXPECT_EQ(s->bitdepth, 8);
      EXPECT_EQ(s->model.preview, 3u);
      EXPECT_EQ(s->model.still, 3u);
      EXPECT_EQ(s->model.maxspeed, m.maxSpeed);
      // The camera starts at its highest speed. Some other models do not: products 0x4006 and
      // 0x3723 start at 1 with a maximum of 2.
      EXPECT_EQ(s->defspeed, m.maxSpeed);
      EXPECT_EQ(s->model.xpixsz, 2.2f);
      EXPECT_EQ(s->modeByteA, 1);  // the mosaic's order
      // Goes with bit 0x20 of the flags words above (0x69 and 0x129 both contain it).
      EXPECT_EQ(s->defskip, 1);
      EXPECT_EQ(s->gainMin, 100);
      EXPECT_EQ(s->gainMax, m.gainMax);
      EXPECT_EQ(s->expoMin, 50u);
      EXPECT_EQ(s->expoMax, 2000000u);
      EXPECT_EQ(s->expoDef, 70000u);
      ASSERT_NE(s->resTable, nullptr);
      EXPECT_EQ(s->resTable[0].width, 2592u);
      // A quarter of 2592 is 648, which the second sensor gives; the first one's reduced mode is 8
      // columns narrower, at 640.
      EXPECT_EQ(s->resTable[2].width, m.width2);
      EXPECT_EQ(s->wbGain[0], m.wbRed);
      EXPECT_EQ(s->wbGain[1], 256u);
      EXPECT_EQ(s->wbGain[2], m.wbBlue);
      EXPECT_DOUBLE_EQ(s->colorMatrix[0], m.matrix0);
      EXPECT_EQ(s->blockSize, usb2 ? 262144u : 524288u);
    }
  }
}

// The bridge-chip cameras of the sensor read in two crops, E3CMOS10070KPA's
// second sensor under its first sensor's display name and E3CMOS11670KPA:
// both rows of each.
TEST(Group6Rows, TwoCropBridgeRows) {
  // Both entries describe the same sensor, so pixel size, gain, exposure and colour values are
  // written once below, and the table holds only the names and the sizes of the two crops.
  const struct {
    uint16_t pid;
    const char16_t* name;
    const char* internalName;
    uint32_t width0, height0, width2;
  } kRows[] = {
      {0x1377, u"E3CMOS10070KPA", "e3cmos10070kpa_r2", 3664, 2748, 912},
      {0x1379, u"E3CMOS11670KPA", "e3cmos11670kpa", 3840, 3040, 960},
  };
  for (const auto& m : kRows) {
    for (const bool usb2 : {false, true}) {
      const uint16_t pid = static_cast<uint16_t>(m.pid + (usb2 ? 1 : 0));
      SCOPED_TRACE(testing::Message() << "product " << pid);
      const ModelSlot* s = FindModelSlot(pid);
      ASSERT_NE(s, nullptr);
      // The word lacks the bit 0x20 that the binned-or-skipped cameras have (0x81000069), and
      // accordingly the skip default below is 0.
      EXPECT_EQ(s->model.flag, usb2 ? 0x81000109u : 0x81000049u);
      EXPECT_EQ(std::u16string(s->model.name), std::u16string(m.name) + (usb2 ? u"(USB2.0)" : u""));
      EXPECT_STREQ(s->internalName, m.internalName);
      EXPECT_EQ(s->bitdepth, 8);
      EXPECT_EQ(s->model.preview, 3u);
      EXPECT_EQ(s->model.still, 3u);
      EXPECT_EQ(s->model.maxspeed, 2u);
      EXPECT_EQ(s->defspeed, 2u);
      EXPECT_EQ(s->model.xpixsz, 1.55f);
      EXPECT_EQ(s->modeByteA, 1);  // the mosaic's order
      EXPECT_EQ(s->curve, 1);
      EXPECT_EQ(s->defskip, 0);
      EXPECT_EQ(s->gainMin, 100);
      EXPECT_EQ(s->gainMax, 5000);
      EXPECT_EQ(s->gainDef, 100);
      EXPECT_EQ(s->expoMin, 200u);
      EXPECT_EQ(s->expoMax, 2000000u);
      EXPECT_EQ(s->expoDef, 70000u);
      ASSERT_NE(s->resTable, nullptr);
      EXPECT_EQ(s->resTable[0].width, m.width0);
      EXPECT_EQ(s->resTable[0].height, m.height0);
      // For the larger crop this is exactly a quarter, 3840 / 4 = 960. For the smaller one it is
      // 912, although 3664 / 4 is 916, so the value cannot be computed from the full width.
      EXPECT_EQ(s->resTable[2].width, m.width2);
      EXPECT_EQ(s->wbGain[0], 508u);
      EXPECT_EQ(s->wbGain[1], 256u);
      EXPECT_EQ(s->wbGain[2], 409u);
      EXPECT_DOUBLE_EQ(s->colorMatrix[0], 1.666768);
      EXPECT_DOUBLE_EQ(s->colorMatrix[8], 1.598451);
      EXPECT_EQ(s->blockSize, usb2 ? 262144u : 524288u);
    }
  }
}

// E3CMOS10070KPA, the bridge-chip camera of four colour gains read in full
// or reduced, binned or skipped (skipped by default): both rows.
TEST(Group6Rows, ColourGainBridgeRows) {
  // The same display name belongs to product 0x1377, which has a different sensor and other
  // limits. The internal name without the _r2 ending marks this one.
  for (const bool usb2 : {false, true}) {
    const uint16_t pid = usb2 ? 0x123C : 0x123B;
    SCOPED_TRACE(testing::Message() << "product " << pid);
    const ModelSlot* s = FindModelSlot(pid);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->model.flag, usb2 ? 0x81000129u : 0x81000069u);
    EXPECT_EQ(std::u16string(s->model.name), usb2 ? u"E3CMOS10070KPA(USB2.0)" : u"E3CMOS10070KPA");
    EXPECT_STREQ(s->internalName, "e3cmos10070kpa");
    EXPECT_EQ(s->bitdepth, 8);
    EXPECT_EQ(s->model.preview, 3u);
    EXPECT_EQ(s->model.still, 3u);
    EXPECT_EQ(s->model.maxspeed, 3u);
    EXPECT_EQ(s->defspeed, 3u);
    EXPECT_EQ(s->model.xpixsz, 1.67f);
    EXPECT_EQ(s->modeByteA, 1);  // the mosaic's order
    EXPECT_EQ(s->curve, 1);
    EXPECT_EQ(s->defskip, 1);
    EXPECT_EQ(s->gainMin, 100);
    // A far lower limit than the 5000 of the second sensor under this display name, so the highest
    // gain cannot be told from the display name.
    EXPECT_EQ(s->gainMax, 300);
    EXPECT_EQ(s->gainDef, 100);
    EXPECT_EQ(s->expoMin, 100u);
    EXPECT_EQ(s->expoMax, 2000000u);
    EXPECT_EQ(s->expoDef, 150000u);
    ASSERT_NE(s->resTable, nullptr);
    EXPECT_EQ(s->resTable[0].width, 3664u);
    EXPECT_EQ(s->resTable[1].height, 1374u);
    EXPECT_EQ(s->resTable[2].width, 912u);
    // All three white-balance values are 256, the value the other colour models tested here have
    // in the middle entry alone where it is checked. Red and blue thus start with no extra weight
    // over green.
    EXPECT_EQ(s->wbGain[0], 256u);
    EXPECT_EQ(s->wbGain[1], 256u);
    EXPECT_EQ(s->wbGain[2], 256u);
    EXPECT_DOUBLE_EQ(s->colorMatrix[0], 2.083550);
    EXPECT_DOUBLE_EQ(s->colorMatrix[8], 2.047410);
    EXPECT_EQ(s->blockSize, usb2 ? 262144u : 524288u);
  }
}

}  // namespace catalogue_rows_test
}  // namespace vantrel

namespace vantrel {
namespace catalogue_rows_test {

// The cooled 8176 x 5616 camera: its sheet's flags words, eight readout
// modes for preview and still, the cooler, fan and low-noise defaults.
TEST(Group6Rows, Cooled8176Rows) {
  // The columns are width, height, frames per second, pitchNum and pitchDen. The last two modes
  // are reduced: 2048 x 1080 with a pitchNum of 2 spans the same 4096 x 2160 as the mode before
  // them, and 1360 x 720 with 3 spans 4080 x 2160.
  constexpr ResolutionRow kModes[] = {{8176, 5616, 8, 1, 1},  {4080, 2808, 30, 1, 1}, {7408, 5556, 9, 1, 1},
                                      {3696, 2778, 36, 1, 1}, {8176, 4320, 10, 1, 1}, {4096, 2160, 34, 1, 1},
                                      {2048, 1080, 64, 2, 1}, {1360, 720, 97, 3, 1}};
  for (const bool usb2 : {false, true}) {
    SCOPED_TRACE(usb2 ? "USB 2.0 row" : "USB 3 row");
    const ModelSlot* s = FindModelSlot(usb2 ? 0x13FD : 0x13FC);
    ASSERT_NE(s, nullptr);
    // The low byte 0xD9 holds bit 0x80, which the cooled models here have and the uncooled ones
    // lack. It stays in the USB 2.0 word, where clearing 0x40 leaves 0x99.
    EXPECT_EQ(s->model.flag, usb2 ? 0x500875B2599u : 0x500875B24D9u);
    EXPECT_EQ(std::u16string(s->model.name), usb2 ? u"ATR3CMOS45920KMB(USB2.0)" : u"ATR3CMOS45920KMB");
    EXPECT_EQ(s->blockSize, usb2 ? 262144u : 524288u);
    EXPECT_EQ(s->bitdepth, 12);
    EXPECT_EQ(s->model.maxspeed, 2u);
    EXPECT_EQ(s->defspeed, 2u);
    EXPECT_EQ(s->model.maxfanspeed, 1u);
    EXPECT_EQ(s->deffanspeed, 1u);
    EXPECT_EQ(s->model.ioctrol, 4u);
    EXPECT_EQ(s->model.xpixsz, 4.63f);
    EXPECT_EQ(s->model.ypixsz, 4.63f);
    EXPECT_EQ(s->modeByteA, 4);
    EXPECT_EQ(s->curve, 0);
    EXPECT_EQ(s->deflownoise, 1);
    EXPECT_EQ(s->defcg, 1);
    EXPECT_EQ(s->defblacklevel, 1);
    EXPECT_EQ(s->deftec, 1);
    EXPECT_EQ(s->deftectarget, 200);
    // In tenths of a degree like the default target, so the cooler can be set from -50.0 to 40.0
    // degrees and starts at 20.0.
    EXPECT_EQ(s->tecTargetMin, -500);
    EXPECT_EQ(s->tecTargetMax, 400);
    // The cooler's voltage limit. It stands in this field and in both entries of levelPair, and
    // the three have to agree here and on the 3200 x 2200 pair.
    EXPECT_EQ(s->levelA, 16);
    EXPECT_EQ(s->levelPair[0], 16);
    EXPECT_EQ(s->levelPair[1], 16);
    EXPECT_EQ(s->gainMin, 100);
    EXPECT_EQ(s->gainDef, 100);
    EXPECT_EQ(s->gainMax, 5000);
    EXPECT_EQ(s->expoMin, 100u);
    EXPECT_EQ(s->expoMax, 60000000u);
    EXPECT_EQ(s->expoDef, 10000u);
    EXPECT_EQ(s->defres, 0);
    EXPECT_EQ(s->model.still, 8u);
    // Fatal on a mismatch, because the loop reads eight entries of the resolution table.
    ASSERT_EQ(s->model.preview, 8u);
    for (uint32_t r = 0; r < 8; ++r) {
      EXPECT_EQ(s->resTable[r].width, kModes[r].width) << r;
      EXPECT_EQ(s->resTable[r].height, kModes[r].height) << r;
      EXPECT_EQ(s->resTable[r].fps, kModes[r].fps) << r;
      EXPECT_EQ(s->resTable[r].pitchNum, kModes[r].pitchNum) << r;
    }
  }
}

// The cooled 5440 x 3648 pair's four rows: what they share (three modes
// and stills, fan, four I/O lines, cooler on at 20.0 degrees with a voltage
// limit of 11, speed 9, gain to 5000 %, exposure 53 us to 60 s) and the
// colour model's mosaic, curve and colour data; the USB 2.0 rows' blocks
// half the size.
TEST(Group6Rows, Cooled5440x3648PairRows) {
  // One entry per row instead of per model, with both flags words written out, so that a wrong
  // derivation of the USB 2.0 word cannot hide in the test.
  const struct {
    uint16_t pid;
    uint64_t flag;
    const char16_t* name;
    uint8_t mosaic;
  } rows[] = {{0x13F0, 0x450831B24D9, u"ATR3CMOS19850KMB", 4},
              {0x13F1, 0x450831B2599, u"ATR3CMOS19850KMB(USB2.0)", 4},
              {0x13F2, 0x450831F24C9, u"ATR3CMOS19850KPB", 1},
              {0x13F3, 0x450831F2589, u"ATR3CMOS19850KPB(USB2.0)", 1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << std::hex << r.pid);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->model.flag, r.flag);
    EXPECT_EQ(std::u16string(s->model.name), r.name);
    EXPECT_EQ(s->modeByteA, r.mosaic);
    // The mosaic value decides: the monochrome models hold 4 and have no tone curve, the colour
    // model holds 1 and has one.
    EXPECT_EQ(s->curve, r.mosaic == 1 ? 1 : 0);
    // Bit 6 marks the USB 3 row, so the flags choose the block size: 0x450831B24D9 contains 0x40
    // and gives 524288, while 0x450831B2599 does not and gives 262144.
    EXPECT_EQ(s->blockSize, r.flag & 0x40 ? 524288u : 262144u);
    EXPECT_EQ(s->model.maxspeed, 9u);
    EXPECT_EQ(s->defspeed, 9u);
    EXPECT_EQ(s->model.preview, 3u);
    EXPECT_EQ(s->model.still, 3u);
    EXPECT_EQ(s->model.maxfanspeed, 1u);
    EXPECT_EQ(s->deffanspeed, 1u);
    EXPECT_EQ(s->model.ioctrol, 4u);
    EXPECT_EQ(s->model.xpixsz, 2.4f);
    EXPECT_EQ(s->bitdepth, 12);
    EXPECT_EQ(s->deftec, 1);
    EXPECT_EQ(s->deftectarget, 200);
    EXPECT_EQ(s->levelA, 11);
    EXPECT_EQ(s->gainMax, 5000);
    EXPECT_EQ(s->expoMin, 53u);
    EXPECT_EQ(s->expoMax, 60000000u);
    EXPECT_EQ(s->expoDef, 2000u);
    ASSERT_NE(s->resTable, nullptr);
    // Width, height and rate per mode. The heights are an exact half and third of 3648, but the
    // widths 2736 and 1824 are slightly more than a half and a third of 5440, so they have to be
    // written out.
    const uint32_t sizes[3][3] = {{5440, 3648, 15}, {2736, 1824, 50}, {1824, 1216, 61}};
    for (uint32_t i = 0; i < 3; ++i) {
      EXPECT_EQ(s->resTable[i].width, sizes[i][0]) << i;
      EXPECT_EQ(s->resTable[i].height, sizes[i][1]) << i;
      EXPECT_EQ(s->resTable[i].fps, sizes[i][2]) << i;
    }
    if (r.mosaic == 1) {
      EXPECT_EQ(s->wbGain[0], 502u);
      EXPECT_EQ(s->wbGain[2], 436u);
      EXPECT_DOUBLE_EQ(s->colorMatrix[7], -0.578624);
    } else {
      // The monochrome rows carry no colour data, which shows as a zero in an entry that is not
      // zero on the colour model.
      EXPECT_DOUBLE_EQ(s->colorMatrix[1], 0.0);
    }
  }
}

// The second-revision board's 44 frames-per-second models: MTR3CMOS04190KMD
// (6.5 um pixels, gain to 2200 %) and MTR3CMOS04190KME (11 um, gain to 800 %,
// exposures from 21 us, no HDR), two rows each with their own internal
// names, both modes at 44 frames per second.
TEST(Group6Rows, TrainedBoard44FpsRows) {
  // The two models' flags words differ in 0x800000000 alone, which the one without HDR lacks.
  // Pixel size, gain limit and shortest exposure are the other differences; whatever is written as
  // a number below is shared.
  const struct {
    uint16_t pid;
    bool usb2;
    const char16_t* name;
    uint64_t flag;
    float pixel;
    uint16_t gainMax;
    uint32_t expoMin;
  } rows[] = {
      {0x12FE, false, u"MTR3CMOS04190KMD", 0x20887182059, 6.5f, 2200, 150},
      {0x12FF, true, u"MTR3CMOS04190KMD(USB2.0)", 0x20887182119, 6.5f, 2200, 150},
      {0x12FC, false, u"MTR3CMOS04190KME", 0x20087182059, 11.0f, 800, 21},
      {0x12FD, true, u"MTR3CMOS04190KME(USB2.0)", 0x20087182119, 11.0f, 800, 21},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << std::hex << r.pid);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->model.flag, r.flag);
    EXPECT_EQ(std::u16string(s->model.name), r.name);
    EXPECT_EQ(s->model.xpixsz, r.pixel);
    EXPECT_EQ(s->model.ypixsz, r.pixel);
    EXPECT_EQ(s->gainMax, r.gainMax);
    EXPECT_EQ(s->expoMin, r.expoMin);
    EXPECT_EQ(s->model.maxspeed, 3u);
    EXPECT_EQ(s->defspeed, 3u);
    EXPECT_EQ(s->model.preview, 2u);
    EXPECT_EQ(s->defskip, 0);
    EXPECT_EQ(s->model.ioctrol, 4u);
    EXPECT_EQ(s->bitdepth, 12);
    EXPECT_EQ(s->modeByteA, 4);
    EXPECT_EQ(s->gainMin, 100);
    EXPECT_EQ(s->gainDef, 100);
    EXPECT_EQ(s->expoMax, 60000000u);
    EXPECT_EQ(s->expoDef, 10000u);
    EXPECT_EQ(s->defcg, 0);
    EXPECT_EQ(s->model.still, 0u);
    ASSERT_NE(s->resTable, nullptr);
    // Mode 1 is half of mode 0 in both directions, yet the rate stays at 44, so halving the frame
    // brings no speed on this board.
    for (uint32_t m = 0; m < 2; ++m) {
      EXPECT_EQ(s->resTable[m].width, m ? 1024u : 2048u) << m;
      EXPECT_EQ(s->resTable[m].height, m ? 1024u : 2048u) << m;
      EXPECT_EQ(s->resTable[m].fps, 44u) << m;
      EXPECT_EQ(s->resTable[m].pitchDen, 1u) << m;
    }
  }
  EXPECT_NE(std::string(FindModelSlot(0x12FE)->internalName), FindModelSlot(0x12FC)->internalName);
  // Checks the name against the second-revision board's MTR3CMOS04190KMA as well, which shares the
  // sensor size and pixel size but has its own rates and limits.
  EXPECT_NE(std::string(FindModelSlot(0x12FE)->internalName), FindModelSlot(0x12D6)->internalName);
}

}  // namespace catalogue_rows_test
}  // namespace vantrel

namespace vantrel {
namespace catalogue_rows_test {

// The cooled 3200 x 2200 pair on the I/O-line board: what the four rows
// share, and where the monochrome and colour models differ.
TEST(Group6Rows, Cooled7040Rows) {
  // Holds one model with both its identifiers and both flags words. The colour fields are zero for
  // the monochrome model, and the test compares those zeros too, so colour data added to that
  // model by mistake is caught.
  struct Pair {
    const char16_t* name;
    uint16_t pid, pid2;
    uint64_t flag, flag2;
    uint8_t mosaic, curve;
    // Expected in levelA and in both entries of levelPair: 15 on the monochrome model and 16 on
    // the colour one, so the limit must not be copied from one to the other.
    uint16_t tecVoltage;
    uint32_t wb[3];
    double matrix0, matrix8;
  };
  const Pair pairs[] = {
      {u"ATR3CMOS07040KMC", 0x13EC, 0x13ED, 0x450871B24D9, 0x450871B2599, 4, 0, 15, {0, 0, 0}, 0.0, 0.0},
      {u"ATR3CMOS07040KPB",
       0x13EE,
       0x13EF,
       0x450871F24C9,
       0x450871F2589,
       1,
       1,
       16,
       {457, 256, 482},
       1.612665,
       1.538644},
  };
  for (const Pair& m : pairs) {
    for (const bool usb2 : {false, true}) {
      SCOPED_TRACE(testing::Message() << "row 0x" << std::hex << (usb2 ? m.pid2 : m.pid));
      const ModelSlot* s = FindModelSlot(usb2 ? m.pid2 : m.pid);
      // Ends the whole test when a row is missing, so a failure here also leaves the remaining
      // rows of the pair unchecked.
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->model.flag, usb2 ? m.flag2 : m.flag);
      EXPECT_EQ(std::u16string(s->model.name), std::u16string(m.name) + (usb2 ? u"(USB2.0)" : u""));
      EXPECT_EQ(s->modeByteA, m.mosaic);
      EXPECT_EQ(s->curve, m.curve);
      EXPECT_EQ(s->levelA, m.tecVoltage);
      EXPECT_EQ(s->levelPair[0], m.tecVoltage);
      EXPECT_EQ(s->levelPair[1], m.tecVoltage);
      EXPECT_EQ(s->wbGain[0], m.wb[0]);
      EXPECT_EQ(s->wbGain[1], m.wb[1]);
      EXPECT_EQ(s->wbGain[2], m.wb[2]);
      EXPECT_EQ(s->colorMatrix[0], m.matrix0);
      EXPECT_EQ(s->colorMatrix[8], m.matrix8);
      EXPECT_EQ(s->blockSize, usb2 ? 262144u : 524288u);
      EXPECT_EQ(s->model.maxspeed, 9u);
      EXPECT_EQ(s->defspeed, 9u);
      EXPECT_EQ(s->model.preview, 2u);
      EXPECT_EQ(s->model.still, 0u);
      EXPECT_EQ(s->model.maxfanspeed, 1u);
      EXPECT_EQ(s->deffanspeed, 1u);
      EXPECT_EQ(s->model.ioctrol, 4u);
      EXPECT_EQ(s->model.xpixsz, 4.5f);
      EXPECT_EQ(s->model.ypixsz, 4.5f);
      EXPECT_EQ(s->bitdepth, 12);
      EXPECT_EQ(s->deftec, 1);
      EXPECT_EQ(s->deftectarget, 200);
      // Together with the upper limit and the default this gives a range of -50.0 to 40.0 degrees
      // with a start at 20.0.
      EXPECT_EQ(s->tecTargetMin, -500);
      EXPECT_EQ(s->tecTargetMax, 400);
      EXPECT_EQ(s->modeByteB, 1);  // the fan off at close
      EXPECT_EQ(s->defcg, 1);
      EXPECT_EQ(s->gainMin, 100);
      EXPECT_EQ(s->gainMax, 5000);
      EXPECT_EQ(s->gainDef, 100);
      EXPECT_EQ(s->expoMin, 6u);
      EXPECT_EQ(s->expoMax, 60000000u);
      EXPECT_EQ(s->expoDef, 2000u);
      EXPECT_EQ(s->defres, 0);
      ASSERT_NE(s->resTable, nullptr);
      EXPECT_EQ(s->resTable[0].width, 3200u);
      EXPECT_EQ(s->resTable[0].height, 2200u);
      EXPECT_EQ(s->resTable[0].fps, 51u);
      // Half of 3200 would be 1600; the reduced mode is 16 columns narrower, while its height is
      // an exact half.
      EXPECT_EQ(s->resTable[1].width, 1584u);
      EXPECT_EQ(s->resTable[1].height, 1100u);
      EXPECT_EQ(s->resTable[1].fps, 133u);
    }
  }
  EXPECT_NE(std::string(FindModelSlot(0x13EC)->internalName), FindModelSlot(0x13EE)->internalName);
}

// The first-revision board's two models: 2048 x 2046 and 1024 x 1022, no
// I/O lines and no trigger bits; only MTR3CMOS04190KMD has regions. The
// second shares its display name with the second revision's first form.
TEST(Group6Rows, FirstRevisionBoardRows) {
  // Both models have the same modes, speeds and exposure limits. Their flags words differ in bit
  // 0x08 alone, which only the first one has, and the gain limit is the other difference.
  const struct {
    const char16_t* name;
    uint16_t pid, pid2;
    uint64_t flag;
    uint16_t gainMax;
  } rows[] = {
      {u"MTR3CMOS04190KMD", 0x1205, 0x1206, 0x887002059, 2200},
      {u"MTR3CMOS04190KMA", 0x1203, 0x1204, 0x887002051, 900},
  };
  for (const auto& m : rows) {
    for (const bool usb2 : {false, true}) {
      SCOPED_TRACE(testing::Message() << std::hex << (usb2 ? m.pid2 : m.pid));
      const ModelSlot* s = FindModelSlot(usb2 ? m.pid2 : m.pid);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->model.flag, usb2 ? (m.flag & ~uint64_t{0x40}) | 0x100 : m.flag);
      EXPECT_EQ(std::u16string(s->model.name), std::u16string(m.name) + (usb2 ? u"(USB2.0)" : u""));
      EXPECT_EQ(s->bitdepth, 12);
      EXPECT_EQ(s->model.maxspeed, 3u);
      EXPECT_EQ(s->defspeed, 3u);
      EXPECT_EQ(s->model.ioctrol, 0u);
      EXPECT_EQ(s->model.xpixsz, 6.5f);
      EXPECT_EQ(s->model.ypixsz, 6.5f);
      EXPECT_EQ(s->modeByteA, 4);
      EXPECT_EQ(s->defskip, 0);
      EXPECT_EQ(s->defcg, 0);
      EXPECT_EQ(s->gainMin, 100);
      EXPECT_EQ(s->gainMax, m.gainMax);
      EXPECT_EQ(s->gainDef, 100);
      EXPECT_EQ(s->expoMin, 150u);
      EXPECT_EQ(s->expoMax, 60000000u);
      EXPECT_EQ(s->expoDef, 10000u);
      EXPECT_EQ(s->model.still, 0u);
      // Has to hold before the loop, which reads two entries of the table without a check of the
      // pointer itself.
      ASSERT_EQ(s->model.preview, 2u);
      // Half of 2046 would be 1023, but the reduced mode has 1022 lines, so its height is not
      // simply halved.
      const uint32_t sizes[2][2] = {{2048, 2046}, {1024, 1022}};
      for (uint32_t r = 0; r < 2; ++r) {
        EXPECT_EQ(s->resTable[r].width, sizes[r][0]) << r;
        EXPECT_EQ(s->resTable[r].height, sizes[r][1]) << r;
        EXPECT_EQ(s->resTable[r].fps, 22u) << r;
        EXPECT_EQ(s->resTable[r].pitchDen, 1u) << r;
      }
    }
  }
  // Products 0x1203 and 0x12AF are both shown as MTR3CMOS04190KMA, on different board revisions
  // with different frame heights. Their internal names must keep them apart.
  EXPECT_NE(std::string(FindModelSlot(0x1203)->internalName), FindModelSlot(0x12AF)->internalName);
}

// The cooled 1600 x 1100 pair's four rows: the flags words, one resolution
// of 98 frames a second, speed 9, fan, four I/O lines, 9.0 um pixels,
// conversion gain 1, the cooler on at 20.0 degrees with its voltage limit
// (15 on the monochrome model, 16 on the colour one), gain to 5000 %,
// exposure 6 us to 60 s; the colour model's mosaic, curve and colour data;
// the USB 2.0 rows' blocks half the size.
TEST(Group6Rows, Cooled1600x1100PairRows) {
  // Each row has its own entry, and the voltage limit is repeated for the two rows of a model
  // because it depends on the model and not on the USB speed.
  const struct {
    uint16_t pid;
    uint64_t flag;
    const char16_t* name;
    uint8_t mosaic;
    uint16_t voltageMax;
  } rows[] = {{0x147B, 0x450871B24D9, u"ATR3CMOS01760KMB", 4, 15},
              {0x147C, 0x450871B2599, u"ATR3CMOS01760KMB(USB2.0)", 4, 15},
              {0x147D, 0x450871F24C9, u"ATR3CMOS01760KPB", 1, 16},
              {0x147E, 0x450871F2589, u"ATR3CMOS01760KPB(USB2.0)", 1, 16}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << std::hex << r.pid);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->model.flag, r.flag);
    EXPECT_EQ(std::u16string(s->model.name), r.name);
    EXPECT_EQ(s->modeByteA, r.mosaic);
    EXPECT_EQ(s->curve, r.mosaic == 1 ? 1 : 0);
    // As the flags of the USB 3 rows contain 0x40 and those of the USB 2.0 rows do not, no extra
    // column is needed for the block size.
    EXPECT_EQ(s->blockSize, r.flag & 0x40 ? 524288u : 262144u);
    EXPECT_EQ(s->model.maxspeed, 9u);
    EXPECT_EQ(s->defspeed, 9u);
    EXPECT_EQ(s->model.preview, 1u);
    EXPECT_EQ(s->model.still, 0u);
    EXPECT_EQ(s->model.maxfanspeed, 1u);
    EXPECT_EQ(s->model.ioctrol, 4u);
    EXPECT_EQ(s->model.xpixsz, 9.0f);
    EXPECT_EQ(s->bitdepth, 12);
    EXPECT_EQ(s->defcg, 1);
    EXPECT_EQ(s->deftec, 1);
    EXPECT_EQ(s->deftectarget, 200);
    EXPECT_EQ(s->levelA, r.voltageMax);
    EXPECT_EQ(s->levelPair[1], r.voltageMax);
    EXPECT_EQ(s->gainMax, 5000);
    EXPECT_EQ(s->expoMin, 6u);
    EXPECT_EQ(s->expoMax, 60000000u);
    EXPECT_EQ(s->expoDef, 2000u);
    ASSERT_NE(s->resTable, nullptr);
    EXPECT_EQ(s->resTable[0].width, 1600u);
    EXPECT_EQ(s->resTable[0].height, 1100u);
    EXPECT_EQ(s->resTable[0].fps, 98u);
    if (r.mosaic == 1) {
      EXPECT_EQ(s->wbGain[0], 465u);
      EXPECT_EQ(s->wbGain[2], 498u);
      EXPECT_DOUBLE_EQ(s->colorMatrix[4], 1.981837);
      EXPECT_DOUBLE_EQ(s->colorMatrix[7], -0.739285);
    } else {
      // Stands for the whole absent matrix of the monochrome model; the colour model's entries are
      // checked in the branch above.
      EXPECT_DOUBLE_EQ(s->colorMatrix[1], 0.0);
    }
  }
}

// The uncooled 5440 x 3648 colour camera with the focus drive: two rows,
// the USB 2.0 one with bit 6 swapped for bit 8 and the smaller block.
TEST(Group6Rows, Uncooled5440x3648FocusRows) {
  // The block size has a column of its own here and is not derived from the flags, so a wrong bit
  // 6 cannot change the expected size.
  const struct {
    uint16_t pid;
    uint64_t flag;
    const char16_t* name;
    uint32_t block;
  } rows[] = {{0x14FB, 0x46083042049, u"E3CMOS19850KPF", 524288},
              {0x14FC, 0x46083042109, u"E3CMOS19850KPF(USB2.0)", 262144}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << std::hex << r.pid);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->model.flag, r.flag);
    EXPECT_EQ(std::u16string(s->model.name), r.name);
    EXPECT_EQ(s->blockSize, r.block);
    EXPECT_EQ(s->model.maxspeed, 9u);
    EXPECT_EQ(s->defspeed, 9u);
    EXPECT_EQ(s->model.preview, 3u);
    EXPECT_EQ(s->model.still, 3u);
    EXPECT_EQ(s->model.maxfanspeed, 0u);
    EXPECT_EQ(s->deffanspeed, 0u);
    EXPECT_EQ(s->model.ioctrol, 0u);
    EXPECT_EQ(s->model.xpixsz, 2.4f);
    EXPECT_EQ(s->model.ypixsz, 2.4f);
    EXPECT_EQ(s->modeByteA, 1);
    EXPECT_EQ(s->curve, 1);
    EXPECT_EQ(s->bitdepth, 12);
    // No cooler: it is off, its voltage limit is 0 and the target stays at the 100 of the other
    // uncooled models. The cooled 5440 x 3648 pair differs in these fields and in the longest
    // exposure, 60 s against 15 s here.
    EXPECT_EQ(s->deftec, 0);
    EXPECT_EQ(s->levelA, 0);
    EXPECT_EQ(s->deftectarget, 100);
    EXPECT_EQ(s->defcg, 0);
    EXPECT_EQ(s->gainMin, 100);
    EXPECT_EQ(s->gainMax, 5000);
    EXPECT_EQ(s->gainDef, 100);
    EXPECT_EQ(s->expoMin, 53u);
    EXPECT_EQ(s->expoMax, 15000000u);
    EXPECT_EQ(s->expoDef, 2000u);
    ASSERT_NE(s->resTable, nullptr);
    // The third column is pitchNum, not a rate. 2736 x 2 and 1824 x 3 both span 5472 columns, 32
    // more than the full mode, whereas the heights come out at exactly 3648 in all three modes.
    const uint32_t sizes[3][3] = {{5440, 3648, 1}, {2736, 1824, 2}, {1824, 1216, 3}};
    for (uint32_t i = 0; i < 3; ++i) {
      EXPECT_EQ(s->resTable[i].width, sizes[i][0]) << i;
      EXPECT_EQ(s->resTable[i].height, sizes[i][1]) << i;
      // The rate is the same in all three modes, so a smaller picture is not faster on this
      // camera.
      EXPECT_EQ(s->resTable[i].fps, 19u) << i;
      EXPECT_EQ(s->resTable[i].pitchNum, sizes[i][2]) << i;
    }
    const uint32_t wb[3] = {502, 256, 436};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s->wbGain[i], wb[i]) << i;
    // The matrix is stored row by row, and a row's entries add up to 1 within rounding: -0.193335
    // + 1.282028 - 0.088693 = 1. Equal red, green and blue therefore stay equal. An entry typed
    // wrongly would break that sum and tint grey areas.
    const double matrix[9] = {1.376664,  -0.300068, -0.076595, -0.193335, 1.282028,
                              -0.088693, 0.068079,  -0.578624, 1.510545};
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(s->colorMatrix[i], matrix[i]) << i;
  }
}

// The cooled small-format pair: both rows of each, the flags of the USB 3
// row and its twin's, the pixels, the exposure floors and what they share
// (speed 9, one resolution, fan 1, four lines, the TEC on at 20.0 degC,
// its voltage limit 53, gain to 5000 %, exposure to 300 s, 12 bits).
TEST(Group6Rows, CooledSmallRows) {
  struct Row {
    uint16_t pid;
    const char16_t* name;
    uint32_t width, height;
    float pixel;
    uint32_t expoMin;
  };
  // The listed identifiers are two apart, which leaves 0x139E and 0x13A0 for the USB 2.0 rows that
  // the loop finds by adding 1.
  const Row rows[] = {{0x139D, u"ATR3CMOS00390KMA", 720, 540, 6.9f, 16},
                      {0x139F, u"ATR3CMOS00500KMA", 800, 620, 9.0f, 6}};
  for (const Row& r : rows) {
    for (const bool usb2 : {false, true}) {
      SCOPED_TRACE(std::string(usb2 ? "USB 2.0 row of " : "USB 3 row of ") + std::to_string(r.pid));
      const ModelSlot* s = FindModelSlot(static_cast<uint16_t>(r.pid + (usb2 ? 1 : 0)));
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->model.flag, usb2 ? 0x450831B2599u : 0x450831B24D9u);
      EXPECT_EQ(std::u16string(s->model.name), std::u16string(r.name) + (usb2 ? u"(USB2.0)" : u""));
      // The same for both rows, unlike the larger cameras, whose USB 3 row takes twice this size.
      EXPECT_EQ(s->blockSize, 262144u);
      EXPECT_EQ(s->model.maxspeed, 9u);
      EXPECT_EQ(s->defspeed, 9u);
      EXPECT_EQ(s->model.preview, 1u);
      EXPECT_EQ(s->model.still, 0u);
      EXPECT_EQ(s->model.maxfanspeed, 1u);
      EXPECT_EQ(s->deffanspeed, 1u);
      EXPECT_EQ(s->model.ioctrol, 4u);
      EXPECT_EQ(s->model.xpixsz, r.pixel);
      EXPECT_EQ(s->model.ypixsz, r.pixel);
      EXPECT_EQ(s->modeByteA, 4);
      EXPECT_EQ(s->deftec, 1);
      EXPECT_EQ(s->deftectarget, 200);
      EXPECT_EQ(s->tecTargetMin, -500);
      EXPECT_EQ(s->tecTargetMax, 400);
      EXPECT_EQ(s->levelA, 53);
      EXPECT_EQ(s->gainMin, 100);
      EXPECT_EQ(s->gainMax, 5000);
      EXPECT_EQ(s->expoMin, r.expoMin);
      EXPECT_EQ(s->expoMax, 300000000u);
      EXPECT_EQ(s->expoDef, 2000u);
      EXPECT_EQ(s->bitdepth, 12);
      ASSERT_NE(s->resTable, nullptr);
      EXPECT_EQ(s->resTable[0].width, r.width);
      EXPECT_EQ(s->resTable[0].height, r.height);
    }
    // The table has no internal names, so the identifier chooses between the two. A third camera
    // in the table would be asked for under the second one's name unless this line is extended as
    // well.
    EXPECT_TRUE(Group06SimulatorOnly(r.pid == 0x139D ? "atr3cmos00390kma" : "atr3cmos00500kma"));
  }
}

// The two 1920 x 1200 models with 5.86 um pixels, monochrome 0x1144 and colour 0x4006, in both
// rows. They share the size, the highest speed and the gain range, while default speed, mosaic,
// rate and exposure limits come from the table. The colour data and the simulator question are
// checked once after the loop, since they do not depend on the USB speed.
TEST(Group6Rows, SingleWrite1920Rows) {
  struct Row {
    uint16_t pid;
    const char16_t* name;
    uint64_t flag;
    uint8_t defspeed, bayer;
    uint32_t fps, expoMin, expoMax, expoDef;
  };
  // The monochrome model has the display name that products 0x14D2 and 0x14D3 also use, with its
  // own flags, rate and limits.
  const Row rows[] = {{0x1144, u"MTR3CMOS02300KMA", 0x1081002059u, 2, 4, 120, 25, 60000000, 10000},
                      {0x4006, u"MTR3CMOS02300KPA", 0x1081002041u, 1, 2, 30, 244, 2000000, 94000}};
  for (const Row& r : rows) {
    for (const bool usb2 : {false, true}) {
      SCOPED_TRACE(std::string(usb2 ? "USB 2.0 row of " : "USB 3 row of ") + std::to_string(r.pid));
      const ModelSlot* s = FindModelSlot(static_cast<uint16_t>(r.pid + (usb2 ? 1 : 0)));
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->model.flag, usb2 ? (r.flag & ~uint64_t{0x40}) | 0x100 : r.flag);
      EXPECT_EQ(std::u16string(s->model.name), std::u16string(r.name) + (usb2 ? u"(USB2.0)" : u""));
      EXPECT_EQ(s->model.maxspeed, 2u);
      // The colour model starts at speed 1 although 2 is possible, so the default must not be
      // taken from the maximum.
      EXPECT_EQ(s->defspeed, r.defspeed);
      EXPECT_EQ(s->model.preview, 1u);
      EXPECT_EQ(s->model.still, 0u);
      EXPECT_EQ(s->model.xpixsz, 5.86f);
      EXPECT_EQ(s->model.ypixsz, 5.86f);
      // The colour model's mosaic value is 2, where most colour models here have 1; monochrome is
      // 4 as elsewhere.
      EXPECT_EQ(s->modeByteA, r.bayer);
      EXPECT_EQ(s->gainMin, 100);
      EXPECT_EQ(s->gainMax, 5000);
      EXPECT_EQ(s->expoMin, r.expoMin);
      EXPECT_EQ(s->expoMax, r.expoMax);
      EXPECT_EQ(s->expoDef, r.expoDef);
      EXPECT_EQ(s->bitdepth, 12);
      ASSERT_NE(s->resTable, nullptr);
      EXPECT_EQ(s->resTable[0].width, 1920u);
      EXPECT_EQ(s->resTable[0].height, 1200u);
      EXPECT_EQ(s->resTable[0].fps, r.fps);
    }
  }
  // The colour model's white balance and matrix.
  const ModelSlot* colour = FindModelSlot(0x4006);
  // Looked up again because the loop's pointer is out of scope, and checked again for the same
  // reason as in the loop.
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(colour->curve, 1);
  EXPECT_EQ(colour->wbGain[0], 523u);
  EXPECT_EQ(colour->wbGain[1], 256u);
  EXPECT_EQ(colour->wbGain[2], 415u);
  EXPECT_EQ(colour->colorMatrix[0], 1.380930);
  EXPECT_EQ(colour->colorMatrix[8], 1.455489);
  // False means that the model is not limited to the simulator. The question takes the internal
  // name, in lower case and without the USB 2.0 suffix, so one answer covers both rows.
  EXPECT_FALSE(Group06SimulatorOnly("mtr3cmos02300kma"));
  EXPECT_FALSE(Group06SimulatorOnly("mtr3cmos02300kpa"));
}

// MTR3CMOS03150KMC in both rows: a full mode of 2048 x 1536 and one of half that size in each
// direction, both also offered as stills. The values are written once because the rows differ only
// in flags word and name suffix.
TEST(Group6Rows, Mono2048x1536Rows) {
  for (const bool usb2 : {false, true}) {
    SCOPED_TRACE(usb2 ? "USB 2.0 row" : "USB 3 row");
    const ModelSlot* s = FindModelSlot(usb2 ? 0x1175 : 0x1174);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->model.flag, usb2 ? 0x1081002519u : 0x1081002459u);
    EXPECT_EQ(std::u16string(s->model.name), usb2 ? u"MTR3CMOS03150KMC(USB2.0)" : u"MTR3CMOS03150KMC");
    EXPECT_EQ(s->model.maxspeed, 2u);
    EXPECT_EQ(s->defspeed, 2u);
    EXPECT_EQ(s->model.preview, 2u);
    EXPECT_EQ(s->model.still, 2u);
    EXPECT_EQ(s->model.xpixsz, 3.45f);
    EXPECT_EQ(s->modeByteA, 4);
    EXPECT_EQ(s->gainMin, 100);
    EXPECT_EQ(s->gainMax, 5000);
    EXPECT_EQ(s->expoMin, 20u);
    EXPECT_EQ(s->expoMax, 60000000u);
    EXPECT_EQ(s->expoDef, 10000u);
    EXPECT_EQ(s->bitdepth, 12);
    ASSERT_NE(s->resTable, nullptr);
    EXPECT_EQ(s->resTable[0].width, 2048u);
    EXPECT_EQ(s->resTable[0].height, 1536u);
    EXPECT_EQ(s->resTable[0].fps, 53u);
    EXPECT_EQ(s->resTable[1].width, 1024u);
    EXPECT_EQ(s->resTable[1].height, 768u);
    EXPECT_EQ(s->resTable[1].fps, 85u);
  }
  // The model's rows are complete, but it is reserved for the simulator; changing that changes the
  // expected answer here.
  EXPECT_TRUE(Group06SimulatorOnly("mtr3cmos03150kmc"));
}

// The board-timed 2448 x 2048 models and the 1440 x 1080 one: their flags,
// speeds, skip default, exposure ranges, colour data and resolution tables
// as their sheets give them; the USB 2.0 row bit 8 for bit 6.
TEST(Group6Rows, BoardTimedRows) {
  struct Row {
    // The second identifier is listed and not computed, because the USB 2.0 row is not the next
    // number for all of these models: 0x10A9 goes with 0x10AB and 0x10A8 with 0x10AA. Adding 1 to
    // 0x10A8 would find the monochrome model.
    uint16_t pid, pid2;
    const char16_t* name;
    const char* internalName;
    uint64_t flag;
    uint8_t speed, skip, mosaic;
    uint32_t expoMin, expoMax;
    uint32_t width, height, fps0, fps1;
    bool simulatorOnly;
  };
  // The first two entries share a display name but are two revisions: the first runs at speed 4
  // with skipping by default and exposures from 100 us to 60 s, the second at speed 2 without
  // skipping and from 20 us to 15 s.
  const Row rows[] = {
      {0x10A9, 0x10AB, u"MTR3CMOS05000KMA", "mtr3cmos05000kma", 0x1081002479, 4, 1, 4, 100, 60000000, 2448, 2048, 35,
       60, true},
      {0x1172, 0x1173, u"MTR3CMOS05000KMA", "mtr3cmos05000kma_r2", 0x1081002459, 2, 0, 4, 20, 15000000, 2448, 2048, 35,
       60, true},
      {0x10A8, 0x10AA, u"MTR3CMOS05000KPA", "mtr3cmos05000kpa", 0x1081002449, 2, 0, 1, 100, 60000000, 2448, 2048, 15,
       50, true},
      {0x11CE, 0x11CF, u"MTR3CMOS01580KMA", "mtr3cmos01580kma", 0x1081002459, 2, 0, 4, 20, 60000000, 1440, 1080, 228,
       530, false},
  };
  for (const Row& r : rows) {
    for (const bool usb2 : {false, true}) {
      SCOPED_TRACE(std::string(usb2 ? "USB 2.0 row of " : "USB 3 row of ") + r.internalName);
      const ModelSlot* s = FindModelSlot(usb2 ? r.pid2 : r.pid);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->model.flag, usb2 ? (r.flag & ~uint64_t{0x40}) | 0x100 : r.flag);
      EXPECT_EQ(std::u16string(s->model.name), std::u16string(r.name) + (usb2 ? u"(USB2.0)" : u""));
      EXPECT_EQ(std::string(s->internalName), r.internalName);
      EXPECT_EQ(s->blockSize, usb2 ? 262144u : 524288u);
      EXPECT_EQ(s->model.maxspeed, r.speed);
      EXPECT_EQ(s->defspeed, r.speed);
      // Agrees with the flags: only the first entry's word, 0x1081002479, contains bit 0x20, and
      // only that entry expects 1.
      EXPECT_EQ(s->defskip, r.skip);
      EXPECT_EQ(s->model.preview, 2u);
      EXPECT_EQ(s->model.still, 2u);
      EXPECT_EQ(s->model.maxfanspeed, 0u);
      EXPECT_EQ(s->model.ioctrol, 0u);
      EXPECT_EQ(s->model.xpixsz, 3.45f);
      EXPECT_EQ(s->modeByteA, r.mosaic);
      EXPECT_EQ(s->curve, r.mosaic == 1 ? 1 : 0);
      EXPECT_EQ(s->gainMin, 100);
      EXPECT_EQ(s->gainMax, 5000);
      EXPECT_EQ(s->gainDef, 100);
      EXPECT_EQ(s->expoMin, r.expoMin);
      EXPECT_EQ(s->expoMax, r.expoMax);
      EXPECT_EQ(s->expoDef, 10000u);
      EXPECT_EQ(s->bitdepth, 12);
      ASSERT_NE(s->resTable, nullptr);
      EXPECT_EQ(s->resTable[0].width, r.width);
      EXPECT_EQ(s->resTable[0].height, r.height);
      EXPECT_EQ(s->resTable[0].fps, r.fps0);
      // An exact half, 1224 or 720. The other 2448 x 2048 camera, product 0x14B2, has 1216 here,
      // so the two cannot share a resolution table.
      EXPECT_EQ(s->resTable[1].width, r.width / 2);
      EXPECT_EQ(s->resTable[1].height, r.height / 2);
      EXPECT_EQ(s->resTable[1].fps, r.fps1);
    }
    // Asked once per model, as the internal name is the same in both rows. Only the 1440 x 1080
    // model is free of the limit.
    EXPECT_EQ(Group06SimulatorOnly(r.internalName), r.simulatorOnly);
  }
  // The colour model's white balance and matrix.
  const ModelSlot* colour = FindModelSlot(0x10A8);
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(colour->wbGain[0], 448u);
  EXPECT_EQ(colour->wbGain[1], 256u);
  EXPECT_EQ(colour->wbGain[2], 493u);
  EXPECT_DOUBLE_EQ(colour->colorMatrix[0], 1.396354);
  EXPECT_DOUBLE_EQ(colour->colorMatrix[8], 1.353906);
}

// The monochrome 3072 x 2048 camera on the board's I2C master: both rows,
// two resolutions that are also its stills, 14 bits, fully known.
TEST(Group6Rows, Mono3072I2cRows) {
  // The two rows differ in identifier, flags, name and block size, so these are the only columns.
  const struct {
    uint16_t pid;
    uint64_t flag;
    const char16_t* name;
    uint32_t block;
  } rows[] = {{0x10F8, 0x81004051, u"E3CMOS06300KMB", 524288}, {0x10F9, 0x81004111, u"E3CMOS06300KMB(USB2.0)", 262144}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << std::hex << r.pid);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->model.flag, r.flag);
    EXPECT_EQ(std::u16string(s->model.name), r.name);
    EXPECT_EQ(s->blockSize, r.block);
    EXPECT_EQ(s->model.maxspeed, 2u);
    EXPECT_EQ(s->defspeed, 2u);
    EXPECT_EQ(s->model.preview, 2u);
    EXPECT_EQ(s->model.still, 2u);
    EXPECT_EQ(s->model.maxfanspeed, 0u);
    EXPECT_EQ(s->model.ioctrol, 0u);
    EXPECT_EQ(s->model.xpixsz, 2.4f);
    EXPECT_EQ(s->model.ypixsz, 2.4f);
    EXPECT_EQ(s->modeByteA, 4);
    EXPECT_EQ(s->curve, 0);
    // Matches bit 0x4000 in both flags words, where the 12-bit models have 0x2000.
    EXPECT_EQ(s->bitdepth, 14);
    EXPECT_EQ(s->gainMin, 100);
    EXPECT_EQ(s->gainMax, 5000);
    EXPECT_EQ(s->gainDef, 100);
    EXPECT_EQ(s->expoMin, 244u);
    EXPECT_EQ(s->expoMax, 2000000u);
    EXPECT_EQ(s->expoDef, 94000u);
    ASSERT_NE(s->resTable, nullptr);
    // The columns are width, height, rate and pitchNum. The second mode spans the whole sensor
    // again, 1536 x 2 = 3072 and 1024 x 2 = 2048, so it is a reduced view and not a crop.
    const uint32_t sizes[2][4] = {{3072, 2048, 30, 1}, {1536, 1024, 50, 2}};
    for (uint32_t i = 0; i < 2; ++i) {
      EXPECT_EQ(s->resTable[i].width, sizes[i][0]) << i;
      EXPECT_EQ(s->resTable[i].height, sizes[i][1]) << i;
      EXPECT_EQ(s->resTable[i].fps, sizes[i][2]) << i;
      EXPECT_EQ(s->resTable[i].pitchNum, sizes[i][3]) << i;
    }
  }
  EXPECT_FALSE(Group06SimulatorOnly("e3cmos06300kmb"));
}

// The colour 1920 x 1200 camera on the board's I2C master: both rows, two
// resolutions that are also its stills, 12 bits, the colour data, and the
// simulator alone (its base list is known in part).
TEST(Group6Rows, Colour1920I2cRows) {
  // The USB 2.0 identifier lies 0x1000 above the USB 3 one here (0x3723 and 0x4723), not 1 above
  // it, so both are written out.
  const struct {
    uint16_t pid;
    uint64_t flag;
    const char16_t* name;
    uint32_t block;
  } rows[] = {{0x3723, 0x81002041, u"E3CMOS02300KPC", 524288}, {0x4723, 0x81002101, u"E3CMOS02300KPC(USB2.0)", 262144}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << std::hex << r.pid);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->model.flag, r.flag);
    EXPECT_EQ(std::u16string(s->model.name), r.name);
    EXPECT_EQ(s->blockSize, r.block);
    EXPECT_EQ(s->model.maxspeed, 2u);
    // Lower than the maximum of 2, which the monochrome camera on the same I2C master starts with.
    EXPECT_EQ(s->defspeed, 1u);
    EXPECT_EQ(s->model.preview, 2u);
    EXPECT_EQ(s->model.still, 2u);
    EXPECT_EQ(s->model.xpixsz, 3.75f);
    EXPECT_EQ(s->model.ypixsz, 3.75f);
    // Another mosaic order than the 1 of most colour models here. A wrong value would leave the
    // sizes right and the colours swapped.
    EXPECT_EQ(s->modeByteA, 3);
    EXPECT_EQ(s->curve, 1);
    EXPECT_EQ(s->bitdepth, 12);
    EXPECT_EQ(s->gainMax, 5000);
    EXPECT_EQ(s->expoMin, 244u);
    EXPECT_EQ(s->expoMax, 2000000u);
    EXPECT_EQ(s->expoDef, 94000u);
    ASSERT_NE(s->resTable, nullptr);
    const uint32_t sizes[2][4] = {{1920, 1200, 30, 1}, {960, 600, 65, 2}};
    for (uint32_t i = 0; i < 2; ++i) {
      EXPECT_EQ(s->resTable[i].width, sizes[i][0]) << i;
      EXPECT_EQ(s->resTable[i].height, sizes[i][1]) << i;
      EXPECT_EQ(s->resTable[i].fps, sizes[i][2]) << i;
      EXPECT_EQ(s->resTable[i].pitchNum, sizes[i][3]) << i;
    }
    const uint32_t wb[3] = {452, 256, 466};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s->wbGain[i], wb[i]) << i;
    // Stored row by row with sums of 1, for example 1.570252 - 0.379806 - 0.190446 = 1, which
    // keeps grey areas grey.
    const double matrix[9] = {1.570252,  -0.379806, -0.190446, -0.372453, 1.792895,
                              -0.420442, 0.130588,  -0.718955, 1.588367};
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(s->colorMatrix[i], matrix[i]) << i;
  }
  EXPECT_TRUE(Group06SimulatorOnly("e3cmos02300kpc"));
}

// The colour 2048 x 1536 camera of 14-bit readout on the board's I2C
// master: both rows, its full and 1920 x 1080 modes without stills of
// their own, the black level, the colour data, the simulator alone.
TEST(Group6Rows, Colour2048I2cRows) {
  // The identifiers 0x4008 and 0x4009 follow directly on 0x4006 and its twin, a 1920 x 1200 model
  // with other values, so a slip by two in a lookup would land on a valid but different camera.
  const struct {
    uint16_t pid;
    uint64_t flag;
    const char16_t* name;
    uint32_t block;
  } rows[] = {{0x4008, 0x81404041, u"E3CMOS03100KPA", 524288}, {0x4009, 0x81404101, u"E3CMOS03100KPA(USB2.0)", 262144}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << std::hex << r.pid);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->model.flag, r.flag);
    EXPECT_EQ(std::u16string(s->model.name), r.name);
    EXPECT_EQ(s->blockSize, r.block);
    EXPECT_EQ(s->model.maxspeed, 2u);
    EXPECT_EQ(s->defspeed, 2u);
    EXPECT_EQ(s->model.preview, 2u);
    // Zero although there are two preview modes: the count of stills is a value of its own and
    // does not follow from the preview count.
    EXPECT_EQ(s->model.still, 0u);
    EXPECT_EQ(s->model.xpixsz, 2.5f);
    EXPECT_EQ(s->model.ypixsz, 2.5f);
    EXPECT_EQ(s->modeByteA, 3);
    EXPECT_EQ(s->curve, 1);
    EXPECT_EQ(s->bitdepth, 14);
    EXPECT_EQ(s->gainMax, 5000);
    EXPECT_EQ(s->expoMin, 244u);
    EXPECT_EQ(s->expoMax, 2000000u);
    EXPECT_EQ(s->expoDef, 94000u);
    ASSERT_NE(s->resTable, nullptr);
    const uint32_t sizes[2][3] = {{2048, 1536, 25}, {1920, 1080, 30}};
    for (uint32_t i = 0; i < 2; ++i) {
      EXPECT_EQ(s->resTable[i].width, sizes[i][0]) << i;
      EXPECT_EQ(s->resTable[i].height, sizes[i][1]) << i;
      EXPECT_EQ(s->resTable[i].fps, sizes[i][2]) << i;
      // Both modes have a pitchNum of 1, so 1920 x 1080 is a crop at full resolution and not a
      // reduced view of the whole sensor.
      EXPECT_EQ(s->resTable[i].pitchNum, 1u) << i;
    }
    const uint32_t wb[3] = {466, 256, 448};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s->wbGain[i], wb[i]) << i;
    const double matrix[9] = {1.421647,  -0.441686, 0.020039,  -0.261778, 1.460618,
                              -0.198840, 0.153489,  -0.689408, 1.535918};
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(s->colorMatrix[i], matrix[i]) << i;
  }
  EXPECT_TRUE(Group06SimulatorOnly("e3cmos03100kpa"));
}

// The 720 x 540 high-rate pair: both rows of each, the flags of the USB 3
// row and its twin's, the colour model's mosaic, curve and colour data, and
// what they share (6.9 um, speed 2, one resolution at 300 frames a second,
// gain to 5000 %, exposure 30 us to 15 s, 12 bits, 793,984-byte frames in
// 0x40000-byte blocks); both run on real boards.
TEST(Group6Rows, HighRate720Rows) {
  // Needs only the USB 3 identifier, since 0x116E and 0x1170 leave the next number free for the
  // USB 2.0 row.
  struct Row {
    uint16_t pid;
    const char16_t* name;
    uint64_t flag;
    uint8_t bayer;
  };
  const Row rows[] = {{0x116E, u"E3CMOS00390KMB", 0x1081002459u, 4}, {0x1170, u"E3CMOS00390KPB", 0x1081002449u, 1}};
  for (const Row& r : rows) {
    for (const bool usb2 : {false, true}) {
      SCOPED_TRACE(std::string(usb2 ? "USB 2.0 row of " : "USB 3 row of ") + std::to_string(r.pid));
      const ModelSlot* s = FindModelSlot(static_cast<uint16_t>(r.pid + (usb2 ? 1 : 0)));
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->model.flag, usb2 ? (r.flag & ~uint64_t{0x40}) | 0x100 : r.flag);
      EXPECT_EQ(std::u16string(s->model.name), std::u16string(r.name) + (usb2 ? u"(USB2.0)" : u""));
      // Made up as 2 x 720 x 540 + 16384 = 793984, the same pattern as for the 1280 x 1024 model.
      EXPECT_EQ(s->frameBytes, 793984u);
      EXPECT_EQ(s->blockSize, 0x40000u);
      EXPECT_EQ(s->bitdepth, 12);
      EXPECT_EQ(s->model.maxspeed, 2u);
      EXPECT_EQ(s->defspeed, 2u);
      EXPECT_EQ(s->model.preview, 1u);
      EXPECT_EQ(s->model.still, 0u);
      EXPECT_EQ(s->model.xpixsz, 6.9f);
      EXPECT_EQ(s->model.ypixsz, 6.9f);
      EXPECT_EQ(s->modeByteA, r.bayer);
      EXPECT_EQ(s->deftectarget, 100);
      EXPECT_EQ(s->gainMin, 100);
      EXPECT_EQ(s->gainMax, 5000);
      EXPECT_EQ(s->gainDef, 100);
      EXPECT_EQ(s->expoMin, 30u);
      EXPECT_EQ(s->expoMax, 15000000u);
      EXPECT_EQ(s->expoDef, 1000u);
      ASSERT_NE(s->resTable, nullptr);
      EXPECT_EQ(s->resTable[0].width, 720u);
      EXPECT_EQ(s->resTable[0].height, 540u);
      EXPECT_EQ(s->resTable[0].fps, 300u);
    }
  }
  const ModelSlot* colour = FindModelSlot(0x1170);
  ASSERT_NE(colour, nullptr);
  EXPECT_NE(colour->curve, 0);
  // The pointer needs no check of its own: a missing 0x116E row would already have ended the test
  // in the loop.
  EXPECT_EQ(FindModelSlot(0x116E)->curve, 0);
  const uint32_t wb[3] = {455, 256, 480};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(colour->wbGain[i], wb[i]) << i;
  const double matrix[9] = {1.315640,  -0.277401, -0.038238, -0.296382, 1.467374,
                            -0.170992, 0.130156,  -0.688233, 1.558077};
  for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(colour->colorMatrix[i], matrix[i]) << i;
  EXPECT_FALSE(Group06SimulatorOnly("e3cmos00390kmb"));
  EXPECT_FALSE(Group06SimulatorOnly("e3cmos00390kpb"));
}

// The 1280 x 960 colour camera in its two revisions: one display name, two
// internal names, the flags of each USB 3 row and its twin's, the bit
// depths, bin/skip choice and mode counts, the exposure floors, and what
// they share (3.75 um, speed 2, the full frame at 60 and 640 x 480 binned
// at 120 frames a second, gain to 30000 %, exposure to 15 s, the mosaic,
// curve and colour data, 2,473,984-byte frames, blocks of 0x80000 on USB 3
// and 0x40000 on USB 2.0); both run on real boards.
TEST(Group6Rows, Colour1280x960Rows) {
  // Holds what differs between the revisions. The depth also shows in the flags: 0x81002069
  // contains 0x2000 for 12 bits and 0x81001049 contains 0x1000 for 10.
  struct Row {
    uint16_t pid;
    const char* internalName;
    uint64_t flag;
    uint8_t bitdepth, skip, modes;
    uint32_t expoMin;
  };
  const Row rows[] = {{0x110D, "e3cmos01230kpa", 0x81002069u, 12, 1, 3, 14},
                      {0x11F8, "e3cmos01230kpa_r2", 0x81001049u, 10, 0, 2, 8}};
  const double matrix[9] = {0.943121, -0.212810, 0.269689,  -0.236240, 1.170420,
                            0.065819, 0.077788,  -0.445289, 1.367502};
  const uint32_t wb[3] = {456, 256, 456};
  for (const Row& r : rows) {
    for (const bool usb2 : {false, true}) {
      SCOPED_TRACE(std::string(usb2 ? "USB 2.0 row of " : "USB 3 row of ") + std::to_string(r.pid));
      const ModelSlot* s = FindModelSlot(static_cast<uint16_t>(r.pid + (usb2 ? 1 : 0)));
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->model.flag, usb2 ? (r.flag & ~uint64_t{0x40}) | 0x100 : r.flag);
      EXPECT_EQ(std::u16string(s->model.name), usb2 ? u"E3CMOS01230KPA(USB2.0)" : u"E3CMOS01230KPA");
      EXPECT_EQ(std::string(s->internalName), r.internalName);
      EXPECT_EQ(s->bitdepth, r.bitdepth);
      EXPECT_EQ(s->defskip, r.skip);
      // Both revisions have two preview modes. The first can bin or skip its reduced mode, which
      // counts twice and gives 1 + 2 = 3; the second has no such choice and gives 2.
      EXPECT_EQ(s->defectnum, r.modes);  // the modes, a bin/skip mode counted twice
      // From 2 x 1280 x 960 + 16384 = 2473984. Samples take two bytes at 10 bits as well as at 12,
      // so the revisions share the size.
      EXPECT_EQ(s->frameBytes, 2473984u);
      EXPECT_EQ(s->blockSize, usb2 ? 0x40000u : 0x80000u);
      EXPECT_EQ(s->model.maxspeed, 2u);
      EXPECT_EQ(s->defspeed, 2u);
      EXPECT_EQ(s->model.preview, 2u);
      EXPECT_EQ(s->model.still, 0u);
      EXPECT_EQ(s->model.xpixsz, 3.75f);
      EXPECT_EQ(s->model.ypixsz, 3.75f);
      EXPECT_EQ(s->modeByteA, 1);
      EXPECT_NE(s->curve, 0);
      EXPECT_EQ(s->deftectarget, 100);
      EXPECT_EQ(s->gainMin, 100);
      EXPECT_EQ(s->gainMax, 30000);
      EXPECT_EQ(s->expoMin, r.expoMin);
      EXPECT_EQ(s->expoMax, 15000000u);
      EXPECT_EQ(s->expoDef, 10000u);
      for (int i = 0; i < 3; ++i) EXPECT_EQ(s->wbGain[i], wb[i]) << i;
      for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(s->colorMatrix[i], matrix[i]) << i;
      ASSERT_NE(s->resTable, nullptr);
      EXPECT_EQ(s->resTable[0].width, 1280u);
      EXPECT_EQ(s->resTable[0].fps, 60u);
      EXPECT_EQ(s->resTable[1].width, 640u);
      EXPECT_EQ(s->resTable[1].height, 480u);
      EXPECT_EQ(s->resTable[1].fps, 120u);
      // 640 x 2 spans the full 1280 columns, so the faster mode keeps the whole field of view.
      EXPECT_EQ(s->resTable[1].pitchNum, 2u);
    }
    EXPECT_FALSE(Group06SimulatorOnly(r.internalName));
  }
}

}  // namespace catalogue_rows_test
}  // namespace vantrel
