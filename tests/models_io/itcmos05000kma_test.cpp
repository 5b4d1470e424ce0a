// ITCMOS05000KMA on a simulated board: start-up (its main program with the
// rows known), settings, window, packet layout, trigger and the older board
// without extended I/O, against the transcription of its register
// description (sensor page p register r = v is board register 0x1000 + p =
// r << 8 | v).
#include <functional>

#include "models_io/io_camera.h"

namespace vantrel::test {
namespace itcmos05000kma_test {

using io::Join;
using io::Rows;

constexpr uint16_t kItcmos05000kma = 0x14D5;

// The packets of a 2448-pixel row at 8 bits: (306 & 63) x 256 + 4 = 0x3204,
// five a row, 2048 x 5 = 10240 a frame.
const std::vector<W> kWholePackets = Rows('B', {{0x5C00, 0x3204}, {0x5E00, 10240}});
// clang-format off
const std::vector<W> kWholeWindow = Join({
    Rows('B', {{0x1005, 0x1000}, {0x1005, 0x1100}, {0x1005, 0x1200}, {0x1005, 0x1300}, {0x1005, 0x14A0},
               {0x1005, 0x1509}, {0x1005, 0x1608}, {0x1005, 0x1708}, {0xA200, 612}, {0xA400, 2048}, {0xA600, 2},
               {0xA800, 14}}),
    kWholePackets});
// clang-format on

std::vector<W> Start(const std::vector<W>& window) {
  // clang-format off
  return Join({
      {{'P', 0, 50}},
      Rows('B', {{0x1002, 0x0001}, {0x0200, 0}, {0x1002, 0x8916}, {0x1002, 0x8A00}, {0x1002, 0x8B16},
                 {0x1002, 0x8C00}}),
      {{'P', 0, 10}},
      // The main program's rows that are known: its first six and last six.
      Rows('B', {{0x1002, 0x01C0}, {0x100F, 0x026E}, {0x100F, 0x04E3}, {0x1010, 0x049D}, {0x100F, 0x0500},
                 {0x1012, 0x05FF}, {0x100A, 0xE301}, {0x100F, 0xE49F}, {0x100F, 0xE501}, {0x100F, 0xE6AE},
                 {0x100F, 0xE701}, {0x1003, 0xEA00}}),
      Rows('B', {{0x1002, 0x0510}, {0x1002, 0x0B00}, {0x1002, 0x0D00}, {0x1002, 0x0C01}, {0x1002, 0x1601},
                 {0x1002, 0x0E01}, {0x1002, 0x1900}, {0x1002, 0x1B00}, {0x1002, 0x22F0}, {0x1002, 0x1C10},
                 {0x1002, 0x9E0A}, {0x1002, 0xA008}, {0x1004, 0x5410}, {0x1004, 0x5500}, {0x1004, 0x1208},
                 {0x1002, 0x36C0}, {0x1002, 0xAF0E}}),
      Rows('B', {{0x2000, 0}, {0x1005, 0x0003}, {0x1002, 0x0D00}}),
      window,
      Rows('B', {{0x1002, 0x0000}}),
      {{'P', 0, 5}},
      Rows('B', {{0x1002, 0x0A00}, {0x1007, 0x201F}, {0x1007, 0x4000}, {0xEE00, 1}})});
  // clang-format on
}

void Started(CmosCamera& cam) {
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  cam.Pl().preciseRate = 300;
}

TEST(Itcmos05000kma, StartUpAndStopWriteTheDescribedPrograms) {
  CmosCamera cam(kItcmos05000kma);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectProgram(io::BoardWrites(cam), Start(kWholeWindow));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Api()->StopCamera());
  ExpectProgram(io::BoardWrites(cam), Rows('B', {{0x1002, 0x0001}}));
}

struct Case {
  const char* name;
  std::function<HRESULT(Cam&)> call;
  std::vector<W> writes;
};

TEST(Itcmos05000kma, SettingsWriteTheirRegisters) {
  CmosCamera cam(kItcmos05000kma);
  Started(cam);
  const RECT bottom{0, 1024, 512, 2048};
  // clang-format off
  const Case cases[] = {
      // 9986 us x 74.25 / 510: 1454 lines; the rate gives a frame of 4852
      // lines, shutter 3398; ticks 499300 at 50 MHz, offset 700; period
      // 510 x 50 x 2110 / 74.25 = 724646.
      {"exposure 10 ms", [](Cam& c) { return c.SetExpoTime(10000); },
       Rows('D', {{0x1002, 0x0801}, {0x1002, 0x8D46}, {0x1002, 0x8E0D}, {0x1002, 0x8F00}, {0x1002, 0x10F4},
                  {0x1002, 0x1112}, {0x1002, 0x1200}, {0x1002, 0x0800}, {0xEC05, 0x0007}, {0xEC06, 0x9E64},
                  {0xEC26, 700}, {0xEC24, 0x000B}, {0xEC25, 0x0EA6}})},
      // 1164704 lines pass 0xFFFF0: the frame stops at 0xFFFFF, shutter 15.
      {"exposure 8 s", [](Cam& c) { return c.SetExpoTime(8000000); },
       Rows('D', {{0x1002, 0x0801}, {0x1002, 0x8D0F}, {0x1002, 0x8E00}, {0x1002, 0x8F00}, {0x1002, 0x10FF},
                  {0x1002, 0x11FF}, {0x1002, 0x120F}, {0x1002, 0x0800}, {0xEC05, 0x17D7}, {0xEC06, 0x8144},
                  {0xEC26, 700}, {0xEC24, 0x000B}, {0xEC25, 0x0EA6}})},
      {"gain 200 %", [](Cam& c) { return c.SetExpoGain(200); },
       Rows('D', {{0x1002, 0x0801}, {0x1004, 0x043C}, {0x1004, 0x0500}, {0x1002, 0x0800}})},
      {"bandwidth 100 %", [](Cam& c) { return c.SetBandwidth(100, true); },
       Join({kWholePackets, Rows('B', {{0x1002, 0x0801}, {0x1002, 0x14F4}, {0x1002, 0x1501}, {0x1002, 0x0800},
                                       {0xEC28, 900}}), {{'X', 0, 0}}})},
      // 512 x 1024 at the bottom edge: vertical offset 0; one packet a row.
      {"window at the bottom", [&bottom](Cam& c) { return static_cast<CUsb&>(c).WriteRoi(&bottom); },
       Join({Rows('B', {{0x1005, 0x1000}, {0x1005, 0x1100}, {0x1005, 0x1200}, {0x1005, 0x1300}, {0x1005, 0x1410},
                        {0x1005, 0x1502}, {0x1005, 0x1608}, {0x1005, 0x1704}, {0xA200, 128}, {0xA400, 1024},
                        {0xA600, 2}, {0xA800, 14}, {0x5C00, 1}, {0x5E00, 1024}, {0x5C00, 1}, {0x5E00, 1024},
                        {0x1002, 0x0801}, {0x1002, 0x14F4}, {0x1002, 0x1501}, {0x1002, 0x0800}, {0xEC28, 900}}),
             {{'X', 0, 0}}})},
      {"trigger cancelled", [](Cam& c) { return c.Trigger(0xFFFF); },
       Join({Rows('B', {{0x1002, 0x0A01}, {0x1002, 0x0001}, {0x1002, 0x0B00}, {0x1002, 0xAE00}, {0x1002, 0x0000}}),
             {{'P', 0, 5}}, Rows('B', {{0x1002, 0x0A00}, {0xEC00, 0}})})},
      {"burst of 2", [](Cam& c) { return c.Trigger(2); },
       Rows('B', {{0xEC03, 2}, {0xEC0A, 0}, {0xEC0A, 1}, {0xEC0A, 0}})},
      {"sequencer exposure", [](Cam& c) { return c.SetSequencerExpoTime(2, 1014); },
       Rows('B', {{0xEC52, 2}, {0xEC41, 0}, {0xEC42, 50000}})},
      {"sequencer gain 200 %: code 61", [](Cam& c) { return c.SetSequencerGain(1, 200); },
       Rows('B', {{0xEC52, 1}, {0xEC40, 61}})},
      {"temperature", [](Cam& c) { int16_t t = 0; return c.GetTemperature(&t); },
       Rows('B', {{0x1002, 0x1D01}, {0x1002, 0x1D00}})},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cam.Clear();
    EXPECT_EQ(S_OK, c.call(cam.Dev()));
    io::ExpectProgramThenAny(io::BoardWrites(cam), c.writes);
  }
}

TEST(Itcmos05000kma, FrameRateLimitsAndCapabilities) {
  CmosCamera cam(kItcmos05000kma);
  Started(cam);
  ASSERT_EQ(S_OK, cam.Dev().SetBandwidth(100, true));
  EXPECT_EQ(709u, cam.Dev().GetMaxFrameRate());  // 742500000 / (2094 x 500)
  // 742500000 / (500 x 0xFFFFE) + 1, worked out in 64 bits.
  EXPECT_EQ(2u, cam.Dev().GetMinFrameRate());
  EXPECT_EQ(0x30000003u, cam.Dev().GetCaps() & 0x30000003u);  // FPGA version 0x500
}

// A board before FPGA version 0x300: no extended I/O, the crop in units of
// 8 and no packet layout.
TEST(Itcmos05000kma, OlderBoardCropsInEightsWithoutPackets) {
  CmosCamera cam(kItcmos05000kma, [](VsimConfig& c) {
    c.versionWord = 0x200;
    c.trailerBytes = 60;
  });
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  // clang-format off
  ExpectProgram(io::BoardWrites(cam),
                Start(Rows('B', {{0x1005, 0x1000}, {0x1005, 0x1100}, {0x1005, 0x1200}, {0x1005, 0x1300},
                                 {0x1005, 0x14A0}, {0x1005, 0x1509}, {0x1005, 0x1608}, {0x1005, 0x1708},
                                 {0xA200, 306}, {0xA400, 2048}, {0xA600, 1}, {0xA800, 14}})));
  // clang-format on
  EXPECT_EQ(0u, cam.Dev().GetCaps() & 0x30000003u);
}

TEST(Itcmos05000kma, BinnedResolutionIsOnlyAligned) {
  CmosCamera cam(kItcmos05000kma);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Pl().resolution = 1;
  ExpectNormalised(cam.Dev(), {3, 5, 50, 9}, {0, 4, 56, 12});
  cam.Pl().resolution = 0;
  ExpectNormalised(cam.Dev(), {0, 0, 0, 0}, {0, 0, 2448, 2048});
}

}  // namespace itcmos05000kma_test
}  // namespace vantrel::test
