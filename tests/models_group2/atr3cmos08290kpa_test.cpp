// ATR3CMOS08290KPA on a simulated board: its start-up and settings against
// the writes its documentation lists (in the notation of
// support/sony_transcripts.h), and its rules as tables: line time
// by speed, link, depth and mode, and the board thermometer.
#include "support/group2_camera.h"

namespace vantrel::test {
namespace atr3cmos08290kpa_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

using sony::Rows;

constexpr uint16_t kUsb3Row = 0x15DB, kUsb2Row = 0x15DC;

// The start-up at resolution 0, 8 bits, outside trigger mode, on the USB 3
// row at speed 2 (line time 235), without a GPS unit. The full window lays
// out the frame memory as B = 8,298,496 bytes a frame, N = 60 frames, D =
// 497,909,760 bytes and Q = 518,400 + 4 packet words. The fixed program's
// 217 records are not known: none is sent.
// clang-format off
const Rows kStart = {
    {'B', 0x0100, 0}, {'S', 0x3000, 1}, {'B', 0x0200, 0}, {'S', 0x3014, 4}, {'S', 0x3015, 2},
    // Mode 0.
    {'B', 0x0400, 0}, {'S', 0x3018, 0x14}, {'S', 0x301B, 0x00}, {'S', 0x3022, 0x02}, {'S', 0x3023, 0x01},
    {'S', 0x3040, 0x03}, {'S', 0x30A4, 0xA0}, {'S', 0x30A6, 0x0F}, {'S', 0x30D5, 0x04}, {'S', 0x3930, 0x0C},
    {'S', 0x3931, 0x01}, {'S', 0x3A4C, 0x39}, {'S', 0x3A4D, 0x01}, {'S', 0x3A4E, 0x14}, {'S', 0x3A50, 0x48},
    {'S', 0x3A51, 0x01}, {'S', 0x3E10, 0x10}, {'S', 0x4231, 0x08}, {'S', 0x493C, 0x23}, {'S', 0x4940, 0x23},
    {'K', 0, 0},
    // The window 3840 x 2160 at (0, 0): sizes + 48 = 3888 and 2208.
    {'S', 0x303C, 0}, {'S', 0x303D, 0}, {'S', 0x303E, 0x30}, {'S', 0x303F, 0x0F}, {'S', 0x3044, 0},
    {'S', 0x3045, 0}, {'S', 0x3046, 0xA0}, {'S', 0x3047, 0x08}, {'B', 0x0800, 960}, {'B', 0x0900, 2160},
    {'B', 0x0A00, 11}, {'B', 0x0B00, 30}, {'K', 0, 0},
    // The speed forced: the frame memory, then the line time held.
    {'B', 0xB600, 60}, {'B', 0xB800, 0xA000}, {'B', 0xBA00, 0x7E}, {'B', 0xBC00, 0x8000}, {'B', 0xBE00, 0x1DAD},
    {'B', 0x5A00, 0x0400}, {'B', 0x5C00, 8100}, {'B', 0x5E00, 0}, {'K', 0, 0},
    {'S', 0x3001, 1}, {'S', 0x302C, 235}, {'S', 0x302D, 0}, {'B', 0x0700, 235}, {'S', 0x3001, 0},
    // The exposure re-applied, then the sensor operating.
    {'U', 0, 0}, {'S', 0x3000, 0}, {'P', 0, 10}, {'B', 0x0100, 0xFFFF},
    {'B', 0x1F0C, 0x0800}, {'B', 0x1F0D, 0x0018}, {'B', 0x1F0E, 0x0FF0}, {'B', 0xEE00, 1}};
// clang-format on

Rows Exposure(uint32_t shutter, uint32_t frame) {
  // clang-format off
  return {{'B', 0x0500, static_cast<uint16_t>(frame >> 16)}, {'B', 0x0600, static_cast<uint16_t>(frame)},
          {'S', 0x3001, 1}, {'S', 0x3050, static_cast<uint16_t>(shutter & 0xFF)},
          {'S', 0x3051, static_cast<uint16_t>((shutter >> 8) & 0xFF)}, {'S', 0x3052, 0}, {'S', 0x3001, 0},
          {'K', 0, 0}};
  // clang-format on
}
Rows Gain(uint16_t code) {
  // clang-format off
  return {{'S', 0x3001, 1}, {'S', 0x306C, static_cast<uint16_t>(code & 0xFF)},
          {'S', 0x306D, static_cast<uint16_t>((code >> 8) & 7)}, {'S', 0x3001, 0}, {'K', 0, 0}};
  // clang-format on
}

TEST(Atr3cmos08290kpa, StartUpWritesItsProgramsInOrder) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectRows(SonyWrites(cam), kStart);
}

TEST(Atr3cmos08290kpa, SettingsWriteTheirRegisters) {
  CmosCamera cam(kUsb3Row);
  Started(cam);
  // Line time 235 in 1/24 us, window 2160 rows: frame 2280 outside HDR; the
  // camera starts in HCG.
  // clang-format off
  ExpectWrites(cam, {
      // (240,000 + 117) / 235 = 1021 lines: shutter 1259.
      {"10 ms", [](Cam& c) { return c.SetExpoTime(10000); }, Exposure(1259, 2280)},
      // 102,128 lines, past 2280 - 6: frame 102,134, shutter 6.
      {"1 s", [](Cam& c) { return c.SetExpoTime(1000000); }, Exposure(6, 102134)},
      {"gain 100 HCG", [](Cam& c) { return c.SetExpoGain(100); }, Gain(14)},
      {"gain 15000 HCG", [](Cam& c) { return c.SetExpoGain(15000); }, Gain(159)},
      {"black level 10", [](Cam& c) { return c.SetBlackLevel(10); },
       {{'B', 0x1F10, 40}, {'S', 0x30DC, 0x28}, {'S', 0x30DD, 0}}},
      {"HDR K 100, B 5", [](Cam& c) { return c.SetHdrKb(100, 5); }, {{'B', 0x1F0C, 128}, {'B', 0x1F0D, 5}}},
      {"trigger 3", [](Cam& c) { return c.Trigger(3); },
       {{'B', 0x0100, 0}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 1}, {'B', 0xB200, 1}, {'P', 0, 1}, {'B', 0xB200, 0},
        {'P', 0, 1}, {'B', 0x0100, 3}}},
  });
  // clang-format on
  EXPECT_EQ(9791u, cam.Dev().DeviceQuery());  // 235 x 1000 / 24 ns
}

// A linear conversion gain sets exposure and gain again, not the black
// level; its gain then counts as it is (100 % is code 0).
TEST(Atr3cmos08290kpa, LinearConversionGainLeavesTheBlackLevel) {
  CmosCamera cam(kUsb3Row);
  Started(cam);
  ASSERT_EQ(S_OK, cam.Dev().SetExpoGain(100));
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_CG, 0));
  cam.Clear();
  cam.Dev().SetCG(0);
  // clang-format off
  const Rows expected = {
      {'S', 0x301A, 0x00}, {'S', 0x3069, 0x00}, {'S', 0x306A, 0x00}, {'S', 0x3074, 0x64}, {'S', 0x3081, 0x00},
      {'S', 0x3930, 0x0C}, {'S', 0x3931, 0x01}, {'S', 0x3A4C, 0x39}, {'S', 0x3A4D, 0x01}, {'S', 0x3A50, 0x48},
      {'S', 0x3A51, 0x01}, {'S', 0x3E10, 0x10}, {'S', 0x4231, 0x08}, {'S', 0x4940, 0x23}, {'K', 0, 0},
      {'U', 0, 0}, {'B', 0x0C00, 0}, {'S', 0x3030, 0}, {'S', 0x3001, 1}, {'S', 0x306C, 0}, {'S', 0x306D, 0},
      {'S', 0x3001, 0}, {'K', 0, 0}};
  // clang-format on
  ExpectRows(SonyWrites(cam), expected);
}

TEST(Atr3cmos08290kpa, LineTimeBySpeedLinkDepthAndMode) {
  // clang-format off
  ExpectLineTimes({
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 0, 635},   {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 1, 435},
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 2, 235},   {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 3, 235},
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW16, 0, 1270}, {kUsb3Row, 0, NX_PIXELFORMAT_RAW16, 2, 470},
      {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 0, 540},   {kUsb3Row, 1, NX_PIXELFORMAT_RAW16, 2, 140},
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 0, 5715},  {kUsb2Row, 1, NX_PIXELFORMAT_RAW8, 1, 3060},
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW16, 3, 2115},
  }, [](CmosCamera& cam, uint16_t speed) { EXPECT_EQ(S_OK, cam.Dev().SetSpeed(speed)); });
  // clang-format on
}

// The board thermometer in 0x1F09: raw x 175 / 65535 - 45 degrees.
TEST(Atr3cmos08290kpa, TemperatureFromTheBoardThermometer) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  const struct {
    uint16_t raw;
    int16_t tenths;
  } cases[] = {{0x6666, 250}, {0, -450}, {0xFFFF, 1300}, {0x8000, 425}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw);
    vsim_set_register(cam.id, 0x1F09, c.raw);
    int16_t t = 12345;
    EXPECT_EQ(S_OK, cam.Dev().GetTemperature(&t));
    EXPECT_EQ(c.tenths, t);
  }
}

}  // namespace atr3cmos08290kpa_test
}  // namespace vantrel::test
