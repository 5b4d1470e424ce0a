// MTR3CMOS01230KPA on a simulated board: its writes against its
// documentation's. The sensor sits behind the board's bridge (sensor
// register 0x02AA is board register 0x1002 = 0xAA00 | data); lines and I/O
// ticks count 24.609 MHz; the frame length goes to board registers
// 0x4000/0x5000 and the line length to 0x8000; the trigger gate stops and
// frees the frame counter in 0x0A00.
#include <condition_variable>
#include <mutex>
#include <thread>

#include "camera/events.h"
#include "support/group2_camera.h"
#include "support/still_events.h"

namespace vantrel::test {
namespace mtr3cmos01230kpa_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x158C, kUsb2Row = 0x158D;

// Sensor register 0x02AA = data through the bridge.
sony::Row S2(uint8_t reg, uint8_t data) { return {'B', 0x1002, static_cast<uint16_t>(reg << 8 | data)}; }

const sony::Rows kFlush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, {'B', 0xB200, 0}, {'P', 0, 1}};
const sony::Rows kFree = Join({kFlush, {{'B', 0x0A00, 0xFFFF}, {'B', 0xEC00, 0}}});
const sony::Rows kGate = Join({{{'B', 0x0A00, 0}}, kFlush, {{'B', 0xEC00, 1}}});

// The frame memory of a window: slot bytes, slot count, packet words.
sony::Rows Ddr(uint32_t slotBytes, uint16_t slots, uint32_t words) {
  const uint64_t all = uint64_t{slotBytes} * slots;
  const auto w = [](uint64_t v) { return static_cast<uint16_t>(v & 0xFFFF); };
  return {{'B', 0xB600, slots},         {'B', 0xB800, w(slotBytes & 0xFFF8)}, {'B', 0xBA00, w(slotBytes >> 16)},
          {'B', 0xBC00, w(all)},        {'B', 0xBE00, w(all >> 16)},          {'B', 0x5A00, w((words % 64) << 8)},
          {'B', 0x5C00, w(words / 64)}, {'B', 0x5E00, w(words / 64 >> 16)},   {'K', 0, 0}};
}

// The exposure list: shutter S held by 0x0201, frame V on the board, the
// exposure in ticks, the shutter's and the shortest frame's line clocks.
sony::Rows Exposure(uint32_t shutter, uint32_t frame, uint32_t ticks, uint32_t shutterClocks, uint64_t minClocks) {
  const auto w = [](uint64_t v) { return static_cast<uint16_t>(v & 0xFFFF); };
  return {S2(0x01, 1),
          S2(0x20, shutter & 0xFF),
          S2(0x21, (shutter >> 8) & 0xFF),
          S2(0x22, (shutter >> 16) & 0xFF),
          S2(0x01, 0),
          {'B', 0x4000, w(frame >> 16)},
          {'B', 0x5000, w(frame)},
          {'B', 0xEC06, w(ticks >> 16)},
          {'B', 0xEC10, w(ticks)},
          {'B', 0xEC30, w(shutterClocks >> 16)},
          {'B', 0xEC31, w(shutterClocks)},
          {'B', 0xEC24, w(minClocks >> 32)},
          {'B', 0xEC0C, w(minClocks >> 16)},
          {'B', 0xEC25, w(minClocks)},
          {'K', 0, 0}};
}

uint16_t LastLineLength(const CmosCamera& cam) {
  uint16_t line = 0;
  for (const StampedRow& r : SonyWrites(cam))
    if (r.row.kind == 'B' && r.row.reg == 0x8000) line = r.row.value;
  return line;
}

// Speed levels are tenths of the bandwidth: the line is the mode's full-speed
// line (408 full, 360 in the 640 x 480 mode; ten times that on USB 2.0, and
// twice again at 12 bits there) scaled, made even, at most 0xFFFE. The
// highest rate follows with the shortest frame (window + 40 lines, + 60 in
// the small mode); the lowest is always 1.
TEST(Mtr3cmos01230kpa, LineLengthFromTheBandwidth) {
  const struct {
    uint16_t product;
    uint32_t res;
    uint8_t format;
    uint16_t speed;
    uint16_t line;
    uint32_t maxRate;
  } cases[] = {
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 9, 408, 603},   // 246,090,000 / (1000 x 408)
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 8, 454, 542},   // 453.3 made even
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 0, 4080, 60},  // no doubling on USB 3
      {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 4, 720, 632},   // 540 lines
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 9, 8160, 30},
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 0, 0xFFFE, 3},  // 81,600 kept in 16 bits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " res " << c.res << " speed " << c.speed);
    CmosCamera cam(c.product);
    Started(cam, c.res);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    // From the next level first: the same bandwidth again writes nothing.
    ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, c.speed == 0 ? 1 : c.speed - 1));
    cam.Clear();
    ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, c.speed));
    EXPECT_EQ(c.line, LastLineLength(cam));
    EXPECT_EQ(c.maxRate, cam.Dev().GetMaxFrameRate());
    EXPECT_EQ(1u, cam.Dev().GetMinFrameRate());
  }
}

// Full readout, speed 9, 8 bits: line 408, shortest frame 1000 lines
// (408,000 line clocks). 10 ms is 603 lines and 246,090 ticks. At 10.0
// frames a second the frame is 246,090,000 / (408 x 100) = 6031 lines; 2 s
// (120,632 lines) stretches it to 120,640 with the shutter at 8. The
// longest exposure's ticks (24,609,000,000) are kept at 32 bits.
TEST(Mtr3cmos01230kpa, ExposureOnTheBoardAndTheSensor) {
  // Rate 0: not set.
  ExpectExposureWrites(kUsb3Row, 9,
                       {
                           {"10 ms", 0, 10000, Exposure(397, 1000, 246090, 408 * 397, 408000)},
                           {"10 ms at 10 fps", 100, 10000, Exposure(5428, 6031, 246090, 408 * 5428, 408000)},
                           {"2 s at 10 fps", 100, 2000000, Exposure(8, 120640, 49218000, 408 * 8, 408000)},
                           {"longest", 0, 1000000000, Exposure(8, 60316184, 0xFFFFFFFFu, 408 * 8, 408000)},
                       });
}

// Gain in 0.1 dB held by 0x0201; black level to 9 bits of 0x020A/0x020B,
// six times the level at 8 bits, a quarter at 12; conversion gain one
// switch.
TEST(Mtr3cmos01230kpa, GainBlackLevelAndConversionGain) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ExpectWrites(
      cam,
      {
          {"unity gain",
           [](Cam& c) { return c.SetExpoGain(100); },
           {S2(0x01, 1), S2(0x14, 0), S2(0x15, 0), S2(0x01, 0)}},
          {"gain 2x", [](Cam& c) { return c.SetExpoGain(200); }, {S2(0x01, 1), S2(0x14, 60), S2(0x15, 0), S2(0x01, 0)}},
          {"gain 300x",
           [](Cam& c) { return c.SetExpoGain(30000); },
           {S2(0x01, 1), S2(0x14, 0xEF), S2(0x15, 0x01), S2(0x01, 0)}},                                         // 495
          {"black 100 at 8 bits", [](Cam& c) { return c.SetBlackLevel(100); }, {S2(0x0A, 0x58), S2(0x0B, 0)}},  // 0x258
          {"black 50 at 8 bits", [](Cam& c) { return c.SetBlackLevel(50); }, {S2(0x0A, 0x2C), S2(0x0B, 1)}},    // 0x12C
          {"LCG", [](Cam& c) { return c.SetCG(0); }, {S2(0x09, 0x01)}},
          {"HCG", [](Cam& c) { return c.SetCG(1); }, {S2(0x09, 0x11)}},
          {"HDR", [](Cam& c) { return c.SetCG(2); }, {S2(0x09, 0x11)}},
      });
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  ExpectWrites(cam,
               {{"black 100 at 12 bits", [](Cam& c) { return c.SetBlackLevel(100); }, {S2(0x0A, 25), S2(0x0B, 0)}}});
}

// The region rule: rounded to 16 across and 4 down, widened to 320 x 32
// toward the larger margin; all zero is the whole frame.
TEST(Mtr3cmos01230kpa, RegionOfInterestRule) {
  const struct {
    uint32_t res;
    RECT in, out;
  } cases[] = {
      {0, {0, 0, 0, 0}, {0, 0, 1280, 960}},
      {1, {0, 0, 0, 0}, {0, 0, 640, 480}},
      {0, {100, 100, 100, 100}, {96, 100, 416, 132}},      // empty, room right and below
      {0, {1200, 940, 1210, 950}, {896, 920, 1216, 952}},  // near the far corner: left and up
      {0, {0, 0, 0, 100}, {0, 0, 320, 100}},               // no columns at all
  };
  for (const auto& c : cases) ExpectNormalized(kUsb3Row, c.res, c.in, c.out);
}

// A window in full readout crops the sensor (width and height + 16) and the
// board; in the small mode only the board crops, offset by 2 columns of 4
// and 10 lines. The frame memory follows the window, then the line.
TEST(Mtr3cmos01230kpa, WindowWrites) {
  const struct {
    uint32_t res;
    RECT rect;
    sony::Rows rows;
  } cases[] = {
      {0,
       {96, 100, 416, 200},
       Join({{S2(0x3C, 0x60),
              S2(0x3D, 0),
              S2(0x38, 100),
              S2(0x39, 0),
              S2(0x3E, 0x50),
              S2(0x3F, 1),
              S2(0x3A, 116),
              S2(0x3B, 0),
              {'B', 0xA200, 80},
              {'B', 0xA400, 100},
              {'B', 0xA600, 2},
              {'B', 0xA800, 22}},
             Ddr(36096, 14183, 2004),
             Ddr(36096, 14183, 2004),
             {{'B', 0x8000, 408}}})},
      {0,
       {0, 0, 1280, 960},
       Join({{S2(0x3C, 0),
              S2(0x3D, 0),
              S2(0x38, 0),
              S2(0x39, 0),
              S2(0x3E, 0x10),
              S2(0x3F, 5),
              S2(0x3A, 0xD0),
              S2(0x3B, 3),
              {'B', 0xA200, 320},
              {'B', 0xA400, 960},
              {'B', 0xA600, 2},
              {'B', 0xA800, 22}}})},
      {1,
       {64, 40, 384, 72},
       Join({{{'B', 0xA200, 80}, {'B', 0xA400, 32}, {'B', 0xA600, 18}, {'B', 0xA800, 50}}, Ddr(14336, 35713, 644)})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rect.right);
    CmosCamera cam(kUsb3Row);
    Started(cam, c.res);
    ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, 9));
    cam.Clear();
    cam.Dev().WriteRoi(&c.rect);
    size_t at = 0;  // the exposure applied again follows
    ExpectRows(SonyWrites(cam), c.rows, &at);
  }
}

TEST(Mtr3cmos01230kpa, TriggerCounts) {
  // Source -1: the software source it starts with.
  ExpectTriggerCounts(
      kUsb3Row,
      {
          {"free running", 1, -1, 0xFFFF, kFree},
          {"re-armed", 1, -1, 0,
           Join({{{'Z', 0, 1}, {'P', 0, 10}}, kFree, {{'P', 0, 1}}, kGate, {{'P', 0, 1}}, kFlush, {{'Z', 0, 0}}})},
          {"burst, software source",
           1,
           -1,
           3,
           {{'B', 0xEC03, 3}, {'B', 0xEC0A, 0}, {'B', 0xEC0A, 1}, {'B', 0xEC0A, 0}, {'K', 0, 0}}},
          {"burst, input 0", 2, 0, 3, {{'B', 0xEC03, 3}}},
          {"burst, input 0 with software",
           3,
           0,
           3,
           {{'B', 0xEC03, 3}, {'B', 0xEC0A, 0}, {'B', 0xEC0A, 1}, {'B', 0xEC0A, 0}, {'K', 0, 0}}},
      });
}

// The stored mode reaches the board with the stream paused; back in video
// the sequencer stops and exposure and gain are sent again. The start step
// sets the gate the same way before the stream.
TEST(Mtr3cmos01230kpa, TriggerModeAndStartStep) {
  const sony::Rows paused = {{'Z', 0, 1}, {'P', 0, 10}};
  const sony::Rows resumed = Join({kFlush, {{'Z', 0, 0}}});
  const struct {
    const char* name;
    uint8_t mode, mixed;
    sony::Rows rows, start;
  } cases[] = {
      {"software", 1, 0, Join({paused, kGate, {{'B', 0xEC01, 5}}, resumed}),
       Join({kGate, {{'B', 0xEC01, 5}, {'B', 0xEE00, 1}}})},
      {"external", 2, 0, Join({paused, kGate, {{'B', 0xEC29, 0}}, resumed}),
       Join({kGate, {{'B', 0xEC01, 5}, {'B', 0xEE00, 1}}})},
      {"external with software", 2, 1, Join({paused, kGate, {{'B', 0xEC29, 1}}, resumed}),
       Join({kGate, {{'B', 0xEC01, 5}, {'B', 0xEE00, 1}}})},
      {"video", 0, 0, Join({paused, kFree, {{'B', 0xEC29, 0}, {'B', 0xEC50, 0}, {'U', 0, 0}}, resumed}),
       Join({kFree, {{'B', 0xEE00, 1}}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    Started(cam, 0);
    Cam& dev = cam.Dev();
    dev.triggerMode = c.mode;
    dev.triggerParam = c.mixed;
    dev.SetTriggerMode();
    ExpectRows(SonyWrites(cam), c.rows);
    cam.Clear();
    EXPECT_LE(0, dev.StartStep());
    ExpectRows(SonyWrites(cam), c.start);
  }
}

TEST(Mtr3cmos01230kpa, SequencerCapsAndStop) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, 9));
  // Entry 1 at 10 ms, as the live exposure: shutter 397, frame 1000, 246,090
  // ticks (0x3C14A), 161,976 shutter clocks (0x278B8); gain 300x is code 495.
  ExpectWrites(cam, {
                        {"sequencer time",
                         [](Cam& c) { return c.SetSequencerExpoTime(1, 10000); },
                         {{'B', 0xEC52, 1},
                          {'B', 0xEC44, 3},
                          {'B', 0xEC46, 0xC14A},
                          {'B', 0xEC48, 397},
                          {'B', 0xEC49, 0},
                          {'B', 0xEC4A, 1000},
                          {'B', 0xEC40, 2},
                          {'B', 0xEC41, 0x78B8}}},
                        {"sequencer gain",
                         [](Cam& c) { return c.SetSequencerGain(2, 30000); },
                         {{'B', 0xEC52, 2}, {'B', 0xEC43, 495}}},
                        {"sequencer on", [](Cam& c) { return c.SetSequencerMode(1); }, {{'B', 0xEC50, 1}}},
                    });
  // The version byte (56 on the simulated board) asked for at open.
  EXPECT_EQ(0x30020803u, cam.Dev().GetCaps());
  uint16_t version = 0;
  EXPECT_EQ(S_OK, cam.Dev().GetFpgaVersion(&version));
  EXPECT_EQ(0x0102, version);
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StopCamera());
  ExpectRows(SonyWrites(cam), {{'B', 0x0A00, 0}, {'B', 0x0A00, 0}, S2(0x03, 1)});
}

// The bring-up: sensor standby, clock rows, the main program (only its
// pause known), depth, the mode's rows and window, the readout rows, the
// sensor released, the processor, the stream.
TEST(Mtr3cmos01230kpa, StartUp) {
  const struct {
    uint32_t res;
    sony::Rows modeAndWindow;
  } cases[] = {
      {0, {{'B', 0x0400, 0}, S2(0x05, 1),        S2(0x06, 0),         S2(0x07, 0x40),   S2(0x09, 0x11),
           {'B', 0x2000, 0}, {'B', 0x4000, 0},   {'B', 0x5000, 1000}, S2(0x3C, 0),      S2(0x3D, 0),
           S2(0x38, 0),      S2(0x39, 0),        S2(0x3E, 0x10),      S2(0x3F, 5),      S2(0x3A, 0xD0),
           S2(0x3B, 3),      {'B', 0xA200, 320}, {'B', 0xA400, 960},  {'B', 0xA600, 2}, {'B', 0xA800, 22}}},
      {1,
       {{'B', 0x0400, 1},
        S2(0x05, 1),
        S2(0x06, 0x33),
        S2(0x07, 0),
        S2(0x09, 0x11),
        {'B', 0x2000, 1},
        {'B', 0x4000, 0},
        {'B', 0x5000, 1000},
        {'B', 0xA200, 160},
        {'B', 0xA400, 480},
        {'B', 0xA600, 2},
        {'B', 0xA800, 10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.res);
    CmosCamera cam(kUsb3Row);
    const sony::Rows expected = Join({{S2(0x02, 1),
                                       S2(0x00, 1),
                                       S2(0x03, 1),
                                       S2(0x5C, 0x2C),
                                       S2(0x5D, 0x10),
                                       S2(0x5E, 0x2C),
                                       S2(0x5F, 0x10),
                                       {'P', 0, 20},
                                       {'B', 0x0C00, 0},
                                       {'B', 0x0200, 0}},
                                      c.modeAndWindow,
                                      {{'U', 0, 0},
                                       S2(0x07, 0x40),
                                       S2(0x44, 0xE1),
                                       S2(0x54, 0x67),
                                       S2(0x0A, 0),
                                       S2(0x0B, 0),
                                       S2(0x00, 0),
                                       {'P', 0, 30},
                                       S2(0x03, 0),
                                       {'U', 0, 0},
                                       {'B', 0xFA00, 1},
                                       {'B', 0xF400, 1},
                                       {'B', 0xF600, 4},
                                       {'B', 0xEE00, 1}}});
    ExpectStartUp(cam, expected, c.res, false);
  }
}

// The depth switch holds the stream and resets the frame memory around the
// board's depth flag; on USB 2.0 the line doubles at 12 bits.
TEST(Mtr3cmos01230kpa, BitDepthSwitch) {
  CmosCamera cam(kUsb2Row);
  Started(cam, 0);
  ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, 9));
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  cam.Clear();
  cam.Dev().SetHighBitDepth(true);
  // 1280 x 960 at 16 bits: 2,461,696-byte slots, 206 of them, 153,604 words.
  ExpectRows(
      SonyWrites(cam),
      Join({{{'Z', 0, 1}, {'B', 0x0A00, 0}, {'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 1}, {'B', 0x0200, 1}},
            Ddr(2461696, 206, 153604),
            {{'B', 0x8000, 8160}, {'U', 0, 0}, {'B', 0x0A00, 0xFFFF}, {'B', 0xB200, 0}, {'P', 0, 5}, {'Z', 0, 0}}}));
}

// A still in the small mode: the sensor held (0x0200) around the mode's rows
// and window; on the way out the preview's again.
TEST(Mtr3cmos01230kpa, StillSwitchesTheMode) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_EQ(S_OK, cam.Api()->SwitchStillResolution(1, 1, 0));
  ExpectRows(SonyWrites(cam), {S2(0x00, 1),
                               {'P', 0, 20},
                               {'B', 0x0400, 1},
                               S2(0x05, 1),
                               S2(0x06, 0x33),
                               {'U', 0, 0},
                               {'B', 0xA800, 10},
                               {'U', 0, 0},
                               S2(0x00, 0)});
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->SwitchStillResolution(1, 0, 0));
  size_t at = 0;
  ExpectRows(SonyWrites(cam), {S2(0x00, 1), {'P', 0, 20}, {'B', 0x0400, 0}, S2(0x05, 1), S2(0x06, 0)}, &at);
}

}  // namespace mtr3cmos01230kpa_test
}  // namespace vantrel::test

namespace vantrel::test {
namespace mtr3cmos01230kpa_test {

// A pull-mode host that pulls only stills: once its live frames hold every
// back buffer, the pipeline thread waits for one, and each snap (a still in
// the small mode, grabbed by itself) must still be served. Under load the
// back buffers fill before the first snap; here the test waits until they
// have.
TEST(Mtr3cmos01230kpa, StillsComeWhileLiveFramesHoldEveryBackBuffer) {
  CmosCamera cam(kUsb3Row, [](VsimConfig& c) { c.unpaced = 1; });
  ASSERT_NE(nullptr, cam.handle);
  StillEvents events;
  ASSERT_EQ(S_OK, cam.Api()->Start(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, StillEvents::On, nullptr,
                                   &events, nullptr, 0));
  struct StopAtExit {
    ICam* cam;
    ~StopAtExit() { cam->Stop(); }
  } stop{cam.Api()};
  ASSERT_TRUE(events.Wait(&StillEvents::images, 1));
  const auto eventually = [](int ms, auto done) {
    for (int i = 0; i < ms && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
  };
  for (uint32_t i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    // Every back buffer holds a live frame, and then the grab finds every
    // front buffer full: the pipeline thread waits for a back buffer. The
    // grab counts that once and waits; when it already had, the snap comes
    // a little later, into the same wait.
    ASSERT_TRUE(eventually(30000, [&] { return cam.Impl()->backBuffers.FreeSize() == 0; }));
    const uint32_t frontFull = cam.Impl()->stats[stat::kFrontFull];
    eventually(200, [&] { return cam.Impl()->stats[stat::kFrontFull] > frontFull; });
    ASSERT_EQ(S_OK, Nerilux_Snap(cam.handle, 1));
    ASSERT_TRUE(events.Wait(&StillEvents::stills, i));
    uint32_t w = 0, h = 0;
    EXPECT_EQ(S_OK, Nerilux_PullStillImage(cam.handle, nullptr, 24, &w, &h));
    EXPECT_EQ(640u, w);
    EXPECT_EQ(480u, h);
  }
}

}  // namespace mtr3cmos01230kpa_test
}  // namespace vantrel::test
