// ITCMOS02300KMB on a simulated board: start-up, settings, window, frame
// memory, trigger and sequencer writes against the transcription of its
// register description (sensor page p register r = v is board register
// 0x1000 + p = r << 8 | v).
#include <functional>

#include "models_io/io_camera.h"

namespace vantrel::test {
namespace itcmos02300kmb_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

using io::Join;
using io::Rows;

constexpr uint16_t kItcmos02300kmb = 0x13BD, kItcmos02300kmbUsb2 = 0x13BE;

// The whole 1920 x 1200 window at 8 bits: frame bytes 2308104 (0x233808),
// 220 slots holding 0x1E4426E0 bytes; 2304064 / 512 = 4500 packets and
// 64 / 8 = 8 left over.
const std::vector<W> kWholeFrameMemory =
    Join({Rows('D', {{0xB600, 220}, {0xB800, 0x3808}, {0xBA00, 0x23}, {0xBC00, 0x26E0}, {0xBE00, 0x1E44}}),
          Rows('B', {{0x5A00, 8}, {0x5C00, 4500}, {0x5E00, 0}})});
// clang-format off
const std::vector<W> kWholeWindow = Join({
    Rows('D', {{0x1003, 0x0003}, {0x1003, 0x0100}, {0x1003, 0x0200}, {0x1003, 0x0300}, {0x1003, 0x0400},
               {0x1003, 0x0590}, {0x1003, 0x0607}, {0x1003, 0x07B8}, {0x1003, 0x0804}, {0xA200, 480},
               {0xA400, 1200}, {0xA600, 3}, {0xA800, 10}}),
    kWholeFrameMemory});
// clang-format on

// clang-format off
const std::vector<W> kStart = Join({
    Rows('B', {{0x1002, 0x0001}, {0x1002, 0x9210}, {0x1002, 0x9302}, {0x1002, 0x9410}, {0x1002, 0x9502}}),
    {{'P', 0, 10}},
    Rows('B', {{0x0200, 0}}),
    Rows('D', {{0x1002, 0x0520}, {0x1002, 0x1300}, {0x1002, 0x1401}, {0x1002, 0x1602}, {0x1002, 0x1C41},
               {0x1002, 0x1D00}, {0x1002, 0x1E02}, {0x1002, 0x2830}, {0x1002, 0x2E00}, {0x1002, 0x7E08},
               {0x1002, 0xA930}, {0x1002, 0xBC10}, {0x1002, 0xBE45}, {0x1002, 0xBF20}, {0x1002, 0xC002},
               {0x1002, 0xC2A0}, {0x1002, 0xD700}, {0x1004, 0x1220}, {0x1004, 0x1320}, {0x1004, 0x1A08},
               {0x1005, 0x6704}, {0x1005, 0x6811}, {0x1005, 0x6C05}, {0x1005, 0x730C}, {0x1005, 0x750F},
               {0x1005, 0x8F7C}, {0x1007, 0xB704}, {0x1007, 0xC585}, {0x1007, 0xD55A}, {0x1008, 0x2510},
               {0x1008, 0x2BE0}, {0x1008, 0x2C0A}, {0x1008, 0x30AF}, {0x1008, 0x3110}}),
    Rows('B', {{0x2000, 0}, {0x1002, 0x1500}, {0x1002, 0x1F00}, {0x1002, 0xA0A4}, {0x1002, 0xA508}}),
    kWholeWindow,
    Rows('B', {{0x1004, 0x5810}, {0x1004, 0x5900}, {0x1002, 0x0000}}),
    {{'P', 0, 10}},
    Rows('B', {{0x0A00, 0xFFFF}})});
// clang-format on

// The line at a bandwidth on the fast link (base 986 at 8 bits), after the
// window's frame memory, then the rate and exposure again.
std::vector<W> Bandwidth(uint16_t line) {
  return Join({kWholeFrameMemory, Rows('B', {{0x8000, line}, {0xEC28, 20}}), {{'X', 0, 0}}});
}

void Started(CmosCamera& cam) {
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  cam.Pl().preciseRate = 300;
}

TEST(Itcmos02300kmb, StartUpAndStopWriteTheDescribedPrograms) {
  for (const uint16_t product : {kItcmos02300kmb, kItcmos02300kmbUsb2}) {
    SCOPED_TRACE(product);
    CmosCamera cam(product);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    ExpectProgram(io::BoardWrites(cam), kStart);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Api()->StopCamera());
    ExpectProgram(io::BoardWrites(cam), Join({Rows('B', {{0x1002, 0x0001}}), {{'P', 0, 10}}}));
  }
}

struct Case {
  const char* name;
  std::function<HRESULT(Cam&)> call;
  std::vector<W> writes;
};

TEST(Itcmos02300kmb, SettingsWriteTheirRegisters) {
  CmosCamera cam(kItcmos02300kmb);
  Started(cam);
  const RECT rightEdge{1600, 100, 1920, 400};
  // clang-format off
  const Case cases[] = {
      // 9986 us x 37.125 / 1302: 285 lines in a frame of 1254 (the rate's
      // 950 is below it): shutter 969; ticks 370730; offset 519; period
      // 1302 x 1254 = 0x18E9C4.
      {"exposure 10 ms", [](Cam& c) { return c.SetExpoTime(10000); },
       Rows('D', {{0x1002, 0x0C01}, {0x1002, 0x9AC9}, {0x1002, 0x9B03}, {0x4000, 0}, {0x5000, 1254},
                  {0x1002, 0x0C00}, {0xEC05, 0x0005}, {0xEC06, 0xA82A}, {0xEC26, 519}, {0xEC24, 0x18},
                  {0xEC25, 0xE9C4}})},
      // 28513 lines: the frame grows to 28523 with shutter 10; ticks 37124480.
      {"exposure 1 s", [](Cam& c) { return c.SetExpoTime(1000000); },
       Rows('D', {{0x1002, 0x0C01}, {0x1002, 0x9A0A}, {0x1002, 0x9B00}, {0x4000, 0}, {0x5000, 28523},
                  {0x1002, 0x0C00}, {0xEC05, 0x0236}, {0xEC06, 0x7980}, {0xEC26, 519}, {0xEC24, 0x18},
                  {0xEC25, 0xE9C4}})},
      {"gain 200 %", [](Cam& c) { return c.SetExpoGain(200); },
       Rows('D', {{0x1002, 0x0C01}, {0x1004, 0x043C}, {0x1004, 0x0500}, {0x1002, 0x0C00}})},
      {"gain 4800 %", [](Cam& c) { return c.SetExpoGain(4800); },
       Rows('D', {{0x1002, 0x0C01}, {0x1004, 0x0450}, {0x1004, 0x0501}, {0x1002, 0x0C00}})},
      {"bandwidth 100 %", [](Cam& c) { return c.SetBandwidth(100, true); }, Bandwidth(986)},
      {"bandwidth 33 %: odd line made even", [](Cam& c) { return c.SetBandwidth(33, true); }, Bandwidth(2988)},
      {"bandwidth 1 %: line capped", [](Cam& c) { return c.SetBandwidth(1, true); }, Bandwidth(0xFFFE)},
      // 320 x 300 at the right edge: sensor offset 0; frame bytes 100104,
      // 5113 slots (0x1E81EEC8 bytes); 187 packets and 40 left over.
      {"window at the right edge", [&rightEdge](Cam& c) { return static_cast<CUsb&>(c).WriteRoi(&rightEdge); },
       Join({Rows('D', {{0x1003, 0x0003}, {0x1003, 0x0100}, {0x1003, 0x0200}, {0x1003, 0x0364}, {0x1003, 0x0400},
                        {0x1003, 0x0550}, {0x1003, 0x0601}, {0x1003, 0x0734}, {0x1003, 0x0801}, {0xA200, 80},
                        {0xA400, 300}, {0xA600, 3}, {0xA800, 10}}),
             Rows('D', {{0xB600, 5113}, {0xB800, 0x8708}, {0xBA00, 1}, {0xBC00, 0xEEC8}, {0xBE00, 0x1E81}}),
             Rows('B', {{0x5A00, 40}, {0x5C00, 187}, {0x5E00, 0}}),
             Rows('D', {{0xB600, 5113}, {0xB800, 0x8708}, {0xBA00, 1}, {0xBC00, 0xEEC8}, {0xBE00, 0x1E81}}),
             Rows('B', {{0x5A00, 40}, {0x5C00, 187}, {0x5E00, 0}, {0x8000, 986}, {0xEC28, 20}}), {{'X', 0, 0}}})},
      {"whole window", [](Cam& c) { return static_cast<CUsb&>(c).WriteRoi(nullptr); },
       Join({kWholeWindow, Bandwidth(986)})},
      {"real time on", [](Cam& c) { return c.SetRealtime(true); }, Rows('B', {{0xB600, 0}})},
      {"real time off: the slots", [](Cam& c) { return c.SetRealtime(false); }, Rows('B', {{0xB600, 220}})},
      {"trigger cancelled", [](Cam& c) { return c.Trigger(0xFFFF); },
       Join({Rows('D', {{0x1002, 0x0001}, {0x1002, 0x0C01}, {0x1002, 0x1300}, {0x1002, 0x0C00}, {0x1002, 0x0000}}),
             {{'P', 0, 10}}, Rows('B', {{0xEC00, 0}})})},
      // The software source (the default) follows a burst with the pulse.
      {"burst of 3", [](Cam& c) { return c.Trigger(3); },
       Join({Rows('B', {{0xEC03, 3}}), Rows('D', {{0xEC0A, 0}, {0xEC0A, 1}, {0xEC0A, 0}})})},
      {"sequencer on", [](Cam& c) { return c.SetSequencerMode(1); }, Rows('B', {{0xEC50, 1}})},
      // 1000 us after the 14 us offset: 37125 ticks.
      {"sequencer exposure", [](Cam& c) { return c.SetSequencerExpoTime(2, 1014); },
       Rows('D', {{0xEC52, 2}, {0xEC41, 0}, {0xEC42, 37125}})},
      {"sequencer gain 200 %: code 61", [](Cam& c) { return c.SetSequencerGain(1, 200); },
       Rows('D', {{0xEC52, 1}, {0xEC40, 61}})},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cam.Clear();
    EXPECT_EQ(S_OK, c.call(cam.Dev()));
    io::ExpectProgramThenAny(io::BoardWrites(cam), c.writes);
  }
}

TEST(Itcmos02300kmb, FrameRateLimits) {
  CmosCamera cam(kItcmos02300kmb);
  Started(cam);
  ASSERT_EQ(S_OK, cam.Dev().SetBandwidth(100, true));
  EXPECT_EQ(300u, cam.Dev().GetMaxFrameRate());  // 371250000 / (1254 x 986)
  // The longest frame of the slowest line rounds to no frames; the least is 1.
  EXPECT_EQ(1u, cam.Dev().GetMinFrameRate());
}

TEST(Itcmos02300kmb, WindowsAlignAndKeepTheirMinimum) {
  CmosCamera cam(kItcmos02300kmb);
  Started(cam);
  struct Roi {
    RECT in, out;
  };
  const Roi cases[] = {
      {{0, 0, 0, 0}, {0, 0, 1920, 1200}},
      {{0, 0, 100, 100}, {0, 0, 256, 100}},          // grows to the right
      {{1850, 0, 1920, 40}, {1664, 0, 1920, 40}},    // at the right edge it grows to the left
      {{5, 1190, 600, 1199}, {0, 1168, 608, 1200}},  // at the bottom it grows upwards
  };
  for (const Roi& c : cases) ExpectNormalised(cam.Dev(), c.in, c.out);
}

TEST(Itcmos02300kmb, ChipIdentifierThatNeverShowsFailsTheOpen) {
  const uint64_t virtualStart = vsim_clock_us();
  CmosCamera cam(kItcmos02300kmb, [](VsimConfig& c) { c.chipId = 0x1234; });
  EXPECT_EQ(static_cast<HRESULT>(0x8007001Fu), cam.Impl()->EnsureOpen());
  EXPECT_GE(vsim_clock_us() - virtualStart, 2000000u);
}

}  // namespace itcmos02300kmb_test
}  // namespace vantrel::test
