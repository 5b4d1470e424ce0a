// ITCMOS02830KMA and ITCMOS07040KMA on simulated boards: start-up (their
// main programs with the rows known), exposure with the strobe delays the
// host set, gain, line length and bursts, against the transcription of
// their register description (bulk records to the board: 'H').
#include <functional>

#include "models/group01/catalogue_rows.h"
#include "models_io/io_camera.h"

namespace vantrel::test {
namespace itcmos02830kma_test {

using io::Join;
using io::Rows;

constexpr uint16_t kItcmos02830kma = 0x14D9, kItcmos07040kma = 0x1513;
constexpr uint32_t kStrobeDelay = 36;

const std::vector<W> kFlush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'P', 0, 30}, {'B', 0xB200, 0}, {'P', 0, 1}};
// clang-format off
const std::vector<W> kClockAndSetup = Join({
    Rows('H', {{0x1004, 0x2050}, {0x1004, 0x2116}, {0x1004, 0x2450}, {0x1004, 0x2516}}),
    Rows('H', {{0x0200, 0}, {0x1002, 0xDC00}, {0x1007, 0x0208}, {0x1006, 0x3CC0}, {0x1004, 0x0401},
               {0x1006, 0x4401}, {0x1006, 0x4501}, {0x1004, 0x2693}, {0x1007, 0xC010}, {0x1007, 0xC100},
               {0x1007, 0x1001}})});
// clang-format on

// 1936 x 1464: frame bytes 2838400, 179 slots; rows of 1936 bytes: e = 57,
// f = 1, two packets a row.
// clang-format off
const std::vector<W> k02830Start = Join({
    Rows('H', {{0x1002, 0x1081}, {0x1002, 0x110E}, {0x1002, 0x1220}, {0x1002, 0x1307}, {0x1002, 0x1449},
               {0x1002, 0x153B}, {0x1018, 0x301B}, {0x1018, 0x3103}, {0x1018, 0x466F}, {0x1019, 0x2801}}),
    kClockAndSetup,
    Rows('H', {{0x1002, 0x3401}, {0x1002, 0x3C00}, {0x1002, 0xE208}, {0x1002, 0xE308}, {0x1002, 0x3400},
               {0x0400, 0}}),
    Rows('H', {{0x1003, 0x0403}, {0x1003, 0x2000}, {0x1003, 0x2100}, {0x1003, 0x2200}, {0x1003, 0x2300},
               {0x1003, 0x24A0}, {0x1003, 0x2507}, {0x1003, 0x26C0}, {0x1003, 0x2705}, {0x0800, 484},
               {0x0900, 1464}, {0x0A00, 1}, {0x0B00, 0x16}}),
    Rows('H', {{0xB600, 179}, {0xB800, 0x4F80}, {0xBA00, 0x2B}, {0xBC00, 0x9680}, {0xBE00, 0x1E48}}),
    Rows('B', {{0x5A00, 57 * 256 + 1}, {0x5C00, 2928}}), kFlush,
    Rows('H', {{0x1002, 0x0000}, {0x1002, 0x0C00}, {0xEC32, 1}})});
// clang-format on

// 3200 x 2200: frame bytes 7044096, 71 slots; 440004 sixteen-pixel units.
// clang-format off
const std::vector<W> k07040Start = Join({
    Rows('H', {{0x1004, 0x0005}, {0x1017, 0x030F}, {0x1002, 0x0555}, {0x1011, 0x06F1}, {0x1010, 0xF45D},
               {0x1010, 0xF500}, {0x1013, 0xF600}, {0x1013, 0xF8FB}}),
    kClockAndSetup, Rows('H', {{0xEC32, 1}}),
    Rows('H', {{0x1002, 0x3401}, {0x1002, 0x3C00}, {0x1002, 0xE20C}, {0x1002, 0xE308}, {0x1002, 0x3400},
               {0x0400, 0}}),
    Rows('H', {{0x1003, 0x0403}, {0x1003, 0x2000}, {0x1003, 0x2100}, {0x1003, 0x2200}, {0x1003, 0x2300},
               {0x1003, 0x2490}, {0x1003, 0x250C}, {0x1003, 0x26A0}, {0x1003, 0x2708}, {0x0800, 800},
               {0x0900, 2200}, {0x0A00, 2}, {0x0B00, 0x14}}),
    Rows('H', {{0xB600, 71}, {0xB800, 0x7C00}, {0xBA00, 0x6B}, {0xBC00, 0x6400}, {0xBE00, 0x1DCF}}),
    Rows('B', {{0x5A00, 4 * 256}, {0x5C00, 6875}}), kFlush,
    Rows('B', {{0x1002, 0x0000}}), {{'P', 0, 25}}, Rows('B', {{0x1002, 0x0C00}})});
// clang-format on

TEST(Itcmos02830kma, StartUpAndStopWriteTheDescribedPrograms) {
  for (const auto& [product, start] :
       {std::pair{kItcmos02830kma, &k02830Start}, std::pair{kItcmos07040kma, &k07040Start}}) {
    SCOPED_TRACE(product);
    CmosCamera cam(product);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    ExpectProgram(io::BoardWrites(cam), *start);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Api()->StopCamera());
    ExpectProgram(io::BoardWrites(cam), Join({Rows('B', {{0x1002, 0x0001}}), {{'P', 0, 10}}}));
  }
  EXPECT_TRUE(SimulatorOnlyModel("itcmos02830kma"));
  EXPECT_TRUE(SimulatorOnlyModel("itcmos07040kma"));
  EXPECT_FALSE(SimulatorOnlyModel("itcmos02300kmb"));
}

// 10 ms at line 401 and 30 frames a second: 1845 lines in a frame of 6154,
// shutter 4309; ticks 499750, offset 250, loop 1666650 (0x196E5A), period
// 50 x 401 x 1528 / 74.0371 (0x65065). The exposure starts (4309 + 4) x
// 401 / 74.0371 = 23360 us into the frame; strobe delay 0 counts back from
// there: 0x11D280 ticks with none set, 0x11BEF8 with 100 us.
std::vector<W> Exposure10ms(uint16_t delayLow) {
  // clang-format off
  return Rows('H', {{0x1002, 0x3401}, {0x1004, 0x40D5}, {0x1004, 0x4110}, {0x1004, 0x4200}, {0x1002, 0xD40A},
                    {0x1002, 0xD518}, {0x1002, 0xD600}, {0x1002, 0x3400}, {0xEC05, 0x0007}, {0xEC06, 0xA026},
                    {0xEC26, 250}, {0xEC24, 0x0006}, {0xEC25, 0x5065}, {0xEC35, 0x0019}, {0xEC36, 0x6E5A},
                    {0xEC30, 0}, {0xEC31, 4309}, {0xEC1C, 0x0011}, {0xEC1D, delayLow}, {0xEC20, 0}, {0xEC21, 0}});
  // clang-format on
}

TEST(Itcmos02830kma, ExposureSendsTheStrobeDelayTheHostSet) {
  CmosCamera cam(kItcmos02830kma);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  cam.Pl().preciseRate = 300;
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Dev().SetExpoTime(10000));
  ExpectProgram(io::BoardWrites(cam), Exposure10ms(0xD280));
  // Delay mode 0 takes 100 us (delay 1 is cleared); the next exposure keeps it.
  cam.Clear();
  int32_t out = 0;
  ASSERT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, kStrobeDelay, 100, &out));
  ExpectProgram(io::BoardWrites(cam), Rows('B', {{0xEC20, 0}, {0xEC21, 0}, {0xEC1C, 0x0011}, {0xEC1D, 0xBEF8}}));
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Dev().SetExpoTime(10000));
  ExpectProgram(io::BoardWrites(cam), Exposure10ms(0xBEF8));
}

struct Case {
  const char* name;
  std::function<HRESULT(Cam&)> call;
  std::vector<W> writes;
};

TEST(Itcmos02830kma, SettingsWriteTheirRegisters) {
  CmosCamera cam(kItcmos02830kma);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  cam.Pl().preciseRate = 300;
  // clang-format off
  const Case cases[] = {
      {"gain 200 %", [](Cam& c) { return c.SetExpoGain(200); },
       Rows('H', {{0x1002, 0x3401}, {0x1007, 0x143C}, {0x1007, 0x1500}, {0x1002, 0x3400}})},
      // 401 at full bandwidth is raised to 402 (0x192).
      {"bandwidth 100 %", [](Cam& c) { return c.SetBandwidth(100, true); },
       Join({Rows('H', {{0xB600, 179}, {0xB800, 0x4F80}, {0xBA00, 0x2B}, {0xBC00, 0x9680}, {0xBE00, 0x1E48}}),
             Rows('B', {{0x5A00, 57 * 256 + 1}, {0x5C00, 2928}}),
             Rows('H', {{0x1002, 0x3401}, {0x1002, 0xD892}, {0x1002, 0xD901}, {0x1002, 0x3400}}), {{'X', 0, 0}}})},
      // The software source (the default) follows the count with the pulse.
      {"burst count cancelled", [](Cam& c) { return c.Trigger(0xFFFF); },
       Join({Rows('B', {{0xEC03, 0xFFFF}}), Rows('H', {{0xEC0A, 0}, {0xEC0A, 1}, {0xEC0A, 0}})})},
      {"conversion gain", [](Cam& c) { return c.SetCG(1); }, Rows('B', {{0x1007, 0x1001}})},
      {"sequencer gain 200 %: code 61", [](Cam& c) { return c.SetSequencerGain(1, 200); },
       Rows('H', {{0xEC52, 1}, {0xEC43, 61}})},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cam.Clear();
    EXPECT_EQ(S_OK, c.call(cam.Dev()));
    io::ExpectProgramThenAny(io::BoardWrites(cam), c.writes);
  }
}

}  // namespace itcmos02830kma_test
}  // namespace vantrel::test
