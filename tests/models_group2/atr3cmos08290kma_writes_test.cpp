// ATR3CMOS08290KMA's writes read a second time from its documentation, apart
// from the model's code. On a started camera of the USB 3 row with a board
// whose FPGA version selects the 50 MHz sensor clock: the full 3840 x 2160
// mode, speed 2 (line time 510), 8-bit samples, high conversion gain.
#include "atr3cmos08290_rows.h"
#include "models_group2/group2_camera.h"

namespace vantrel::test {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kFastRow = 0x157C, kSlowRow = 0x157D;
constexpr uint16_t kFpga50MHz = 0x428;

using sony::Rows;
using namespace atr3cmos08290;

// 10 ms at line time 510 is 980 lines of the 2280-line frame (2160 + 120).
const Rows kExposure10ms = Exposure(2280, 1300);

void OpenOn50MHz(CmosCamera& cam) {
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Dev().fpgaVersion = kFpga50MHz;
}

void StartedOn50MHz(CmosCamera& cam, uint32_t res = 0) {
  OpenOn50MHz(cam);
  Started(cam, res);
}

TEST(Atr3cmos08290kmaWrites, StartUp) {
  const Rows expected = Join({
      {{'B', 0x0100, 0}, {'S', 0x3000, 1}, {'B', 0x0200, 0}, {'S', 0x3014, 4}, {'S', 0x3015, 3}},
      {{'B', 0x0400, 0},    {'S', 0x3018, 0x14}, {'S', 0x301B, 0x00}, {'S', 0x3022, 0x02}, {'S', 0x3023, 0x01},
       {'S', 0x3040, 0x03}, {'S', 0x30A4, 0xA0}, {'S', 0x30A6, 0x0F}, {'S', 0x30D5, 0x04}, {'S', 0x3930, 0x0C},
       {'S', 0x3931, 0x01}, {'S', 0x3A4C, 0x39}, {'S', 0x3A4D, 0x01}, {'S', 0x3A4E, 0x14}, {'S', 0x3A50, 0x48},
       {'S', 0x3A51, 0x01}, {'S', 0x3E10, 0x10}, {'S', 0x4231, 0x08}, {'S', 0x493C, 0x23}, {'S', 0x4940, 0x23},
       {'K', 0, 0}},
      kFullWindow,
      // The forced speed, then the exposure re-applied.
      kDdrFull8,
      LineTime(510),
      kExposure10ms,
      {{'S', 0x3460, 0x21}, {'S', 0x3478, 0xA1}, {'S', 0x347C, 0x01}, {'U', 0, 0}, {'S', 0x5226, 0x82}, {'K', 0, 0}},
      {{'S', 0x3000, 0}, {'P', 0, 10}, {'B', 0x0100, 0xFFFF}},
      // The HDR combination's defaults.
      {{'B', 0x1F0C, 0x800}, {'B', 0x1F0D, 0x18}, {'B', 0x1F0E, 0xFF0}, {'B', 0xEE00, 1}},
  });
  CmosCamera cam(kFastRow);
  OpenOn50MHz(cam);
  ExpectStartUp(cam, expected);
}

TEST(Atr3cmos08290kmaWrites, Settings) {
  CmosCamera cam(kFastRow);
  StartedOn50MHz(cam);
  ExpectWrites(
      cam, {
               {"exposure 10 ms", [](Cam& c) { return c.SetExpoTime(10000); }, kExposure10ms},
               // 2941 lines reach past the frame: it grows to 2947, shutter 6.
               {"exposure 30 ms", [](Cam& c) { return c.SetExpoTime(30000); }, Exposure(2947, 6)},
               // High conversion gain: 15000 % counts as 25050, code 159; 100 % code 14.
               {"gain 15000", [](Cam& c) { return c.SetExpoGain(15000); }, GainCode(159)},
               {"gain 100", [](Cam& c) { return c.SetExpoGain(100); }, GainCode(14)},
               {"speed 0", [](Cam& c) { return c.SetSpeed(0); }, Join({kDdrFull8, LineTime(900)})},
               {"speed 5", [](Cam& c) { return c.SetSpeed(5); }, Join({kDdrFull8, LineTime(500)})},
               {"black 255",
                [](Cam& c) { return c.SetBlackLevel(255); },
                {{'B', 0x1F10, 0x3FC}, {'S', 0x30DC, 0xFC}, {'S', 0x30DD, 3}}},
               {"hdr k 100, b 5", [](Cam& c) { return c.SetHdrKb(100, 5); }, {{'B', 0x1F0C, 128}, {'B', 0x1F0D, 5}}},
               {"led on", [](Cam& c) { return c.SetLEDState(0, 1, 0); }, {{'B', 0x2000, 1}}},
               {"tail light off", [](Cam& c) { return c.SetTailLight(0); }, {{'B', 0x2000, 0}}},
               {"trigger 1", [](Cam& c) { return c.Trigger(1); }, TriggerFrames(1)},
           });
  EXPECT_EQ(E_NOTIMPL, cam.Dev().SetTailLight(2));
  EXPECT_EQ(E_NOTIMPL, cam.Dev().SetLEDState(0, 2, 0));
}

TEST(Atr3cmos08290kmaWrites, ConversionGainModes) {
  // The table, the exposure again, the board and sensor modes, the black
  // level (its scaling is the camera object's, left open here), the gain.
  CmosCamera cam(kFastRow);
  StartedOn50MHz(cam);
  ExpectOptionWrites(
      cam, NX_OPTION_CG,
      {
          {0, Join({kLinear, kExposure10ms, {{'B', 0x0C00, 0}, {'S', 0x3030, 0}, {'U', 0, 0}}, GainCode(0)})},
          {1, Join({kLinear, kExposure10ms, {{'B', 0x0C00, 0}, {'S', 0x3030, 1}, {'U', 0, 0}}, GainCode(14)})},
          // HDR doubles the frame: 2 x 2160 + 240 = 4560 lines.
          {2, Join({kHdr, Exposure(4560, 4560 - 980), {{'B', 0x0C00, 2}, {'S', 0x3081, 2}, {'U', 0, 0}}, GainCode(0)})},
      });
}

// A 320 x 40 window at (16, 8): in the full mode as it is, in the binned
// mode doubled for the sensor.
TEST(Atr3cmos08290kmaWrites, WindowOfARegion) {
  const RECT region{16, 8, 336, 48};
  struct Case {
    uint32_t res;
    Rows window;
  };
  const Case cases[] = {
      {0,
       {{'S', 0x303C, 16},
        {'S', 0x303D, 0},
        {'S', 0x303E, 0x70},
        {'S', 0x303F, 0x01},
        {'S', 0x3044, 8},
        {'S', 0x3045, 0},
        {'S', 0x3046, 0x58},
        {'S', 0x3047, 0},
        {'B', 0x0800, 80},
        {'B', 0x0900, 40},
        {'B', 0x0A00, 0x0B},
        {'B', 0x0B00, 0x1E},
        {'K', 0, 0}}},
      {1,
       {{'S', 0x303C, 32},
        {'S', 0x303D, 0},
        {'S', 0x303E, 0xB0},
        {'S', 0x303F, 0x02},
        {'S', 0x3044, 16},
        {'S', 0x3045, 0},
        {'S', 0x3046, 0x80},
        {'S', 0x3047, 0},
        {'B', 0x0800, 80},
        {'B', 0x0900, 40},
        {'B', 0x0A00, 2},
        {'B', 0x0B00, 0x10},
        {'K', 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.res);
    CmosCamera cam(kFastRow);
    StartedOn50MHz(cam, c.res);
    cam.Dev().WriteRoi(&region);
    ExpectFromFirst(SonyWrites(cam), c.window, false);
  }
}

// The binned mode gives the sensor its window in full-resolution units.
TEST(Atr3cmos08290kmaWrites, BinnedModeWindow) {
  CmosCamera cam(kFastRow);
  OpenOn50MHz(cam);
  ExpectStartUp(cam,
                {{'S', 0x303C, 0},
                 {'S', 0x303D, 0},
                 {'S', 0x303E, 0x30},
                 {'S', 0x303F, 0x0F},
                 {'S', 0x3044, 0},
                 {'S', 0x3045, 0},
                 {'S', 0x3046, 0xA0},
                 {'S', 0x3047, 0x08},
                 {'B', 0x0800, 480},
                 {'B', 0x0900, 1080},
                 {'B', 0x0A00, 2},
                 {'B', 0x0B00, 0x10},
                 {'K', 0, 0}},
                1, false);
}

// 16-bit samples on the USB 2.0 row: nine times the line time; a GPS unit
// (any answer of its register but 0x9999) lengthens each frame's blocks.
TEST(Atr3cmos08290kmaWrites, SixteenBitsOnTheSlowLinkWithAndWithoutGps) {
  for (const uint16_t gps : {uint16_t{0}, uint16_t{0x9999}, uint16_t{1}}) {
    SCOPED_TRACE(gps);
    CmosCamera cam(kSlowRow);
    ASSERT_EQ(1, vsim_set_register(cam.id, 0x6F00, gps));
    OpenOn50MHz(cam);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16));
    Started(cam);
    ExpectWrites(cam,
                 {{"speed 0", [](Cam& c) { return c.SetSpeed(0); }, Join({DdrFull16(gps == 1), LineTime(16200)})}});
  }
}

// Before a start the line time is 1000 clocks: 20 us at 50 MHz, at the
// older boards' 50.3226 MHz 19,871 ns.
TEST(Atr3cmos08290kmaWrites, LineTimeFollowsTheBoardsClock) {
  for (const auto& [fpga, ns] : {std::pair<uint16_t, uint32_t>{kFpga50MHz, 20000}, {kFpga50MHz - 1, 19871}}) {
    SCOPED_TRACE(fpga);
    CmosCamera cam(kFastRow);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Dev().fpgaVersion = fpga;
    EXPECT_EQ(ns, cam.Dev().DeviceQuery());
  }
}

TEST(Atr3cmos08290kmaWrites, TriggerModeChange) {
  CmosCamera cam(kFastRow);
  StartedOn50MHz(cam);
  ExpectTriggerModeWrites(cam, 1, TriggerModeChange(0));
  ExpectTriggerModeWrites(cam, 0, TriggerModeChange(0xFFFF));
}

TEST(Atr3cmos08290kmaWrites, StopHaltsOutputThenTheSensor) {
  CmosCamera cam(kFastRow);
  StartedOn50MHz(cam);
  ExpectStop(cam, {{'B', 0x0100, 0}, {'S', 0x3000, 1}});
}

TEST(Atr3cmos08290kmaWrites, RegionRules) {
  ExpectNormalized(kFastRow, 0, {0, 0, 0, 0}, {0, 0, 3840, 2160});
  // The smallest window is 304 x 32.
  ExpectNormalized(kFastRow, 0, {10, 10, 100, 20}, {0, 8, 304, 40});
  ExpectNormalized(kFastRow, 1, {0, 0, 0, 0}, {0, 0, 1920, 1080});
}

}  // namespace
}  // namespace vantrel::test
