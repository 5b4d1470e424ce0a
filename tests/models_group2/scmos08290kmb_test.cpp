// SCMOS08290KMB on a simulated board: its writes against its
// documentation's: the binned bring-up, exposure with the binned frame fixed,
// gain, black level, line times, the window writer by readout and the
// window rules.
#include <functional>

#include "support/group2_camera.h"

namespace vantrel::test {
namespace scmos08290kmb_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x157E, kUsb2Row = 0x157F;

// Shutter S held by 0x3001, then the frame V on the board.
sony::Rows Exposure(uint16_t shutter, uint32_t frame) {
  return {{'S', 0x3001, 1},
          {'S', 0x3050, static_cast<uint16_t>(shutter & 0xFF)},
          {'S', 0x3051, static_cast<uint16_t>(shutter >> 8)},
          {'S', 0x3052, 0},
          {'S', 0x3001, 0},
          {'B', 0x0500, static_cast<uint16_t>(frame >> 16)},
          {'B', 0x0600, static_cast<uint16_t>(frame)},
          {'K', 0, 0}};
}

TEST(Scmos08290kmb, BinnedBringUp) {
  // clang-format off
  ExpectRows(StartWrites(kUsb3Row, 1),
             {{'P', 0, 50},        {'B', 0x0100, 0},    {'S', 0x3000, 1},    {'B', 0x0200, 0},
              {'S', 0x3002, 0x01}, {'S', 0x3003, 0x01}, {'S', 0x3030, 0x00}, {'B', 0x0C00, 0},    {'K', 0, 0},
              {'S', 0x3008, 0x54}, {'S', 0x3009, 0x00}, {'S', 0x300A, 0x3B}, {'S', 0x300B, 0x00}, {'S', 0x3033, 0x08},
              {'S', 0x3115, 0x00}, {'S', 0x3116, 0x23}, {'S', 0x3118, 0xB4}, {'S', 0x3119, 0x00}, {'S', 0x311A, 0xFC},
              {'S', 0x311B, 0x00}, {'S', 0x311E, 0x23}, {'S', 0x4004, 0x00}, {'S', 0x4005, 0x06}, {'S', 0x400C, 0x01},
              {'S', 0x4074, 0x00}, {'K', 0, 0},
              // Program C: only its first and last rows are known.
              {'S', 0x32D4, 0x21}, {'S', 0x4029, 0x00}, {'K', 0, 0},
              {'B', 0x0400, 1},    {'S', 0x301C, 0x00}, {'S', 0x3020, 0x00}, {'S', 0x3021, 0x00}, {'S', 0x3022, 0x01},
              {'S', 0x3031, 0x00}, {'S', 0x3032, 0x01}, {'S', 0x3701, 0x03}, {'S', 0x4001, 0x03}, {'S', 0x30D9, 0x06},
              {'S', 0x30DA, 0x02}, {'K', 0, 0},
              {'B', 0x0800, 480},  {'B', 0x0900, 1080}, {'B', 0x0A00, 1},    {'B', 0x0B00, 20},   {'K', 0, 0},
              {'U', 0, 0},         {'S', 0x3000, 0},    {'P', 0, 10},        {'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1}});
  // clang-format on
}

TEST(Scmos08290kmb, ExposureGainAndBlackLevel) {
  const std::vector<OptionValue> k8Bits = {{NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW8}},
                                 kDeep = {{NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12}};
  // Speed 2 on USB 3: line 150 binned, 235 in full at 8 bits. Binned the
  // frame is 2250 lines whatever the window: 10 ms = 10,000 x 24.0079 / 150
  // + 0.5 = 1601 lines, S = 649. In full (window 2160, V0 2250) 100 ms is
  // 10,216 lines, past the frame: V = 10,220, S = 8.
  // clang-format off
  const std::vector<SettingCase> cases = {
      {"binned 10 ms", 1, k8Bits, 2, [](Cam& c) { return c.SetExpoTime(10000); }, Exposure(649, 2250)},
      {"full 100 ms", 0, k8Bits, 2, [](Cam& c) { return c.SetExpoTime(100000); }, Exposure(8, 10220)},
      {"gain 15000", 0, k8Bits, 2, [](Cam& c) { return c.SetExpoGain(15000); },
       {{'S', 0x3001, 1}, {'S', 0x3090, 0x91}, {'S', 0x3091, 0}, {'S', 0x3001, 0}, {'K', 0, 0}}},
      {"black 10, 8 bits", 0, k8Bits, 2, [](Cam& c) { return c.SetBlackLevel(10); },
       {{'S', 0x30E2, 0x28}, {'S', 0x30E3, 0}, {'K', 0, 0}}},
      {"black 300, deep", 0, kDeep, 2, [](Cam& c) { return c.SetBlackLevel(300); },
       {{'S', 0x30E2, 0x2C}, {'S', 0x30E3, 1}, {'K', 0, 0}}},
  };
  // clang-format on
  ExpectSettingWrites(kUsb3Row, cases);
}

TEST(Scmos08290kmb, LineTimeByLinkDepthAndSpeed) {
  // clang-format off
  const std::vector<LineTimeCase> cases = {
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 0, 1800}, {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 1, 450},
      {kUsb3Row, 1, NX_PIXELFORMAT_RAW12, 2, 150},  {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 5, 2000},
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 0, 16200}, {kUsb2Row, 1, NX_PIXELFORMAT_RAW8, 3, 18000},
  };
  // clang-format on
  ExpectLineTimes(cases, [](CmosCamera& cam, uint16_t speed) { EXPECT_EQ(S_OK, cam.Dev().SetSpeed(speed)); });
}

// A window at row 10: the sensor counts rows in pairs (20) in full
// resolution; binned, the board crops 20 rows lower (30).
TEST(Scmos08290kmb, WindowWriterByReadout) {
  const struct {
    uint32_t res;
    RECT rect;
    sony::Rows rows;
  } cases[] = {
      {0,
       {16, 10, 320, 382},
       {{'S', 0x3040, 16},
        {'S', 0x3041, 0},
        {'S', 0x3042, 0x48},
        {'S', 0x3043, 1},
        {'S', 0x3044, 20},
        {'S', 0x3045, 0},
        {'S', 0x3046, 0x28},
        {'S', 0x3047, 3},
        {'B', 0x0800, 76},
        {'B', 0x0900, 372},
        {'B', 0x0A00, 4},
        {'B', 0x0B00, 42},
        {'K', 0, 0}}},
      {1,
       {16, 10, 116, 110},
       {{'B', 0x0800, 25}, {'B', 0x0900, 100}, {'B', 0x0A00, 5}, {'B', 0x0B00, 30}, {'K', 0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.res);
    CmosCamera cam(kUsb3Row);
    Started(cam, c.res);
    cam.Dev().WriteRoi(&c.rect);
    size_t at = 0;
    ExpectRows(SonyWrites(cam), c.rows, &at);
  }
}

TEST(Scmos08290kmb, RegionRules) {
  const struct {
    uint32_t res;
    RECT in, out;
  } cases[] = {
      {1, {10, 10, 110, 110}, {0, 8, 112, 112}},  // binned: only aligned
      {0, {10, 10, 110, 110}, {0, 8, 304, 380}},  // full: at least 304 x 372
      {0, {0, 0, 0, 0}, {0, 0, 3840, 2160}},
  };
  for (const auto& c : cases) ExpectNormalized(kUsb3Row, c.res, c.in, c.out);
}

}  // namespace scmos08290kmb_test
}  // namespace vantrel::test
