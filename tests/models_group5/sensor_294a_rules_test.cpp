// The 8176 x 5616 Sony sensor's rules: the exposure at the frame's base, at
// 16 bits of lines and past them (the long-exposure pair, the frame in
// thousands of lines), the gain code by coarse step, doubling and below
// unity, the black-level byte, the line-length table and the packet layout.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_rules.h"
#include "support/row_pairs.h"

namespace vantrel::sensor294a {
namespace sensor_294a_rules_test {

using Rows = testsupport::RowPairs;

template <size_t N>
Rows RowsOf(const RowList<N>& rows) {
  return testsupport::RowPairsOf(rows);
}

TEST(Sensor294ARules, ExposureShutterFrameAndLongForm) {
  const struct {
    const char* name;
    uint32_t micros;
    int32_t line;
    uint32_t minLines;
    uint8_t res;
    uint16_t height;
    bool fullRows;
    uint32_t shutter, frame;
    bool longExposure;
  } cases[] = {
      // (600000 + 1950) / 3900 = 154 lines; base 2778 / 2 + 100 = 1489.
      {"pairs of rows", 10000, 3900, 1, 0, 2778, false, 1335, 1489, false},
      // (300000000 + 1240) / 2480 = 120968 lines: 120 thousands, margin 12.
      {"long exposure, every row", 5000000, 2480, 4, 0, 5616, true, 12, 120, true},
      // Base 1200, margin 8: 1191 lines fit, 1192 stretch the frame.
      {"one line short of the margin", 1191, 60, 1, 2, 1080, false, 9, 1200, false},
      {"at the margin", 1192, 60, 1, 3, 720, false, 8, 1200, false},
      {"stretched", 65520, 60, 1, 2, 1080, false, 8, 65528, false},
      // 65535.5 lines round down to 65535: the frame saturates at 16 bits.
      {"16 bits of lines", 65535, 60, 1, 2, 1080, false, 8, 0xFFFF, false},
      {"one line past 16 bits", 65536, 60, 1, 2, 1080, false, 8, 65, true},
      // No line length counts no lines: the least, 4; base 2808 / 2 + 100.
      {"no line length", 1000, 0, 4, 1, 2808, true, 1500, 1504, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Exposure e = ExposureOf(c.micros, c.line, c.minLines, FrameBaseOf(c.res, c.height, c.fullRows));
    EXPECT_EQ(c.shutter, e.shutter);
    EXPECT_EQ(c.frame, e.frame);
    EXPECT_EQ(c.longExposure, e.longExposure);
  }
}

TEST(Sensor294ARules, LaterBoardsFrameAndShutter) {
  const struct {
    const char* name;
    uint32_t micros;
    int32_t line;
    uint8_t res;
    uint32_t height;
    uint32_t shutter, frame;
  } cases[] = {
      // (480,000 + 1950) / 3900 = 123 lines; base 2808 / 2 + 75 = 1479.
      {"pairs of rows", 10000, 3900, 0, 2808, 1356, 1479},
      // Base 2160 / 2 + 50 = 1130: 1117 lines fit, 1118 stretch the frame by 12.
      {"12 short of the base", 30715, 1320, 1, 2160, 13, 1130},
      {"stretched", 30742, 1320, 1, 2160, 5, 1130},
      // Binned by 2: 1080 + 172 and margin 7; by 3 a fixed 1182.
      {"fewest lines", 1, 720, 2, 1080, 1248, 1252},
      {"binned by 3", 1000000, 520, 3, 720, 7, 92320},
      // No line length counts no lines: at least 4.
      {"no line length", 1000, 0, 3, 720, 1178, 1182},
      // 2^32 - 13 lines and more saturate the frame at 32 bits.
      {"longest", 0xFFFFFFFFu, 48, 0, 2808, 5, 0xFFFFFFFFu},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Exposure e = LaterExposureOf(c.micros, c.line, c.res, c.height);
    EXPECT_EQ(c.shutter, e.shutter);
    EXPECT_EQ(c.frame, e.frame);
    EXPECT_FALSE(e.longExposure);
  }
}

TEST(Sensor294ARules, ExposureRowsInsideTheHold) {
  const Rows longForm = {{0x302B, 1},   {0x302C, 12}, {0x302D, 0}, {0x300E, 0xE7}, {0x300F, 0x03},
                         {0x30A9, 120}, {0x30AA, 0},  {0x30AB, 0}, {0x302B, 0}};
  EXPECT_EQ(longForm, RowsOf(ExposureRows({12, 120, true})));
  // 0x418937 thousands of lines: the top byte keeps its low four bits.
  const Rows plain = {{0x302B, 1},    {0x302C, 0x37}, {0x302D, 0x05}, {0x300E, 0}, {0x300F, 0},
                      {0x30A9, 0x37}, {0x30AA, 0x89}, {0x30AB, 0x01}, {0x302B, 0}};
  EXPECT_EQ(plain, RowsOf(ExposureRows({0x537, 0x418937, false})));
}

TEST(Sensor294ARules, GainCodeAndCoarseStep) {
  const struct {
    uint16_t percent;
    bool doubled, coarse;
    uint16_t code;
    uint8_t step;
  } cases[] = {
      {100, false, true, 0, 0},       {1000, false, true, 0x733, 0},  // 2048 - 204.8
      {2500, false, true, 0x75C, 1},                                  // 12.5: 2048 - 163.84
      {1000, true, true, 0x733, 1},                                   // doubled to 20, halved to 10
      {4000, false, true, 0x733, 2},  {8000, false, true, 0x733, 3},
      {20000, false, true, 0x799, 3},  // at most 160, an eighth: 2048 - 102.4
      {2500, false, false, 0x7AE, 0},  // no coarse step: 2048 - 81.92
      {5000, true, false, 0x7EB, 0},   // 100: 2048 - 20.48
      {50, false, false, 0, 0},        // -2048 in 11 bits
      {90, false, true, 0x71D, 0},     // 2048 - 2275.6 truncates to -227
      {0, false, true, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.percent << " %, doubled " << c.doubled << ", coarse " << c.coarse);
    const Gain g = GainOf(c.percent, c.doubled, c.coarse);
    EXPECT_EQ(c.code, g.code);
    EXPECT_EQ(c.step, g.step);
  }
  const Rows coarse = {{0x302B, 1}, {0x300A, 0x5C}, {0x300B, 0x07}, {0x3012, 1}, {0x302B, 0}};
  EXPECT_EQ(coarse, RowsOf(GainRows({0x75C, 1}, true)));
  const Rows fine = {{0x302B, 1}, {0x300A, 0xAE}, {0x300B, 0x07}, {0x302B, 0}};
  EXPECT_EQ(fine, RowsOf(GainRows({0x7AE, 0}, false)));
}

TEST(Sensor294ARules, BlackLevelByte) {
  const struct {
    uint16_t level;
    bool highBitDepth;
    uint8_t byte;
  } cases[] = {
      {0x0FF0, true, 0xFF}, {0x1234, true, 0x23},   // sixteenths, low byte
      {60, false, 0xF0},    {0x0041, false, 0x04},  // four times, low byte
      {0x1000, false, 0},                           // x 16 wraps at 16 bits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.level << ", high bit depth " << c.highBitDepth);
    EXPECT_EQ(c.byte, BlackLevelByte(c.level, c.highBitDepth));
  }
}

TEST(Sensor294ARules, LineLengthBySpeedResolutionLinkAndDepth) {
  const struct {
    uint16_t speed;
    uint8_t res;
    bool usb3, high, swapped;
    uint32_t line;
  } cases[] = {
      {0, 0, false, false, false, 39600}, {0, 0, false, true, false, 63000}, {0, 0, false, false, true, 25500},
      {0, 1, false, true, true, 63000},   {1, 0, true, true, false, 3900},   {1, 0, true, true, true, 3300},
      {2, 3, true, false, false, 520},    {2, 9, true, false, false, 520},   {7, 2, true, true, false, 720},
      {2, 2, false, true, true, 6600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "speed " << c.speed << ", resolution " << int{c.res} << ", USB 3 " << c.usb3
                                      << ", high " << c.high << ", swapped " << c.swapped);
    EXPECT_EQ(c.line, LineOf(c.speed, c.res, c.usb3, c.high, c.swapped));
  }
  const Rows rows = {{0x302B, 1},    {0x3084, 0xB0}, {0x3085, 0x09}, {0x3086, 0xB0},
                     {0x3087, 0x09}, {0x30AC, 0xB0}, {0x30AD, 0x09}, {0x302B, 0}};
  EXPECT_EQ(rows, RowsOf(LineRows(2480)));
}

TEST(Sensor294ARules, PacketLayoutOfARow) {
  const struct {
    uint16_t width;
    bool high, packets1024;
    uint16_t layout;
    uint32_t perRow;
  } cases[] = {
      {4128, false, true, 0x0204, 5},  {8176, false, true, 0x3F07, 8},  {4100, true, true, 0x0008, 9},
      {4099, true, true, 0x0008, 8},  // a rest of 4 bytes or fewer than 4
      {3704, true, false, 0x1E0E, 15}, {1360, false, false, 0x2A02, 3}, {1024, false, false, 0x0002, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << ", high " << c.high << ", 1024 " << c.packets1024);
    const Packets p = PacketsOf(c.width, c.high, c.packets1024);
    EXPECT_EQ(c.layout, p.layout);
    EXPECT_EQ(c.perRow, p.perRow);
  }
}

TEST(Sensor294ARules, WindowRowsAndBoardRegistersByForm) {
  // Every row from version 1024, the full 8176 x 5616: columns 96 to
  // 8176 + 176, no rows cut, row ends 5616 + 48 and + 16.
  const Window full = WindowOf(kFullRowsForm, 8176, 5616, 0, 0);
  const Rows fullRows = {{0x3034, 0},    {0x3035, 1},    {0x3036, 0x60}, {0x3037, 0},    {0x3038, 0xA0}, {0x3039, 0x20},
                         {0x30DD, 1},    {0x30E0, 0},    {0x30E1, 0},    {0x30DE, 0},    {0x30DF, 0},    {0x30E2, 0},
                         {0x312F, 0x20}, {0x3130, 0x20}, {0x3131, 0x16}, {0x3132, 0x00}, {0x3133, 0x16}};
  EXPECT_EQ(fullRows, RowsOf(full.sensor));
  // Pairs of rows from 1024, 2000 x 1080 at 120, 400: columns 168 to
  // 2256, first row 400 / 4 + 1, (2808 - 1080) / 4 cut, ends 1134 and 1126.
  const Window half = WindowOf(k2808Form, 2000, 1080, 120, 400);
  const Rows halfRows = {{0x3034, 0},    {0x3035, 1},    {0x3036, 0xA8}, {0x3037, 0},    {0x3038, 0xD0}, {0x3039, 0x08},
                         {0x30DD, 1},    {0x30E0, 0x65}, {0x30E1, 0},    {0x30DE, 0xB0}, {0x30DF, 0x01}, {0x30E2, 0},
                         {0x312F, 0x08}, {0x3130, 0x6E}, {0x3131, 0x04}, {0x3132, 0x66}, {0x3133, 0x04}};
  EXPECT_EQ(halfRows, RowsOf(half.sensor));

  const struct {
    const char* name;
    const WindowForm& form;
    uint16_t w, h, x, y;
    uint16_t board[4];
    uint32_t packetWidth, packetHeight;
    uint16_t sensorRows;
  } cases[] = {
      {"every row", kFullRowsForm, 8176, 5616, 0, 0, {1022, 5616, 8, 36}, 8176, 5616, 17},
      {"every row, older board", kFullRowsOldForm, 8176, 5616, 0, 0, {1022, 5616, 8, 4}, 8176, 5616, 17},
      {"pairs of rows", k2808Form, 2000, 1080, 120, 400, {500, 1080, 6, 16}, 2000, 1080, 17},
      {"binned", kBinnedForm, 2048, 1080, 40, 0, {512, 1080, 14, 10}, 2048, 1080, 0},
      // Rows twice as long, half as many.
      {"binned, older board", kBinnedOldForm, 1360, 720, 16, 8, {170, 720, 6, 18}, 2720, 360, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Window win = WindowOf(c.form, c.w, c.h, c.x, c.y);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.board[i], win.board[i]) << "board register " << i;
    EXPECT_EQ(c.packetWidth, win.packetWidth);
    EXPECT_EQ(c.packetHeight, win.packetHeight);
    EXPECT_EQ(c.sensorRows, win.sensor.size());
  }
}

TEST(Sensor294ARules, RectangleAlignedAndGrown) {
  const struct {
    const char* name;
    RECT in;
    uint8_t res;
    bool trigger;
    int32_t width, height, minWidth, minHeight;
    RECT out;
  } cases[] = {
      {"all zero: the full row", {0, 0, 0, 0}, 0, false, 3704, 2778, 120, 1392, {0, 0, 3704, 2778}},
      // Left to 24, top to 4; 72 columns grow to 120, 492 rows to 1392.
      {"grown right and down", {100, 10, 150, 500}, 0, false, 3704, 2778, 120, 1392, {96, 8, 216, 1400}},
      // 3704 and 2778 are no multiples of 24 and 4: the far edges stay on the row's.
      {"far edges on the row's", {0, 0, 3704, 2778}, 0, false, 3704, 2778, 120, 1392, {0, 0, 3704, 2778}},
      {"far edges past the row's", {24, 4, 3701, 2777}, 1, false, 3704, 2778, 120, 64, {24, 4, 3704, 2778}},
      // At the bottom edge the rows grow upwards.
      {"grown up", {4000, 2800, 4128, 2808}, 1, false, 4128, 2808, 120, 64, {3984, 2744, 4128, 2808}},
      // Binned: aligned to 8 and 4, no minimum.
      {"binned", {5, 5, 13, 7}, 2, false, 2048, 1080, 120, 1080, {0, 4, 16, 8}},
      {"trigger mode", {100, 10, 150, 500}, 0, true, 3704, 2778, 120, 1392, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RECT r = NormalizeRect(c.in, c.res, c.trigger, c.width, c.height, c.minWidth, c.minHeight);
    EXPECT_EQ(c.out.left, r.left);
    EXPECT_EQ(c.out.top, r.top);
    EXPECT_EQ(c.out.right, r.right);
    EXPECT_EQ(c.out.bottom, r.bottom);
  }
}

}  // namespace sensor_294a_rules_test
}  // namespace vantrel::sensor294a
