// The gamma curve of the boards that take the host's whole curve: 2^bits
// points in blocks of 1024 (2048 bytes), block i to index 0x2200 + i; a
// curve shorter than a block goes alone in a request of its own length, so
// nothing past the curve is sent. On MTR3CMOS07840KPA's and
// MTR3CMOS09020KPA's simulated boards.
#include <gtest/gtest.h>

#include <vector>

#include "support/cmos_camera.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace gamma_blocks_test {

TEST(GammaBlocks, WholeCurveInBlocksFromIndex2200) {
  const struct {
    uint32_t bits;
    uint16_t requests, lastIndex, lastBytes;
  } cases[] = {
      {8, 1, 0x2200, 512},     // 256 points: one short request
      {10, 1, 0x2200, 2048},   // exactly one block
      {12, 4, 0x2203, 2048},   // four blocks
      {16, 64, 0x223F, 2048},  // the 16-bit curve
      {20, 64, 0x223F, 2048},  // at most 16 bits of points
  };
  for (const uint16_t product : {uint16_t{0x1314}, uint16_t{0x12C7}}) {
    SCOPED_TRACE(product);
    CmosCamera cam(product);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    const std::vector<uint16_t> curve(65536, 0x1234);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.bits);
      cam.Clear();
      ASSERT_EQ(S_OK, cam.Dev().IspSetGamma(curve.data(), c.bits));
      std::vector<VsimRecord> sent;
      for (const VsimRecord& r : cam.Records())
        if (r.kind == VSIM_RECORD_CONTROL && r.request == 0xD9) sent.push_back(r);
      ASSERT_EQ(c.requests, sent.size());
      for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(0x2200 + i, sent[i].index);
        EXPECT_EQ(0u, sent[i].value);
        EXPECT_EQ(i + 1 == sent.size() ? c.lastBytes : 2048, sent[i].length);
      }
      EXPECT_EQ(c.lastIndex, sent.back().index);
    }
    EXPECT_EQ(E_POINTER, cam.Dev().IspSetGamma(nullptr, 12));
  }
}

}  // namespace gamma_blocks_test
}  // namespace vantrel::test
