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
namespace {

constexpr size_t kBefore = kGroup01RowCount + kGroup02RowCount + kGroup03RowCount + kGroup04RowCount + kGroup05RowCount;

struct ModelValues {
  const char16_t* name;
  uint16_t pid, pid2;
  uint64_t flag;  // the USB 3.0 row's, as the sheet gives it
  uint32_t preview;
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
static_assert(kTrainedRows <= kGroup06RowCount, "two rows per model");

TEST(Group6Rows, EachModelsTwoRowsInSlotOrder) {
  for (size_t i = 0; i < kTrainedRows; ++i) {
    const ModelValues& m = kModels[i / 2];
    const bool usb2 = i % 2 == 1;
    SCOPED_TRACE(testing::Message() << "row " << i + 1);
    const ModelSlot& s = Catalogue().slot(kBefore + i);
    ASSERT_TRUE(s.used());
    EXPECT_EQ(s.pid[0], usb2 ? m.pid2 : m.pid);
    EXPECT_EQ(FindModelSlot(s.pid[0]), &s);
    EXPECT_EQ(s.model.flag, usb2 ? (m.flag & ~uint64_t{0x40}) | 0x100 : m.flag);
    const std::u16string name = std::u16string(m.name) + (usb2 ? u"(USB2.0)" : u"");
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
    for (uint32_t r = 0; r < m.preview; ++r) {
      EXPECT_EQ(s.resTable[r].fps, 22u) << r;
      EXPECT_EQ(s.resTable[r].pitchDen, 1u) << r;
      EXPECT_EQ(s.resTable[r].width * s.resTable[r].pitchNum, r == 2 ? 2040u : 2048u) << r;
    }
  }
  // The internal names differ where the display names are shared.
  EXPECT_NE(std::string(Catalogue().slot(kBefore).internalName), Catalogue().slot(kBefore + 2).internalName);
}

// MTR3CMOS02300KMA's later board revision: its two rows after the 2048 x
// 2048 models', with the display name of the earlier revision.
TEST(Group6Rows, Mtr3cmos02300kmaLaterBoardRows) {
  for (const uint16_t pid : {uint16_t{0x14D2}, uint16_t{0x14D3}}) {
    const bool usb2 = pid == 0x14D3;
    SCOPED_TRACE(testing::Message() << std::hex << pid);
    const ModelSlot* s = FindModelSlot(pid);
    ASSERT_NE(s, nullptr);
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
    EXPECT_EQ(s->resTable[0].fps, 164u);
    EXPECT_EQ(s->resTable[0].pitchNum, 1u);
    EXPECT_EQ(s->resTable[0].pitchDen, 1u);
  }
}

// The bridge-chip colour camera's two rows: what the family's cameras share
// (8-bit colour with a tone curve, stills at the preview sizes, no fan or
// I/O lines, default speed the most, gain from 100) and its own values.
TEST(Group6Rows, BridgeChipColourRows) {
  for (const uint16_t pid : {0x1239, 0x123A}) {
    SCOPED_TRACE(testing::Message() << "product " << pid);
    const ModelSlot* s = FindModelSlot(pid);
    ASSERT_NE(s, nullptr);
    const bool usb2 = pid == 0x123A;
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
    ASSERT_EQ(s->model.preview, 2u);
    EXPECT_EQ(s->resTable[1].width, 640u);
    EXPECT_EQ(s->resTable[1].height, 512u);
    EXPECT_EQ(s->resTable[1].fps, 30u);
  }
}

// The uncooled colour 3704 x 2808 camera's two board revisions, right
// after them: one display name, the sheet's flags words, six readouts.
struct ColourValues {
  uint16_t pid, pid2;
  uint64_t flag;
  uint32_t widths[6];  // the full-frame readouts differ by revision
  uint8_t fps[6];
};
constexpr ColourValues kColour[] = {
    {0x1330, 0x1331, 0x81042449, {3704, 4096, 2760, 2048, 1360, 1852}, {30, 40, 34, 65, 85, 65}},
    {0x13C1, 0x13C2, 0x830C2449, {3712, 4096, 2768, 2048, 1360, 1856}, {30, 30, 34, 40, 85, 65}},
};
constexpr uint32_t kColourHeights[6] = {2808, 2160, 2072, 1080, 720, 1404};

TEST(Group6Rows, ColourCameraRowsOfBothRevisions) {
  for (size_t i = 0; i < 2 * std::size(kColour); ++i) {
    const ColourValues& m = kColour[i / 2];
    const bool usb2 = i % 2 == 1;
    SCOPED_TRACE(testing::Message() << "row " << i + 1);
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
    EXPECT_EQ(s.deftectarget, 100);
    EXPECT_EQ(s.wbGain[0], 517u);
    EXPECT_EQ(s.wbGain[1], 256u);
    EXPECT_EQ(s.wbGain[2], 432u);
    EXPECT_EQ(s.colorMatrix[0], 1.636122);
    EXPECT_EQ(s.colorMatrix[8], 1.508398);
    EXPECT_EQ(s.bitdepth, 12);
    EXPECT_EQ(s.frameBytes, 23019520u);
    EXPECT_EQ(s.blockSize, usb2 ? 0x40000u : 0x80000u);
    ASSERT_NE(s.resTable, nullptr);
    for (uint32_t r = 0; r < 6; ++r) {
      EXPECT_EQ(s.resTable[r].width, m.widths[r]) << r;
      EXPECT_EQ(s.resTable[r].height, kColourHeights[r]) << r;
      EXPECT_EQ(s.resTable[r].fps, m.fps[r]) << r;
    }
  }
  EXPECT_NE(std::string(Catalogue().slot(kBefore + kTrainedRows).internalName),
            Catalogue().slot(kBefore + kTrainedRows + 2).internalName);
}

// The bridge-chip cameras of the shutter and frame-length sensors: the
// family's shared row values and each model's own, both rows.
TEST(Group6Rows, ShutterFrameBridgeRows) {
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
      const uint16_t pid = static_cast<uint16_t>(m.pid + (usb2 ? 1 : 0));
      SCOPED_TRACE(testing::Message() << "product " << pid);
      const ModelSlot* s = FindModelSlot(pid);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->model.flag, usb2 ? (m.flag & ~uint64_t{0x40}) | 0x100 : m.flag);
      EXPECT_EQ(std::u16string(s->model.name), std::u16string(m.name) + (usb2 ? u"(USB2.0)" : u""));
      EXPECT_EQ(s->bitdepth, 8);
      EXPECT_EQ(s->model.preview, m.preview);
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

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// The cooled 8176 x 5616 camera: its sheet's flags words, eight readout
// modes for preview and still, the cooler, fan and low-noise defaults.
TEST(Group6Rows, Cooled8176Rows) {
  constexpr ResolutionRow kModes[] = {{8176, 5616, 8, 1, 1},  {4080, 2808, 30, 1, 1}, {7408, 5556, 9, 1, 1},
                                      {3696, 2778, 36, 1, 1}, {8176, 4320, 10, 1, 1}, {4096, 2160, 34, 1, 1},
                                      {2048, 1080, 64, 2, 1}, {1360, 720, 97, 3, 1}};
  for (const bool usb2 : {false, true}) {
    SCOPED_TRACE(usb2 ? "USB 2.0 row" : "USB 3 row");
    const ModelSlot* s = FindModelSlot(usb2 ? 0x13FD : 0x13FC);
    ASSERT_NE(s, nullptr);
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
    EXPECT_EQ(s->tecTargetMin, -500);
    EXPECT_EQ(s->tecTargetMax, 400);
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
    ASSERT_EQ(s->model.preview, 8u);
    for (uint32_t r = 0; r < 8; ++r) {
      EXPECT_EQ(s->resTable[r].width, kModes[r].width) << r;
      EXPECT_EQ(s->resTable[r].height, kModes[r].height) << r;
      EXPECT_EQ(s->resTable[r].fps, kModes[r].fps) << r;
      EXPECT_EQ(s->resTable[r].pitchNum, kModes[r].pitchNum) << r;
    }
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
  const Row rows[] = {{0x139D, u"ATR3CMOS00390KMA", 720, 540, 6.9f, 16},
                      {0x139F, u"ATR3CMOS00500KMA", 800, 620, 9.0f, 6}};
  for (const Row& r : rows) {
    for (const bool usb2 : {false, true}) {
      SCOPED_TRACE(std::string(usb2 ? "USB 2.0 row of " : "USB 3 row of ") + std::to_string(r.pid));
      const ModelSlot* s = FindModelSlot(static_cast<uint16_t>(r.pid + (usb2 ? 1 : 0)));
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->model.flag, usb2 ? 0x450831B2599u : 0x450831B24D9u);
      EXPECT_EQ(std::u16string(s->model.name), std::u16string(r.name) + (usb2 ? u"(USB2.0)" : u""));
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
    EXPECT_TRUE(Group06SimulatorOnly(r.pid == 0x139D ? "atr3cmos00390kma" : "atr3cmos00500kma"));
  }
}

}  // namespace
}  // namespace vantrel
