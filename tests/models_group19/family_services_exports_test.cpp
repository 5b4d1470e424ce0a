// The Sony family's services that boards leave to it, as a host reaches
// them through the library's exports on simulated cameras: the cooler's
// voltage, the fan of a board without one of its own, and the status
// light of the first 9568 x 6380 board.
#include <gtest/gtest.h>

#include "support/cmos_camera.h"

namespace vantrel::test {
namespace family_services_exports_test {

// The vendor requests of `request` the camera sent, by {value, index}.
std::vector<std::pair<uint16_t, uint16_t>> Requests(const CmosCamera& cam, uint8_t request) {
  std::vector<std::pair<uint16_t, uint16_t>> out;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_CONTROL && r.request == request) out.emplace_back(r.value, r.index);
  return out;
}

// One model of each board that left the cooler's voltage to the family.
struct VoltageCase {
  const char* board;
  uint16_t product;
};
const VoltageCase kVoltageCases[] = {
    {"long readout", 0x1063}, {"first board", 0x124D}, {"first 9568 board", 0x12E0}, {"bridged 1291", 0x13AF},
    {"later cooled", 0x1473}, {"I/O board", 0x1507},   {"bridged bulk", 0x15CE},     {"stepped bulk list", 0x12A9},
    {"3840 at 24", 0x1447},   {"294A reset", 0x1437},  {"auto-focus 1291", 0x1529},  {"cooled I/O board", 0x1420},
};

TEST(FamilyServicesExports, TecVoltageAnswersOnEveryBoard) {
  for (const VoltageCase& c : kVoltageCases) {
    SCOPED_TRACE(c.board);
    CmosCamera cam(c.product);
    ASSERT_NE(nullptr, cam.handle);
    int32_t voltage = -1;
    EXPECT_EQ(S_OK, Nerilux_get_Option(cam.handle, NX_OPTION_TEC_VOLTAGE, &voltage));
    EXPECT_LE(0, voltage);
  }
}

// On the first cooled board the drive reads at 0x4600: nothing while the
// cooler is off, its full value while it pulls the sensor to its target.
TEST(FamilyServicesExports, TecVoltageFollowsTheCooler) {
  CmosCamera cam(0x1063);
  ASSERT_NE(nullptr, cam.handle);
  int32_t voltage = -1;
  ASSERT_EQ(S_OK, Nerilux_get_Option(cam.handle, NX_OPTION_TEC_VOLTAGE, &voltage));
  EXPECT_EQ(0, voltage);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TECTARGET, -100));
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TEC, 1));
  vsim_clock_advance(5000);
  ASSERT_EQ(S_OK, Nerilux_get_Option(cam.handle, NX_OPTION_TEC_VOLTAGE, &voltage));
  EXPECT_EQ(60, voltage);
}

// ATR3CMOS08290KPC's fan runs and stops through the option.
TEST(FamilyServicesExports, FanOfAtr3cmos08290kpc) {
  for (uint16_t product : {uint16_t{0x1310}, uint16_t{0x1311}}) {
    SCOPED_TRACE(product);
    CmosCamera cam(product);
    ASSERT_NE(nullptr, cam.handle);
    cam.Clear();
    EXPECT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_FAN, 1));
    bool ran = false;
    for (const VsimRecord& r : cam.Records()) ran |= r.kind == VSIM_RECORD_REGISTER && r.index == 0xB000;
    EXPECT_TRUE(ran);
    int32_t level = -1;
    EXPECT_EQ(S_OK, Nerilux_get_Option(cam.handle, NX_OPTION_FAN, &level));
    EXPECT_EQ(1, level);
    EXPECT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_FAN, 0));
  }
}

// The first 9568 x 6380 board's status light is the transport's request
// 0xED: the period in the value, the light and its state in the index.
TEST(FamilyServicesExports, LedOfTheFirst9568Board) {
  for (uint16_t product : {uint16_t{0x12E0}, uint16_t{0x12E1}, uint16_t{0x12E2}, uint16_t{0x12E3}}) {
    SCOPED_TRACE(product);
    CmosCamera cam(product);
    ASSERT_NE(nullptr, cam.handle);
    cam.Clear();
    EXPECT_EQ(S_OK, Nerilux_put_LEDState(cam.handle, 0, 2, 500));
    const auto sent = Requests(cam, 0xED);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(500, sent[0].first);
    EXPECT_EQ(0x0002, sent[0].second);
  }
}

}  // namespace family_services_exports_test
}  // namespace vantrel::test
