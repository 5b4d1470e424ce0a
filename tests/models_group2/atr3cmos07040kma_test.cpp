// ATR3CMOS07040KMA on a simulated board: its bridged sensor writes (board
// registers 0x1000 + page, 'B' rows here) against its documentation's, the
// edge cases the documentation names, the tail light by FPGA version and the
// TEC's bulk drive.
#include <functional>

#include "support/group2_camera.h"

namespace vantrel::test {
namespace atr3cmos07040kma_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x15CE;

// Sensor register 0xPPAA = d as its bridge write: board 0x10PP = 0xAAdd.
sony::Row Bridged(uint16_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | value)};
}

// The exposure list: shutter S in 0x0440..0x0442 held by 0x0234, frame F.
sony::Rows Exposure(uint32_t shutter, uint32_t frame) {
  return {Bridged(0x0234, 1),
          Bridged(0x0440, shutter & 0xFF),
          Bridged(0x0441, (shutter >> 8) & 0xFF),
          Bridged(0x0442, (shutter >> 16) & 0xFF),
          Bridged(0x0234, 0),
          {'B', 0x0500, static_cast<uint16_t>(frame >> 16)},
          {'B', 0x0600, static_cast<uint16_t>(frame)},
          {'K', 0, 0}};
}

TEST(Atr3cmos07040kma, ExposureGainAndConversionGain) {
  struct Case {
    const char* name;
    uint32_t res;
    uint16_t speed;
    std::function<HRESULT(Cam&)> call;
    sony::Rows rows;
  };
  // Full readout, window 2200 rows: frame V + 56 = 2256. Crop at speed 2 on
  // the fast link, 8 bits (line 330): 10,000 us is (9,995 x 50 + 165) / 330
  // = 1514 lines, past 1142, so F = 1528 and S = 14.
  // clang-format off
  const Case cases[] = {
      {"below 5 us", 0, 2, [](Cam& c) { return c.SetExpoTime(3); }, Exposure(2255, 2256)},
      {"crop 10 ms", 1, 2, [](Cam& c) { return c.SetExpoTime(10000); }, Exposure(14, 1528)},
      {"gain 25000", 0, 2, [](Cam& c) { return c.SetExpoGain(25000); },
       {Bridged(0x0234, 1), Bridged(0x0714, 0xDF), Bridged(0x0715, 1), Bridged(0x0234, 0), {'K', 0, 0}}},
      {"gain 100", 0, 2, [](Cam& c) { return c.SetExpoGain(100); },
       {Bridged(0x0234, 1), Bridged(0x0714, 0), Bridged(0x0715, 0), Bridged(0x0234, 0), {'K', 0, 0}}},
      {"black 3, 8 bits", 0, 2, [](Cam& c) { return c.SetBlackLevel(3); },
       {Bridged(0x07C0, 0x30), Bridged(0x07C1, 0)}},
      {"tail light 1 (state 1)", 0, 2, [](Cam& c) { return c.SetLEDState(0, 1, 0); }, {{'B', 0x2000, 1}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    Started(cam, c.res);
    ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, c.speed));
    cam.Clear();
    EXPECT_EQ(S_OK, c.call(cam.Dev()));
    ExpectRows(SonyWrites(cam), c.rows);
  }
}

TEST(Atr3cmos07040kma, ConversionGainSwitchWritesOneForAnyMode) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  cam.Dev().SetCG(2);
  const std::vector<StampedRow> rows = SonyWrites(cam);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(Bridged(0x0710, 1), rows.front().row);
}

TEST(Atr3cmos07040kma, RegionRulesByReadout) {
  const struct {
    uint32_t res;
    RECT in, out;
  } cases[] = {
      {1, {10, 10, 20, 20}, {0, 0, 32, 32}},  // the crop is only aligned
      {0, {10, 10, 20, 20}, {0, 0, 64, 64}},  // the full readout also at least 64 x 64
      {0, {0, 0, 0, 0}, {0, 0, 3200, 2200}},
      {0, {3190, 2190, 3200, 2200}, {3136, 2144, 3200, 2208}},
  };
  for (const auto& c : cases) ExpectNormalized(kUsb3Row, c.res, c.in, c.out);
}

TEST(Atr3cmos07040kma, TailLightFromFpgaVersion0x420) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  CUsb& dev = cam.Dev();
  dev.fpgaVersion = 0x41F;
  EXPECT_EQ(0u, dev.GetCaps() & 0x10);
  EXPECT_EQ(E_NOTIMPL, dev.SetTailLight(1));
  dev.fpgaVersion = 0x420;
  EXPECT_EQ(0x10u, dev.GetCaps() & 0x10);
  EXPECT_EQ(S_OK, dev.SetTailLight(1));
  EXPECT_EQ(E_NOTIMPL, dev.SetTailLight(2));
}

TEST(Atr3cmos07040kma, TecDriveIsOneBulkListAndTheSensorCools) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  Cam& dev = cam.Dev();
  ASSERT_EQ(S_OK, dev.SetTECTarget(0));
  cam.Clear();
  ASSERT_EQ(S_OK, dev.SetTEC(1));
  // clang-format off
  ExpectRows(SonyWrites(cam), {{'B', 0x4200, 0}, {'B', 0x4900, 0}, {'B', 0x4400, 0}, {'B', 0x4800, 0x30},
                               {'K', 0, 0}, {'B', 0x4200, 1}});
  // clang-format on
  vsim_clock_advance(30000);
  int16_t t = 0;
  ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  EXPECT_EQ(0, t);
  // Off, the temperature latch is one bulk list with its pauses.
  ASSERT_EQ(S_OK, dev.SetTEC(0));
  cam.Clear();
  ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  ExpectRows(SonyWrites(cam), {{'B', 0x4000, 0}, {'B', 0x4000, 0}, {'K', 0, 0}});
  EXPECT_EQ(S_OK, dev.SetHeat(0));
}

}  // namespace atr3cmos07040kma_test
}  // namespace vantrel::test
