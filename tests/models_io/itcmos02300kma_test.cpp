// ITCMOS02300KMA on a simulated board: start-up, the sensor's reduction by
// resolution and bin/skip mode, windows in sensor pixels, several regions at
// once, exposure and trigger-mode switches, against the transcription of
// its register description (sensor page p register r = v is board register
// 0x1000 + p = r << 8 | v; 'D' pair lists, 'B' single writes).
#include <algorithm>
#include <functional>

#include "models_io/io_camera.h"

namespace vantrel::test {
namespace itcmos02300kma_test {

using io::Join;
using io::Rows;

constexpr uint16_t kItcmos02300kma = 0x14E5, kItcmos02300kmaUsb2 = 0x14E6;

const std::vector<W> kFlush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'P', 0, 30}, {'B', 0xB200, 0}, {'P', 0, 1}};

// The whole 1920 x 1200 window at 8 bits: frame bytes 2308096 (0x233800),
// 220 slots holding 0x1E442000 bytes; 144004 sixteen-pixel units: 2250 x 64
// and 4 left over.
const std::vector<W> kWholeFrameMemory =
    Join({Rows('D', {{0xB600, 220}, {0xB800, 0x3800}, {0xBA00, 0x23}, {0xBC00, 0x2000}, {0xBE00, 0x1E44}}),
          Rows('B', {{0x5A00, 4 << 8}, {0x5C00, 2250}, {0x5E00, 0}})});
// The window, its frame memory, the line length (242 on the fast link at
// 8 bits) and the flush.
// clang-format off
const std::vector<W> kWholeWindow = Join({
    Rows('D', {{0x1003, 0x0003}, {0x1003, 0x0100}, {0x1003, 0x0200}, {0x1003, 0x0300}, {0x1003, 0x0400},
               {0x1003, 0x0590}, {0x1003, 0x0607}, {0x1003, 0x07B8}, {0x1003, 0x0804}, {0xA200, 480},
               {0xA400, 1200}, {0xA600, 2}, {0xA800, 10}}),
    kWholeFrameMemory, kWholeFrameMemory, Rows('B', {{0x8000, 242}}), kFlush});
// clang-format on

std::vector<W> Start(uint16_t line) {
  std::vector<W> window = kWholeWindow;
  for (W& w : window)
    if (w.reg == 0x8000) w.value = line;
  // clang-format off
  return Join({
      Rows('B', {{0x1002, 0x0001}, {0x1002, 0x9210}, {0x1002, 0x9302}, {0x1002, 0x9410}, {0x1002, 0x9502}}),
      {{'P', 0, 10}},
      Rows('B', {{0x0200, 0}}),
      Rows('D', {{0x1002, 0x1400}, {0x1002, 0x1C10}, {0x1002, 0xBC30}, {0x1002, 0xBF40}, {0x1002, 0xC001},
                 {0x1002, 0xC601}, {0x1002, 0xD205}, {0x1004, 0x1240}, {0x1004, 0x1340}, {0x1004, 0x1A0F},
                 {0x1005, 0x6822}, {0x1005, 0x750B}, {0x1002, 0x0500}, {0x1002, 0x1300}, {0x1002, 0x1602},
                 {0x1002, 0x2100}, {0x1002, 0x2830}, {0x1002, 0x2E00}, {0x1002, 0x7E08}, {0x1002, 0xA90C},
                 {0x1002, 0xBE45}, {0x1002, 0xC2A0}, {0x1002, 0xD700}, {0x1004, 0x2534}, {0x1004, 0x26F3},
                 {0x1005, 0x6704}, {0x1005, 0x6C05}, {0x1005, 0x730C}, {0x1005, 0x8F7C}, {0x1007, 0xB704},
                 {0x1007, 0xC585}, {0x1007, 0xD55A}, {0x1008, 0x2510}, {0x1008, 0x2BE0}, {0x1008, 0x2C0A},
                 {0x1008, 0x30AF}, {0x1008, 0x3110}}),
      Rows('D', {{0x2000, 0}, {0x1002, 0x1500}, {0x1002, 0x1F00}, {0x1002, 0xA0A4}, {0x1002, 0xA508}, {0x0600, 0},
                 {0x0800, 0}}),
      window,
      // The black level of 16 in 8-bit samples: 64.
      Rows('B', {{0x1002, 0x0C01}, {0x1004, 0x5840}, {0x1004, 0x5900}, {0x1002, 0x0C00}, {0x1002, 0x0000}}),
      {{'P', 0, 10}},
      Rows('B', {{0x0A00, 0xFFFF}})});
  // clang-format on
}

TEST(Itcmos02300kma, StartUpAndStopWriteTheDescribedPrograms) {
  // The USB 2.0 row's line at 8 bits is 2852.
  io::ExpectStartAndStop(kItcmos02300kma, Start(242));
  io::ExpectStartAndStop(kItcmos02300kmaUsb2, Start(2852));
}

TEST(Itcmos02300kma, SettingsWriteTheirRegisters) {
  CmosCamera cam(kItcmos02300kma);
  io::Started(cam);
  // clang-format off
  io::RunCases(cam, {
      // 9986 us x 50 / 242: 2063 lines in a frame of 5 x 10^8 / (300 x 242)
      // = 6887 lines: shutter 4824; 499300 ticks; fixed part 700; period
      // 242 x 1254 = 0x4A16C.
      {"exposure 10 ms", [](CmosCamera& c) { return c.Dev().SetExpoTime(10000); },
       Rows('D', {{0x1002, 0x0C01}, {0x1002, 0x9AD8}, {0x1002, 0x9B02}, {0x4000, 0}, {0x5000, 6887},
                  {0x1002, 0x0C00}, {0xEC05, 0x0007}, {0xEC06, 0x9E64}, {0xEC26, 700}, {0xEC24, 0x0004},
                  {0xEC25, 0xA16C}})},
      // 1 us after the fixed part: 50 ticks, a fifth of a line, at least one
      // line: shutter 6886.
      {"exposure 15 us", [](CmosCamera& c) { return c.Dev().SetExpoTime(15); },
       Rows('D', {{0x1002, 0x0C01}, {0x1002, 0x9AE6}, {0x1002, 0x9B0A}, {0x4000, 0}, {0x5000, 6887},
                  {0x1002, 0x0C00}, {0xEC05, 0}, {0xEC06, 50}, {0xEC26, 700}, {0xEC24, 0x0004},
                  {0xEC25, 0xA16C}})},
      {"gain 200 %", [](CmosCamera& c) { return c.Dev().SetExpoGain(200); },
       Rows('D', {{0x1002, 0x0C01}, {0x1004, 0x043C}, {0x1004, 0x0500}, {0x1002, 0x0C00}})},
      // The level in 8-bit samples is four times the register's unit.
      {"black level 100", [](CmosCamera& c) { return c.Dev().SetBlackLevel(100); },
       Rows('B', {{0x1002, 0x0C01}, {0x1004, 0x5890}, {0x1004, 0x5901}, {0x1002, 0x0C00}})},
      {"bandwidth 50 %", [](CmosCamera& c) { return c.Dev().SetBandwidth(50, true); },
       Join({kWholeFrameMemory, Rows('B', {{0x8000, 484}}), {{'X', 0, 0}}})},
      {"burst of 3: count, then the software pulse as single writes",
       [](CmosCamera& c) { return c.Dev().Trigger(3); },
       Rows('B', {{0xEC03, 3}, {0xEC0A, 0}, {0xEC0A, 1}, {0xEC0A, 0}})},
      {"trigger left on the device", [](CmosCamera& c) { return c.Dev().Trigger(0xFFFF); },
       Join({Rows('D', {{0x1002, 0x0001}, {0x1002, 0x0C01}, {0x1002, 0x1300}, {0x1002, 0x0C00}, {0x1002, 0x0000}}),
             {{'P', 0, 10}}, Rows('B', {{0xEC00, 0}})})},
      // 1000 us after the 14 us fixed part: 50000 ticks.
      {"sequencer exposure", [](CmosCamera& c) { return c.Dev().SetSequencerExpoTime(2, 1014); },
       Rows('D', {{0xEC52, 2}, {0xEC41, 0}, {0xEC42, 50000}})},
      {"sequencer gain 200 %: code 61", [](CmosCamera& c) { return c.Dev().SetSequencerGain(1, 200); },
       Rows('D', {{0xEC52, 1}, {0xEC40, 61}})},
      // The frame memory held while the sensor's sample-width registers
      // change to 12 bits.
      {"16-bit samples", [](CmosCamera& c) {
         c.Pl().pixelFormat = NX_PIXELFORMAT_RAW12;
         c.Dev().SetHighBitDepth(true);
         return S_OK;
       },
       Join({Rows('B', {{0xB200, 1}}), {{'P', 0, 2}},
             Rows('D', {{0x1002, 0x0001}, {0x0200, 1}, {0x1002, 0x1401}, {0x1002, 0x1C11}, {0x1002, 0xBC10},
                        {0x1002, 0xBF20}, {0x1002, 0xC002}, {0x1002, 0xC603}, {0x1002, 0xD20F}, {0x1004, 0x1220},
                        {0x1004, 0x1320}, {0x1004, 0x1A08}, {0x1005, 0x6811}, {0x1005, 0x750F}, {0x1002, 0x0000}}),
             {{'X', 0, 0}}})},
  });
  // clang-format on
}

const std::vector<W> k960x600FrameMemory =
    Join({Rows('D', {{0xB600, 881}, {0xB800, 0xDA00}, {0xBA00, 8}, {0xBC00, 0x3A00}, {0xBE00, 0x1E76}}),
          Rows('B', {{0x5A00, 36 << 8}, {0x5C00, 562}, {0x5E00, 0}})});

// The reduced resolutions: the window in sensor pixels (the factors of
// the resolution applied) and the reduction code by bin/skip mode.
TEST(Itcmos02300kma, ReducedResolutionsProgramTheSensorInItsPixels) {
  CmosCamera cam(kItcmos02300kma);
  io::Started(cam);
  const RECT whole960x600{0, 0, 960, 600};
  // clang-format off
  io::RunCases(cam, {
      // 960 x 600 (factors 2 and 2): 1936 x 1208 sensor pixels, the board's
      // crop 480 x 4 by 1200; frame bytes 580096, 881 slots; 36004 units.
      {"960 x 600 window", [&whole960x600](CmosCamera& c) {
         c.Pl().resolution = 4;
         return c.Dev().WriteRoi(&whole960x600);
       },
       Join({Rows('D', {{0x1003, 0x0003}, {0x1003, 0x0100}, {0x1003, 0x0200}, {0x1003, 0x0300}, {0x1003, 0x0400},
                        {0x1003, 0x0590}, {0x1003, 0x0607}, {0x1003, 0x07B8}, {0x1003, 0x0804}, {0xA200, 480},
                        {0xA400, 1200}, {0xA600, 2}, {0xA800, 10}}),
             k960x600FrameMemory, k960x600FrameMemory, Rows('B', {{0x8000, 242}}), kFlush, {{'X', 0, 0}}})},
      {"480 x 300, binned", [](CmosCamera& c) {
         c.Pl().resolution = 8;
         c.Pl().skip = 0;
         return c.Dev().SetBinSkipMode(0);
       },
       Join({Rows('D', {{0x0600, 1}, {0x0800, 26}}), {{'X', 0, 0}}})},
      {"480 x 300, skipped", [](CmosCamera& c) {
         c.Pl().skip = 1;
         return c.Dev().SetBinSkipMode(1);
       },
       Join({Rows('D', {{0x0600, 1}, {0x0800, 10}}), {{'X', 0, 0}}})},
  });
  // clang-format on
}

// Regions read out at once: enable codes 2 when they share their left
// edge, else 3; each region's offset from the sensor's bottom and its size,
// the last one 16 wider; the board's window of their enclosing rectangle.
TEST(Itcmos02300kma, SeveralRegionsProgramTheirOwnWindows) {
  CmosCamera cam(kItcmos02300kma);
  io::Started(cam);
  struct RegionCase {
    const char* name;
    std::vector<RECT> rects;
    uint16_t code;
    std::vector<W> regions;
    RECT bounding;
  };
  // clang-format off
  const RegionCase cases[] = {
      {"one column", {{64, 100, 320, 200}, {64, 400, 320, 500}}, 2,
       Rows('D', {{0x1003, 0x0140}, {0x1003, 0x0200}, {0x1003, 0x03E8}, {0x1003, 0x0403}, {0x1003, 0x0500},
                  {0x1003, 0x0601}, {0x1003, 0x0764}, {0x1003, 0x0800}, {0x1002, 0x3400}, {0x1002, 0x0000},
                  {0x1003, 0x0A40}, {0x1003, 0x0B00}, {0x1003, 0x0CBC}, {0x1003, 0x0D02}, {0x1003, 0x0E10},
                  {0x1003, 0x0F01}, {0x1003, 0x1064}, {0x1003, 0x1100}, {0x1002, 0x3400}, {0x1002, 0x0000}}),
       {64, 100, 320, 500}},
      {"side by side", {{0, 0, 256, 100}, {512, 0, 768, 100}}, 3,
       Rows('D', {{0x1003, 0x0100}, {0x1003, 0x0200}, {0x1003, 0x034C}, {0x1003, 0x0404}, {0x1003, 0x0500},
                  {0x1003, 0x0601}, {0x1003, 0x0764}, {0x1003, 0x0800}, {0x1002, 0x3400}, {0x1002, 0x0000},
                  {0x1003, 0x0A00}, {0x1003, 0x0B02}, {0x1003, 0x0C4C}, {0x1003, 0x0D04}, {0x1003, 0x0E10},
                  {0x1003, 0x0F01}, {0x1003, 0x1064}, {0x1003, 0x1100}, {0x1002, 0x3400}, {0x1002, 0x0000}}),
       {0, 0, 768, 100}},
  };
  // clang-format on
  for (const RegionCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(S_OK, cam.Dev().SetRoiN(c.rects.data(), static_cast<uint32_t>(c.rects.size())));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().WriteRoiN(c.rects.data(), static_cast<uint32_t>(c.rects.size()), &c.bounding));
    const uint16_t w = static_cast<uint16_t>(c.bounding.right - c.bounding.left);
    const uint16_t h = static_cast<uint16_t>(c.bounding.bottom - c.bounding.top);
    // clang-format off
    io::ExpectProgramThenAny(
        io::BoardWrites(cam),
        Join({Rows('D', {{0x1002, 0x0C01}, {0x1002, 0x0001}, {0x1002, 0x3401}, {0x1003, c.code},
                         {0x1003, uint16_t(0x0900 | c.code)}, {0x1003, 0x1200}, {0x1003, 0x1B00}}),
              c.regions,
              Rows('D', {{0xA200, uint16_t(w / 4)}, {0xA400, h}, {0xA600, 2}, {0xA800, 8}, {0x1002, 0x0C00}}),
              {{'X', 0, 0}}}));
    // clang-format on
  }
  // Overlapping or misaligned regions are refused.
  const RECT overlapping[] = {{0, 0, 256, 100}, {128, 0, 384, 100}};
  EXPECT_EQ(E_INVALIDARG, cam.Dev().SetRoiN(overlapping, 2));
  const RECT misaligned[] = {{2, 0, 258, 100}, {512, 0, 768, 100}};
  EXPECT_EQ(E_INVALIDARG, cam.Dev().SetRoiN(misaligned, 2));
}

// Into software trigger from video the sensor switches; from software to
// external trigger it stays as it is.
TEST(Itcmos02300kma, SensorSwitchesOnlyWhenLeavingVideo) {
  CmosCamera cam(kItcmos02300kma);
  io::Started(cam);
  const auto switches = [&cam] {
    const std::vector<Stamped> writes = io::BoardWrites(cam);
    return std::count_if(writes.begin(), writes.end(),
                         [](const Stamped& s) { return s.write.reg == 0x1002 && (s.write.value >> 8) == 0x13; });
  };
  for (const auto& [mode, expected] : {std::pair{1, 1}, std::pair{2, 0}, std::pair{0, 1}, std::pair{2, 1}}) {
    SCOPED_TRACE(mode);
    cam.Clear();
    cam.Dev().triggerMode = static_cast<uint8_t>(mode);
    cam.Dev().SetTriggerMode();
    EXPECT_EQ(expected, switches());
  }
}

TEST(Itcmos02300kma, FrameRateBounds) {
  CmosCamera cam(kItcmos02300kma);
  io::Started(cam);
  ASSERT_EQ(S_OK, cam.Dev().SetBandwidth(100, true));
  EXPECT_EQ(1647u, cam.Dev().GetMaxFrameRate());  // 5 x 10^8 / (1254 x 242)
  EXPECT_EQ(1u, cam.Dev().GetMinFrameRate());
  cam.Pl().pixelFormat = NX_PIXELFORMAT_RAW12;
  cam.Dev().SetHighBitDepth(true);
  EXPECT_EQ(823u, cam.Dev().GetMaxFrameRate());  // line 484 at 16 bits
  EXPECT_EQ(1u, cam.Dev().GetMinFrameRate());
}

TEST(Itcmos02300kma, ChipIdentifierThatNeverShowsFailsTheOpen) { io::ExpectChipTimeout(kItcmos02300kma, 0x249B); }

}  // namespace itcmos02300kma_test
}  // namespace vantrel::test
