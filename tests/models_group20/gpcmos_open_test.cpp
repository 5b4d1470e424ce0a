// The open of the Sony CMOS guide cameras GPCMOS01200KPA (chip 0x230A) and
// GPCMOS06300KPA (0x230B) on the simulated board: the chip identifier in
// board register 0xFFFF read at once and 30 ms after each miss, given up
// after 2000 ms of the virtual clock with 0x8007001F (which the start then
// reports); the board's tag byte (request 0x10) asked for before the check
// (GPCMOS01200KPA) or only once the chip answered (GPCMOS06300KPA).
#include <gtest/gtest.h>

#include <vector>

#include "host/types.h"
#include "nerilux.h"
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace gpcmos_open_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr HRESULT kChipTimeout = static_cast<HRESULT>(0x8007001Fu);

void SilentChip(VsimConfig& c) { c.chipId = 0x0BAD; }

struct Order {
  std::vector<uint64_t> chipReads;  // times of the identifier's reads
  int tag = -1, firstChip = -1;     // indexes among the control requests
};
Order OrderOf(const CmosCamera& cam) {
  Order o;
  int i = 0;
  bool second = false;  // a register read is two requests; the first is stamped
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind != VSIM_RECORD_CONTROL) continue;
    if (r.request == 0x10 && o.tag < 0) o.tag = i;
    if (r.request == 0x0A && r.index == 0xFFFF) {
      if (o.firstChip < 0) o.firstChip = i;
      if (!second) o.chipReads.push_back(r.timeUs);
      second = !second;
    }
    ++i;
  }
  return o;
}

TEST(GpcmosOpen, SilentChipFailsAfterTwoSecondsAndTheTagByteTakesItsPlace) {
  const struct {
    const char* name;
    uint16_t pid;
    bool tagFirst;
  } cases[] = {
      {"GPCMOS01200KPA", 0x1007, true},
      {"GPCMOS01200KPA(USB2.0)", 0x100C, true},
      {"GPCMOS06300KPA", 0x100B, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      const uint64_t before = vsim_clock_us();
      CmosCamera cam(c.pid, SilentChip);
      ASSERT_NE(nullptr, cam.handle);
      const uint64_t tookMs = (vsim_clock_us() - before) / 1000;
      EXPECT_GE(tookMs, 2000u);
      // Bounded, with room for a slow machine: a loop without the bound runs on.
      EXPECT_LT(tookMs, 3000u);
      const Order o = OrderOf(cam);
      ASSERT_GE(o.chipReads.size(), 3u);
      for (size_t i = 1; i < o.chipReads.size(); ++i) EXPECT_GE(o.chipReads[i] - o.chipReads[i - 1], 30000u) << i;
      // Before the check or not at all: the chip never answered.
      EXPECT_EQ(c.tagFirst, o.tag >= 0);
      if (c.tagFirst) {
        EXPECT_LT(o.tag, o.firstChip);
      }
      EXPECT_EQ(kChipTimeout, cam.Impl()->EnsureOpen());
    }
    CmosCamera cam(c.pid);
    ASSERT_NE(nullptr, cam.handle);
    EXPECT_EQ(S_OK, cam.Impl()->EnsureOpen());
    const Order o = OrderOf(cam);
    ASSERT_GE(o.firstChip, 0);
    ASSERT_GE(o.tag, 0);
    EXPECT_EQ(c.tagFirst, o.tag < o.firstChip);
  }
}

}  // namespace gpcmos_open_test
}  // namespace vantrel::test
