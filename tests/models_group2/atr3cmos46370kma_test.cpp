// ATR3CMOS46370KMA on a simulated board: its settings against the writes of
// its documentation, the edge cases the documentation names, and its cooling
// on the simulated board's thermal model.
#include "support/group2_camera.h"
#include "support/held_clock.h"

namespace vantrel::test {
namespace atr3cmos46370kma_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x12A9;

sony::Rows Gain(uint16_t code) {
  // clang-format off
  return {{'S', 0x302B, 1}, {'S', 0x300A, static_cast<uint16_t>(code & 0xFF)},
          {'S', 0x300B, static_cast<uint16_t>(code >> 8)}, {'S', 0x302B, 0}, {'K', 0, 0}};
  // clang-format on
}

TEST(Atr3cmos46370kma, GainExposureHeatBlackLevelAndStop) {
  CmosCamera cam(kUsb3Row);
  Started(cam);
  // Mode 0, window 8256 wide, speed 2 at 8 bits on the fast link (line time
  // 1100): the frame is 8256 + 172 = 8428 lines; 1 us is the least 4 lines,
  // shutter 8424; 1 s is 43,636 lines, so the frame grows to 43,648 and the
  // shutter is the least, 12.
  // clang-format off
  ExpectWrites(cam, {
      {"gain 100", [](Cam& c) { return c.SetExpoGain(100); }, Gain(0)},
      {"gain 1600", [](Cam& c) { return c.SetExpoGain(1600); }, Gain(0x780)},
      {"gain 16000", [](Cam& c) { return c.SetExpoGain(16000); }, Gain(0x7F3)},
      {"1 us",
       [](Cam& c) { return c.SetExpoTime(1); },
       {{'S', 0x300E, 0}, {'S', 0x300F, 0}, {'S', 0x302B, 1}, {'S', 0x302C, 8424 & 0xFF}, {'S', 0x302D, 8424 >> 8},
        {'S', 0x302B, 0}, {'B', 0x0500, 0}, {'B', 0x0600, 8428}, {'K', 0, 0}}},
      {"1 s",
       [](Cam& c) { return c.SetExpoTime(1000000); },
       {{'S', 0x300E, 0}, {'S', 0x300F, 0}, {'S', 0x302B, 1}, {'S', 0x302C, 12}, {'S', 0x302D, 0},
        {'S', 0x302B, 0}, {'B', 0x0500, 0}, {'B', 0x0600, 43648}, {'K', 0, 0}}},
      {"heat 4", [](Cam& c) { return c.SetHeat(4); }, {{'B', 0x4E00, 0}, {'B', 0x4D00, 1}}},
      {"heat 1", [](Cam& c) { return c.SetHeat(1); }, {{'B', 0x4E00, 350}, {'B', 0x4D00, 1}}},
      {"heat 9", [](Cam& c) { return c.SetHeat(9); }, {{'B', 0x4E00, 350}, {'B', 0x4D00, 1}}},
      {"heat 0", [](Cam& c) { return c.SetHeat(0); }, {{'B', 0x4D00, 0}}},
      {"black 5", [](Cam& c) { return c.SetBlackLevel(5); }, {{'S', 0x3042, 20}}},
      {"fan on", [](Cam& c) { return c.SetFan(1); }, {{'B', 0x4900, 0}}},
      {"fan off", [](Cam& c) { return c.SetFan(0); }, {{'B', 0x4200, 0}, {'B', 0x4A00, 0}, {'B', 0x4500, 0}}},
      {"target -10.0", [](Cam& c) { return c.SetTECTarget(-100); }, {{'P', 0, 20}, {'B', 0x4300, 0xFF9C}}},
      {"trigger 2",
       [](Cam& c) { return c.Trigger(2); },
       {{'B', 0x0100, 0}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 1}, {'B', 0xB200, 1}, {'P', 0, 1}, {'B', 0xB200, 0},
        {'P', 0, 1}, {'B', 0x0100, 2}}},
  });
  // clang-format on
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Api()->StopCamera());
  ExpectRows(SonyWrites(cam), {{'B', 0x0100, 0}, {'S', 0x3033, 0x30}});
}

TEST(Atr3cmos46370kma, CropWindowOfTheThirdMode) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 2);
  const RECT roi{0, 0, 4096, 2160};
  cam.Dev().WriteRoi(&roi);
  std::vector<StampedRow> rows = SonyWrites(cam);
  // 0x3036 = 0 + 48; 0x3038/9 = 4096 + 128 = 4224; 0x30DE/F = (2160 - 2160) / 4; 0x3130/1 = 2160 + 24.
  // clang-format off
  const sony::Rows window = {
      {'S', 0x3034, 0},    {'S', 0x3035, 1},    {'S', 0x3036, 48},   {'S', 0x3037, 0},   {'S', 0x3038, 0x80},
      {'S', 0x3039, 0x10}, {'S', 0x30DD, 1},    {'S', 0x30E0, 0},    {'S', 0x30E1, 0},   {'S', 0x30DE, 0},
      {'S', 0x30DF, 0},    {'S', 0x30E2, 0},    {'S', 0x312F, 0x08}, {'S', 0x3130, 0x88}, {'S', 0x3131, 8},
      {'S', 0x3132, 0x80}, {'S', 0x3133, 8},    {'B', 0x0800, 1024}, {'B', 0x0900, 2160}, {'B', 0x0A00, 7},
      {'B', 0x0B00, 0x0A}, {'K', 0, 0}};
  // clang-format on
  size_t at = 0;
  while (at < rows.size() && !(rows[at].row == window[0])) ++at;
  ExpectRows(rows, window, &at);
}

TEST(Atr3cmos46370kma, CoolingReachesItsTargetAndTheTemperatureReads) {
  CmosCamera cam(kUsb3Row);
  Started(cam);
  // Held, the simulator's clock moves by the advances and the camera's
  // pauses alone: the sensor's warming counts from a point of its last
  // tenth of a degree that real time would leave to chance.
  HeldClock held;
  Cam& dev = cam.Dev();
  int16_t t = 0;
  ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  EXPECT_EQ(250, t);  // the ambient
  ASSERT_EQ(S_OK, dev.SetTECTarget(-100));
  ASSERT_EQ(S_OK, dev.SetTEC(1));
  for (int second = 0; second < 40 && t > -100; ++second) {
    vsim_clock_advance(1000);
    ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  }
  EXPECT_EQ(-100, t);
  // With the TEC running the register is read without latching it first.
  cam.Clear();
  ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  EXPECT_TRUE(SonyWrites(cam).empty());
  // The fan off powers the TEC down; the sensor warms again and each read latches.
  ASSERT_EQ(S_OK, dev.SetFan(0));
  vsim_clock_advance(5000);
  cam.Clear();
  ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  // Five seconds warm it by 5 degrees.
  EXPECT_EQ(-50, t);
  ExpectRows(SonyWrites(cam), {{'B', 0x4000, 0}, {'P', 0, 1}, {'B', 0x4000, 0}});
}

}  // namespace atr3cmos46370kma_test
}  // namespace vantrel::test
