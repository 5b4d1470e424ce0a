// ITCMOS01760KMA on a simulated board: start-up (its main program with the
// rows known), exposure with its frame and I/O timing and the strobe delays
// derived from it, window, line length, trigger count and frame-rate
// bounds, against the transcription of its register description (bulk
// records to the board: 'H').
#include <functional>

#include "models/group01/catalogue_rows.h"
#include "models_io/io_camera.h"

namespace vantrel::test {
namespace itcmos01760kma_test {

using io::Join;
using io::Rows;

constexpr uint16_t kItcmos01760kma = 0x150F, kItcmos01760kmaUsb2 = 0x1510;
constexpr uint32_t kDelayMode = 34, kStrobeDelay = 36;

HRESULT IoControl(CmosCamera& cam, uint32_t code, int32_t value) {
  int32_t out = 0;
  return Nerilux_IoControl(cam.handle, 0, code, value, &out);
}

const std::vector<W> kFlush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'P', 0, 30}, {'B', 0xB200, 0}, {'P', 0, 1}};

// 1600 x 1100 at 8 bits: frame bytes 1764096 (0x1AEB00), 289 slots holding
// 0x1E634B00 bytes; 110004 sixteen-pixel units: 1718 x 64 and 52 left over.
// clang-format off
const std::vector<W> kWholeWindow = Join({
    Rows('H', {{0x1003, 0x0403}, {0x1003, 0x2000}, {0x1003, 0x2100}, {0x1003, 0x2200}, {0x1003, 0x2300},
               {0x1003, 0x2450}, {0x1003, 0x2506}, {0x1003, 0x2654}, {0x1003, 0x2704}, {0x0800, 400},
               {0x0900, 1100}, {0x0A00, 1}, {0x0B00, 0x22}}),
    Rows('H', {{0xB600, 289}, {0xB800, 0xEB00}, {0xBA00, 0x1A}, {0xBC00, 0x4B00}, {0xBE00, 0x1E63}}),
    Rows('B', {{0x5A00, 52 << 8}, {0x5C00, 1718}}), kFlush});
// clang-format on

// clang-format off
const std::vector<W> kStart = Join({
    Rows('H', {{0x1004, 0x0005}, {0x1017, 0x030F}, {0x1002, 0x0555}, {0x1011, 0x06F1}, {0x1008, 0x084A},
               {0x1008, 0x0A25}, {0x1010, 0xF24A}, {0x1010, 0xF45D}, {0x1010, 0xF500}, {0x1013, 0xF600},
               {0x1013, 0xF8FB}}),
    Rows('H', {{0x1004, 0x2050}, {0x1004, 0x2116}, {0x1004, 0x2450}, {0x1004, 0x2516}}),
    Rows('H', {{0x0200, 0}, {0x1002, 0xDC00}, {0x1007, 0x0208}, {0x1006, 0x3CC0}, {0x1004, 0x0402},
               {0x1006, 0x4402}, {0x1006, 0x4502}, {0x1004, 0x2693}, {0x1007, 0xC010}, {0x1007, 0xC100},
               {0x1007, 0x1001}, {0xEC32, 1}}),
    Rows('H', {{0x1002, 0x3401}, {0x1002, 0x3C00}, {0x1002, 0xE20C}, {0x1002, 0xE30C}, {0x1002, 0x3400}}),
    kWholeWindow,
    Rows('B', {{0x1002, 0x0000}}), {{'P', 0, 25}}, Rows('B', {{0x1002, 0x0C00}})});
// clang-format on

TEST(Itcmos01760kma, StartUpAndStopWriteTheDescribedPrograms) {
  for (const uint16_t product : {kItcmos01760kma, kItcmos01760kmaUsb2}) io::ExpectStartAndStop(product, kStart);
  EXPECT_TRUE(SimulatorOnlyModel("itcmos01760kma"));
}

// One exposure bulk: shutter and frame lines, then the I/O timing at line
// 640 and 30 frames a second (exposure ticks, fixed part 250, trigger frame
// 50 x 640 x 1200 / 74.0371 = 0x7EA02 ticks, loop 1666650 = 0x196E5A
// ticks, shutter lines).
std::vector<W> ExposureBulk(uint32_t shs, uint32_t vmax, uint32_t ticks) {
  return Rows('H', {{0x1002, 0x3401},
                    {0x1004, uint16_t(0x4000 | (shs & 0xFF))},
                    {0x1004, uint16_t(0x4100 | ((shs >> 8) & 0xFF))},
                    {0x1004, uint16_t(0x4200 | ((shs >> 16) & 0xFF))},
                    {0x1002, uint16_t(0xD400 | (vmax & 0xFF))},
                    {0x1002, uint16_t(0xD500 | ((vmax >> 8) & 0xFF))},
                    {0x1002, uint16_t(0xD600 | ((vmax >> 16) & 0xFF))},
                    {0x1002, 0x3400},
                    {0xEC05, uint16_t(ticks >> 16)},
                    {0xEC06, uint16_t(ticks & 0xFFFF)},
                    {0xEC26, 250},
                    {0xEC0C, 0x0007},
                    {0xEC25, 0xEA02},
                    {0xEC35, 0x0019},
                    {0xEC36, 0x6E5A},
                    {0xEC30, uint16_t(shs >> 16)},
                    {0xEC31, uint16_t(shs & 0xFFFF)}});
}
std::vector<W> Strobe(uint32_t delay0Ticks, uint32_t delay1Ticks) {
  return Rows('B', {{0xEC1C, uint16_t(delay0Ticks >> 16)},
                    {0xEC1D, uint16_t(delay0Ticks & 0xFFFF)},
                    {0xEC20, uint16_t(delay1Ticks >> 16)},
                    {0xEC21, uint16_t(delay1Ticks & 0xFFFF)}});
}

TEST(Itcmos01760kma, ExposureSetsFrameTimingAndTheStrobeDelays) {
  CmosCamera cam(kItcmos01760kma);
  io::Started(cam);
  struct Step {
    const char* name;
    std::function<HRESULT(CmosCamera&)> call;
    std::vector<W> writes;
  };
  // clang-format off
  const Step steps[] = {
      // 9995 us x 74.0371 / 640: 1156 lines in a frame of 740371000 /
      // (640 x 300) = 3856 lines, shutter 2700. The exposure starts 2704
      // lines (23374 us) into the frame; delay 0 (none) counts back from
      // there: 1168700 ticks.
      {"10 ms", [](CmosCamera& c) { return c.Dev().SetExpoTime(10000); },
       Join({ExposureBulk(2700, 3856, 499750), Strobe(1168700, 0)})},
      // A delay past the exposure start: one tick.
      {"delay 0 of 30 ms", [](CmosCamera& c) { return IoControl(c, kStrobeDelay, 30000); },
       Join({Rows('B', {{0xEC20, 0}, {0xEC21, 0}}), Rows('B', {{0xEC1C, 0}, {0xEC1D, 1}})})},
      // Delay 1 past the frame (33332 us) stops a microsecond short of it.
      {"delay 1 of 40 ms", [](CmosCamera& c) {
         HRESULT hr = IoControl(c, kDelayMode, 1);
         return hr < 0 ? hr : IoControl(c, kStrobeDelay, 40000);
       },
       Join({Rows('B', {{0xEC20, 0x0019}, {0xEC21, 0x6DF6}}), Rows('B', {{0xEC1C, 0x0011}, {0xEC1D, 0xD53C}})})},
      // 1735244 lines: the frame grows to 1735256 lines with shutter 12
      // (the exposure starts 138 us in: 6900 ticks); delay 1 was kept as set
      // and now fits: 2000000 ticks.
      {"15 s: the frame grows", [](CmosCamera& c) { return c.Dev().SetExpoTime(15000000); },
       Join({ExposureBulk(12, 1735256, 749999750), Strobe(6900, 2000000)})},
  };
  // clang-format on
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    cam.Clear();
    EXPECT_EQ(S_OK, s.call(cam));
    ExpectProgram(io::BoardWrites(cam), s.writes);
  }
}

// The line length bulk after the whole window's frame memory.
std::vector<W> Line(uint16_t line) {
  // clang-format off
  return Join({Rows('H', {{0xB600, 289}, {0xB800, 0xEB00}, {0xBA00, 0x1A}, {0xBC00, 0x4B00}, {0xBE00, 0x1E63}}),
               Rows('B', {{0x5A00, 52 << 8}, {0x5C00, 1718}}),
               Rows('H', {{0x1002, 0x3401}, {0x1002, uint16_t(0xD800 | (line & 0xFF))},
                          {0x1002, uint16_t(0xD900 | (line >> 8))}, {0x1002, 0x3400}}),
               {{'X', 0, 0}}});
  // clang-format on
}

TEST(Itcmos01760kma, SettingsWriteTheirRegisters) {
  CmosCamera cam(kItcmos01760kma);
  io::Started(cam);
  const RECT rightEdge{1280, 100, 1600, 400};
  // clang-format off
  io::RunCases(cam, {
      {"gain 200 %", [](CmosCamera& c) { return c.Dev().SetExpoGain(200); },
       Rows('H', {{0x1002, 0x3401}, {0x1007, 0x143C}, {0x1007, 0x1500}, {0x1002, 0x3400}})},
      {"bandwidth 100 %", [](CmosCamera& c) { return c.Dev().SetBandwidth(100, true); }, Line(640)},
      {"bandwidth 30 %: 2133 made even", [](CmosCamera& c) { return c.Dev().SetBandwidth(30, true); }, Line(2134)},
      // 320 x 300 at the right edge: the sensor's x offset 0, y 100; frame
      // bytes 100096, 5114 slots (0x1E82D600 bytes); 6004 units: 93 x 64
      // and 52 left over. Then the line length for the new window.
      {"window at the right edge", [&rightEdge](CmosCamera& c) { return c.Dev().WriteRoi(&rightEdge); },
       Join({Rows('H', {{0x1003, 0x0403}, {0x1003, 0x2000}, {0x1003, 0x2100}, {0x1003, 0x2264}, {0x1003, 0x2300},
                        {0x1003, 0x2450}, {0x1003, 0x2501}, {0x1003, 0x2634}, {0x1003, 0x2701}, {0x0800, 80},
                        {0x0900, 300}, {0x0A00, 1}, {0x0B00, 0x22}}),
             Rows('H', {{0xB600, 5114}, {0xB800, 0x8700}, {0xBA00, 1}, {0xBC00, 0xD600}, {0xBE00, 0x1E82}}),
             Rows('B', {{0x5A00, 52 << 8}, {0x5C00, 93}}), kFlush,
             Rows('H', {{0xB600, 5114}, {0xB800, 0x8700}, {0xBA00, 1}, {0xBC00, 0xD600}, {0xBE00, 0x1E82}}),
             Rows('B', {{0x5A00, 52 << 8}, {0x5C00, 93}}),
             Rows('H', {{0x1002, 0x3401}, {0x1002, 0xD880}, {0x1002, 0xD902}, {0x1002, 0x3400}}), {{'X', 0, 0}}})},
      {"real time on", [](CmosCamera& c) { return c.Dev().SetRealtime(true); }, Rows('B', {{0xB600, 0}})},
      {"real time off: the slots", [](CmosCamera& c) { return c.Dev().SetRealtime(false); }, Rows('B', {{0xB600, 5114}})},
      // The software source (the default) follows the count with the pulse.
      {"burst count 0xFFFF", [](CmosCamera& c) { return c.Dev().Trigger(0xFFFF); },
       Join({Rows('B', {{0xEC03, 0xFFFF}}), Rows('H', {{0xEC0A, 0}, {0xEC0A, 1}, {0xEC0A, 0}})})},
      {"burst of 3", [](CmosCamera& c) { return c.Dev().Trigger(3); },
       Join({Rows('B', {{0xEC03, 3}}), Rows('H', {{0xEC0A, 0}, {0xEC0A, 1}, {0xEC0A, 0}})})},
      {"conversion gain low", [](CmosCamera& c) { return c.Dev().SetCG(0); }, Rows('B', {{0x1007, 0x1000}})},
      {"sequencer on", [](CmosCamera& c) { return c.Dev().SetSequencerMode(1); }, Rows('B', {{0xEC50, 1}})},
      // 1000 us after the 5 us fixed part: 50000 ticks.
      {"sequencer exposure", [](CmosCamera& c) { return c.Dev().SetSequencerExpoTime(2, 1005); },
       Rows('H', {{0xEC52, 2}, {0xEC44, 0}, {0xEC46, 50000}})},
      {"sequencer gain 200 %: code 61", [](CmosCamera& c) { return c.Dev().SetSequencerGain(1, 200); },
       Rows('H', {{0xEC52, 1}, {0xEC43, 61}})},
  });
  // clang-format on
}

TEST(Itcmos01760kma, FrameRateBoundsFollowTheTriggerMode) {
  CmosCamera cam(kItcmos01760kma);
  io::Started(cam);
  ASSERT_EQ(S_OK, cam.Dev().SetBandwidth(100, true));
  // Video: 740371000 / (1176 x 640); the longest frame rounds to none.
  EXPECT_EQ(983u, cam.Dev().GetMaxFrameRate());
  EXPECT_EQ(1u, cam.Dev().GetMinFrameRate());
  // Trigger: 10^7 / (1200 x 640 / 74.0371 + 1); the slowest, 10^7 /
  // (640 x 65535 / 74.0371 + 1.5 x 10^7), is below 0.1 frames a second.
  cam.Dev().triggerMode = 1;
  EXPECT_EQ(963u, cam.Dev().GetMaxFrameRate());
  EXPECT_EQ(0u, cam.Dev().GetMinFrameRate());
}

TEST(Itcmos01760kma, WindowsAlignAndKeepTheirMinimum) {
  CmosCamera cam(kItcmos01760kma);
  io::Started(cam);
  struct Roi {
    RECT in, out;
  };
  const Roi cases[] = {
      {{0, 0, 0, 0}, {0, 0, 1600, 1100}},
      {{0, 0, 1600, 1100}, {0, 0, 1600, 1100}},
      {{1590, 1090, 1600, 1100}, {1344, 1068, 1600, 1100}},  // at the corner it grows left and up
      {{3, 5, 20, 10}, {0, 4, 256, 36}},                     // grows right and down
  };
  for (const Roi& c : cases) ExpectNormalised(cam.Dev(), c.in, c.out);
}

TEST(Itcmos01760kma, ChipIdentifierThatNeverShowsFailsTheOpen) { io::ExpectChipTimeout(kItcmos01760kma, 0x428A); }

}  // namespace itcmos01760kma_test
}  // namespace vantrel::test
