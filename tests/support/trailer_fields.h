// A trailer form's frame number and ticks as the simulated board of a
// product puts them behind a small frame and the library reads them back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "base/frame_info.h"
#include "device/frame_trailer.h"
#include "vantrel_sim.h"

namespace vantrel::test {

// Frame `number` of 64 x 4 from `product`'s board, whose trailer of `bytes`
// holds the number at its byte 48 and the ticks (of `mhz`) at byte 56: both
// read back through `form`.
inline void ExpectFrameNumberAndTicks(uint16_t product, uint16_t bytes, const TrailerForm& form, double mhz,
                                      uint32_t number) {
  VsimConfig config;
  vsim_default_config(product, &config);
  ASSERT_EQ(bytes, config.trailerBytes);
  config.width = 64;
  config.height = 4;
  const int id = vsim_add(&config);
  ASSERT_GT(id, 0);
  const uint32_t frameBytes = vsim_frame_bytes(id);
  std::vector<uint8_t> frame(frameBytes);
  ASSERT_GE(vsim_render_frame(id, number, frame.data(), frameBytes), 0);
  const uint8_t* trailer = frame.data() + frameBytes - bytes;
  uint32_t written = 0;
  uint64_t ticks = 0;
  std::memcpy(&written, trailer + 48, 4);
  std::memcpy(&ticks, trailer + 56, 8);
  EXPECT_EQ(number, written);
  EXPECT_GT(ticks, 0u);
  FrameInfo info{};
  ParseTrailerForm(frame.data() + frameBytes, form, mhz, info);
  EXPECT_EQ(number, info.seq);
  EXPECT_EQ(TicksToMicroseconds(ticks, mhz), info.timestamp);
  EXPECT_EQ(kInfoSeq | kInfoTimestamp, info.flag & (kInfoSeq | kInfoTimestamp));
  vsim_unplug(id);
}

}  // namespace vantrel::test
