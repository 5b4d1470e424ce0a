// SCMOS02070KMA on a simulated board: its writes against its
// documentation's: exposure by readout and HDR, gain in HCG, black level,
// line times by link and depth, the conversion-gain register sets, the
// trigger and the window rules.
#include <functional>

#include "support/group2_camera.h"

namespace vantrel::test {
namespace scmos02070kma_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x15B2, kUsb2Row = 0x15B3;

// Frame V on the board, then shutter S held by 0x3001.
sony::Rows Exposure(uint16_t shutter, uint32_t frame) {
  return {{'B', 0x0500, static_cast<uint16_t>(frame >> 16)},
          {'B', 0x0600, static_cast<uint16_t>(frame)},
          {'S', 0x3001, 1},
          {'S', 0x3050, static_cast<uint16_t>(shutter & 0xFF)},
          {'S', 0x3051, static_cast<uint16_t>(shutter >> 8)},
          {'S', 0x3052, 0},
          {'S', 0x3001, 0},
          {'K', 0, 0}};
}

sony::Rows Gain(uint16_t code) {
  // clang-format off
  return {{'S', 0x3001, 1}, {'S', 0x3070, static_cast<uint16_t>(code & 0xFF)},
          {'S', 0x3071, static_cast<uint16_t>((code >> 8) & 7)}, {'S', 0x3001, 0}, {'K', 0, 0}};
  // clang-format on
}

TEST(Scmos02070kma, ExposureGainAndBlackLevel) {
  const std::vector<OptionValue> kLcg = {{NX_OPTION_CG, 0}}, kHcg = {{NX_OPTION_CG, 1}}, kHdr = {{NX_OPTION_CG, 2}};
  // Speed 2 on USB 3 at 8 bits: line 205 (8.54 us). Full readout, window
  // 1080 rows: V0 = 1170; 1000 us = (24,000 + 102) / 205 = 117 lines. A
  // microsecond is no line, taken as 2. In HDR V0 doubles to 2340; 100 ms
  // is 11,707 lines, past it: V = 11,715 and S = 16. Binned (540 rows):
  // V0 = 2 x 540 + 180 = 1260.
  // clang-format off
  const std::vector<SettingCase> cases = {
      {"1000 us", 0, kHcg, 2, [](Cam& c) { return c.SetExpoTime(1000); }, Exposure(1053, 1170)},
      {"shorter than two lines", 0, kHcg, 2, [](Cam& c) { return c.SetExpoTime(1); }, Exposure(1168, 1170)},
      {"HDR, past the frame", 0, kHdr, 2, [](Cam& c) { return c.SetExpoTime(100000); }, Exposure(16, 11715)},
      {"HDR, inside the frame", 0, kHdr, 2, [](Cam& c) { return c.SetExpoTime(1000); }, Exposure(2223, 2340)},
      {"binned", 1, kHcg, 2, [](Cam& c) { return c.SetExpoTime(1000); }, Exposure(1143, 1260)},
      {"gain 100, LCG", 0, kLcg, 2, [](Cam& c) { return c.SetExpoGain(100); }, Gain(0)},
      {"gain 100, HCG", 0, kHcg, 2, [](Cam& c) { return c.SetExpoGain(100); }, Gain(14)},
      {"gain 15000, LCG", 0, kLcg, 2, [](Cam& c) { return c.SetExpoGain(15000); }, Gain(145)},
      {"black 4", 0, kHcg, 2, [](Cam& c) { return c.SetBlackLevel(4); }, {{'S', 0x30DC, 0x10}, {'S', 0x30DD, 0}}},
      {"black 300", 0, kHcg, 2, [](Cam& c) { return c.SetBlackLevel(300); },
       {{'S', 0x30DC, 0xB0}, {'S', 0x30DD, 0}}},  // 0x4B0: two bits kept
      {"black in HDR", 0, kHdr, 2, [](Cam& c) { return c.SetBlackLevel(4); }, {{'S', 0x30DC, 0}, {'S', 0x30DD, 0}}},
  };
  // clang-format on
  ExpectSettingWrites(kUsb3Row, cases);
}

// The binned bring-up: standby, depth, the fixed program (nothing of it is
// known, so nothing is sent), the mode records, the full window, the speed
// and exposure it re-applies, the fixed program again, the sensor woken.
TEST(Scmos02070kma, BinnedBringUp) {
  // clang-format off
  ExpectRows(StartWrites(kUsb3Row, 1),
             {{'B', 0x0100, 0},    {'S', 0x3000, 1},    {'B', 0x0200, 0},    {'S', 0x3014, 4},    {'S', 0x3015, 4},
              {'B', 0x0400, 1},    {'S', 0x3018, 0x00}, {'S', 0x301B, 0x01}, {'S', 0x3022, 0},    {'S', 0x3023, 0},
              {'S', 0x3040, 0x03}, {'S', 0x30A4, 0x0A}, {'S', 0x30A6, 0x0F}, {'S', 0x3A50, 0x62}, {'S', 0x3A51, 1},
              {'S', 0x3A52, 0x19}, {'K', 0, 0},
              {'S', 0x303C, 0},    {'S', 0x303D, 0},    {'S', 0x303E, 0xD0}, {'S', 0x303F, 0x03}, {'S', 0x3044, 0},
              {'S', 0x3045, 0},    {'S', 0x3046, 0x2C}, {'S', 0x3047, 0x02}, {'B', 0x0800, 240},  {'B', 0x0900, 540},
              {'B', 0x0A00, 0},    {'B', 0x0B00, 10},   {'K', 0, 0},
              {'U', 0, 0},         {'S', 0x3000, 1},    {'S', 0x3020, 0},    {'S', 0x3021, 0},    {'S', 0x3000, 0},
              {'B', 0x0C00, 0},    {'K', 0, 0},         {'P', 0, 10},        {'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1}});
  // clang-format on
}

TEST(Scmos02070kma, LineTimeByLinkDepthAndSpeed) {
  const std::vector<LineTimeCase> cases = {
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW16, 0, 1200}, {kUsb3Row, 1, NX_PIXELFORMAT_RAW16, 2, 280},
      {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 1, 410},   {kUsb3Row, 0, NX_PIXELFORMAT_RAW16, 3, 500},
      {kUsb2Row, 1, NX_PIXELFORMAT_RAW8, 0, 11200}, {kUsb2Row, 0, NX_PIXELFORMAT_RAW16, 1, 12000},
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 3, 500},   {kUsb2Row, 0, NX_PIXELFORMAT_RAW16, 3, 1000},
  };
  ExpectLineTimes(cases, [](CmosCamera& cam, uint16_t speed) { EXPECT_EQ(S_OK, cam.Dev().SetSpeed(speed)); });
}

TEST(Scmos02070kma, ConversionGainRegisterSets) {
  // clang-format off
  const sony::Rows linear = {
      {'S', 0x301A, 0x00}, {'S', 0x3022, 0},    {'S', 0x3023, 0},    {'S', 0x3081, 0x00}, {'S', 0x30A4, 0xA0},
      {'S', 0x30A6, 0x0F}, {'S', 0x3460, 0x21}, {'S', 0x3492, 0x08}, {'S', 0x3A50, 0x62}, {'S', 0x3A51, 1},
      {'S', 0x3A52, 0x19}, {'S', 0x3B00, 0x39}, {'S', 0x3B23, 0x2D}, {'S', 0x3B45, 0x04}, {'S', 0x3C0A, 0x1F},
      {'S', 0x3C0B, 0x1E}, {'S', 0x3C38, 0x21}, {'S', 0x3C40, 0x06}, {'K', 0, 0},        {'B', 0x0C00, 0},
      {'S', 0x3030, 0}};
  // clang-format on
  // clang-format off
  const sony::Rows hdr = {
      {'S', 0x30DC, 0x00}, {'S', 0x30DD, 0x00}, {'S', 0x3030, 0x02}, {'S', 0x301A, 0x08}, {'S', 0x3022, 1},
      {'S', 0x3023, 1},    {'S', 0x3081, 0x02}, {'S', 0x30A4, 0xA0}, {'S', 0x30A6, 0x0F}, {'S', 0x3460, 0x22},
      {'S', 0x3492, 0x08}, {'S', 0x3A50, 0x56}, {'S', 0x3A51, 0x02}, {'S', 0x3A52, 0x00}, {'S', 0x3B00, 0x39},
      {'S', 0x3B23, 0x2D}, {'S', 0x3B45, 0x04}, {'S', 0x3C0A, 0x1F}, {'S', 0x3C0B, 0x1E}, {'S', 0x3C38, 0x21},
      {'S', 0x3C40, 0x05}, {'K', 0, 0},        {'B', 0x0C00, 2}};
  // clang-format on
  const struct {
    int32_t mode;
    uint8_t format;
    const sony::Rows* rows;
  } cases[] = {{0, NX_PIXELFORMAT_RAW8, &linear}, {2, NX_PIXELFORMAT_RAW16, &hdr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    CmosCamera cam(kUsb3Row);
    Started(cam, 0);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetCG(c.mode));
    // The exposure goes first and the gain after: the set sits between them.
    const std::vector<StampedRow> rows = SonyWrites(cam);
    size_t at = 0;
    while (at < rows.size() && !(rows[at].row == c.rows->front())) ++at;
    ExpectRows(rows, *c.rows, &at);
  }
}

TEST(Scmos02070kma, TriggerFlushesAndArmsTheCount) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  EXPECT_EQ(S_OK, cam.Dev().Trigger(3));
  // clang-format off
  ExpectRows(SonyWrites(cam), {{'B', 0x0100, 0}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 1}, {'B', 0xB200, 1},
                               {'P', 0, 1}, {'B', 0xB200, 0}, {'P', 0, 1}, {'B', 0x0100, 3}});
  // clang-format on
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StopCamera());
  ExpectRows(SonyWrites(cam), {{'B', 0x0100, 0}, {'S', 0x3000, 1}});
}

TEST(Scmos02070kma, RegionRules) {
  const struct {
    uint32_t res;
    RECT in, out;
  } cases[] = {
      {1, {10, 10, 20, 20}, {0, 8, 320, 40}},
      {0, {1900, 1070, 1910, 1078}, {1600, 1048, 1920, 1080}},
      {0, {0, 0, 0, 0}, {0, 0, 1920, 1080}},
  };
  for (const auto& c : cases) ExpectNormalized(kUsb3Row, c.res, c.in, c.out);
}

}  // namespace scmos02070kma_test
}  // namespace vantrel::test
