// SCMOS00390KMA's writes read a second time from its documentation, apart
// from the model's code: on a started camera (the one 720 x 544 window,
// speed 2, line length 1400, 8-bit samples, video mode). Its sensor sits
// behind the board's bridge, so every sensor row is a board write.
#include "bridge_board_writes.h"

namespace vantrel::test {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kPid = 0x1541;

using sony::Rows;

Rows Exposure(uint32_t frame, uint32_t shutter) {
  return {Br(0x0208, 1),
          Br(0x028D, static_cast<uint8_t>(shutter)),
          Br(0x028E, static_cast<uint8_t>(shutter >> 8)),
          Br(0x028F, (shutter >> 16) & 0x0F),
          {'B', 0x4000, static_cast<uint16_t>(frame >> 16)},
          {'B', 0x5000, static_cast<uint16_t>(frame)},
          Br(0x0208, 0)};
}

Rows GainCode(uint16_t code) {
  return {Br(0x0208, 1), Br(0x0404, static_cast<uint8_t>(code)), Br(0x0405, (code >> 8) & 1), Br(0x0208, 0)};
}

const Rows kFlush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, {'B', 0xB200, 0}, {'P', 0, 1}};

// At line 1400 10 ms is 530 lines and 1 ms 53 of the 590-line frame
// (544 + 46).
const Rows kExposure10ms = Exposure(590, 590 - 530);
const Rows kExposure1ms = Exposure(590, 590 - 53);

// Frame size of the full window: 180 x 544 = 97,920 words of four.
const Rows kFrameSize = {{'B', 0xB600, 1}, {'B', 0x5A00, 0}, {'B', 0x5C00, 97920 >> 5}, {'B', 0x5E00, 0}};

Rows Window(uint16_t x, uint16_t y, uint16_t w, uint16_t h) {
  return {Br(0x0512, static_cast<uint8_t>(y)),
          Br(0x0513, (y >> 8) & 0x1F),
          Br(0x0516, static_cast<uint8_t>(h + 20)),
          Br(0x0517, ((h + 20) >> 8) & 0x0F),
          Br(0x0510, static_cast<uint8_t>(x)),
          Br(0x0511, (x >> 8) & 0x1F),
          Br(0x0514, static_cast<uint8_t>(w + 16)),
          Br(0x0515, ((w + 16) >> 8) & 0x0F),
          {'B', 0xA200, static_cast<uint16_t>(w / 4)},
          {'B', 0xA400, h},
          {'B', 0xA600, 1},
          {'B', 0xA800, 0x10}};
}

TEST(Scmos00390kmaWrites, StartUp) {
  const Rows expected = Join({
      {{'V', 1, 0}, Br(0x0200, 1), {'P', 0, 10}},
      {Br(0x0289, 0xB0), Br(0x028A, 0x0F), Br(0x028B, 0x80), Br(0x028C, 0x0C), {'P', 0, 10},     Br(0x020D, 0x28),
       Br(0x0210, 0x4A), Br(0x0211, 0x02), Br(0x0214, 0xF2), Br(0x0215, 0x00), Br(0x02AF, 0x0D), Br(0x041A, 0x00),
       Br(0x0207, 0x01), Br(0x0C00, 0x80), Br(0x1214, 0x1C), Br(0x0426, 0x02), Br(0x0A32, 0xF5), Br(0x0A33, 0x00),
       Br(0x0F48, 0xA3), Br(0x0F49, 0x00), Br(0x0F4A, 0x85), Br(0x0F4B, 0x00), Br(0x0958, 0xA3), Br(0x0959, 0x00),
       Br(0x095A, 0x85), Br(0x095B, 0x00), Br(0x0279, 0x08), Br(0x0AA2, 0xF6), Br(0x0AA3, 0x00), Br(0x12C1, 0xF6),
       Br(0x12C7, 0x0F), Br(0x03C8, 0xF3), Br(0x12C8, 0x00), Br(0x03D0, 0xF4)},
      {Br(0x0200, 1)},
      {Br(0x0205, 0x21),
       Br(0x020A, 0x01),
       {'B', 0x0200, 1},
       Br(0x020C, 0x01),
       Br(0x0216, 0x01),
       Br(0x120E, 0x48),
       Br(0x1241, 0x28),
       Br(0x0365, 0x60),
       Br(0x0369, 0xB0),
       Br(0x036A, 0x01),
       Br(0x12A2, 0x0A),
       Br(0x021B, 0x00),
       Br(0x021C, 0x30),
       Br(0x0454, 0x00),
       Br(0x0455, 0x00),
       Br(0x0222, 0xF0),
       Br(0x0412, 0x08),
       Br(0x0236, 0xF0),
       Br(0x0500, 0x03)},
      // The window re-applies speed and the held exposure (1 ms), then
      // flushes.
      Window(0, 0, 720, 544),
      kFrameSize,
      {{'B', 0x8000, 1400}},
      kExposure1ms,
      kFlush,
      {Br(0x0200, 0), {'P', 0, 30}},
      kFlush,
      kExposure10ms,
      {{'B', 0x0A00, 0xFFFF}, {'P', 0, 600}},
      // The stream restart (its legacy steps are not named here).
      {{'U', 0, 0}, {'B', 0x0A00, 0}},
      kFlush,
      {{'U', 0, 0}, {'B', 0x0A00, 0xFFFF}},
  });
  CmosCamera cam(kPid);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 0));
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectRows(BoardWrites(cam), expected);
}

TEST(Scmos00390kmaWrites, Settings) {
  CmosCamera cam(kPid);
  Started(cam);
  const std::vector<WriteCase> cases = {
      {"exposure 10 ms", [](Cam& c) { return c.SetExpoTime(10000); }, kExposure10ms},
      // 53,036 lines, past the frame: it grows to the lines + 15, shutter 15.
      {"exposure 1 s", [](Cam& c) { return c.SetExpoTime(1000000); }, Exposure(53036 + 15, 15)},
      {"gain 100", [](Cam& c) { return c.SetExpoGain(100); }, GainCode(0)},
      {"gain 5000", [](Cam& c) { return c.SetExpoGain(5000); }, GainCode(339)},
      {"black 16",
       [](Cam& c) { return c.SetBlackLevel(16); },
       {Br(0x0208, 1), Br(0x0454, 0), Br(0x0455, 1), Br(0x0208, 0)}},
      {"speed 3", [](Cam& c) { return c.SetSpeed(3); }, Join({kFrameSize, {{'B', 0x8000, 3400}}})},
      {"speed 0", [](Cam& c) { return c.SetSpeed(0); }, Join({kFrameSize, {{'B', 0x8000, 2800}}})},
      // At line 2800 the documentation's example: 1 ms is 27 lines.
      {"exposure at line 2800", [](Cam& c) { return c.SetExpoTime(1000); }, Exposure(590, 563)},
      {"trigger 5", [](Cam& c) { return c.Trigger(5); }, {{'B', 0x0A00, 0}, {'B', 0x0A00, 5}}},
      {"free running", [](Cam& c) { return c.Trigger(0xFFFF); }, {{'B', 0x0A00, 0xFFFF}}},
      {"led on", [](Cam& c) { return c.SetLEDState(0, 1, 0); }, {{'B', 0xC000, 1}}},
  };
  ExpectBoardWriteCases(cam, cases);
}

// A guide pulse of 100 ms to the east: request 0x83, twice the duration as
// value 200 / 30 and index 200 mod 30.
TEST(Scmos00390kmaWrites, GuidePulse) {
  CmosCamera cam(kPid);
  Started(cam);
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().ST4PlusGuide(1, 100));
  std::vector<VsimRecord> pulses;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x83) pulses.push_back(r);
  ASSERT_EQ(1u, pulses.size());
  EXPECT_EQ(6, pulses[0].value);
  EXPECT_EQ(20, pulses[0].index);
}

// 12-bit samples: the depth requests, the doubled line length and the
// exposure at it; the black level is then written as it is.
TEST(Scmos00390kmaWrites, DepthSwitch) {
  CmosCamera cam(kPid);
  Started(cam);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  cam.Clear();
  cam.Dev().SetHighBitDepth(true);
  // 1 ms at line 2800 is 27 lines.
  ExpectRows(BoardWrites(cam),
             Join({{{'V', 0, 0}, {'P', 0, 10}, {'V', 1, 1}}, kFrameSize, {{'B', 0x8000, 2800}}, Exposure(590, 563)}));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetBlackLevel(16));
  ExpectRows(BoardWrites(cam), {Br(0x0208, 1), Br(0x0454, 16), Br(0x0455, 0), Br(0x0208, 0)});
}

// The stop restarts the stream, then puts the sensor in standby.
TEST(Scmos00390kmaWrites, StopRestartsThenStandby) {
  CmosCamera cam(kPid);
  Started(cam);
  cam.Clear();
  cam.Api()->StopCamera();
  ExpectRows(BoardWrites(cam), Join({{{'U', 0, 0}, {'B', 0x0A00, 0}}, kFlush, {{'U', 0, 0}, Br(0x0200, 1)}}));
}

TEST(Scmos00390kmaWrites, RegionRules) {
  ExpectNormalized(kPid, 0, {0, 0, 0, 0}, {0, 0, 720, 544});
  ExpectNormalized(kPid, 0, {0, 16, 400, 24}, {0, 16, 400, 48});
}

}  // namespace
}  // namespace vantrel::test
