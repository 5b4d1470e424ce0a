// Which pixel formats a camera offers, as a host asks for them.
#pragma once

#include <algorithm>
#include <vector>

#include "support/cmos_camera.h"

namespace vantrel::test {

// Opened on its own simulated board: whether `product` offers `format`.
inline bool OffersFormat(uint16_t product, int32_t format) {
  CmosCamera cam(product);
  EXPECT_EQ(S_OK, cam.Impl()->EnsureOpen());
  std::vector<int32_t> offered;
  int32_t n = 0;
  EXPECT_EQ(S_OK, Nerilux_get_PixelFormatSupport(cam.handle, -1, &n));
  for (int8_t i = 0; i < n; ++i) {
    int32_t f = 0;
    EXPECT_EQ(S_OK, Nerilux_get_PixelFormatSupport(cam.handle, i, &f));
    offered.push_back(f);
  }
  return std::find(offered.begin(), offered.end(), format) != offered.end();
}

}  // namespace vantrel::test
