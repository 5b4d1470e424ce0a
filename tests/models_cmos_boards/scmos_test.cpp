// SCMOS02000KPA/KMA on simulated boards: start-up, settings, window, frame
// output and stop against the transcription of their register description.
#include "models_cmos_boards/scmos_transcripts.h"

#include <functional>

namespace vantrel::test {
namespace scmos_test {

using namespace cmos;
using namespace cmos::scmos;

// Runs simulated cameras through open, start, settings and stop, and compares the board traffic
// they record with the tables of scmos_transcripts.h. Each test builds its own CmosCamera and must
// open it with EnsureOpen before it uses the device. Speed 2 is set between opening and starting,
// because the expected line length of 1340, and with it the exposure values, belongs to that
// speed. Clear then drops earlier traffic, so that a comparison covers just the call under test.
constexpr uint16_t kScmos02000kpa = 0x14FF, kScmos02000kma = 0x1500;

// An ASSERT that fails here returns from this helper only; the calling test goes on with its next
// statement.
void Started(CmosCamera& cam) {
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Pl().speed = 2;
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
}

TEST(Scmos02000, StartUpAndStopWriteTheDescribedPrograms) {
  // Both products are held to the same kStart and kStop tables.
  for (const uint16_t product : {kScmos02000kpa, kScmos02000kma}) {
    SCOPED_TRACE(product);
    CmosCamera cam(product);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Pl().speed = 2;
    // Drops what opening wrote, since kStart begins with the first write of StartCamera.
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    ExpectProgram(cam.Writes(), kStart);
    cam.Clear();
    cam.Api()->StopCamera();
    ExpectProgram(cam.Writes(), kStop);
  }
}

// One row of the settings table: the call to make, the HRESULT it must return and the writes it
// must leave. A refused call is listed with an empty list.
struct Case {
  const char* name;
  std::function<HRESULT(Cam&)> call;
  HRESULT result;
  std::vector<W> writes;
};

// All rows run in order on one started camera, so settings carry over. The window rows expect
// 0xB600 = 1, which agrees with "real time off" just before them; keep that order when adding
// rows.
TEST(Scmos02000, SettingsWriteTheirRegisters) {
  CmosCamera cam(kScmos02000kpa);
  Started(cam);
  // Right and bottom are exclusive: 384 x 320 pixels give 384 / 4 = 96 in 0xA200 and 320 in
  // 0xA400.
  const RECT window{32, 16, 32 + 384, 16 + 320};
  // clang-format off
  const Case cases[] = {
      {"exposure 10 ms", [](Cam& c) { return c.SetExpoTime(10000); }, S_OK, kExposure10ms},
      // Rounds to no line: one line, shutter 1123.
      {"exposure 1 us", [](Cam& c) { return c.SetExpoTime(1); }, S_OK,
       scmos::Board({{0x1002, 0x0101}, {0x1002, 0x2063}, {0x1002, 0x2104}, {0x1002, 0x2200}, {0x4000, 0},
                     {0x5000, 1125}, {0x1002, 0x0100}})},
      // 2015 lines, past 1080 + 38: shutter 7, frame 2023.
      {"exposure 100 ms", [](Cam& c) { return c.SetExpoTime(100000); }, S_OK,
       scmos::Board({{0x1002, 0x0101}, {0x1002, 0x2007}, {0x1002, 0x2100}, {0x1002, 0x2200}, {0x4000, 0},
                     {0x5000, 2023}, {0x1002, 0x0100}})},
      // t x 27 passes 32 bits: 86540386 lines, frame 0x528806A.
      {"exposure 0xFFFFFFFF us", [](Cam& c) { return c.SetExpoTime(0xFFFFFFFFu); }, S_OK,
       scmos::Board({{0x1002, 0x0101}, {0x1002, 0x2007}, {0x1002, 0x2100}, {0x1002, 0x2200}, {0x4000, 0x0528},
                     {0x5000, 0x806A}, {0x1002, 0x0100}})},
      {"gain 100 %", [](Cam& c) { return c.SetExpoGain(100); }, S_OK, scmos::Board({{0x1002, 0x1400}})},
      {"gain 5000 %", [](Cam& c) { return c.SetExpoGain(5000); }, S_OK, scmos::Board({{0x1002, 0x1471}})},
      {"black level 20 at 8 bits", [](Cam& c) { return c.SetBlackLevel(20); }, S_OK,
       scmos::Board({{0x1002, 0x0101}, {0x1002, 0x0A40}, {0x1002, 0x0B01}, {0x1002, 0x0100}})},
      {"conversion gain", [](Cam& c) { return c.SetCG(0); }, S_OK, scmos::Board({{0x1002, 0x0912}})},
      {"free-running output", [](Cam& c) { return c.Trigger(0xFFFF); }, S_OK, scmos::Board({{0x0A00, 0xFFFF}})},
      {"five frames", [](Cam& c) { return c.Trigger(5); }, S_OK, scmos::Board({{0x0A00, 0}, {0x0A00, 5}})},
      {"output stopped", [](Cam& c) { return c.Trigger(0); }, S_OK, kStopOutput},
      {"tail light on", [](Cam& c) { return c.SetLEDState(0, 1, 0); }, S_OK, scmos::Board({{0xC000, 1}})},
      {"tail light blinking", [](Cam& c) { return c.SetLEDState(0, 2, 0); }, E_NOTIMPL, {}},
      {"tail light off", [](Cam& c) { return c.SetTailLight(0); }, S_OK, scmos::Board({{0xC000, 0}})},
      {"real time on", [](Cam& c) { return c.SetRealtime(true); }, S_OK, scmos::Board({{0xB600, 0}})},
      {"real time off", [](Cam& c) { return c.SetRealtime(false); }, S_OK, scmos::Board({{0xB600, 1}})},
      {"window", [&window](Cam& c) { return static_cast<CUsb&>(c).WriteRoi(&window); }, S_OK, kWindow384},
      {"whole window", [](Cam& c) { return static_cast<CUsb&>(c).WriteRoi(nullptr); }, S_OK, kWholeWindow},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the record but not the camera's settings.
    cam.Clear();
    EXPECT_EQ(c.result, c.call(cam.Dev()));
    ExpectProgram(cam.Writes(), c.writes);
  }
}

TEST(Scmos02000, WindowsAlignToSixteenAndKeepTheirMinimum) {
  CmosCamera cam(kScmos02000kma);
  Started(cam);
  struct Roi {
    RECT in, out;
  };
  // An all-zero rectangle means the whole sensor, whose height of 1080 stays although it is no
  // multiple of 16. Otherwise left and top round down, right and bottom up, to at least 368 x 304.
  // In the second row 1792 + 368 would pass 1920, so the left edge moves back: 1904 - 368 = 1536.
  const Roi cases[] = {
      {{0, 0, 0, 0}, {0, 0, 1920, 1080}},
      {{1800, 0, 1900, 200}, {1536, 0, 1904, 304}},
      {{17, 33, 500, 700}, {16, 32, 512, 704}},
      {{100, 900, 200, 1000}, {96, 704, 464, 1008}},  // near the bottom: grows upwards
  };
  for (const Roi& c : cases) ExpectNormalised(cam.Dev(), c.in, c.out);
}

TEST(Scmos02000, GuidePulseCountsHalfMilliseconds) {
  CmosCamera cam(kScmos02000kpa);
  Started(cam);
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Dev().ST4PlusGuide(1, 100));
  // Without this flag the test would pass when no 0x83 request was recorded at all.
  bool seen = false;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x83) {
      seen = true;
      EXPECT_EQ(6, r.value);  // 200 = 6 x 30 + 20
      EXPECT_EQ(20, r.index);
    }
  EXPECT_TRUE(seen);
}

TEST(Scmos02000, CapabilitiesAndVersionFollowTheBoard) {
  CmosCamera cam(kScmos02000kpa);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  uint16_t version = 0;
  ASSERT_EQ(S_OK, cam.Dev().GetFpgaVersion(&version));
  EXPECT_EQ(0x101, version);
  EXPECT_TRUE(cam.Dev().GetCaps() & 0x10);
  // Same product with the version word one lower, 0x100 instead of 0x101: capability bit 0x10 must
  // be gone.
  CmosCamera older(kScmos02000kpa, [](VsimConfig& c) { c.versionWord = 0x100; });
  ASSERT_EQ(S_OK, older.Impl()->EnsureOpen());
  EXPECT_FALSE(older.Dev().GetCaps() & 0x10);
}

// The chip poll every 50 ms ends after 30 reads without the identifier.
TEST(Scmos02000, ChipIdentifierThatNeverShowsFailsTheOpen) {
  // Read before the camera exists, so that the difference spans the whole open on the simulated
  // clock.
  const uint64_t virtualStart = vsim_clock_us();
  CmosCamera cam(kScmos02000kpa, [](VsimConfig& c) { c.chipId = 0x1234; });
  EXPECT_EQ(static_cast<HRESULT>(0x8007001Fu), cam.Impl()->EnsureOpen());
  // 30 polls x 50 ms = 1,500,000 us. This is a lower bound, which leaves room for other pauses
  // during the open.
  EXPECT_GE(vsim_clock_us() - virtualStart, 1500000u);
}

}  // namespace scmos_test
}  // namespace vantrel::test
