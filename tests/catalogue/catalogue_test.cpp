#include "device/catalogue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "api/library.h"
#include "base/dllcfg.h"
#include "models/registry.h"

namespace vantrel {
namespace {

namespace f = modelflag;

constexpr ResolutionRow kRes4000[] = {{4000, 3000, 0, 1, 1}};
constexpr ResolutionRow kRes1024[] = {{1024, 768, 30, 1, 1}, {512, 384, 60, 2, 1}};
constexpr ResolutionRow kRes1023[] = {{1023, 768, 30, 1, 1}};
constexpr ResolutionRow kResFour[] = {
    {640, 480, 0, 1, 1}, {1280, 720, 0, 1, 1}, {2000, 100, 0, 1, 1}, {320, 1500, 0, 1, 1}};

// A small row as model files write them: constexpr data from ModelRow().
constexpr ModelSlot Row(const char16_t* name, uint64_t flag, const ResolutionRow* res, uint32_t n, uint16_t pid0 = 0,
                        uint16_t pid1 = 0, uint16_t pid2 = 0) {
  ModelSlot s = ModelRow();
  s.model.name = name;
  s.model.flag = flag;
  s.model.preview = n;
  s.resTable = res;
  s.internalName = "test";
  s.pid[0] = pid0;
  s.pid[1] = pid1;
  s.pid[2] = pid2;
  return s;
}

constexpr ModelSlot kConstexprRow = Row(u"Constexpr", f::kUsb3, kRes1024, 2, 0x1111);
static_assert(kConstexprRow.colorMatrix[0] == 1.0 && kConstexprRow.colorMatrix[1] == 0.0 &&
                  kConstexprRow.colorMatrix[4] == 1.0 && kConstexprRow.colorMatrix[8] == 1.0,
              "rows start from the identity colour matrix");

std::unique_ptr<ModelCatalogue> Fresh() { return std::make_unique<ModelCatalogue>(); }

const ModelSlot& Completed(ModelCatalogue& cat, const ModelSlot& row, bool highBit = false) {
  const ModelSlot* s = cat.Add(row, highBit);
  EXPECT_NE(s, nullptr);
  return *s;
}

TEST(Catalogue, FreshInstanceIsEmpty) {
  auto cat = Fresh();
  EXPECT_EQ(cat->size(), 0u);
  EXPECT_EQ(cat->All()[0], nullptr);
  EXPECT_FALSE(cat->slot(0).used());
  EXPECT_EQ(cat->Find(0x0547, 0x1111), nullptr);
}

TEST(Catalogue, FirstSlotWinsForSharedProductIdentifier) {
  auto cat = Fresh();
  const ModelSlot* a = cat->Register(Row(u"A", 0, kRes1023, 1, 0x1001));
  const ModelSlot* b = cat->Register(Row(u"B", 0, kRes1023, 1, 0x1002, 0x1001));
  const ModelSlot* c = cat->Register(Row(u"C", 0, kRes1023, 1, 0x2000, 0x2001, 0x2002));
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(b, a + 1);
  EXPECT_EQ(cat->Find(0x0547, 0x1001), &a->model);
  EXPECT_EQ(cat->Find(0x0547, 0x1002), &b->model);
  // Second and third identifiers find their row.
  EXPECT_EQ(cat->Find(0x0547, 0x2001), &c->model);
  EXPECT_EQ(cat->Find(0x0547, 0x2002), &c->model);
  EXPECT_EQ(cat->FindSlot(0x2002), c);
  // Product identifier 0, another vendor, unknown identifiers: null.
  EXPECT_EQ(cat->Find(0x0547, 0), nullptr);
  EXPECT_EQ(cat->Find(0x1234, 0x1001), nullptr);
  EXPECT_EQ(cat->Find(0, 0x1001), nullptr);
  EXPECT_EQ(cat->Find(0x0547, 0x3000), nullptr);
  EXPECT_EQ(cat->FindSlot(0), nullptr);
}

TEST(Catalogue, PointerListIsDenseAndNullTerminated) {
  auto cat = Fresh();
  cat->Register(Row(u"A", 0, kRes1023, 1, 1));
  cat->Register(Row(u"B", 0, kRes1023, 1, 2));
  const CamModel* const* list = cat->All();
  ASSERT_NE(list[0], nullptr);
  ASSERT_NE(list[1], nullptr);
  EXPECT_EQ(list[2], nullptr);
  EXPECT_EQ(std::u16string(list[0]->name), u"A");
  EXPECT_EQ(std::u16string(list[1]->name), u"B");
  EXPECT_EQ(list[1], &cat->slot(1).model);
  EXPECT_EQ(SlotOf(list[1]), &cat->slot(1));
  EXPECT_EQ(SlotOf(nullptr), nullptr);
}

TEST(Catalogue, FullCatalogueWritesNothing) {
  auto cat = Fresh();
  for (size_t i = 0; i < ModelCatalogue::kSlots; ++i)
    ASSERT_NE(cat->Register(Row(u"M", 0, kRes1023, 1, static_cast<uint16_t>(i + 1))), nullptr);
  EXPECT_EQ(cat->size(), ModelCatalogue::kSlots);
  EXPECT_EQ(cat->Register(Row(u"Extra", 0, kRes1023, 1, 0xFFFF)), nullptr);
  EXPECT_EQ(cat->size(), ModelCatalogue::kSlots);
  EXPECT_EQ(cat->Find(0x0547, 0xFFFF), nullptr);
  EXPECT_NE(cat->All()[ModelCatalogue::kSlots - 1], nullptr);
  EXPECT_EQ(cat->All()[ModelCatalogue::kSlots], nullptr);
}

TEST(Catalogue, RowWithoutNameIsRefused) {
  auto cat = Fresh();
  EXPECT_EQ(cat->Register(Row(nullptr, 0, kRes1023, 1, 5)), nullptr);
  EXPECT_EQ(cat->size(), 0u);
}

TEST(Finish, FrameBytes) {
  auto cat = Fresh();
  EXPECT_EQ(Completed(*cat, Row(u"plain", 0, kRes4000, 1)).frameBytes, 12008192u);
  EXPECT_EQ(Completed(*cat, Row(u"raw16", f::kRaw16, kRes4000, 1)).frameBytes, 24016384u);
  EXPECT_EQ(Completed(*cat, Row(u"rgb", f::kYuv444, kRes4000, 1)).frameBytes, 36024576u);
  EXPECT_EQ(Completed(*cat, Row(u"rgb2", f::kRgb888 | f::kRaw16, kRes4000, 1)).frameBytes, 36024576u);
  for (uint64_t bit :
       {f::kRaw10, f::kRaw12, f::kRaw14, f::kYuv411, f::kVuyy, f::kGmcy12, f::kUyvy, f::kRaw12Pack, f::kRaw10Pack})
    EXPECT_EQ(Completed(*cat, Row(u"two", bit, kRes4000, 1)).frameBytes, 24016384u) << std::hex << bit;
  ModelSlot given = Row(u"given", f::kRaw16, kRes4000, 1);
  given.frameBytes = 1234;
  EXPECT_EQ(Completed(*cat, given).frameBytes, 1234u);
}

TEST(Finish, ResolutionsAndMaxima) {
  auto cat = Fresh();
  const ModelSlot& s = Completed(*cat, Row(u"four", 0, kResFour, 4));
  EXPECT_EQ(s.maxWidth, 2000u);
  EXPECT_EQ(s.maxHeight, 1500u);
  EXPECT_EQ(s.model.res[2].width, 2000u);
  EXPECT_EQ(s.model.res[3].height, 1500u);
  EXPECT_EQ(s.model.res[4].width, 0u);
  EXPECT_EQ(s.frameBytes, 2000u * 1500u + 8192u);
}

TEST(Finish, BlockSize) {
  auto cat = Fresh();
  EXPECT_EQ(Completed(*cat, Row(u"usb3 1024", f::kUsb3, kRes1024, 2)).blockSize, 0x80000u);
  EXPECT_EQ(Completed(*cat, Row(u"usb3 1023", f::kUsb3, kRes1023, 1)).blockSize, 0x40000u);
  EXPECT_EQ(Completed(*cat, Row(u"usb2 1024", 0, kRes1024, 2)).blockSize, 0x40000u);
  EXPECT_EQ(Completed(*cat, Row(u"gige", f::kGige1 | f::kUsb3, kRes1024, 2)).blockSize, 0u);
  EXPECT_EQ(Completed(*cat, Row(u"pcie", f::kPcie, kRes1024, 2)).blockSize, 0u);
  ModelSlot given = Row(u"given", f::kUsb3, kRes1024, 2);
  given.blockSize = 0x10000;
  EXPECT_EQ(Completed(*cat, given).blockSize, 0x10000u);
}

TEST(Finish, BitDepth) {
  auto cat = Fresh();
  auto depth = [&](uint64_t flag, bool highBit = false) {
    return Completed(*cat, Row(u"d", flag, kRes1023, 1), highBit).bitdepth;
  };
  EXPECT_EQ(depth(0), 8);
  EXPECT_EQ(depth(0, true), 16);
  EXPECT_EQ(depth(f::kRaw16 | f::kRaw10), 16);
  EXPECT_EQ(depth(f::kRaw14 | f::kRaw12), 14);
  EXPECT_EQ(depth(f::kRaw12), 12);
  EXPECT_EQ(depth(f::kGmcy12), 12);
  EXPECT_EQ(depth(f::kRaw12Pack), 12);
  EXPECT_EQ(depth(f::kRaw11 | f::kRaw10), 11);
  EXPECT_EQ(depth(f::kRaw10), 10);
  EXPECT_EQ(depth(f::kRaw10Pack), 10);
  EXPECT_EQ(depth(f::kRaw8 | f::kGmcy8), 8);
}

TEST(Finish, DerivedFlagsAndLegacy) {
  auto cat = Fresh();
  const uint64_t flags = f::kDdr | f::kCgHdr | f::kVariant2 | f::kMono;
  const ModelSlot& s = Completed(*cat, Row(u"derived", flags, kRes1024, 2, 7));
  EXPECT_EQ(s.model.flag, flags | f::kDdrAny | f::kCg | f::kVariantAny);
  // The legacy flag word drops bits 32-63 but keeps the derived bits below 32.
  EXPECT_EQ(s.legacy.flag, static_cast<uint32_t>(f::kDdr | f::kDdrAny | f::kCg | f::kVariant2 | f::kMono));
  EXPECT_EQ(s.legacy.name, s.model.name);
  EXPECT_EQ(s.legacy.preview, 2u);
  EXPECT_EQ(s.legacy.res[1].width, 512u);
  EXPECT_EQ(s.legacy.res[1].height, 384u);

  // Completed for a high-bit-depth device: no conversion gain from bit 35.
  const ModelSlot& h = Completed(*cat, Row(u"high", f::kCgHdr, kRes1024, 2), true);
  EXPECT_EQ(h.model.flag & f::kCg, 0u);
  EXPECT_EQ(h.bitdepth, 16);
}

TEST(Finish, DefectTables) {
  auto cat = Fresh();
  EXPECT_EQ(Completed(*cat, Row(u"pairs", f::kBinSkip, kResFour, 4)).defectnum, 7u);
  EXPECT_EQ(Completed(*cat, Row(u"single", 0, kResFour, 4)).defectnum, 4u);
}

TEST(Finish, NonCameraDeviceSkipsGeometry) {
  auto cat = Fresh();
  for (uint64_t bit : {f::kFilterWheel, f::kAaf, f::kAccessory}) {
    const ModelSlot& s = Completed(*cat, Row(u"device", bit | f::kBinSkip, kRes1024, 2));
    EXPECT_EQ(s.model.res[0].width, 0u);
    EXPECT_EQ(s.maxWidth, 0u);
    EXPECT_EQ(s.frameBytes, 0u);
    EXPECT_EQ(s.blockSize, 0u);
    EXPECT_EQ(s.bitdepth, 0);
    EXPECT_EQ(s.defectnum, 3u);  // step 6 still runs
  }
}

TEST(Finish, RuntimeRowKeepsNullFactory) {
  auto cat = Fresh();
  ModelSlot row = Row(u"gige", f::kGige2, kRes1024, 2, 0);
  row.internalName = nullptr;
  const ModelSlot& s = Completed(*cat, row, true);
  EXPECT_EQ(s.factory, nullptr);
  EXPECT_EQ(s.blockSize, 0u);
  EXPECT_EQ(s.frameBytes, 1024u * 768u + 8192u);  // the frame rule follows the flags only
  EXPECT_EQ(s.bitdepth, 16);
  EXPECT_EQ(cat->All()[0], &s.model);
}

TEST(ScaleBlockSizes, Examples) {
  auto cat = Fresh();
  ModelSlot usb2 = Row(u"usb2", 0, kRes1023, 1, 1);
  usb2.blockSize = 1000;
  const ModelSlot& a = Completed(*cat, usb2);
  const ModelSlot& b = Completed(*cat, Row(u"usb3", f::kUsb3, kRes1024, 2, 2));  // 0x80000, unit 1024
  ModelSlot gige = Row(u"gige", f::kGige1, kRes1024, 2, 3);
  gige.blockSize = 1000;
  const ModelSlot& c = Completed(*cat, gige);
  ModelSlot noName = Row(u"no internal name", 0, kRes1023, 1, 4);
  noName.internalName = nullptr;
  noName.blockSize = 1000;
  const ModelSlot& d = Completed(*cat, noName);

  for (uint32_t unchanged : {100u, 5u, 9u, 1001u, 2000u}) {
    cat->ScaleBlockSizes(unchanged);
    EXPECT_EQ(a.blockSize, 1000u) << unchanged;
    EXPECT_EQ(b.blockSize, 0x80000u) << unchanged;
  }
  cat->ScaleBlockSizes(150);
  EXPECT_EQ(a.blockSize, 1536u);     // 1500 raised to the next multiple of 512
  EXPECT_EQ(b.blockSize, 0xC0000u);  // already a multiple of 1024
  EXPECT_EQ(c.blockSize, 1000u);     // network kinds are skipped
  EXPECT_EQ(d.blockSize, 1000u);     // as are slots without an internal name
}

TEST(ScaleBlockSizes, SmallPercentRoundsUpToTheUnit) {
  auto cat = Fresh();
  ModelSlot row = Row(u"usb2", 0, kRes1023, 1, 1);
  row.blockSize = 1000;
  const ModelSlot& s = Completed(*cat, row);
  cat->ScaleBlockSizes(10);  // 100 -> 512
  EXPECT_EQ(s.blockSize, 512u);
  cat->ScaleBlockSizes(1000);  // 5120, a multiple already
  EXPECT_EQ(s.blockSize, 5120u);
}

TEST(Catalogue, ConcurrentReadersSeeCompleteRows) {
  auto cat = Fresh();
  std::atomic<bool> done{false};
  std::atomic<int> bad{0};
  std::thread reader([&] {
    while (!done.load()) {
      // Entries below size() are published; the null entry after them may
      // be changing under a plain read, so the walk is bounded by the count.
      const size_t n = cat->size();
      for (size_t i = 0; i < n; ++i) {
        const CamModel* m = cat->All()[i];
        if (!m || !m->name || SlotOf(m)->blockSize == 0) bad.fetch_add(1);
      }
      const CamModel* m = cat->Find(0x0547, 100);
      if (m && SlotOf(m)->frameBytes == 0) bad.fetch_add(1);
    }
  });
  for (uint16_t i = 1; i <= 200; ++i) cat->Add(Row(u"rt", 0, kRes1023, 1, i), false);
  done.store(true);
  reader.join();
  EXPECT_EQ(bad.load(), 0);
  EXPECT_EQ(cat->size(), 200u);
}

TEST(Registry, GroupsRegisteredOnceInOrder) {
  size_t count = 0;
  const ModelGroup* groups = CatalogueGroups(&count);
  ASSERT_EQ(count, 22u);
  EXPECT_STREQ(groups[0].name, "group 1");
  EXPECT_STREQ(groups[20].name, "group 21");
  EXPECT_STREQ(groups[21].name, "accessories");
  size_t rows = 0;
  for (size_t i = 0; i < count; ++i) rows += groups[i].rows.size();

  StartCatalogue();  // the test harness made this call already: nothing more is registered
  EXPECT_EQ(RegisterCatalogueGroups(groups, count), 0u);
  EXPECT_EQ(Catalogue().size(), rows);
  EXPECT_EQ(AllModels()[rows], nullptr);

  // A fresh instance receives the same rows in the same order.
  auto cat = Fresh();
  EXPECT_EQ(cat->RegisterGroups(groups, count), rows);
  for (size_t i = 0; i < rows; ++i) EXPECT_EQ(cat->slot(i).pid[0], Catalogue().slot(i).pid[0]);
}

// The catalogue needs no model: rows handed in as groups land group by group,
// each array in its order; empty groups add nothing.
TEST(Registry, HandedInGroupsKeepTheirOrder) {
  static constexpr ModelSlot kFirst[] = {Row(u"a", 0, kRes1024, 2, 0x11), Row(u"b", 0, kRes1024, 2, 0x12)};
  static constexpr ModelSlot kSecond[] = {Row(u"c", 0, kRes4000, 1, 0x13)};
  const ModelGroup groups[] = {{"one", {kFirst, 2}}, {"none", {}}, {"two", {kSecond, 1}}};
  auto cat = Fresh();
  EXPECT_EQ(cat->RegisterGroups(groups, 3), 3u);
  ASSERT_EQ(cat->size(), 3u);
  for (uint16_t i = 0; i < 3; ++i) EXPECT_EQ(cat->slot(i).pid[0], 0x11 + i);
  EXPECT_EQ(cat->RegisterGroups(nullptr, 3), 0u);
}

TEST(Registry, ProcessWideLookups) {
  EXPECT_EQ(FindModel(0x0547, 0), nullptr);
  EXPECT_EQ(FindModel(0x1234, 0x1001), nullptr);
  EXPECT_EQ(FindModelSlot(0), nullptr);
  ScaleUsbBlockSizes(100);  // nothing to change, must not fault
  EXPECT_NE(AllModels(), nullptr);
}

}  // namespace
}  // namespace vantrel
