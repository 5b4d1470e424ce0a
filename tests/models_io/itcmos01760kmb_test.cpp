// ITCMOS01760KMB on a simulated board: start-up, the short-exposure
// register set, the line-length timing value, several regions at once and
// the self-trigger program, against the transcription of its register
// description (bulk records to the board: 'H', pair lists: 'D').
#include <functional>

#include "device/self_trigger.h"
#include "models/group01/catalogue_rows.h"
#include "models_io/io_camera.h"

namespace vantrel::test {
namespace itcmos01760kmb_test {

using io::Join;
using io::Rows;

constexpr uint16_t kItcmos01760kmb = 0x1511, kItcmos01760kmbUsb2 = 0x1512;

const std::vector<W> kFlush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'P', 0, 30}, {'B', 0xB200, 0}, {'P', 0, 1}};
// The whole 1600 x 1100 frame's memory at 8 bits (as ITCMOS01760KMA's).
const std::vector<W> kWholeFrameMemory =
    Join({Rows('H', {{0xB600, 289}, {0xB800, 0xEB00}, {0xBA00, 0x1A}, {0xBC00, 0x4B00}, {0xBE00, 0x1E63}}),
          Rows('B', {{0x5A00, 52 << 8}, {0x5C00, 1718}})});

// The window in the first register block: width + 8 = 1608, height 1100
// rounded up to 1104.
// clang-format off
const std::vector<W> kStart = Join({
    Rows('H', {{0x1002, 0x1081}, {0x1002, 0x110E}, {0x1002, 0x1220}, {0x1002, 0x1307}, {0x1002, 0x1449},
               {0x1002, 0x153B}, {0x1019, 0x270B}, {0x1019, 0x2801}, {0x1019, 0x30B8}, {0x1019, 0x345F},
               {0x1019, 0x38B8}, {0x1019, 0x3C5F}}),
    Rows('H', {{0x1004, 0x2050}, {0x1004, 0x2116}, {0x1004, 0x2450}, {0x1004, 0x2516}}),
    Rows('H', {{0x0200, 0}, {0x1004, 0x0024}, {0x1007, 0x04F0}, {0x1007, 0xA000}, {0x0C00, 0}, {0x1002, 0xDC00},
               {0x1004, 0x0402}, {0x1004, 0x2693}, {0x1004, 0x3061}, {0x1004, 0x3100}, {0x1006, 0x3001},
               {0x1006, 0x3CC0}, {0x1006, 0x4401}, {0x1006, 0x4501}, {0x1007, 0x0208}, {0x1007, 0x1001},
               {0x1007, 0xC010}, {0x1007, 0xC100}, {0xEC32, 1}}),
    Rows('H', {{0x1002, 0x3401}, {0x1007, 0x9820}, {0x1002, 0x3400}}),
    Rows('H', {{0x1002, 0x3401}, {0x1002, 0x3C08}, {0x1002, 0xE218}, {0x1002, 0xE318}, {0x1002, 0x3400}}),
    Rows('H', {{0x1003, 0x0403}, {0x1003, 0x2000}, {0x1003, 0x2100}, {0x1003, 0x2200}, {0x1003, 0x2300},
               {0x1003, 0x2448}, {0x1003, 0x2506}, {0x1003, 0x2650}, {0x1003, 0x2704}, {0x0800, 400},
               {0x0900, 1100}, {0x0A00, 1}, {0x0B00, 0x20}}),
    kWholeFrameMemory, kFlush,
    Rows('B', {{0x1002, 0x0000}}), {{'P', 0, 25}}, Rows('B', {{0x1002, 0x0C00}})});
// clang-format on

// At line 338 and 30 frames a second: trigger frame 1216 + 24 lines =
// 0x451A7 ticks, loop 0x196E5A ticks.
std::vector<W> Timing(uint32_t ticks, uint16_t offset, uint32_t shs) {
  // clang-format off
  return Rows('H', {{0xEC05, uint16_t(ticks >> 16)}, {0xEC06, uint16_t(ticks & 0xFFFF)}, {0xEC26, offset},
                    {0xEC0C, 0x0004}, {0xEC25, 0x51A7}, {0xEC35, 0x0019}, {0xEC36, 0x6E5A},
                    {0xEC30, uint16_t(shs >> 16)}, {0xEC31, uint16_t(shs & 0xFFFF)}});
  // clang-format on
}
std::vector<W> Strobe(uint32_t delay0Ticks) {
  // clang-format off
  return Rows('B', {{0xEC1C, uint16_t(delay0Ticks >> 16)}, {0xEC1D, uint16_t(delay0Ticks & 0xFFFF)}, {0xEC20, 0},
                    {0xEC21, 0}});
  // clang-format on
}
std::vector<W> ShortSet(uint16_t a, uint16_t b) {
  // clang-format off
  return Rows('H', {{0x1002, 0x3401}, {0x1005, a}, {0x1005, 0x1300}, {0x1005, 0x32FF}, {0x1005, 0x330F},
                    {0x1005, b}, {0x1005, 0x9300}, {0x1005, 0xB2FF}, {0x1005, 0xB30F}, {0x1010, 0x924A},
                    {0x1010, 0x9300}, {0x1010, 0xF24A}, {0x1010, 0xF300}, {0x1013, 0x6649}, {0x1013, 0x6700},
                    {0x1013, 0x8649}, {0x1013, 0x8700}, {0x1002, 0x3400}});
  // clang-format on
}
// clang-format off
const std::vector<W> kNormalSet =
    Rows('H', {{0x1002, 0x3401}, {0x1005, 0x1200}, {0x1005, 0x1300}, {0x1005, 0x3200}, {0x1005, 0x3300},
               {0x1005, 0x9201}, {0x1005, 0x9300}, {0x1005, 0xB201}, {0x1005, 0xB300}, {0x1010, 0x924A},
               {0x1010, 0x9300}, {0x1010, 0xF24A}, {0x1010, 0xF300}, {0x1013, 0x6649}, {0x1013, 0x6700},
               {0x1013, 0x8649}, {0x1013, 0x8700}, {0x1002, 0x3400}});
// clang-format on
// 995 us at line 338: 218 lines in a frame of 7301 (0x1C85): shutter 7083
// (0x1BAB).
// clang-format off
const std::vector<W> kShutter1ms = Rows('H', {{0x1002, 0x3401}, {0x1004, 0x40AB}, {0x1004, 0x411B}, {0x1004, 0x4200},
                                              {0x1002, 0xD485}, {0x1002, 0xD51C}, {0x1002, 0xD600}, {0x1002, 0x3400}});
// clang-format on

// Started at full bandwidth: line 338.
void Started(CmosCamera& cam) {
  io::Started(cam);
  ASSERT_EQ(S_OK, cam.Dev().SetBandwidth(100, true));
}

TEST(Itcmos01760kmb, StartUpAndStopWriteTheDescribedPrograms) {
  for (const uint16_t product : {kItcmos01760kmb, kItcmos01760kmbUsb2}) io::ExpectStartAndStop(product, kStart);
  EXPECT_TRUE(SimulatorOnlyModel("itcmos01760kmb"));
}

// Exposures of 5 us and less switch the sensor to its short set without
// touching the frame; the first longer one switches it back first. The
// strobe's delay 0 counts back from the exposure start (shutter + 4 lines).
TEST(Itcmos01760kmb, ShortExposuresUseTheSensorsShortSet) {
  CmosCamera cam(kItcmos01760kmb);
  Started(cam);
  // clang-format off
  io::RunCases(cam, {
      // 2 us after the short set's 1 us: 100 ticks; fixed part 50 ticks;
      // shutter 24 lines: the exposure starts 127 us in.
      {"3 us", [](CmosCamera& c) { return c.Dev().SetExpoTime(3); },
       Join({ShortSet(0x1225, 0x9226), Timing(100, 50, 24), Strobe(6350)})},
      {"0 us: as 5 us, one tick", [](CmosCamera& c) { return c.Dev().SetExpoTime(0); },
       Join({ShortSet(0x1200, 0x9201), Timing(1, 50, 24), Strobe(6350)})},
      {"1 ms: the normal set back first", [](CmosCamera& c) { return c.Dev().SetExpoTime(1000); },
       Join({kNormalSet, kShutter1ms, Timing(49750, 250, 7083), Strobe(0x18AF24)})},
      {"1 ms again: no switch", [](CmosCamera& c) { return c.Dev().SetExpoTime(1000); },
       Join({kShutter1ms, Timing(49750, 250, 7083), Strobe(0x18AF24)})},
  });
  // clang-format on
}

TEST(Itcmos01760kmb, SettingsWriteTheirRegisters) {
  CmosCamera cam(kItcmos01760kmb);
  Started(cam);
  const auto line = [](uint16_t hmax, uint16_t timing) {
    // clang-format off
    return Join({kWholeFrameMemory,
                 Rows('H', {{0x1002, 0x3401}, {0x1002, uint16_t(0xD800 | (hmax & 0xFF))},
                            {0x1002, uint16_t(0xD900 | (hmax >> 8))}, {0x1008, 0x2A00}, {0x1008, timing},
                            {0x1002, 0x3400}}),
                 {{'X', 0, 0}}});
    // clang-format on
  };
  // clang-format off
  io::RunCases(cam, {
      {"bandwidth 85 %: line 398", [](CmosCamera& c) { return c.Dev().SetBandwidth(85, true); }, line(398, 0x2B26)},
      {"bandwidth 70 %: line 482", [](CmosCamera& c) { return c.Dev().SetBandwidth(70, true); }, line(482, 0x2B00)},
      {"bandwidth 100 %: line 338", [](CmosCamera& c) { return c.Dev().SetBandwidth(100, true); }, line(338, 0x2B00)},
      // The dual-gain format: the sensor's readout-gain registers, the board's
      // dual-gain switch, 16-bit samples; then the line for a frame of at
      // least 2 x 1100 + 128 lines and the window 16 lines taller.
      {"dual-gain format", [](CmosCamera& c) {
         c.Pl().pixelFormat = 17;
         c.Dev().SetPixelFormat(0);
         return S_OK;
       },
       Join({Rows('H', {{0x1002, 0x3401}, {0x1004, 0x0026}, {0x1007, 0x0478}, {0x1007, 0xA070}, {0x1002, 0x3400},
                        {0x0C00, 1}}),
             Rows('B', {{0xB200, 1}, {0x0200, 1}}), {{'X', 0, 0}}})},
      {"low power", [](CmosCamera& c) { return c.Dev().SetLowPower(1); },
       Rows('H', {{0x1002, 0x3401}, {0x1007, 0x983F}, {0x1002, 0x3400}})},
      {"sensor trigger switch", [](CmosCamera& c) { return c.Dev().Trigger(0); },
       Join({Rows('H', {{0x1002, 0x0001}, {0x1002, 0x0C01}, {0x1002, 0x3401}, {0x1006, 0x0000}, {0x1004, 0x3061},
                        {0x1002, 0x3400}, {0x1002, 0x0000}}),
             {{'P', 0, 10}}, Rows('B', {{0x1002, 0x0C00}, {0xEC00, 0}, {0xEC03, 1}}), {{'X', 0, 0}}})},
  });
  // clang-format on
}

// Two regions: four enable bits; the last region 16 wider and 8 taller;
// offsets counted from the right and bottom edges.
TEST(Itcmos01760kmb, SeveralRegionsProgramTheirOwnWindows) {
  CmosCamera cam(kItcmos01760kmb);
  Started(cam);
  const RECT rects[] = {{0, 0, 256, 104}, {512, 200, 768, 304}};
  ASSERT_EQ(S_OK, cam.Dev().SetRoiN(rects, 2));
  const RECT bounding{0, 0, 768, 304};
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().WriteRoiN(rects, 2, &bounding));
  // clang-format off
  io::ExpectProgramThenAny(
      io::BoardWrites(cam),
      Join({Rows('D', {{0x1002, 0x0C01}, {0x1002, 0x0001}, {0x1002, 0x3401}, {0x1003, 0x040F}, {0x1003, 0x0500},
                       // 1600 - 256 = 1344 (0x540), 1100 - 104 = 996 (0x3E4), 256 x 104
                       {0x1003, 0x2040}, {0x1003, 0x2105}, {0x1003, 0x22E4}, {0x1003, 0x2303}, {0x1003, 0x2400},
                       {0x1003, 0x2501}, {0x1003, 0x2668}, {0x1003, 0x2700}, {0x1002, 0x3400}, {0x1002, 0x0000},
                       // 1600 - 768 = 832 (0x340), 1100 - 304 = 796 (0x31C), 272 x 112
                       {0x1003, 0x2840}, {0x1003, 0x2903}, {0x1003, 0x2A1C}, {0x1003, 0x2B03}, {0x1003, 0x2C10},
                       {0x1003, 0x2D01}, {0x1003, 0x2E70}, {0x1003, 0x2F00}, {0x1002, 0x3400}, {0x1002, 0x0000},
                       {0x0800, 192}, {0x0900, 304}, {0x0A00, 1}, {0x0B00, 0x20}, {0x1002, 0x0C00}}),
            {{'X', 0, 0}}}));
  // clang-format on
  const RECT misaligned[] = {{4, 0, 260, 104}, {512, 200, 768, 304}};
  EXPECT_EQ(E_INVALIDARG, cam.Dev().SetRoiN(misaligned, 2));
}

// Self-trigger: the mode's switch, then the sensing program: window
// rounded to the sensor's units, thresholds, pixel counts in thousandths of
// the window, shutter and frame for the sensing exposure, gain.
TEST(Itcmos01760kmb, SelfTriggerProgramsTheSensing) {
  CmosCamera cam(kItcmos01760kmb);
  Started(cam);
  cam.Clear();
  cam.Dev().triggerMode = 4;
  cam.Dev().SetTriggerMode();
  // clang-format off
  io::ExpectProgramThenAny(io::BoardWrites(cam),
                           Join({Rows('H', {{0x1002, 0x0C01}, {0x1002, 0x0001}, {0x1002, 0x3401}, {0x1003, 0x0001},
                                            {0x1003, 0x0403}, {0x1003, 0x0603}, {0x1004, 0x3061}, {0x1006, 0x0002},
                                            {0x1002, 0x3400}, {0x1002, 0x0000}, {0x1002, 0x0C00}}),
                                 {{'X', 0, 0}}}));
  // clang-format on
  // A 500 x 250 window at (70, 40) becomes 512 x 256 at (64, 32); 1005 us
  // at line 338: 219 lines in a frame of 7301 (0x1C85), shutter 7082
  // (0x1BAA); counts 1000 and 500 of 131072 pixels; gain 200 %: 60.
  // {left, top, width, height, thresholds, exposure, gain, counts}
  const SelfTriggerRecord r{70, 40, 500, 250, {0x123, 0xABC}, 1005, 200, {1000, 500}, {}};
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Dev().SetSelfTrigger(&r));
  io::ExpectProgramThenAny(
      io::BoardWrites(cam),
      Join({Rows('H', {{0x1002, 0x3401}, {0x1003, 0x2040}, {0x1003, 0x2100}, {0x1003, 0x2220}, {0x1003, 0x2300},
                       {0x1003, 0x2400}, {0x1003, 0x2502}, {0x1003, 0x2600}, {0x1003, 0x2701}, {0x1006, 0x1823},
                       {0x1006, 0x1901}, {0x1006, 0x1ABC}, {0x1006, 0x1B0A}, {0x1006, 0x1C00}, {0x1006, 0x1D00},
                       {0x1006, 0x1E02}, {0x1006, 0x2000}, {0x1006, 0x2100}, {0x1006, 0x2201}, {0x1004, 0x40AA},
                       {0x1004, 0x411B}, {0x1004, 0x4200}, {0x1004, 0x44AA}, {0x1004, 0x451B}, {0x1004, 0x4600},
                       {0x1002, 0xD485}, {0x1002, 0xD51C}, {0x1002, 0xD600}, {0x1006, 0x1485}, {0x1006, 0x151C},
                       {0x1006, 0x1600}, {0x1007, 0x143C}, {0x1007, 0x1500}, {0x1007, 0x163C}, {0x1007, 0x1700},
                       {0x1002, 0x3400}}),
            // The readout window moves to the second register block.
            Rows('H', {{0x1003, 0x0403}, {0x1003, 0x6000}, {0x1003, 0x6100}, {0x1003, 0x6200}, {0x1003, 0x6300}}),
            {{'X', 0, 0}}}));
  // An exposure now leaves shutter and frame to the sensing program.
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Dev().SetExpoTime(1000));
  io::ExpectProgramThenAny(io::BoardWrites(cam), Join({Timing(49750, 250, 7083), {{'X', 0, 0}}}));
}

}  // namespace itcmos01760kmb_test
}  // namespace vantrel::test
