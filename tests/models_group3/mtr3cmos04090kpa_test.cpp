// MTR3CMOS04090KPA on a simulated board: its writes against its
// documentation's: the bring-up with the sensor's own registers, the
// exposure with the frame timing the board generates, gain codes by
// conversion-gain mode, black level, windows in unbinned sensor pixels,
// line lengths from the bandwidth, the frame-rate limits, the still switch
// and the stop.
#include "support/group2_camera.h"

namespace vantrel::test {
namespace mtr3cmos04090kpa_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x1582, kUsb2Row = 0x1583;

constexpr sony::Row Sen(uint16_t reg, uint16_t v) { return {'S', reg, v}; }
constexpr sony::Row Brd(uint16_t reg, uint16_t v) { return {'B', reg, v}; }
constexpr sony::Row kBulk = {'K', 0, 0};

// The exposure list: shutter held by 0x3001, frame length on the board, the
// exposure in 74.25 MHz ticks, the shutter's and the shortest frame's
// clocks.
sony::Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t e, uint32_t s, uint64_t u) {
  const auto w = [](uint64_t v) { return static_cast<uint16_t>(v & 0xFFFF); };
  // clang-format off
  return {Sen(0x3001, 1),       Sen(0x3050, w(shs & 0xFF)), Sen(0x3051, w((shs >> 8) & 0xFF)),
          Sen(0x3052, w((shs >> 16) & 0x0F)), Sen(0x3001, 0), Brd(0x0500, w(vmax >> 16)),
          Brd(0x0600, w(vmax)), Brd(0xEC06, w(e >> 16)),  Brd(0xEC10, w(e)),
          Brd(0xEC30, w(s >> 16)), Brd(0xEC31, w(s)),     Brd(0xEC24, w(u >> 32)),
          Brd(0xEC0C, w(u >> 16)), Brd(0xEC25, w(u)),     kBulk};
  // clang-format on
}

// The readout records of resolution `res`.
sony::Rows Mode(uint16_t res) {
  // clang-format off
  return {Brd(0x0400, res),          Sen(0x3015, 3), Sen(0x3018, 4), Sen(0x301B, res), Sen(0x3022, res ? 0 : 2),
          Sen(0x3023, 1),            Sen(0x3040, 3), Sen(0x30A4, 0xA0), Sen(0x30A6, 0x0F), Sen(0x30CC, 0),
          Sen(0x30CD, 0),            kBulk};
  // clang-format on
}

// The frame memory of 2688 x 1520 8-bit frames: 4,089,856 bytes a slot,
// 124 slots; 255,364 packet words.
// clang-format off
const sony::Rows kFullMemory = {Brd(0xB600, 124),   Brd(0xB800, 0x6800), Brd(0xBA00, 0x3E), Brd(0xBC00, 0x6000),
                                Brd(0xBE00, 0x1E3A), Brd(0x5A00, 0x400), Brd(0x5C00, 3990), Brd(0x5E00, 0), kBulk};
// clang-format on

TEST(Mtr3cmos04090kpa, BringUpTranscript) {
  // clang-format off
  const sony::Rows expected = Join({
      {Sen(0x3002, 1), Sen(0x3000, 1), Sen(0x3014, 0), Sen(0x3015, 3), kBulk,
       // The sensor program as far as it is known.
       Sen(0x304C, 0x43), Sen(0x3148, 0x00), Sen(0x3412, 0x01), Sen(0x3492, 0x08), Sen(0x3930, 0x01), {'U', 0, 0},
       Sen(0x3C0C, 0x1D), Sen(0x3C0D, 0x1D), Sen(0x3C0E, 0x1C), Sen(0x3C0F, 0x1B), kBulk,
       Brd(0x0C00, 0), Brd(0x0200, 0)},
      Mode(0),
      // The whole window: 2736 x 1568 on the sensor, cropped from (6, 22).
      {Sen(0x303C, 0), Sen(0x303D, 0), Sen(0x303E, 0xB0), Sen(0x303F, 0x0A), Sen(0x3044, 0), Sen(0x3045, 0),
       Sen(0x3046, 0x20), Sen(0x3047, 0x06), Brd(0x0800, 672), Brd(0x0900, 1520), Brd(0x0A00, 6), Brd(0x0B00, 22),
       kBulk},
      kFullMemory, kFullMemory,
      // The line length at full bandwidth, then the exposure.
      {Brd(0x0700, 520), {'U', 0, 0},
       Sen(0x3000, 1), Sen(0x3020, 0), Sen(0x3021, 0), Sen(0x30DC, 0), Sen(0x30DD, 0), Sen(0x3000, 0), kBulk,
       // The board's processor: Bayer code 4, demosaic 2.
       {'U', 0, 0}, Brd(0xF400, 4), Brd(0xF600, 2), Brd(0xEE00, 1)},
  });
  // clang-format on
  CmosCamera cam(kUsb3Row);
  ExpectStartUp(cam, expected, 0, false);
  ExpectStop(cam, {Sen(0x3000, 1), {'P', 0, 20}});
}

// At speed 9 (line 520) and 30.0 frames a second: 742,500,000 / (520 x 300)
// = 4759 lines a frame; the shortest frame 1520 + 100 lines, 842,400 clocks.
TEST(Mtr3cmos04090kpa, ExposureOnTheBoardsTiming) {
  ExpectExposureWrites(kUsb3Row, 9,
                       {
                           {"10 ms", 300, 10000, Exposure(3331, 4759, 742500, 1732120, 842400)},
                           {"shortest", 300, 13, Exposure(4757, 4759, 965, 2473640, 842400)},
                           // Longer than the frame: 6 lines beyond the exposure, shutter 6.
                           {"1 s", 300, 1000000, Exposure(6, 142794, 74250000, 3120, 842400)},
                           {"15 s", 300, 15000000, Exposure(6, 2141833, 1113750000, 3120, 842400)},
                       });
}

TEST(Mtr3cmos04090kpa, GainCodesByConversionGain) {
  const struct {
    int32_t cg;
    uint16_t gain, code;
  } cases[] = {{1, 100, 14}, {1, 1000, 81}, {1, 5000, 128}, {0, 100, 0}, {0, 1000, 66}, {0, 5000, 113}};
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "CG " << c.cg << ", gain " << c.gain);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_CG, c.cg));
    // clang-format off
    ExpectWrites(cam, {{"live", [&c](Cam& d) { return d.SetExpoGain(c.gain); },
                        {Sen(0x3001, 1), Sen(0x3070, c.code & 0xFF), Sen(0x3071, (c.code >> 8) & 7), Sen(0x3001, 0),
                         kBulk}},
                       {"sequencer", [&c](Cam& d) { return d.SetSequencerGain(4, c.gain); },
                        {Brd(0xEC52, 4), Brd(0xEC43, c.code)}}});
    // clang-format on
  }
  ExpectWrites(cam, {{"conversion gain", [](Cam& d) { return d.SetCG(1); }, {Sen(0x3030, 1)}}});
}

TEST(Mtr3cmos04090kpa, BlackLevelAtEachDepth) {
  const struct {
    int32_t format;
    uint16_t level;
    uint16_t low, high;
  } cases[] = {{NX_PIXELFORMAT_RAW8, 0x3FF, 0xFF, 0x03},
               {NX_PIXELFORMAT_RAW8, 0x155, 0x55, 0x01},
               {NX_PIXELFORMAT_RAW12, 0x0FF0, 0xFF, 0x00}};  // a sixteenth at high bit depth
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    // clang-format off
    ExpectWrites(cam, {{"black", [&c](Cam& d) { return d.SetBlackLevel(c.level); },
                        {Sen(0x30DC, c.low), Sen(0x30DD, c.high)}}});
    // clang-format on
  }
}

TEST(Mtr3cmos04090kpa, WindowsInUnbinnedSensorPixels) {
  // Binned: x = 96, w = 320 reach the sensor as 192 and 688; 2y, 2h + 48.
  ExpectWindowWrites(kUsb3Row, 1, RECT{96, 40, 416, 240},
                     {Sen(0x303C, 0xC0), Sen(0x303D, 0), Sen(0x303E, 0xB0), Sen(0x303F, 0x02), Sen(0x3044, 80),
                      Sen(0x3045, 0), Sen(0x3046, 0xC0), Sen(0x3047, 0x01), Brd(0x0800, 80), Brd(0x0900, 200),
                      Brd(0x0A00, 2), Brd(0x0B00, 10), kBulk});
  ExpectWindowWrites(kUsb3Row, 0, RECT{272, 300, 1296, 1068},
                     {Sen(0x303C, 0x10), Sen(0x303D, 0x01), Sen(0x303E, 0x30), Sen(0x303F, 0x04), Sen(0x3044, 0x2C),
                      Sen(0x3045, 0x01), Sen(0x3046, 0x30), Sen(0x3047, 0x03), Brd(0x0800, 256), Brd(0x0900, 768),
                      Brd(0x0A00, 6), Brd(0x0B00, 22), kBulk});

  const struct {
    uint32_t res;
    RECT in, out;
  } cases[] = {
      {0, {0, 0, 0, 0}, {0, 0, 2688, 1520}},
      {1, {0, 0, 0, 0}, {0, 0, 1344, 760}},
      {0, {5, 6, 100, 20}, {0, 4, 320, 36}},                    // 16 and 4 steps, then the minimum
      {0, {2600, 1500, 2688, 1519}, {2368, 1488, 2688, 1520}},  // grows towards the room it has
  };
  for (const auto& c : cases) ExpectNormalized(kUsb3Row, c.res, c.in, c.out);
}

// The line length at full speed: 520 (1040 at high bit depth) in full
// readout, 375 (750) binned; ten times that over USB 2.0, doubled at high
// bit depth. The highest rate follows the shortest frame in any trigger
// mode; the lowest is 1.
TEST(Mtr3cmos04090kpa, LineLengthAndFrameRateLimits) {
  // clang-format off
  const std::vector<LineTimeCase> cases = {
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 9, 520},
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 9, 1040},
      {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 9, 376},  // 375 made even
      {kUsb3Row, 1, NX_PIXELFORMAT_RAW12, 9, 750},
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 0, 5200},
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 9, 10400},
      {kUsb2Row, 1, NX_PIXELFORMAT_RAW12, 9, 15000},
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 0, 0xFFFE},  // 208,000 kept in 16 bits
  };
  // clang-format on
  // 742,500,000 / (1620 x 520); binned the shortest frame is 2 x 760 + 180.
  const uint32_t maxRates[] = {881, 440, 1161, 582, 88, 44, 29, 6};
  ExpectLineTimes(
      cases,
      [](CmosCamera& cam, uint16_t speed) {
        // From another level first: the same level again writes nothing.
        ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, speed == 5 ? 4 : 5));
        cam.Clear();
        ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, speed));
      },
      [&maxRates](CmosCamera& cam, size_t i) {
        EXPECT_EQ(maxRates[i], cam.Dev().GetMaxFrameRate());
        cam.Dev().triggerMode = 2;
        EXPECT_EQ(maxRates[i], cam.Dev().GetMaxFrameRate());
        cam.Dev().triggerMode = 0;
        EXPECT_EQ(1u, cam.Dev().GetMinFrameRate());
      });
}

// A still at the binned resolution while streaming at full resolution: the
// readout and the whole binned window written between standby on and off.
TEST(Mtr3cmos04090kpa, StillSwitchBetweenStandbyOnAndOff) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_EQ(S_OK, cam.Api()->SwitchStillResolution(1, 1, 0));
  // clang-format off
  ExpectFromFirst(SonyWrites(cam),
                  Join({{Sen(0x3000, 1), {'P', 0, 20}},
                        Mode(1),
                        {Sen(0x303C, 0), Sen(0x303D, 0), Sen(0x303E, 0xB0), Sen(0x303F, 0x0A), Sen(0x3044, 0),
                         Sen(0x3045, 0), Sen(0x3046, 0x20), Sen(0x3047, 0x06), Brd(0x0800, 336), Brd(0x0900, 760),
                         Brd(0x0A00, 2), Brd(0x0B00, 10), kBulk, {'U', 0, 0}, Sen(0x3000, 0)}}),
                  false);
  // clang-format on
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->SwitchStillResolution(1, 0, 0));
  ExpectFromFirst(SonyWrites(cam), Join({{Sen(0x3000, 1), {'P', 0, 20}}, Mode(0)}), false);
}

TEST(Mtr3cmos04090kpa, OpenReadsChipThenVersion) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ExpectOpenReads(cam, 0xFF00, 0xFE00, cam.config.boardVersion);
}

}  // namespace mtr3cmos04090kpa_test
}  // namespace vantrel::test
