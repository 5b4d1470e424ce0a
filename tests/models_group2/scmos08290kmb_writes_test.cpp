// SCMOS08290KMB's writes read a second time from its documentation, apart
// from the model's code: on a started camera of the USB 3 row (full
// 3840 x 2160 mode, speed 2, line time 235, 8-bit samples).
#include "group2_camera.h"

namespace vantrel::test {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kFastRow = 0x157E, kSlowRow = 0x157F;

using sony::Rows;

Rows Exposure(uint32_t frame, uint16_t shutter) {
  return {{'S', 0x3001, 1},
          {'S', 0x3050, static_cast<uint16_t>(shutter & 0xFF)},
          {'S', 0x3051, static_cast<uint16_t>(shutter >> 8)},
          {'S', 0x3052, 0},
          {'S', 0x3001, 0},
          {'B', 0x0500, static_cast<uint16_t>(frame >> 16)},
          {'B', 0x0600, static_cast<uint16_t>(frame)},
          {'K', 0, 0}};
}

Rows GainCode(uint16_t code) {
  return {{'S', 0x3001, 1},
          {'S', 0x3090, static_cast<uint16_t>(code & 0xFF)},
          {'S', 0x3091, static_cast<uint16_t>((code >> 8) & 1)},
          {'S', 0x3001, 0},
          {'K', 0, 0}};
}

// 10 ms at line 235 is 1022 lines of the 2250-line frame (2160 + 90).
const Rows kExposure10ms = Exposure(2250, 2250 - 1022);

// Frame memory of the full frame: 8,298,496 bytes a frame at 8 bits (60
// frames, 518,404 packets of 16), 16,592,896 at 12 (29 frames, 1,036,804
// packets of 8).
const Rows kDdrFull8 = {{'B', 0xB600, 60},     {'B', 0xB800, 0xA000}, {'B', 0xBA00, 0x7E},
                        {'B', 0xBC00, 0x8000}, {'B', 0xBE00, 0x1DAD}, {'B', 0x5A00, 0x400},
                        {'B', 0x5C00, 0x1FA4}, {'B', 0x5E00, 0},      {'K', 0, 0}};
const Rows kDdrFull12 = {{'B', 0xB600, 29},     {'B', 0xB800, 0x3000}, {'B', 0xBA00, 0xFD},
                         {'B', 0xBC00, 0x7000}, {'B', 0xBE00, 0x1CAE}, {'B', 0x5A00, 0x400},
                         {'B', 0x5C00, 0x3F48}, {'B', 0x5E00, 0},      {'K', 0, 0}};

TEST(Scmos08290kmbWrites, StartUp) {
  const Rows expected = Join({
      {{'B', 0x0100, 0}, {'S', 0x3000, 1}, {'B', 0x0200, 0}},
      {{'S', 0x3002, 1}, {'S', 0x3003, 1}, {'S', 0x3030, 0}, {'B', 0x0C00, 0}, {'K', 0, 0}},
      {{'S', 0x3008, 0x54},
       {'S', 0x3009, 0},
       {'S', 0x300A, 0x3B},
       {'S', 0x300B, 0},
       {'S', 0x3033, 8},
       {'S', 0x3115, 0},
       {'S', 0x3116, 0x23},
       {'S', 0x3118, 0xB4},
       {'S', 0x3119, 0},
       {'S', 0x311A, 0xFC},
       {'S', 0x311B, 0},
       {'S', 0x311E, 0x23},
       {'S', 0x4004, 0},
       {'S', 0x4005, 6},
       {'S', 0x400C, 1},
       {'S', 0x4074, 0},
       {'K', 0, 0}},
      // The long program: only its first and last rows are given.
      {{'S', 0x32D4, 0x21}, {'U', 0, 0}, {'S', 0x4029, 0}, {'K', 0, 0}},
      {{'B', 0x0400, 0},
       {'S', 0x301C, 4},
       {'S', 0x3020, 0},
       {'S', 0x3021, 0},
       {'S', 0x3022, 0},
       {'S', 0x30D9, 6},
       {'S', 0x30DA, 2},
       {'S', 0x3031, 1},
       {'S', 0x3032, 1},
       {'S', 0x3701, 3},
       {'S', 0x4001, 3},
       {'K', 0, 0}},
      {{'S', 0x3040, 0},
       {'S', 0x3041, 0},
       {'S', 0x3042, 0x18},
       {'S', 0x3043, 0x0F},
       {'S', 0x3044, 0},
       {'S', 0x3045, 0},
       {'S', 0x3046, 0x20},
       {'S', 0x3047, 0x11},
       {'B', 0x0800, 960},
       {'B', 0x0900, 2160},
       {'B', 0x0A00, 4},
       {'B', 0x0B00, 42},
       {'K', 0, 0}},
      kDdrFull8,
      {{'B', 0x0700, 235}},
      kExposure10ms,
      {{'U', 0, 0}, {'S', 0x3000, 0}, {'P', 0, 10}, {'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1}},
  });
  CmosCamera cam(kFastRow);
  ExpectStartUp(cam, expected);
}

TEST(Scmos08290kmbWrites, Settings) {
  CmosCamera cam(kFastRow);
  Started(cam);
  ExpectWrites(
      cam,
      {
          {"exposure 10 ms", [](Cam& c) { return c.SetExpoTime(10000); }, kExposure10ms},
          // 102,161 lines, past the frame: it grows to the lines + 4, shutter 8.
          {"exposure 1 s", [](Cam& c) { return c.SetExpoTime(1000000); }, Exposure(102161 + 4, 8)},
          {"gain 100", [](Cam& c) { return c.SetExpoGain(100); }, GainCode(0)},
          {"gain 15000", [](Cam& c) { return c.SetExpoGain(15000); }, GainCode(145)},
          {"black 1", [](Cam& c) { return c.SetBlackLevel(1); }, {{'S', 0x30E2, 4}, {'S', 0x30E3, 0}, {'K', 0, 0}}},
          {"black 200",
           [](Cam& c) { return c.SetBlackLevel(200); },
           {{'S', 0x30E2, 0x20}, {'S', 0x30E3, 1}, {'K', 0, 0}}},
          {"speed 0", [](Cam& c) { return c.SetSpeed(0); }, Join({kDdrFull8, {{'B', 0x0700, 900}}})},
          {"trigger 2", [](Cam& c) { return c.Trigger(2); }, TriggerFrames(2)},
      });
}

TEST(Scmos08290kmbWrites, LineTimeOfEachSpeed) {
  ExpectLineTimes(
      {
          {kFastRow, 0, NX_PIXELFORMAT_RAW8, 0, 900},
          {kFastRow, 0, NX_PIXELFORMAT_RAW12, 0, 1800},
          {kFastRow, 1, NX_PIXELFORMAT_RAW8, 0, 600},
          {kFastRow, 0, NX_PIXELFORMAT_RAW8, 1, 450},
          {kFastRow, 0, NX_PIXELFORMAT_RAW12, 1, 900},
          {kFastRow, 1, NX_PIXELFORMAT_RAW12, 1, 300},
          {kFastRow, 1, NX_PIXELFORMAT_RAW8, 2, 150},
          {kSlowRow, 0, NX_PIXELFORMAT_RAW8, 2, 235 * 9},
          {kSlowRow, 0, NX_PIXELFORMAT_RAW12, 0, 1800 * 9},
      },
      [](CmosCamera& cam, uint16_t speed) { ASSERT_EQ(S_OK, cam.Dev().SetSpeed(speed)); });
  // Above the catalogue's levels the line time is fixed, nine times it on
  // the slower link.
  for (const auto& [pid, line] : {std::pair<uint16_t, uint16_t>{kFastRow, 2000}, {kSlowRow, 18000}}) {
    CmosCamera cam(pid);
    Started(cam);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetSpeed(3));
    EXPECT_EQ(line, LastLineTime(cam));
  }
}

// In the binned mode (line time 150) the frame is 2250 lines whatever the
// window.
TEST(Scmos08290kmbWrites, BinnedModeFrame) {
  CmosCamera cam(kFastRow);
  Started(cam, 1);
  const RECT region{32, 10, 352, 410};
  cam.Dev().WriteRoi(&region);
  ExpectFromFirst(SonyWrites(cam),
                  {{'B', 0x0800, 80}, {'B', 0x0900, 400}, {'B', 0x0A00, 9}, {'B', 0x0B00, 30}, {'K', 0, 0}}, false);
  ExpectWrites(cam, {{"exposure 1 ms", [](Cam& c) { return c.SetExpoTime(1000); }, Exposure(2250, 2250 - 160)}});
}

TEST(Scmos08290kmbWrites, TriggerModeChange) {
  const auto change = [](uint16_t output) {
    return Join({TriggerFrames(output),
                 {{'B', 0xB200, 1},
                  {'P', 0, 1},
                  {'R', 0, 0},
                  {'P', 0, 30},
                  {'B', 0xB200, 0},
                  {'P', 0, 20},
                  {'R', 0, 0},
                  {'P', 0, 30}}});
  };
  CmosCamera cam(kFastRow);
  Started(cam);
  ExpectTriggerModeWrites(cam, 1, change(0));
  ExpectTriggerModeWrites(cam, 0, change(0xFFFF));
}

// 12-bit samples: the depth, the exposure at the old line time, then the
// frame memory, the doubled line time and the exposure at it.
TEST(Scmos08290kmbWrites, DepthSwitch) {
  CmosCamera cam(kFastRow);
  Started(cam);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  cam.Clear();
  cam.Dev().SetHighBitDepth(true);
  ExpectRows(SonyWrites(cam),
             Join({{{'B', 0x0200, 1}}, kExposure10ms, kDdrFull12, {{'B', 0x0700, 450}}, Exposure(2250, 2250 - 534)}));
}

TEST(Scmos08290kmbWrites, StopHaltsOutputAndSensor) {
  CmosCamera cam(kFastRow);
  Started(cam);
  ExpectStop(cam, {{'B', 0x0100, 0}, {'S', 0x3000, 1}});
}

TEST(Scmos08290kmbWrites, RegionRules) {
  ExpectNormalized(kFastRow, 0, {0, 0, 0, 0}, {0, 0, 3840, 2160});
  ExpectNormalized(kFastRow, 0, {10, 10, 110, 110}, {0, 8, 304, 380});
  ExpectNormalized(kFastRow, 1, {10, 10, 110, 110}, {0, 8, 112, 112});
}

}  // namespace
}  // namespace vantrel::test
