// The cooled 5280 x 3956 sensor's rules at their edges: the exposure's
// lines where the shutter meets the frame and where the lines run out of
// 32 bits, the window rows of every readout on both boards, and the later
// board's frame memory and packets.
#include <gtest/gtest.h>

#include "models/common/cooled_5280_rules.h"

namespace vantrel::cooled5280 {
namespace cooled_5280_rules_test {

TEST(Cooled5280Rules, ExposureFrameAndShutter) {
  const struct {
    const char* name;
    uint32_t micros, line, height;
    uint8_t res;
    uint32_t frame, shutter;
  } cases[] = {
      // No line: no lines, raised to 2.
      {"no line", 1000, 0, 3956, 0, 3990, 3988},
      // 0 us: 0 lines, raised to 2.
      {"no time", 0, 1000, 3956, 0, 3990, 3988},
      // 3987 lines still fit: L < F - 2.
      {"last line inside", 110750, 1000, 3956, 0, 3990, 3},  // (3,987,000 + 500) / 1000 = 3987
      // 3988 lines stretch the frame to 3990 with shutter 2.
      {"first line outside", 110778, 1000, 3956, 0, 3990, 2},  // (3,988,008 + 500) / 1000 = 3988
      // Binned by 2: the frame counts 2 x 1978 + 40 rows.
      {"binned by 2", 1000, 486, 1978, 2, 3996, 3922},
      // 4,294,967,295 x 36 / 1 leaves 32 bits: no lines, raised to 2.
      {"past 32 bits", 0xFFFFFFFFu, 1, 100, 0, 134, 132},
      // (119,304,647 x 36 + 1) / 2 = 2,147,483,646 lines: frame + 2.
      {"long", 119304647, 2, 100, 0, 2147483648u, 2},
      // 0xFFFFFFFD lines or more: the longest frame.
      {"longest", 0xFFFFFFFFu, 36, 100, 0, 0xFFFFFFFFu, 2},  // (154,618,822,620 + 18) / 36 = 0xFFFFFFFF
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ExposureLines e = Exposure(c.micros, c.line, c.height, c.res);
    EXPECT_EQ(c.frame, e.frame);
    EXPECT_EQ(c.shutter, e.shutter);
  }
}

TEST(Cooled5280Rules, LineLengths) {
  const struct {
    uint16_t speed;
    uint8_t res;
    bool fast, later, wide;
    uint32_t line;
  } cases[] = {
      {0, 1, true, false, false, 1000},   // the crop reads as the full frame
      {1, 2, true, true, false, 644},     // both boards alike binned by 2
      {2, 3, false, true, false, 2212},   // USB 2.0 alike on both boards
      {3, 4, true, false, true, 704},     // 352 doubled for wide samples
      {9, 4, true, true, false, 396},     // past speed 3: speed 3
      {0, 7, false, false, false, 1168},  // past readout 4: readout 4
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", readout " << int{c.res});
    EXPECT_EQ(c.line, LineLength(c.speed, c.res, c.fast, c.later, c.wide));
  }
}

// The slow first board's lines: its own on the fast link, never doubled
// there; USB 2.0's doubled for wide samples.
TEST(Cooled5280Rules, SlowBoardLineLengths) {
  const struct {
    uint16_t speed;
    uint8_t res;
    bool fast, wide;
    uint32_t line;
  } cases[] = {
      {0, 1, true, true, 4510},    // the crop reads as the full frame, wide alike
      {1, 2, true, false, 900},    // binned by 2
      {9, 3, true, false, 886},    // past speed 3: speed 3
      {2, 7, true, false, 422},    // past readout 4: readout 4
      {0, 0, false, true, 32000},  // USB 2.0: 16000 doubled
      {3, 4, false, false, 584},   // USB 2.0 binned by 9
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", readout " << int{c.res});
    EXPECT_EQ(c.line, SlowBoardLineLength(c.speed, c.res, c.fast, c.wide));
  }
}

TEST(Cooled5280Rules, WindowRowsByReadout) {
  const struct {
    uint8_t res;
    bool later;
    WindowRows rows;
  } cases[] = {
      // 100 rows from row 10: first row = factor x 10 + 51.
      {0, false, {61, 100, 72, 23}}, {0, true, {61, 104, 72, 23}},  {1, false, {61, 100, 732, 23}},
      {1, true, {61, 104, 732, 23}}, {2, false, {71, 200, 36, 11}}, {2, true, {71, 204, 36, 11}},
      {3, false, {81, 100, 24, 9}},  {3, true, {81, 102, 28, 9}},   {4, false, {141, 100, 8, 9}},
      {4, true, {141, 102, 12, 9}},  {5, false, {61, 100, 72, 23}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "readout " << int{c.res} << (c.later ? ", later" : ", first"));
    const WindowRows r = Window(c.res, 100, 10, c.later);
    EXPECT_EQ(c.rows.start, r.start);
    EXPECT_EQ(c.rows.height, r.height);
    EXPECT_EQ(c.rows.columnOffset, r.columnOffset);
    EXPECT_EQ(c.rows.mode, r.mode);
  }
}

TEST(Cooled5280Rules, LaterFrameMemory) {
  // 5280 x 3954 bytes + 4096 = 20,881,216; 512,000,000 / that = 24, less one.
  FrameSlots s = Slots(5280, 3954, false);
  EXPECT_EQ(20881216u, s.bytes);
  EXPECT_EQ(23u, s.count);
  // Wide samples double the pixels: 41,758,336 bytes, 12 - 1 slots.
  s = Slots(5280, 3954, true);
  EXPECT_EQ(41758336u, s.bytes);
  EXPECT_EQ(11u, s.count);
  // A row of 5280: 5 packets of 1024 and 10 units of 16 (8-bit), 10 of 512
  // and 20 of 8 (wide); one packet more for the rest.
  Packets p = LaterPackets(5280, 3954, false);
  EXPECT_EQ(10 << 8 | 5, p.tail);
  EXPECT_EQ(6u * 3954, p.packets);
  p = LaterPackets(5280, 10, true);
  EXPECT_EQ(20 << 8 | 10, p.tail);
  EXPECT_EQ(110u, p.packets);
  // 1024 columns: no rest, no extra packet.
  p = LaterPackets(1024, 10, false);
  EXPECT_EQ(1, p.tail);
  EXPECT_EQ(10u, p.packets);
}

}  // namespace cooled_5280_rules_test
}  // namespace vantrel::cooled5280
