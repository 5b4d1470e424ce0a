// SCMOS02300KMA on a simulated board: start-up, settings, window and stop
// against the transcription of its register description, and its rules as
// tables (exposure lines, line length by speed and depth, windows).
#include "device/front_buffer.h"
#include "models/board/frame_count_board.h"
#include "models_group2/frame_count_camera.h"
#include "models_group2/frame_count_transcripts.h"

namespace vantrel::test {
namespace scmos02300kma_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

using namespace cmos::framecount;
using namespace cmos::framecount::scmos02300;
using cmos::Join;
using cmos::scmos::Board;

constexpr uint16_t kProduct = 0x15D0;

TEST(Scmos02300kma, StartUpAndStopWriteTheDescribedProgramsEachTime) {
  // A stop and a second start run the standby and the whole bring-up again.
  ExpectStartsAndStops(kProduct, kStart, kStop);
}

TEST(Scmos02300kma, SettingsWriteTheirRegisters) {
  CmosCamera cam(kProduct);
  StartedAtSpeed2(cam);
  const RECT window{32, 16, 32 + 384, 16 + 320};
  // clang-format off
  ExpectSettings(cam, {
      // Line 2600 from here on (the window puts speed 2 back).
      {"speed 0", [](Cam& c) { return c.SetSpeed(0); }, S_OK, Speed(576000, 2600)},
      // (270000 + 1300) / 2600 = 104 lines: frame 1320, shutter 1216.
      {"exposure 10 ms", [](Cam& c) { return c.SetExpoTime(10000); }, S_OK, Exposure(1216, 1320)},
      // Rounds to no line: one line.
      {"exposure 1 us", [](Cam& c) { return c.SetExpoTime(1); }, S_OK, Exposure(1319, 1320)},
      // 2000 lines, past 1200 + 110: shutter 10, frame 2010.
      {"exposure 192593 us", [](Cam& c) { return c.SetExpoTime(192593); }, S_OK, Exposure(10, 2010)},
      // t x 27 passes 32 bits: 44601583 lines, frame 0x2A890F9.
      {"exposure 0xFFFFFFFF us", [](Cam& c) { return c.SetExpoTime(0xFFFFFFFFu); }, S_OK, Exposure(10, 0x2A890F9)},
      {"gain 100 %", [](Cam& c) { return c.SetExpoGain(100); }, S_OK, Gain(0)},
      {"gain 4800 %", [](Cam& c) { return c.SetExpoGain(4800); }, S_OK, Gain(336)},
      {"free-running output", [](Cam& c) { return c.Trigger(0xFFFF); }, S_OK, Board({{0x0A00, 0xFFFF}})},
      {"five frames", [](Cam& c) { return c.Trigger(5); }, S_OK, Board({{0x0A00, 0}, {0x0A00, 5}})},
      {"output stopped", [](Cam& c) { return c.Trigger(0); }, S_OK, kStopOutput},
      {"flush", [](Cam& c) { return c.DdrFlush(); }, S_OK, kFlush},
      {"LED on", [](Cam& c) { return c.SetLEDState(3, 1, 500); }, S_OK, Board({{0xC000, 1}})},
      {"LED blinking", [](Cam& c) { return c.SetLEDState(0, 2, 0); }, E_NOTIMPL, {}},
      {"LED off", [](Cam& c) { return c.SetLEDState(0, 7, 0); }, S_OK, Board({{0xC000, 0}})},
      {"tail light on", [](Cam& c) { return c.SetTailLight(1); }, S_OK, Board({{0xC000, 1}})},
      {"tail light 2", [](Cam& c) { return c.SetTailLight(2); }, E_NOTIMPL, {}},
      {"real time on", [](Cam& c) { return c.SetRealtime(true); }, S_OK, Board({{0xB600, 0}})},
      {"real time off", [](Cam& c) { return c.SetRealtime(false); }, S_OK, Board({{0xB600, 1}})},
      {"window", [&window](Cam& c) { return static_cast<CUsb&>(c).WriteRoi(&window); }, S_OK, kWindow384},
      {"whole window", [](Cam& c) { static const RECT zero{}; return static_cast<CUsb&>(c).WriteRoi(&zero); }, S_OK,
       kWholeWindow},
  });
  // clang-format on
}

// The trigger-mode switch restarts the output for the new mode.
TEST(Scmos02300kma, TriggerModeSwitchRestartsTheOutput) {
  CmosCamera cam(kProduct);
  StartedAtSpeed2(cam);
  for (const int mode : {1, 0}) {
    SCOPED_TRACE(mode);
    cam.Clear();
    cam.Dev().triggerMode = mode;
    cam.Dev().SetTriggerMode();
    const std::vector<W> run = mode ? kStopOutput : Board({{0x0A00, 0xFFFF}});
    ExpectProgram(cam.Writes(), Join({{{'P', 0, 10}}, run, kFlush}));
  }
}

TEST(Scmos02300kma, LineLengthBySpeedAndDepth) {
  // clang-format off
  ExpectFrameCountLines(kProduct, {
      {NX_PIXELFORMAT_RAW8, 0, 2600},  {NX_PIXELFORMAT_RAW8, 1, 2000},  {NX_PIXELFORMAT_RAW8, 2, 1340},
      {NX_PIXELFORMAT_RAW8, 3, 2400},  {NX_PIXELFORMAT_RAW8, 9, 2400},  {NX_PIXELFORMAT_RAW12, 0, 5200},
      {NX_PIXELFORMAT_RAW12, 1, 4000}, {NX_PIXELFORMAT_RAW12, 2, 2680}, {NX_PIXELFORMAT_RAW12, 3, 4800},
  });
  // clang-format on
}

TEST(Scmos02300kma, WindowsAlignToSixteenAndKeepTheirMinimum) {
  CmosCamera cam(kProduct);
  StartedAtSpeed2(cam);
  struct Roi {
    RECT in, out;
  };
  const Roi cases[] = {
      {{0, 0, 0, 0}, {0, 0, 1920, 1200}},
      // Left to 1888, right to 1920, bottom to 112; then left back to
      // 1920 - 368 and the bottom down to 304.
      {{1900, 0, 1910, 100}, {1552, 0, 1920, 304}},
      {{0, 100, 0, 600}, {0, 96, 368, 608}},  // no width: 368 from the left
      {{17, 33, 500, 700}, {16, 32, 512, 704}},
  };
  for (const Roi& c : cases) ExpectNormalised(cam.Dev(), c.in, c.out);
}

TEST(Scmos02300kma, CapabilitiesVersionAndChipIdentifier) {
  CmosCamera cam(kProduct);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  uint16_t version = 0;
  ASSERT_EQ(S_OK, cam.Dev().GetFpgaVersion(&version));
  EXPECT_EQ(0x101, version);
  EXPECT_TRUE(cam.Dev().GetCaps() & 0x10);
  CmosCamera older(kProduct, [](VsimConfig& c) { c.versionWord = 0x100; });
  ASSERT_EQ(S_OK, older.Impl()->EnsureOpen());
  EXPECT_FALSE(older.Dev().GetCaps() & 0x10);
  // Another sensor's identifier (this board's sibling's) fails the open.
  CmosCamera other(kProduct, [](VsimConfig& c) { c.chipId = 0x287A; });
  EXPECT_EQ(static_cast<HRESULT>(0x8007001Fu), other.Impl()->EnsureOpen());
}

}  // namespace scmos02300kma_test
}  // namespace vantrel::test

namespace vantrel::test {
namespace scmos02300kma_test {

// The board sends a 12-bit sample v as the word v << 4 with its top nibble
// first: the read turns it back, over the frame's region only when it has
// one; 8-bit frames stay as they came.
TEST(FrameCountBoardFrames, WideSamplesAreRotatedBack) {
  struct Case {
    const char* name;
    uint8_t format;
    bool region;
    std::vector<uint16_t> in, out;
  };
  // Samples 0xFF3, 0x001, 0xFFF and 0, each sent as the bytes of v << 4,
  // high byte first.
  const std::vector<uint16_t> sent = {0x30FF, 0x1000, 0xF0FF, 0x0000};
  const Case cases[] = {
      {"12 bits", NX_PIXELFORMAT_RAW12, false, sent, {0x0FF3, 0x0001, 0x0FFF, 0}},
      {"8 bits", NX_PIXELFORMAT_RAW8, false, sent, sent},
      // A 1 x 2 region of the 2 x 2 frame: its two samples only.
      {"region", NX_PIXELFORMAT_RAW12, true, sent, {0x0FF3, 0x0001, 0xF0FF, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint16_t> samples = c.in;
    FrontBuffer frame{};
    frame.pixelFormat = c.format;
    // The board sends the device's region, which the camera normalised.
    frame.roiActive = frame.auxRoiActive = c.region;
    frame.rect = frame.auxRect = RECT{0, 0, 1, 2};
    frame.data = frame.buffer = reinterpret_cast<uint8_t*>(samples.data());
    Unpack12MsbFrame(&frame, 2, 2);
    EXPECT_EQ(c.out, samples);
  }
}

}  // namespace scmos02300kma_test
}  // namespace vantrel::test
