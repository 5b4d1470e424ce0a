// SCMOS09050KPA's writes read a second time from its documentation, apart
// from the model's code. Every sensor register goes through the board's
// sensor bridge: sensor register (P << 8) | A = D is board register
// 0x1000 | P = (A << 8) | D. On a started camera of the USB 3 row: the full
// 3008 x 3008 mode, speed 2, 8-bit samples, low noise on.
#include "group2_camera.h"

namespace vantrel::test {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kFastRow = 0x15D9;

using sony::Row;
using sony::Rows;

Row Sen(uint16_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | (reg >> 8)), static_cast<uint16_t>(((reg & 0xFF) << 8) | value)};
}

// The frame memory of the full 8-bit frame: 55 frames of 9,052,160 bytes.
const Rows kDdrFull8 = {{'B', 0xB600, 55},     {'B', 0xB800, 0x2000}, {'B', 0xBA00, 0x8A},   {'B', 0xBC00, 0xE000},
                        {'B', 0xBE00, 0x1DAC}, {'B', 0x5A00, 0x4},    {'B', 0x5C00, 0x2284}, {'B', 0x5E00, 0},
                        {'K', 0, 0}};

// Frame length V and shutter S; the frame period less 0.3 s at line time L.
Rows Exposure(uint32_t v, uint32_t s, uint16_t line) {
  const uint64_t k = uint64_t{line} * v - 21600000u;
  return {Sen(0x0016, static_cast<uint8_t>(s)),
          Sen(0x0017, static_cast<uint8_t>((s >> 8) & 0x7F)),
          {'B', 0x0500, static_cast<uint16_t>(v >> 16)},
          {'B', 0x0600, static_cast<uint16_t>(v)},
          {'B', 0x1F05, static_cast<uint16_t>(k >> 32)},
          {'B', 0x1F06, static_cast<uint16_t>(k >> 16)},
          {'B', 0x1F07, static_cast<uint16_t>(k)},
          {'K', 0, 0}};
}

// 10 ms at line time 860 is 837 lines of the 3056-line frame; low noise
// keeps the shutter whole.
const Rows kExposure10ms = Exposure(3056, 3056 - 837, 860);

const Rows kFullWindow = {Sen(0x0005, 1),       Sen(0x00A5, 1),       Sen(0x0187, 4),       Sen(0x00A6, 0),
                          Sen(0x00A7, 0),       Sen(0x018C, 3048 & 0xFF), Sen(0x018D, 3048 >> 8), Sen(0x0006, 15),
                          Sen(0x0007, 0),       Sen(0x0008, 3019 & 0xFF), Sen(0x0009, 3019 >> 8), {'B', 0x0800, 752},
                          {'B', 0x0900, 3008},  {'B', 0x0A00, 0},     {'B', 0x0B00, 17},    {'K', 0, 0}};

TEST(Scmos09050kpaWrites, StartUp) {
  const Rows expected = Join({
      {{'B', 0x1F08, 2}, {'P', 0, 306}},
      {Sen(0x0040, 0), Sen(0x0041, 0), Sen(0x0042, 0), Sen(0x0043, 0), Sen(0x019E, 1), Sen(0x0000, 4),
       Sen(0x0002, 0x10), Sen(0x0005, 1), Sen(0x00AE, 1), Sen(0x0113, 0), {'B', 0x1F04, 0x009E}, {'K', 0, 0}},
      {{'B', 0x0200, 0}, Sen(0x067F, 0)},
      // The 8-bit low-noise program of the full mode, only its first and
      // last rows checked.
      {{'B', 0x0400, 0}, Sen(0x0001, 0), Sen(0x0001, 0x81), {'U', 0, 0}, Sen(0x0501, 8), Sen(0x0502, 5),
       Sen(0x0503, 0), {'K', 0, 0}},
      kDdrFull8, kFullWindow,
      // The forced speed, then the exposure re-applied.
      kDdrFull8, {{'B', 0x0700, 860}}, kExposure10ms,
      {Sen(0x004E, 0), Sen(0x00A4, 0), {'P', 0, 10}, {'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1}},
  });
  CmosCamera cam(kFastRow);
  ExpectStartUp(cam, expected);
}

// The ordinary trigger: the frame memory flushed between halting and
// restarting the output.
Rows TriggerPath(uint16_t frames) {
  return {{'B', 0x1F03, 0}, {'B', 0x1000, 0x0001}, {'B', 0x1000, 0x0210}, {'B', 0x0100, 0}, {'P', 0, 1},
          {'B', 0xB200, 1}, {'P', 0, 1},           {'R', 0, 0},           {'P', 0, 30},     {'B', 0xB200, 0},
          {'P', 0, 1},      {'P', 0, 10},          {'B', 0x1001, 0x9E01}, {'B', 0x1000, 4}, {'B', 0x0100, frames}};
}

TEST(Scmos09050kpaWrites, Settings) {
  CmosCamera cam(kFastRow);
  Started(cam);
  ExpectWrites(cam, {
      {"exposure 10 ms", [](Cam& c) { return c.SetExpoTime(10000); }, kExposure10ms},
      // 25,116 lines reach past the frame: it grows to n + 3, shutter 3.
      {"exposure 300 ms", [](Cam& c) { return c.SetExpoTime(300000); }, Exposure(25119, 3, 860)},
      {"gain 15000", [](Cam& c) { return c.SetExpoGain(15000); }, {Sen(0x0030, 0xE4), Sen(0x0031, 0x0F), {'K', 0, 0}}},
      {"gain 100", [](Cam& c) { return c.SetExpoGain(100); }, {Sen(0x0030, 0), Sen(0x0031, 0), {'K', 0, 0}}},
      {"black 10", [](Cam& c) { return c.SetBlackLevel(10); },
       {Sen(0x0040, 0xA0), Sen(0x0041, 2), Sen(0x0042, 0xA0), Sen(0x0043, 2), {'K', 0, 0}}},
      {"speed 0", [](Cam& c) { return c.SetSpeed(0); }, Join({kDdrFull8, {{'B', 0x0700, 1720}}})},
      {"speed 1", [](Cam& c) { return c.SetSpeed(1); }, Join({kDdrFull8, {{'B', 0x0700, 1152}}})},
      {"trigger 1", [](Cam& c) { return c.Trigger(1); }, TriggerPath(1)},
  });
}

// Without low noise the full mode halves the shutter; the binned 2 x 2 mode
// never does.
TEST(Scmos09050kpaWrites, ShutterHalvedOnlyInTheFullModeWithoutLowNoise) {
  struct Case {
    uint32_t res;
    uint16_t line, v;
  };
  for (const Case& c : {Case{0, 590, 3056}, Case{1, 750, 1548}}) {
    SCOPED_TRACE(c.res);
    CmosCamera cam(kFastRow);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_LOW_NOISE, 0));
    Started(cam, c.res);
    const uint32_t n = (10000u * 72 + c.line / 2) / c.line;
    const uint32_t s = c.res == 0 ? (c.v - n) >> 1 : c.v - n;
    ExpectWrites(cam, {{"exposure 10 ms", [](Cam& d) { return d.SetExpoTime(10000); }, Exposure(c.v, s, c.line)}});
  }
}

// A 96 x 24 window in the 2 x 2 mode: 14,463 frames of 6400 bytes.
TEST(Scmos09050kpaWrites, WindowInTheBinnedMode) {
  const RECT region{16, 12, 112, 36};
  ExpectWindowWrites(kFastRow, 1, region,
                     {{'B', 0xB600, 14463}, {'B', 0xB800, 0x1900}, {'B', 0xBA00, 0}, {'B', 0xBC00, 0x6700},
                      {'B', 0xBE00, 0x584}, {'B', 0x5A00, 0x14},   {'B', 0x5C00, 2}, {'B', 0x5E00, 0},
                      {'K', 0, 0},          Sen(0x0005, 1),        Sen(0x00A5, 0),   Sen(0x0187, 0),
                      Sen(0x0006, 39),      Sen(0x0007, 0),        Sen(0x0008, 35),  Sen(0x0009, 0),
                      {'B', 0x0800, 24},    {'B', 0x0900, 24},     {'B', 0x0A00, 5}, {'B', 0x0B00, 11},
                      {'K', 0, 0}});
}


// 14-bit samples in the full mode: the mode program for the bit depth, the
// window and speed with it, then the board's sample width and the frame
// memory again (27 frames of 18,100,224 bytes), line time 1780.
TEST(Scmos09050kpaWrites, HighBitDepthInTheFullMode) {
  const Rows ddr16 = {{'B', 0xB600, 27},     {'B', 0xB800, 0x3000}, {'B', 0xBA00, 0x114},  {'B', 0xBC00, 0x1000},
                      {'B', 0xBE00, 0x1D21}, {'B', 0x5A00, 0x4},    {'B', 0x5C00, 0x4508}, {'B', 0x5E00, 0},
                      {'K', 0, 0}};
  // 10 ms at 1780 is 404 lines.
  const Rows speed = Join({ddr16, {{'B', 0x0700, 1780}}, Exposure(3056, 3056 - 404, 1780)});
  const Rows program14 = {{'B', 0x0400, 0}, Sen(0x0001, 0),    Sen(0x0001, 0x41), {'U', 0, 0},
                          Sen(0x0501, 8),    Sen(0x0502, 5),    Sen(0x0503, 0),    {'K', 0, 0}};
  CmosCamera cam(kFastRow);
  OpenedAt(cam, 0, NX_PIXELFORMAT_RAW14);
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectFromFirst(SonyWrites(cam), Join({{{'B', 0x0200, 1}, Sen(0x067F, 0)}, program14, ddr16, kFullWindow, speed}),
                  false);
  cam.Clear();
  cam.Dev().SetHighBitDepth(true);
  ExpectRows(SonyWrites(cam), Join({program14, ddr16, kFullWindow, speed, {{'B', 0x0200, 1}}, ddr16, speed}));
}

// The high-full-well setting takes effect at the next start-up.
TEST(Scmos09050kpaWrites, HighFullWellAtStartUp) {
  CmosCamera cam(kFastRow);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  // Open, the camera keeps the value and says the model does not apply it now.
  ASSERT_EQ(E_NOTIMPL, Nerilux_put_Option(cam.handle, NX_OPTION_HIGH_FULLWELL, 1));
  ExpectStartUp(cam, {{'B', 0x0200, 0}, Sen(0x067F, 0x22), {'B', 0x0400, 0}}, 0, false);
}

// Low noise off in the full mode: its 8-bit program without low noise, the
// window's end, the speed forced (line time 590, 1220 lines, the shutter
// halved); in a binned mode nothing reaches the sensor.
TEST(Scmos09050kpaWrites, LowNoiseOnlyInTheFullMode) {
  const Rows off = Join({{Sen(0x0001, 0x80), {'U', 0, 0}, Sen(0x0501, 8), Sen(0x0502, 5), Sen(0x0503, 0), {'K', 0, 0},
                          {'B', 0x0B00, 19}},
                         kDdrFull8, {{'B', 0x0700, 590}}, Exposure(3056, (3056 - 1220) >> 1, 590)});
  CmosCamera full(kFastRow);
  Started(full);
  ExpectOptionWrites(full, NX_OPTION_LOW_NOISE, {{0, off}});
  CmosCamera binned(kFastRow);
  Started(binned, 1);
  ExpectOptionWrites(binned, NX_OPTION_LOW_NOISE, {{0, {}}});
}

// A single frame past 5 s takes the long-exposure path: the output pulsed,
// the frame memory flushed, the long-exposure switch, then the sensor's
// mode; 5 s exactly is still the ordinary path.
TEST(Scmos09050kpaWrites, LongSingleExposureTrigger) {
  const Rows longPath = {{'B', 0x1000, 0x0210}, {'B', 0x0100, 0},     {'B', 0x0100, 1}, {'P', 0, 10},
                         {'B', 0x0100, 0},      {'P', 0, 1},          {'B', 0xB200, 1}, {'P', 0, 1},
                         {'R', 0, 0},           {'P', 0, 30},         {'B', 0xB200, 0}, {'P', 0, 1},
                         {'P', 0, 10},          {'B', 0x0100, 1},     {'B', 0x1F03, 1}, {'P', 0, 150},
                         {'B', 0x1001, 0x9E05}};
  struct Case {
    uint32_t exposure;
    Rows rows;
  };
  for (const Case& c : {Case{5000000, TriggerPath(1)}, Case{5000001, longPath}}) {
    SCOPED_TRACE(c.exposure);
    CmosCamera cam(kFastRow);
    Started(cam);
    ASSERT_EQ(S_OK, Nerilux_put_ExpoTime(cam.handle, c.exposure));
    ExpectWrites(cam, {{"trigger 1", [](Cam& d) { return d.Trigger(1); }, c.rows}});
  }
}

TEST(Scmos09050kpaWrites, StopHaltsOutputThenTheSensor) {
  CmosCamera cam(kFastRow);
  Started(cam);
  cam.Clear();
  cam.Api()->StopCamera();
  size_t at = 0;
  ExpectRows(SonyWrites(cam), {{'B', 0x0100, 0}, Sen(0x0000, 1)}, &at);
}

TEST(Scmos09050kpaWrites, RegionRules) {
  // Too near the far corner: it grows leftwards and upwards.
  ExpectNormalized(kFastRow, 0, {2928, 2988, 3008, 3000}, {2912, 2976, 3008, 3000});
  ExpectNormalized(kFastRow, 0, {0, 0, 0, 0}, {0, 0, 3008, 3008});
  ExpectNormalized(kFastRow, 2, {0, 0, 0, 0}, {0, 0, 992, 998});
}

}  // namespace
}  // namespace vantrel::test
