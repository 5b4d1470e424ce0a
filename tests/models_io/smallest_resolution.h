// The camera's smallest resolution: what a trigger sends does not depend on
// the frame's size, and small frames keep the sanitizers' runs short.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "support/cmos_camera.h"

namespace vantrel::test::io {

inline void TakeSmallestResolution(HNerilux h) {
  const HRESULT count = Nerilux_get_ResolutionNumber(h);
  ASSERT_GT(count, 0);
  uint32_t smallest = 0;
  int64_t area = INT64_MAX;
  for (uint32_t res = 0; res < static_cast<uint32_t>(count); ++res) {
    int32_t w = 0, hh = 0;
    ASSERT_EQ(S_OK, Nerilux_get_Resolution(h, res, &w, &hh));
    if (int64_t{w} * hh < area) area = int64_t{w} * hh, smallest = res;
  }
  ASSERT_EQ(S_OK, Nerilux_put_eSize(h, smallest));
}

// A fixed exposure of 10 ms, and the frame's size then.
inline void TakeFixedExposure(HNerilux h, int32_t* width, int32_t* height) {
  ASSERT_EQ(S_OK, Nerilux_put_AutoExpoEnable(h, 0));
  ASSERT_EQ(S_OK, Nerilux_put_ExpoTime(h, 10000));
  ASSERT_EQ(S_OK, Nerilux_get_Size(h, width, height));
}

}  // namespace vantrel::test::io
