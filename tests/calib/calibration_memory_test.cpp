// Calibrations when memory runs short: what a calibration needs is taken
// when it starts, where the host hears of a failure, and what the frame
// path still needs ends the calibration without a table instead of leaving
// the pipeline's thread on an exception. This program replaces the
// allocator (refusing blocks of a size while armed), so it is a program of
// its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "calib/calib_rig.h"
#include "pipeline/calib/correction_rgb.h"

namespace {

// Allocations of this many bytes or more fail while it is not zero.
std::atomic<size_t> g_refuseFrom{0};

}  // namespace

// This program replaces the allocator: its delete frees what its new took
// from malloc.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  const size_t refuse = g_refuseFrom.load(std::memory_order_relaxed);
  if (refuse && size >= refuse) throw std::bad_alloc();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace vantrel::pl::test {
namespace {

constexpr int kW = 8, kH = 8;

struct ShortOfMemory {
  explicit ShortOfMemory(size_t bytes) { g_refuseFrom = bytes; }
  ~ShortOfMemory() { g_refuseFrom = 0; }
};

// A start whose sums and table there is no memory for answers
// E_OUTOFMEMORY and starts nothing; with memory back it starts.
TEST(CalibrationMemory, StartWithoutMemoryFailsAndStartsNothing) {
  CalibRig rig(kW, kH);
  auto p = rig.New<uint16_t>();
  using Once = HRESULT (*)(Pipeline<uint16_t>*);
  using Get = uint32_t (*)(Pipeline<uint16_t>*);
  const struct {
    Once once;
    Get get;
  } kinds[] = {{PL_OnceFfc<uint16_t>, PL_GetFfcStatus<uint16_t>},
               {PL_OnceDfc<uint16_t>, PL_GetDfcStatus<uint16_t>},
               {PL_OnceFpnc<uint16_t>, PL_GetFpncStatus<uint16_t>}};
  for (const auto& k : kinds) {
    {
      ShortOfMemory short_(kW * kH);
      EXPECT_EQ(k.once(p.get()), E_OUTOFMEMORY);
    }
    EXPECT_EQ(k.get(p.get()), 0u);  // no table, not calibrating
    EXPECT_EQ(k.once(p.get()), S_OK);
    EXPECT_EQ(k.get(p.get()), 0x010000u);  // one frame to go
  }
  EXPECT_EQ(rig.ffcEvents + rig.dfcEvents + rig.fpncEvents, 0);
}

// Once started, a raw calibration's frames and its table take no memory:
// the accumulation runs to its table with every allocation refused.
TEST(CalibrationMemory, RawFramesNeedNoMemoryOnceStarted) {
  CalibRig rig(kW, kH);
  auto p = rig.New<uint8_t>();
  const auto frame = MakeFrame<uint8_t>(kW, kH, [](int x, int y) { return 40 + x + y; });
  ASSERT_EQ(PL_OnceFpnc(p.get()), S_OK);
  {
    ShortOfMemory short_(1);
    EXPECT_NO_THROW(FpncAccumulateRaw(p.get(), frame.data(), kW, kH, 1));
  }
  EXPECT_EQ(PL_GetFpncStatus(p.get()), 2u);  // a table, off
  EXPECT_EQ(rig.fpncEvents, 1);
}

// The three-plane table of a colour frame is made in scratch memory first:
// without it the calibration ends with no new table, the earlier one on as
// it was, and the host told by the notification.
TEST(CalibrationMemory, ColourTableWithoutMemoryKeepsTheEarlierOne) {
  CalibRig rig(kW, kH, 8);  // RGB888
  auto p = rig.New<uint8_t>();
  ASSERT_EQ(p->channels, 3);
  std::vector<uint8_t> image(size_t(kW) * kH * 3, 100);
  ASSERT_EQ(PL_OnceFfc(p.get()), S_OK);
  FfcAccumulateRgb(p.get(), image.data(), kW, kH);
  ASSERT_EQ(PL_SetFfcStatus(p.get(), 1), S_OK);
  const std::vector<uint32_t> before = p->corrections->store.ffc.rgb.data;
  ASSERT_TRUE(std::all_of(before.begin(), before.begin() + 3 * kW * kH, [](uint32_t g) { return g == 4096; }));
  image[0] = 50;
  ASSERT_EQ(PL_OnceFfc(p.get()), S_OK);
  {
    ShortOfMemory short_(1);
    EXPECT_NO_THROW(FfcAccumulateRgb(p.get(), image.data(), kW, kH));
  }
  EXPECT_EQ(PL_GetFfcStatus(p.get()), 1u);  // the earlier table, on, no longer calibrating
  EXPECT_EQ(p->corrections->store.ffc.rgb.data, before);
  EXPECT_EQ(rig.ffcEvents, 2);
  // With memory back the next calibration makes its table.
  ASSERT_EQ(PL_OnceFfc(p.get()), S_OK);
  FfcAccumulateRgb(p.get(), image.data(), kW, kH);
  EXPECT_NE(p->corrections->store.ffc.rgb.data, before);
}

// A dark-field table is made whatever its hot-pixel list costs: a list
// there is no memory for is left empty, not holding an older table's.
TEST(CalibrationMemory, DarkTableWithoutMemoryForItsHotPixels) {
  CalibRig rig(kW, kH);
  auto p = rig.New<uint8_t>();
  auto dark = MakeFrame<uint8_t>(kW, kH, [](int, int) { return 4; });
  dark[size_t(3) * kW + 3] = 200;  // hot
  ASSERT_EQ(PL_OnceDfc(p.get()), S_OK);
  DfcAccumulateRaw(p.get(), dark.data(), kW, kH, 1);
  ASSERT_EQ(p->corrections->hotPixels.size(), 1u);
  dark[size_t(4) * kW + 4] = 200;  // another, which would grow the list
  ASSERT_EQ(PL_OnceDfc(p.get()), S_OK);
  p->corrections->hotPixels.shrink_to_fit();
  {
    ShortOfMemory short_(1);
    EXPECT_NO_THROW(DfcAccumulateRaw(p.get(), dark.data(), kW, kH, 1));
  }
  EXPECT_EQ(PL_GetDfcStatus(p.get()), 2u);
  EXPECT_EQ(p->corrections->store.dfc.one.data[size_t(4) * kW + 4], 200);
  EXPECT_TRUE(p->corrections->hotPixels.empty());
}

}  // namespace
}  // namespace vantrel::pl::test
