// SCMOS08290KMA on a simulated board: its open with the chip check, its
// start-up, still switch and stop against the documentation's writes (single
// I2C writes, no bulk lists), and the edge cases its documentation names
// (a failed write inside a mode list, the slowest line on USB 2.0).
#include "base/trace.h"
#include "e3ispm08290kpa_transcripts.h"
#include "support/group2_camera.h"
#include "support/held_clock.h"

namespace vantrel::test {
namespace scmos08290kma_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x15BA, kUsb2Row = 0x15BB;
constexpr HRESULT kNotFunctioning = static_cast<HRESULT>(0x8007001Fu);

size_t ChipReads(const CmosCamera& cam) {
  const std::vector<uint16_t> reads = cam.Reads(0x0A, 2);
  return static_cast<size_t>(std::count(reads.begin(), reads.end(), 0xFFFF));
}

TEST(Scmos08290kma, OpenChecksTheChipThenKeepsTheFpgaVersion) {
  CmosCamera cam(kUsb3Row);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ExpectOpenReads(cam, 0xFFFF, 0xFEFF, 0x0103);
}

TEST(Scmos08290kma, AnotherChipTimesOutUnlessTheOpenIsBare) {
  const auto otherChip = [](VsimConfig& c) { c.chipId = 0x585D; };
  {
    // The open's 2 s are the tries' pauses alone, not the reads' real time
    // too.
    HeldClock held;
    const uint64_t start = vsim_clock_us();
    CmosCamera cam(kUsb3Row, otherChip);
    ASSERT_NE(nullptr, cam.handle);
    EXPECT_EQ(kNotFunctioning, cam.Impl()->EnsureOpen());
    held.Release();
    // A try every 100 ms for 2 s, each read of the register asked twice.
    EXPECT_EQ(40u, ChipReads(cam));
    EXPECT_GE(vsim_clock_us() - start, 2000 * 1000ull);
  }
  const uint32_t flags = g_logFlags.load();
  g_logFlags.store(flags | kFlagBareOpen);
  CmosCamera cam(kUsb3Row, otherChip);
  g_logFlags.store(flags);
  ASSERT_NE(nullptr, cam.handle);
  EXPECT_EQ(S_OK, cam.Impl()->EnsureOpen());
  EXPECT_EQ(2u, ChipReads(cam));
}

TEST(Scmos08290kma, StartStillSwitchAndStopWriteTheirLists) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectFromFirst(SonyWrites(cam), sensor3840::kKmaStart);

  cam.Clear();
  EXPECT_EQ(S_OK, cam.Impl()->SwitchStillResolution(1, 1, 0));
  ExpectRows(SonyWrites(cam), sensor3840::kKmaIntoBinned);
  EXPECT_EQ(S_OK, cam.Impl()->SwitchStillResolution(1, 0, 0));
  EXPECT_EQ(0, cam.Pl().resolution);

  cam.Clear();
  EXPECT_EQ(S_OK, cam.Api()->StopCamera());
  ExpectRows(SonyWrites(cam), sensor3840::kKmaStop);
}

TEST(Scmos08290kma, AFailedWriteEndsItsModeListButTheWindowFollows) {
  CmosCamera cam(kUsb3Row);
  Started(cam);
  // The write of 0x30A4 fails (with its one retry): the rest of the binned
  // list stays unsent, the window is written, and the switch reports nothing.
  ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_CONTROL_AT, 0x30A4, 2));
  EXPECT_EQ(S_OK, cam.Impl()->SwitchStillResolution(1, 1, 0));
  ExpectFromFirst(SonyWrites(cam),
                  {{'B', 0x2000, 1},
                   {'S', 0x3018, 0x10},
                   {'S', 0x301B, 0x01},
                   {'S', 0x3022, 0x00},
                   {'S', 0x3023, 0x01},
                   {'S', 0x3040, 0x03},
                   {'B', 0xA200, 480},
                   {'B', 0xA400, 1080},
                   {'B', 0xA600, 1},
                   {'B', 0xA800, 18}},
                  false);
}

TEST(Scmos08290kma, SettingsTravelAsSingleWrites) {
  using sensor3840::Exposure;
  using sensor3840::Gain;
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  // Line 1000 and a 2160-row window from construction; HCG by default.
  ExpectWrites(cam,
               {
                   {"10 ms", [](Cam& c) { return c.SetExpoTime(10000); }, Exposure(1507, 2250, 1000, false)},
                   {"gain 100 HCG", [](Cam& c) { return c.SetExpoGain(100); }, Gain(14, false)},
                   {"black 255", [](Cam& c) { return c.SetBlackLevel(255); }, {{'S', 0x30DC, 0xFC}, {'S', 0x30DD, 3}}},
               });
}

TEST(Scmos08290kma, SlowLinkLineLengthsDoubleAtHighBitDepth) {
  ExpectLineLengths(
      {
          // 32,800 doubled is 65,600, more than the two registers hold: the longest they do.
          {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 0, 0xFFFF},
          {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 0, 32800},
          {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 5, 1000},
          {kUsb2Row, 1, NX_PIXELFORMAT_RAW12, 2, 7412},
          {kUsb2Row, 1, NX_PIXELFORMAT_RAW8, 4, 2174},
          {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 4, 1460},
          {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 6, 500},
      },
      [](uint16_t line) { return sensor3840::LineLength(line, false); });
}

TEST(Scmos08290kma, WindowOnItsOwnBoardRegisters) {
  // The sensor's window as single writes, then the board's crop at 0xA200.
  ExpectWindowWrites(kUsb3Row, 0, {256, 100, 768, 500},
                     {{'S', 0x303C, 0x00},
                      {'S', 0x303D, 0x0C},
                      {'S', 0x303E, 0x30},
                      {'S', 0x303F, 0x02},
                      {'S', 0x3044, 0x64},
                      {'S', 0x3045, 0x00},
                      {'S', 0x3046, 0xC0},
                      {'S', 0x3047, 0x01},
                      {'B', 0xA200, 128},
                      {'B', 0xA400, 400},
                      {'B', 0xA600, 11},
                      {'B', 0xA800, 34}});
  ExpectWindowWrites(kUsb3Row, 1, {100, 40, 500, 400},
                     {{'B', 0xA200, 100}, {'B', 0xA400, 360}, {'B', 0xA600, 26}, {'B', 0xA800, 58}});
}

}  // namespace scmos08290kma_test
}  // namespace vantrel::test
