// SCMOS08290KMB's writes read a second time from its documentation, apart
// from the model's code: on a started camera of the USB 3 row (full
// 3840 x 2160 mode, speed 2, line time 235, 8-bit samples).
#include "sensor_3840_rows.h"

namespace vantrel::test {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kFastRow = 0x157E, kSlowRow = 0x157F;

using sensor3840::GainCode;
using sensor3840::kDdrFull8;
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

// 10 ms at line 235 is 1022 lines of the 2250-line frame (2160 + 90).
const Rows kExposure10ms = Exposure(2250, 2250 - 1022);

// Frame memory of the full frame at 12 bits: 16,592,896 bytes a frame, 29
// frames; 1,036,804 packets of 8.
const Rows kDdrFull12 = {{'B', 0xB600, 29},     {'B', 0xB800, 0x3000}, {'B', 0xBA00, 0xFD},
                         {'B', 0xBC00, 0x7000}, {'B', 0xBE00, 0x1CAE}, {'B', 0x5A00, 0x400},
                         {'B', 0x5C00, 0x3F48}, {'B', 0x5E00, 0},      {'K', 0, 0}};

TEST(Scmos08290kmbWrites, StartUp) {
  const Rows expected = Join({
      {{'B', 0x0100, 0}, {'S', 0x3000, 1}, {'B', 0x0200, 0}},
      sensor3840::kBringUpToFullWindow,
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
  CmosCamera cam(kFastRow);
  Started(cam);
  ExpectTriggerModeWrites(cam, 1, TriggerModeChangeRows(0));
  ExpectTriggerModeWrites(cam, 0, TriggerModeChangeRows(0xFFFF));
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
