// The gamma table of the 4128 x 2808 cooled cameras: the colour one sends
// the 2^14 points of its deepest samples in blocks of 1024 (2048 bytes) to
// 0x2200 on, vendor request 0xD9; the monochrome one takes none.
#include <cstdint>
#include <utility>
#include <vector>

#include "support/cmos_camera.h"

namespace vantrel::test {
namespace atr3cmos11590_gamma_test {

std::vector<std::pair<uint16_t, uint16_t>> GammaBlocks(CmosCamera& cam) {
  std::vector<std::pair<uint16_t, uint16_t>> sent;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0xD9) sent.emplace_back(r.index, r.length);
  return sent;
}

TEST(Atr3cmos11590, GammaTableOfTheColourCameraOnly) {
  const std::vector<uint16_t> table(1u << 14, 0x0123);
  {
    CmosCamera cam(0x140E);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().IspSetGamma(table.data(), 14));
    std::vector<std::pair<uint16_t, uint16_t>> expected;
    for (uint16_t i = 0; i < 16; ++i) expected.emplace_back(0x2200 + i, 2048);
    EXPECT_EQ(expected, GammaBlocks(cam));
  }
  CmosCamera mono(0x1437);
  ASSERT_EQ(S_OK, mono.Impl()->EnsureOpen());
  mono.Clear();
  EXPECT_LT(mono.Dev().IspSetGamma(table.data(), 14), 0);
  EXPECT_TRUE(GammaBlocks(mono).empty());
}

}  // namespace atr3cmos11590_gamma_test
}  // namespace vantrel::test
