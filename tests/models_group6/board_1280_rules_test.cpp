// The 1280 x 1024 frame-memory board's rules as tables from its
// documentation: the frame base and the shutter against the frame length,
// the gain's two codes, the line length by speed, the window's rows and the
// region rule.
#include <gtest/gtest.h>

#include <cstring>

#include "device/frame_trailer.h"
#include "models/common/board_1280_desc.h"

namespace vantrel::board1280 {
namespace board_1280_rules_test {

TEST(Board1280Rules, FrameBaseAndShutter) {
  // V raised to the next value that leaves 1 divided by 3, plus 31.
  const struct {
    uint32_t rows, base;
  } bases[] = {{1024, 1055}, {100, 131}, {512, 545}, {1023, 1055}, {1022, 1055}, {32, 65}};
  for (const auto& r : bases) EXPECT_EQ(r.base, FrameBase(r.rows)) << r.rows;
  const struct {
    uint32_t lines, base, frame, shutter;
  } rows[] = {
      {3, 1055, 1055, 1052},              // 100 us at L = 1600: the frame keeps its base
      {1052, 1055, 1055, 3},              // the longest that keeps it: N = F - 3
      {1053, 1055, 1055, 0},              // N = F - 2 stretches it to N + 2
      {0, 1055, 1055, 1055},              // no line at all
      {0x0FFFFFFC, 1055, 0x0FFFFFFE, 0},  // the last stretched frame below the cap
      {0x0FFFFFFD, 1055, 0x0FFFFFFF, 0},  // capped from here on
      {0xFFFFFFFF, 1055, 0x0FFFFFFF, 0},
  };
  for (const auto& r : rows) {
    const FrameShutter f = FrameShutterOf(r.lines, r.base);
    EXPECT_EQ(r.frame, f.frame) << r.lines;
    EXPECT_EQ(r.shutter, f.shutter) << r.lines;
  }
}

TEST(Board1280Rules, GainCodes) {
  const struct {
    uint16_t gain;
    bool hdr;
    uint16_t a, b;
  } rows[] = {
      {100, false, 4, 2},     // d = lround(2.0) = 2: A raised to 4
      {150, false, 4, 4},     // d = 4
      {162, false, 4, 4},     // 4.48 rounds down
      {163, false, 5, 5},     // 4.52 rounds up
      {450, false, 16, 15},   // d = 16: B limited to 15
      {1600, false, 62, 15},  // d = 62
      {100, true, 40, 4},     // HDR: always 40 and 4
      {1600, true, 40, 4},
  };
  for (const auto& r : rows) {
    const GainCodes g = GainOf(r.gain, r.hdr);
    EXPECT_EQ(r.a, g.a) << r.gain << (r.hdr ? " hdr" : "");
    EXPECT_EQ(r.b, g.b) << r.gain << (r.hdr ? " hdr" : "");
  }
}

TEST(Board1280Rules, WindowRows) {
  const struct {
    bool binned;
    uint16_t h, x, y;
    WindowRows want;
  } rows[] = {
      // The full frame: 18 + 0, ((18 >> 8) + (1028 << 3)) = 0x2020, 1028 >> 5 = 32.
      {false, 1024, 0, 0, {0x0B, 4, 1034, 18, 0x2020, 32}},
      // A window from (64, 300): (64 >> 2) + 4, 318 >> 8 = 1 added to (104 << 3).
      {false, 100, 64, 300, {0x0B, 20, 110, 318, 833, 3}},
      // Binned 512 rows: (512 + 5) x 2, 9 x 2, (18 >> 8) + (514 << 4), 1028 >> 5.
      {true, 512, 0, 0, {0x06, 2, 1034, 18, 8224, 32}},
      {true, 100, 128, 200, {0x06, 34, 210, 418, 1 + (102 << 4), 6}},
  };
  for (const auto& r : rows) {
    const WindowRows w = WindowRowsOf(r.binned, r.h, r.x, r.y);
    SCOPED_TRACE(testing::Message() << (r.binned ? "binned " : "full ") << r.h << " from " << r.x << ", " << r.y);
    EXPECT_EQ(r.want.cropTop, w.cropTop);
    EXPECT_EQ(r.want.cropLeft, w.cropLeft);
    EXPECT_EQ(r.want.frameRows, w.frameRows);
    EXPECT_EQ(r.want.start, w.start);
    EXPECT_EQ(r.want.rows, w.rows);
    EXPECT_EQ(r.want.rowsHigh, w.rowsHigh);
  }
}

TEST(Board1280Rules, Regions) {
  const struct {
    uint32_t res;
    RECT in, out;
  } rows[] = {
      {0, {0, 0, 0, 0}, {0, 0, 1280, 1024}},         {1, {0, 0, 0, 0}, {0, 0, 640, 512}},
      {0, {0, 0, 0, 100}, {0, 0, 128, 100}},          // left and right both 0
      {0, {1250, 0, 1280, 10}, {1152, 0, 1280, 32}},  // too narrow at the right edge: widened leftwards
      {0, {3, 5, 100, 21}, {0, 4, 128, 36}},          // aligned, then widened and heightened
  };
  for (const auto& r : rows) {
    RECT rect = r.in;
    NormalizeRoiRule(&rect, kRoi, r.res, r.res ? 640u : 1280u, r.res ? 512u : 1024u);
    SCOPED_TRACE(testing::Message() << r.in.left << ", " << r.in.top << ", " << r.in.right << ", " << r.in.bottom);
    EXPECT_EQ(r.out.left, rect.left);
    EXPECT_EQ(r.out.top, rect.top);
    EXPECT_EQ(r.out.right, rect.right);
    EXPECT_EQ(r.out.bottom, rect.bottom);
  }
}

// The 68-byte trailer: the frame number 20 bytes before the end, the
// 37.037 MHz counter 12 bytes before it; 37037 ticks are 1000 us.
TEST(Board1280Rules, TrailerNumberAndTimeStamp) {
  uint8_t trailer[68] = {};
  const uint32_t number = 4242;
  const uint64_t ticks = 37037;
  std::memcpy(trailer + 68 - 20, &number, sizeof number);
  std::memcpy(trailer + 68 - 12, &ticks, sizeof ticks);
  FrameInfo info{};
  ASSERT_TRUE(ParseTrailer(trailer + 68, 68, kTrailerMHz, info));
  EXPECT_EQ(4242u, info.seq);
  EXPECT_EQ(1000u, info.timestamp);
}

}  // namespace board_1280_rules_test
}  // namespace vantrel::board1280
