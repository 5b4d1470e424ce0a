// ITCMOS45920KMA's two boards each take only their own chip identifier:
// the first 0x294A in board register 0xFFFF, the later 0x492A in 0xFF00.
// A board that answers the other's times the open out after 2000 ms of the
// simulator's clock.
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace itcmos45920kma_open_test {

void FirstChip(VsimConfig& c) { c.chipId = 0x294A; }
void LaterChip(VsimConfig& c) { c.chipId = 0x492A; }

TEST(Itcmos45920kmaOpen, EachBoardTakesOnlyItsChip) {
  const struct {
    const char* name;
    uint16_t product;
    void (*tweak)(VsimConfig&);
    HRESULT open;
  } cases[] = {
      {"first board, its chip", 0x13CE, FirstChip, S_OK},
      {"first board, the later chip", 0x13CE, LaterChip, static_cast<HRESULT>(0x8007001Fu)},
      {"later board, its chip", 0x1406, LaterChip, S_OK},
      {"later board, the first chip", 0x1406, FirstChip, static_cast<HRESULT>(0x8007001Fu)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const uint64_t start = vsim_clock_us();
    CmosCamera cam(c.product, c.tweak);
    ASSERT_NE(nullptr, cam.handle);
    EXPECT_EQ(c.open, cam.Impl()->EnsureOpen());
    if (c.open < 0) {
      EXPECT_GE(vsim_clock_us() - start, 2000000u);
    }
  }
}

}  // namespace itcmos45920kma_open_test
}  // namespace vantrel::test
