// MTR3CMOS05010KPA on a simulated board: its writes against its register
// documentation: the bring-up on boards of both generations, the exposure
// with the board's timing and strobe delays, line lengths from bandwidth,
// resolution and pixel format, the window mirrored at full readout, the
// trigger-mode start, trigger counts and the sequencer.
#include "models/group03/catalogue_rows.h"
#include "models_group3/board_2448_rows.h"
#include "usb/io_usb.h"

namespace vantrel::test {
namespace mtr3cmos05010kpa_test {

using namespace board2448;
// Its own of the names bridge_rows.h shares too, in a unit with its users.
using board2448::kBulk;
using board2448::Sen;

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x153D, kUsb2Row = 0x153E;

// A board of the generation before version 100.
void OldBoard(VsimConfig& c) { c.boardVersion = 0x0163; }

// The sensor's trigger switch: six rows in one list, then the board's gate.
sony::Rows SensorTrigger(uint8_t m) {
  // clang-format off
  return {Sen(0x020A, 1), Sen(0x0200, 1), Sen(0x020B, m), Sen(0x02AE, m), Sen(0x0200, 0), Sen(0x020A, 0), kBulk,
          Pause(10),      B(0xEC00, m)};
  // clang-format on
}

sony::Rows BringUp(uint8_t generation, const sony::Rows& modeAndWindow, uint16_t demosaic) {
  // clang-format off
  return Join({{B(0x1002, 0x0001),
                // The sensor program as far as it is known, then the clock set-up.
                Sen(0x0201, 0xC0), Sen(0x0F02, 0x6E), Sen(0x0F04, 0xE3), Sen(0x1004, 0x9D), Sen(0x0FE7, 0x01),
                Sen(0x03EA, 0x00), kBulk, Sen(0x0289, 0x16), Sen(0x028A, 0x00), Sen(0x028B, 0x16),
                Sen(0x028C, 0x00), kBulk,
                // RAW8: the board's depth flag 0.
                B(0x0200, 0), Sen(0x0205, 0x10), Sen(0x020B, 0x00), Sen(0x020D, 0x00), Sen(0x020C, 0x01),
                Sen(0x0216, 0x01), Sen(0x020E, generation), Sen(0x0219, 0x00), Sen(0x021B, 0x00),
                Sen(0x021C, 0x10), Sen(0x029E, 0x0A), Sen(0x02A0, 0x08), Sen(0x0454, 0x26), Sen(0x0455, 0x00),
                Sen(0x0412, 0x08), Sen(0x0236, 0xC0), Sen(0x02AF, 0x0E), B(0xEC32, 1), kBulk},
               modeAndWindow, DdrFlushRows(),
               {B(0x1002, 0x2100), B(0x1004, 0x0001), B(0x0C00, 0), B(0x1002, 0x0000), Pause(25),
                B(0x1002, 0x0A00), {'U', 0, 0}, B(0xF400, 4), B(0xF600, demosaic)}});
  // clang-format on
}

TEST(Mtr3cmos05010kpa, BringUpOnBothBoardGenerations) {
  // Full readout on a board of the newer generation: 2464 x 2056 on the
  // sensor, 612 x 4 by 2048 on the board.
  // clang-format off
  const sony::Rows full = BringUp(1,
                                  {B(0x0400, 0), Sen(0x0500, 0x03), Sen(0x020D, 0x00), kBulk, Sen(0x0510, 0),
                                   Sen(0x0511, 0), Sen(0x0512, 0), Sen(0x0513, 0), Sen(0x0514, 0xA0), Sen(0x0515, 0x09),
                                   Sen(0x0516, 0x08), Sen(0x0517, 0x08), B(0x0800, 612), B(0x0900, 2048),
                                   B(0x0A00, 2), B(0x0B00, 13), kBulk},
                                  4);
  // clang-format on
  // The sensor's 2 x 2 mode on an older board: the board crops 1224 x 1024.
  const sony::Rows binned = BringUp(0,
                                    {B(0x0400, 1), Sen(0x0500, 0x00), Sen(0x020D, 0x11), kBulk, B(0x0800, 306),
                                     B(0x0900, 1024), B(0x0A00, 0), B(0x0B00, 9), kBulk},
                                    2);
  {
    CmosCamera cam(kUsb3Row);
    ExpectOpenReads(cam, 0xFF00, 0xFE00, 0x0164);
    ExpectStartUp(cam, full, 0, false);
    ExpectStop(cam, {B(0x1002, 0x0001)});
  }
  CmosCamera cam(kUsb3Row, OldBoard);
  ExpectStartUp(cam, binned, 1, false);
  // The program's unknown rows keep the camera on the simulator.
  EXPECT_TRUE(Group03SimulatorOnly("mtr3cmos05010kpa"));
}

// At 30.0 frames a second and line length 498 the frame is 742,500,000 /
// (498 x 300) = 4969 lines (above the shortest, 2048 + 76); the board's
// frame period counts 2224 lines, 498 x 50 x 2224 / 74.25 = 745,826 ticks;
// the loop 33,333 x 50 ticks. Strobe delay 0 counts back from the
// exposure start, (SHS + 4) x 498 / 74.0371 us.
TEST(Mtr3cmos05010kpa, ExposureWithBoardTimingAndStrobes) {
  const auto rows = [](uint32_t shs, uint32_t vmax, uint32_t ticks, uint32_t delay0) {
    // clang-format off
    return sony::Rows{kHold,
                      Sen(0x028D, shs & 0xFF), Sen(0x028E, (shs >> 8) & 0xFF), Sen(0x028F, (shs >> 16) & 0xFF),
                      Sen(0x0210, vmax & 0xFF), Sen(0x0211, (vmax >> 8) & 0xFF), Sen(0x0212, (vmax >> 16) & 0xFF),
                      Sen(0x0290, shs & 0xFF), Sen(0x0291, (shs >> 8) & 0xFF), Sen(0x0292, (shs >> 16) & 0xFF),
                      kRelease,
                      B(0xEC05, ticks >> 16), B(0xEC06, ticks & 0xFFFF), B(0xEC26, 700), B(0xEC0C, 0xB),
                      B(0xEC25, 0x6162), B(0xEC35, 0x19), B(0xEC36, 0x6E5A), B(0xEC30, shs >> 16),
                      B(0xEC31, shs & 0xFFFF), kBulk,
                      B(0xEC1C, delay0 >> 16), B(0xEC1D, delay0 & 0xFFFF), B(0xEC20, 0), B(0xEC21, 0)};
    // clang-format on
  };
  ExpectExposureWrites(kUsb3Row, 9,
                       {// 1986 us: 296 lines, shutter 4969 - 296.
                        {"2000 us", 300, 2000, rows(4673, 4969, 99300, 31459 * 50)},
                        // Just above the minimum: one line.
                        {"15 us", 300, 15, rows(4968, 4969, 50, 33443 * 50)},
                        // Longer than the frame: 1,490,962 lines, the frame 15 longer.
                        {"10 s", 300, 10000000, rows(15, 1490977, 499999300, 127 * 50)}});
}

// Line length 498 x 100 / level at full readout in RAW8, 760 in RAW12PACK
// and 996 in other formats; binned 396 (RAW8, RAW12PACK) or 496; on USB 2.0
// ten times that, and twice more but in RAW8.
TEST(Mtr3cmos05010kpa, LineLengthFromBandwidthResolutionAndFormat) {
  const struct {
    uint16_t product;
    uint32_t res;
    int32_t format;
    uint32_t level;
    uint16_t line;
  } cases[] = {
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 100, 498},      {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 100, 996},
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW12PACK, 100, 760}, {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 100, 396},
      {kUsb3Row, 1, NX_PIXELFORMAT_RAW12PACK, 100, 396}, {kUsb3Row, 1, NX_PIXELFORMAT_RAW12, 100, 496},
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 100, 19920},   {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 100, 4980},
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 70, 712},      // 711 made even
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 10, 0xFFFE},  // 199,200 kept in 16 bits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " res " << c.res << " format " << c.format
                                    << " level " << c.level);
    CmosCamera cam(c.product);
    Started(cam, c.res);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetBandwidth(c.level, false));
    ExpectRows(SonyWrites(cam), LineRows(c.line));
  }
}

// The rate limits at level 100 in RAW8: 742,500,000 / (2124 x 498); the
// slowest outside trigger mode 1, in trigger mode a frame of 65535 lines
// and 15 s of exposure, below 0.1 frames a second.
TEST(Mtr3cmos05010kpa, FrameRateLimits) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  EXPECT_EQ(701u, cam.Dev().GetMaxFrameRate());
  EXPECT_EQ(1u, cam.Dev().GetMinFrameRate());
  cam.Dev().triggerMode = 1;
  EXPECT_EQ(0u, cam.Dev().GetMinFrameRate());
  EXPECT_EQ(701u, cam.Dev().GetMaxFrameRate());
}

// The pixel format switch holds the frame memory around the depth and
// packing flags and the line length of the new format.
TEST(Mtr3cmos05010kpa, PixelFormatSwitch) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12PACK));
  cam.Clear();
  cam.Dev().SetPixelFormat(NX_PIXELFORMAT_RAW8);
  ExpectFromFirst(SonyWrites(cam), Join({{B(0xB200, 1), Pause(20), {'R', 0, 0}, Pause(1), B(0x0200, 1), B(0x0C00, 1)},
                                         LineRows(760),
                                         {{'U', 0, 0}, B(0xB200, 0)}}));
}

// At full readout the sensor's rows count from the bottom: y = 2048 -
// bottom. The newer boards take the region's height; the older ones bottom
// - y.
TEST(Mtr3cmos05010kpa, WindowsAtBothReadouts) {
  const struct {
    const char* name;
    void (*tweak)(VsimConfig&);
    uint32_t res;
    RECT rect;
    sony::Rows rows;
  } cases[] = {
      {"whole frame",
       nullptr,
       0,
       {0, 0, 0, 0},
       {Sen(0x0510, 0), Sen(0x0511, 0), Sen(0x0512, 0), Sen(0x0513, 0), Sen(0x0514, 0xA0), Sen(0x0515, 0x09),
        Sen(0x0516, 0x08), Sen(0x0517, 0x08), B(0x0800, 612), B(0x0900, 2048), B(0x0A00, 2), B(0x0B00, 13), kBulk}},
      // 1600 x 1000 at (16, 948): 1616 x 1008 on the sensor.
      {"region, newer board",
       nullptr,
       0,
       {16, 100, 1616, 1100},
       {Sen(0x0510, 16), Sen(0x0511, 0), Sen(0x0512, 0xB4), Sen(0x0513, 0x03), Sen(0x0514, 0x50), Sen(0x0515, 0x06),
        Sen(0x0516, 0xF0), Sen(0x0517, 0x03), B(0x0800, 400), B(0x0900, 1000), B(0x0A00, 2), B(0x0B00, 13), kBulk}},
      // The older board's height 1100 - 948 = 152.
      {"region, older board",
       OldBoard,
       0,
       {16, 100, 1616, 1100},
       {Sen(0x0510, 16), Sen(0x0511, 0), Sen(0x0512, 0xB4), Sen(0x0513, 0x03), Sen(0x0514, 0x50), Sen(0x0515, 0x06),
        Sen(0x0516, 0xA0), Sen(0x0517, 0x00), B(0x0800, 400), B(0x0900, 152), B(0x0A00, 2), B(0x0B00, 13), kBulk}},
      {"binned region",
       nullptr,
       1,
       {32, 64, 544, 512},
       {B(0x0800, 128), B(0x0900, 448), B(0x0A00, 8), B(0x0B00, 73), kBulk}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row, c.tweak);
    Started(cam, c.res);
    cam.Dev().WriteRoi(&c.rect);
    // The window, the frame memory flushed, then the line length again.
    ExpectFromFirst(SonyWrites(cam), Join({c.rows, DdrFlushRows(), LineRows(c.res ? 396 : 498)}), false);
  }
}

TEST(Mtr3cmos05010kpa, RegionRules) {
  // Edges to 16 pixels across and 4 lines down; at least 32 x 32, grown
  // towards the side with more room; all zero is the whole frame.
  ExpectNormalized(kUsb3Row, 0, {0, 0, 0, 0}, {0, 0, 2448, 2048});
  ExpectNormalized(kUsb3Row, 1, {0, 0, 0, 0}, {0, 0, 1224, 1024});
  ExpectNormalized(kUsb3Row, 0, {5, 7, 20, 21}, {0, 4, 32, 36});
  ExpectNormalized(kUsb3Row, 0, {2440, 2040, 2448, 2048}, {2416, 2016, 2448, 2048});
}

// In trigger mode the start switches the sensor, fires one frame by
// software at 100 us with the software source written but not kept, then
// gives the host's exposure and source back.
TEST(Mtr3cmos05010kpa, TriggerModeStartFiresOneSoftwareFrame) {
  constexpr int32_t kTriggerSourceCode = 14, kLine1 = 1;
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 2));
  int32_t out = 0;
  ASSERT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, kTriggerSourceCode, kLine1, &out));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().StartStep());
  // clang-format off
  ExpectFromFirst(SonyWrites(cam),
                  Join({SensorTrigger(1),
                        {B(0xEC01, 5),
                         // The exposure of 100 us: 86 x 74.25 / 498 = 13 lines.
                         kHold, {'U', 0, 0}, B(0xEC05, 0), B(0xEC06, 4300), {'U', 0, 0},
                         B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk, {'U', 0, 0},
                         B(0xEC01, kLine1), Pause(5), B(0xEE00, 1)},
                        DdrFlushRows()}));
  // clang-format on
  EXPECT_EQ(kLine1, static_cast<CIoUsb*>(cam.Impl()->io)->triggerSource);
}

TEST(Mtr3cmos05010kpa, TriggerCounts) {
  const sony::Rows pulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk};
  // clang-format off
  ExpectTriggerCounts(
      kUsb3Row,
      {{"software burst", 1, -1, 3, Join({{B(0xEC03, 3)}, pulse})},
       {"cancel, software source", 1, -1, 0xFFFF, Join({{B(0xEC03, 0xFFFF)}, pulse})},
       {"external burst waits for the input", 2, 0, 2, {B(0xEC03, 2)}},
       {"re-arm", 1, -1, 0,
        Join({{{'Z', 0, 1}, Pause(10)}, SensorTrigger(0), {B(0xEC03, 1), Pause(1)}, SensorTrigger(1),
              DdrFlushRows(), {{'Z', 0, 0}, Pause(10)}})}});
  // clang-format on
}

TEST(Mtr3cmos05010kpa, GainAndSequencer) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  // The gain in 0.1 dB: 200 log10(g / 100).
  // clang-format off
  ExpectWrites(cam, {{"gain 100", [](Cam& d) { return d.SetExpoGain(100); }, {kHold, Sen(0x0404, 0), Sen(0x0405, 0), kRelease, kBulk}},
                     {"gain 2510", [](Cam& d) { return d.SetExpoGain(2510); },
                      {kHold, Sen(0x0404, 279 & 0xFF), Sen(0x0405, 1), kRelease, kBulk}},
                     // The sequencer counts 5 us off: (1005 - 5) x 50 ticks.
                     {"sequencer exposure", [](Cam& d) { return d.SetSequencerExpoTime(1, 1005); },
                      {B(0xEC52, 1), B(0xEC44, 0), B(0xEC46, 50000), kBulk}},
                     {"sequencer gain", [](Cam& d) { return d.SetSequencerGain(2, 1000); },
                      {B(0xEC52, 2), B(0xEC43, 201), kBulk}}});
  // clang-format on
}

}  // namespace mtr3cmos05010kpa_test
}  // namespace vantrel::test
