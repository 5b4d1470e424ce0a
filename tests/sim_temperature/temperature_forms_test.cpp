// The temperature a host reads through Nerilux_get_Temperature on one model
// of each form its board reads it in, against the board's simulated
// temperature: the Sony sensors' counts latched through the bridge and kept
// in each board generation's copy (or the FPGA's, or the sensor's own
// registers on the I2C master) in the sensors' conversions, the counts calibrated by the board's EEPROM
// record, the latchless boards' counts (scaled, in eighths, in whole degrees),
// and the 4912 x 3684 sensor's own count. Each reads within a degree of it, at the
// surroundings' 25.0 degC and as a cooler the test runs moves the sensor.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

#include "models_stream/sim_models.h"

namespace vantrel::test {
namespace temperature_forms_test {

struct FormCase {
  const char* name;
  uint16_t product;
  const char* form;
  // The board reads its calibration record at the start: the camera is
  // started before its temperature is read.
  bool started = false;
};

// clang-format off
constexpr FormCase kForms[] = {
    {"U3CMOS03150KMA", 0x10C8, "sensor 0x021D latched, the board's copy at 0x121E/0x121F"},
    {"ITCMOS00390KMA", 0x13C8, "sensor 0x021D latched, the board's copy at 0x111E/0x111F"},
    {"E3CMOS00390KMB", 0x116E, "sensor 0x021D latched, the board's copy at 0x321E/0x321F"},
    {"ITCMOS00390KMC", 0x1384, "sensor 0x021D latched, the board's copy at 0x301E/0x301F"},
    {"SCMOS00390KMA", 0x1541, "sensor 0x021D latched by FPGA writes, the FPGA's copy at 0x821E/0x821F"},
    {"E3CMOS00390KPC", 0x1176, "the sensor's 0x301D latched on the I2C master, its count at 0x301E/0x301F"},
    {"MTR3CMOS02000KMA", 0x10C6, "sensor 0x0788 latched, the board's copy at 0x128A/0x128B"},
    {"U3CMOS07040KPA", 0x1284, "sensor 0x0788 latched, the board's copy at 0x3E8A/0x3E8B"},
    {"U3CMOS00500KMA", 0x1264, "sensor 0x0788 latched, the board's copy at 0x428A/0x428B"},
    {"U3CMOS31360KMA", 0x122F, "sensor 0x078C latched, the board's copy at 0x148E/0x148F"},
    {"ITCMOS24390KMA", 0x134D, "sensor 0x0796 latched, the board's count at 0x1294"},
    {"ITCMOS20210KMA", 0x1351, "sensor 0x0796 latched, the board's count at 0x3E94"},
    {"MTR3CMOS03150KPB", 0x1576, "sensor 0x0796 latched, the board's count at 0x1454"},
    {"ITCMOS04190KMB", 0x133B, "0x0810 through the EEPROM's record at 72", true},
    {"ITCMOS04190KMD", 0x149F, "0x1110 through the EEPROM's record at 92", true},
    {"MTR3CMOS01310KMB", 0x132D, "two bytes at 0x0988/0x0989, scaled"},
    {"MTR3CMOS01310KMA", 0x155C, "two bytes at 0x1388/0x1389, scaled"},
    {"U3CMOS18100KPA", 0x1142, "the sensor's 0x30B4 latched, its count at 0x30B2"},
    {"MTR3CMOS05240KMA", 0x1535, "sensor 0x0788 latched by 0x32/0x33, eighths at 0x1490/0x1491"},
    {"ATR3CMOS05240KMB", 0x1531, "sensor 0x0788 latched by 0x32/0x33, eighths at 0x1A90/0x1A91"},
    {"MTR3SWIR00330KMA", 0x14E7, "eighths at 0x1490/0x1491, latchless"},
    {"MTR3CMOS26210KMA", 0x151C, "whole degrees from a count at 0x1261"},
    {"SCMOS04090KPA", 0x1558, "16 bits over 175 degrees at 0x1F09"},
};
// clang-format on

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

// A cooler the test runs on a board that has none of its own: the thermal
// model's temperature, power and target registers in a part of the board's
// map no model of these uses.
constexpr uint16_t kCoolerTemperature = 0xD0F0, kCoolerPower = 0xD0F1, kCoolerTarget = 0xD0F2;

class Forms : public SimModels<FormCase, true> {
 protected:
  void SetUp() override {
    SimModels::SetUp();
    if (HasFatalFailure()) return;
    S<decltype(vsim_clock_hold)>("vsim_clock_hold")(1);
  }
  void TearDown() override {
    if (h_) L<void(HNerilux)>("Nerilux_Close")(h_);
    if (sim_) S<decltype(vsim_clock_hold)>("vsim_clock_hold")(0);
    SimModels::TearDown();
  }
  void OpenForm(bool cooler) {
    VsimConfig c{};
    S<decltype(vsim_default_config)>("vsim_default_config")(GetParam().product, &c);
    if (cooler) {
      c.coolingRegisters[0] = kCoolerTemperature;
      c.coolingRegisters[1] = kCoolerPower;
      c.coolingRegisters[2] = kCoolerTarget;
    }
    h_ = OpenWith(GetParam().product, c);
    ASSERT_NE(nullptr, h_);
    if (GetParam().started) {
      StartExposed(h_, 10000);
      ASSERT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h_));
    }
  }
  int16_t Simulated() {
    int16_t tenths = 0;
    EXPECT_EQ(1, S<decltype(vsim_board_temperature)>("vsim_board_temperature")(id_, &tenths));
    return tenths;
  }
  // The reading through the export, within a degree of the simulated one.
  void ExpectReadsTheBoard() {
    int16_t tenths = 1001;
    ASSERT_EQ(S_OK, L<HRESULT(HNerilux, int16_t*)>("Nerilux_get_Temperature")(h_, &tenths)) << GetParam().form;
    EXPECT_LE(std::abs(tenths - Simulated()), 10) << GetParam().form << ": read " << tenths;
  }

  HNerilux h_ = nullptr;
};

TEST_P(Forms, ReadsTheSurroundingsTemperature) {
  OpenForm(false);
  if (HasFatalFailure()) return;
  EXPECT_EQ(250, Simulated());
  ExpectReadsTheBoard();
}

// The TEC pulls the sensor to -10.0 degC at a degree a second of the
// simulator's clock: read on the way and once it is there.
TEST_P(Forms, FollowsTheSensorAsACoolerMovesIt) {
  OpenForm(true);
  if (HasFatalFailure()) return;
  ASSERT_EQ(250, Simulated());  // brought up to date before the switch
  auto set = S<decltype(vsim_set_register)>("vsim_set_register");
  ASSERT_EQ(1, set(id_, kCoolerTarget, static_cast<uint16_t>(-100)));
  ASSERT_EQ(1, set(id_, kCoolerPower, 1));
  auto advance = S<decltype(vsim_clock_advance)>("vsim_clock_advance");
  advance(15000);
  const int16_t halfway = Simulated();
  EXPECT_NEAR(100, halfway, 10);
  ExpectReadsTheBoard();
  advance(30000);
  EXPECT_EQ(-100, Simulated());
  ExpectReadsTheBoard();
}

INSTANTIATE_TEST_SUITE_P(Temperature, Forms, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

// The cooled boards, one model of each family: their own thermal model
// answers the temperature register the library reads, and the cooler the
// library switches through the exports moves it.
// clang-format off
constexpr FormCase kCooledBoards[] = {
    {"ATR3CMOS16780KMA", 0x14FD, "the chip-0x4040 board's 0x4000"},
    {"ATR3CMOS25940KPB", 0x12B7, "the first chip-0x1291 board's 0x8800, woken, 6224 x 4168"},
    {"ATR3CMOS25940KPB_R2", 0x13DA, "the second chip-0x1291 board's 0x4000, 6224 x 4168"},
    {"ATR3CMOS09050KPA", 0x12BB, "the first chip-0x1291 board's 0x8800, woken, 3008 x 3008"},
    {"ATR3CMOS09050KMA_R2", 0x1424, "the second chip-0x1291 board's 0x4000, 3008 x 3008"},
    {"ATR3CMOS25940KPD", 0x12B9, "the gated first chip-0x1291 board's 0x8800, woken"},
    {"ATR3CMOS19850KMA", 0x11D2, "the first cooled board revision's 0x6000, woken, the 5440 x 3648 sensor"},
    {"ATR3CMOS16120KPA", 0x11E0, "the first cooled board revision's 0x6000, woken, the 4944 x 3260 sensor"},
    {"ATR3CMOS20890KPA", 0x1258, "the first cooled board revision's 0x6000, woken, the 5280 x 3956 sensor"},
    {"ATR3CMOS20890KPA_R2", 0x1473, "the later cooled board's 0x4000, the 5280 x 3954 sensor"},
    {"ATR3CMOS19850KMB", 0x13F0, "the cooled I/O-line board's 0x4000, the 5440 x 3648 sensor"},
    {"ATR3CMOS19850KPA_R2", 0x1443, "the later cooled board's 0x4000, the 5440 x 3648 sensor"},
    {"ATR3CMOS00390KMA", 0x139D, "the earlier cooled I/O-line board's 0x8800"},
    {"ATR3CMOS00500KMA", 0x139F, "the earlier cooled I/O-line board's 0x8800, the 800 x 620 sensor"},
    {"ATR3CMOS01760KMB", 0x147B, "the cooled I/O-line board's 0x4000, the 432A sensor"},
    {"ATR3CMOS04190KMB", 0x1527, "the cooled I/O-line board's 0x4000"},
    {"ATR3CMOS25940KMA", 0x1529, "the cooled I/O-line board's 0x4000"},
    {"ATR3CMOS61040KMA", 0x152D, "the cooled I/O-line board's 0x4000"},
    {"ATR3CMOS557060KMA", 0x15B6, "the cooled I/O-line board's 0x4000"},
    {"ATR3CMOS08290KMC", 0x15B8, "the cooled I/O-line board's 0x4000"},
    {"ATR3CMOS47190KMA", 0x15BE, "the cooled I/O-line board's 0x4000"},
    {"ATR3CMOS81170KMA", 0x15CA, "the cooled I/O-line board's 0x4000"},
    {"ATR3CMOS24500KPA", 0x15D1, "the cooled I/O-line board's 0x4000"},
    {"ATR3CMOS04190KMA", 0x15E5, "the cooled I/O-line board's 0x4000"},
    {"ATR3CMOS01310KMA", 0x152F, "the cooled I/O-line board's 0x4000"},
    {"ATR3CMOS08290KPD", 0x1447, "the cooled I/O-line board's 0x4000"},
    {"ATR3CMOS08290KPG", 0x1449, "the cooled I/O-line board's 0x4000"},
    {"ATR3CMOS00560KMA", 0x15AC, "the cooled I/O-line board's 0x4000 in hundredths of a degree"},
    {"ATR3CMOS16270KPA", 0x106B, "the first cooled board revision's 0x6000, woken, the 4640 x 3506 sensor"},
    {"ATR3CMOS16270KMA_R2", 0x11F6, "the later 4640 x 3506 board on the first revision's 0x6000, woken"},
    {"ATR3CMOS07040KMC", 0x13EC, "the cooled I/O-line board's 0x4000 behind the first block, the 428A sensor"},
    {"ATR3SWIR00330KMA", 0x15C8, "the infrared 331B board's 0x4000"},
    {"ATR3CMOS00390KMB", 0x1365, "the infrared cameras' first cooled board's echo at 0x8800, the switch 0x4000"},
    {"ATR3CMOS08290KPB", 0x1435, "the cooled bulk-list board's 0x4000, the 585C sensor"},
    {"ATR3CMOS08290KMB", 0x15BC, "the cooled I/O-line board's 0x4000, the 24 MHz board"},
    {"ATR3CMOS02300KPA", 0x1485, "the cooled I/O-line board's 0x4000, the 2110 sensor"},
};
// clang-format on

using CooledBoards = Forms;

// The TEC switched on towards -10.0 degC through the exports: read at the
// surroundings' temperature, on the way and once there.
TEST_P(CooledBoards, ReadTheCoolerTheLibrarySwitches) {
  OpenForm(false);
  if (HasFatalFailure()) return;
  // A converter that sleeps while the TEC is off reads once the read woke it.
  ExpectReadsTheBoard();
  ASSERT_EQ(250, Simulated());
  auto put = L<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option");
  ASSERT_LE(0, put(h_, NX_OPTION_TECTARGET, -100));
  ASSERT_LE(0, put(h_, NX_OPTION_TEC, 1));
  auto advance = S<decltype(vsim_clock_advance)>("vsim_clock_advance");
  advance(15000);
  EXPECT_GT(200, Simulated()) << GetParam().form << ": the cooler did not pull the sensor";
  ExpectReadsTheBoard();
  advance(40000);
  EXPECT_EQ(-100, Simulated());
  ExpectReadsTheBoard();
}

INSTANTIATE_TEST_SUITE_P(Temperature, CooledBoards, ::testing::ValuesIn(kCooledBoards),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

}  // namespace temperature_forms_test
}  // namespace vantrel::test
