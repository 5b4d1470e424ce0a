// SCMOS04090KPA on a simulated board: its start-up and settings against the
// writes its documentation lists (in the notation of
// support/sony_transcripts.h), and its rules as tables: line time
// by speed, link, depth and mode, and HDR K.
#include "support/group2_camera.h"

namespace vantrel::test {
namespace scmos04090kpa_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

using sony::Rows;

constexpr uint16_t kUsb3Row = 0x1558, kUsb2Row = 0x1559;

// The fixed program: 128 records from 0x304C = 0x43, the rest unknown.
#define SCMOS04090_FIXED_PROGRAM \
  {'S', 0x304C, 0x43}, {'U', 0, 0}, { 'K', 0, 0 }
#define SCMOS04090_LINEAR_PROGRAM                                                                                \
  {'S', 0x301A, 0x00}, {'S', 0x30DC, 0x00}, {'S', 0x30DD, 0x40}, {'S', 0x3460, 0x21}, {'S', 0x3C00, 0x0C},       \
      {'S', 0x3C01, 0x0C}, {'S', 0x3C08, 0x1E}, {'S', 0x3C09, 0x1D}, {'S', 0x3C0A, 0x1D}, {'S', 0x3C0B, 0x1D},   \
      {'S', 0x3C0C, 0x1D}, {'S', 0x3C0D, 0x1D}, {'S', 0x3C0E, 0x1C}, {'S', 0x3C0F, 0x1B}, {'S', 0x3C44, 0x06}, { \
    'K', 0, 0                                                                                                    \
  }

// The start-up at resolution 0, 8 bits, outside trigger mode, on the USB 3
// row at speed 2 (line time 520). The full window lays out the frame memory
// as B = 4,089,856 bytes a frame, N = 124 frames, D = 507,142,144 bytes and
// Q = 255,360 + 4 packet words.
// clang-format off
const Rows kStart = {
    {'B', 0x0100, 0}, {'S', 0x3000, 1}, {'B', 0x0200, 0}, {'S', 0x3014, 0}, {'S', 0x3015, 3},
    SCMOS04090_FIXED_PROGRAM,
    {'B', 0x0400, 0}, {'S', 0x3015, 0x03}, {'S', 0x3018, 0x04}, {'S', 0x301B, 0x00}, {'S', 0x3022, 0x02},
    {'S', 0x3023, 0x01}, {'S', 0x3040, 0x03}, {'S', 0x30A4, 0xA0}, {'S', 0x30A6, 0x0F}, {'S', 0x30CC, 0x00},
    {'S', 0x30CD, 0x00}, {'K', 0, 0},
    // The window 2688 x 1520 at (0, 0): sizes + 16 = 2704 and 1536.
    {'S', 0x303C, 0}, {'S', 0x303D, 0}, {'S', 0x303E, 0x90}, {'S', 0x303F, 0x0A}, {'S', 0x3044, 0},
    {'S', 0x3045, 0}, {'S', 0x3046, 0x00}, {'S', 0x3047, 0x06}, {'B', 0x0800, 672}, {'B', 0x0900, 1520},
    {'B', 0x0A00, 3}, {'B', 0x0B00, 22}, {'K', 0, 0},
    {'B', 0xB600, 124}, {'B', 0xB800, 0x6800}, {'B', 0xBA00, 0x3E}, {'B', 0xBC00, 0x6000}, {'B', 0xBE00, 0x1E3A},
    {'B', 0x5A00, 0x0400}, {'B', 0x5C00, 3990}, {'B', 0x5E00, 0}, {'K', 0, 0}, {'B', 0x0700, 520},
    // The exposure re-applied, then the fixed program again.
    {'U', 0, 0}, SCMOS04090_FIXED_PROGRAM,
    {'S', 0x3000, 1}, {'S', 0x3020, 0}, {'S', 0x3021, 0}, {'S', 0x30DC, 0}, {'S', 0x30DD, 0x40}, {'S', 0x3000, 0},
    {'B', 0x0C00, 0}, {'K', 0, 0},
    SCMOS04090_LINEAR_PROGRAM,
    {'P', 0, 10}, {'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1}};
// clang-format on

Rows Exposure(uint16_t shutter, uint32_t frame) {
  // clang-format off
  return {{'B', 0x0500, static_cast<uint16_t>(frame >> 16)}, {'B', 0x0600, static_cast<uint16_t>(frame)},
          {'S', 0x3001, 1}, {'S', 0x3050, static_cast<uint16_t>(shutter & 0xFF)},
          {'S', 0x3051, static_cast<uint16_t>(shutter >> 8)}, {'S', 0x3052, 0}, {'S', 0x3001, 0}, {'K', 0, 0}};
  // clang-format on
}

TEST(Scmos04090kpa, StartUpWritesItsProgramsInOrder) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectRows(SonyWrites(cam), kStart);
}

TEST(Scmos04090kpa, SettingsWriteTheirRegisters) {
  CmosCamera cam(kUsb3Row);
  Started(cam);
  // Line time 520 at 74.25 MHz, window 1520 rows: frame 1590 (HCG).
  // clang-format off
  ExpectWrites(cam, {
      // 142.79 + 0.5: 143 lines, shutter 1447.
      {"1 ms", [](Cam& c) { return c.SetExpoTime(1000); }, Exposure(1447, 1590)},
      // 14,279 lines, past 1590 - 8: frame 14,287, shutter 8.
      {"100 ms", [](Cam& c) { return c.SetExpoTime(100000); }, Exposure(8, 14287)},
      {"black level 10", [](Cam& c) { return c.SetBlackLevel(10); }, {{'S', 0x30DC, 0x28}, {'S', 0x30DD, 0}}},
      {"HDR K 1, B 5", [](Cam& c) { return c.SetHdrKb(1, 5); },
       {{'S', 0x304C, 34}, {'B', 0x1F0C, 29}, {'B', 0x1F0D, 5}}},
      {"HDR K 1000, B 0", [](Cam& c) { return c.SetHdrKb(1000, 0); },
       {{'S', 0x304C, 39}, {'B', 0x1F0C, 35}, {'B', 0x1F0D, 0}}},
      // Far beyond the registers: held at their largest values.
      {"HDR K 65535", [](Cam& c) { return c.SetHdrKb(65535, 7); },
       {{'S', 0x304C, 0xFF}, {'B', 0x1F0C, 0xFFFF}, {'B', 0x1F0D, 7}}},
  });
  // clang-format on
  EXPECT_EQ(0x4001u, cam.Dev().GetCaps() & 0x4001u);
}

// HDR: its own program, the board's combination on, and a black level that
// ignores its argument.
TEST(Scmos04090kpa, HdrProgramAndFixedBlackLevel) {
  CmosCamera cam(kUsb3Row);
  Started(cam);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_CG, 2));
  cam.Clear();
  cam.Dev().SetCG(2);
  // clang-format off
  const Rows hdr = {
      {'U', 0, 0}, {'S', 0x301A, 0x08}, {'S', 0x3030, 0x02}, {'S', 0x30DC, 0x80}, {'S', 0x30DD, 0x40},
      {'S', 0x3460, 0x22}, {'S', 0x3C00, 0x09}, {'S', 0x3C01, 0x09}, {'S', 0x3C08, 0x00}, {'S', 0x3C09, 0x00},
      {'S', 0x3C0A, 0x00}, {'S', 0x3C0B, 0x00}, {'S', 0x3C0C, 0x00}, {'S', 0x3C0D, 0x00}, {'S', 0x3C0E, 0x1F},
      {'S', 0x3C0F, 0x1E}, {'S', 0x3C44, 0x05}, {'K', 0, 0}, {'B', 0x0C00, 2}};
  // clang-format on
  size_t at = 0;
  ExpectRows(SonyWrites(cam), hdr, &at);
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetBlackLevel(123));
  ExpectRows(SonyWrites(cam), {{'S', 0x30DC, 0x80}, {'S', 0x30DD, 0x40}});
}

TEST(Scmos04090kpa, LineTimeBySpeedLinkDepthAndMode) {
  // clang-format off
  ExpectLineTimes({
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 0, 820},   {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 1, 700},
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 2, 520},   {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 3, 1000},
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW16, 0, 1640}, {kUsb3Row, 0, NX_PIXELFORMAT_RAW16, 9, 1000},
      {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 2, 375},   {kUsb3Row, 1, NX_PIXELFORMAT_RAW16, 1, 1200},
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 0, 16400}, {kUsb2Row, 1, NX_PIXELFORMAT_RAW8, 2, 7500},
      {kUsb2Row, 1, NX_PIXELFORMAT_RAW16, 0, 30000}, {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 3, 1000},
  }, [](CmosCamera& cam, uint16_t speed) { EXPECT_EQ(S_OK, cam.Dev().SetSpeed(speed)); });
  // clang-format on
}

}  // namespace scmos04090kpa_test
}  // namespace vantrel::test
