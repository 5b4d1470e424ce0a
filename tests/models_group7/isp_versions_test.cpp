// The later ISP cameras of the group on boards of each FPGA version the
// documentation draws a line at: the frame trailer, the late start step and
// the other writes those versions switch.
#include "support/trailer_by_version.h"

namespace vantrel::test {
namespace isp_versions_test {

// From 0x0202 (not 0x0200) to 0x0FFF: 60 bytes with ticks of 90.668 MHz,
// and 0xEE00 at the end of the start.
TEST(IspVersions, Mtr3ispm02070kpbTrailerAndLateStart) {
  CheckTrailers(
      0x11C0, 0, 1920, 1080, 90.668,
      {{0x0200, 52, false}, {0x0201, 52, false}, {0x0202, 60, true}, {0x0FFF, 60, true}, {0x1000, 52, false}});
}

// From 0x0200 to 0x0FFF: 60 bytes with ticks of 91.201 MHz, 0xEE00, Bayer
// phase 2 and demosaic method 4 (else 4 and 2); from 0x0500 to 0x0FFF the
// readout switch 0x2000 with the mode as well.
TEST(IspVersions, Mtr3ispm03150kpaTrailerLateStartAndReadoutSwitch) {
  CheckTrailers(0x1138, 1, 1024, 768, 91.201,
                {{0x01FF, 52, false}, {0x0200, 60, true}, {0x0FFF, 60, true}, {0x1000, 52, false}});
  CheckStarts(0x1138, 1,
              {{0x01FF, false, 4, 2},
               {0x0200, false, 2, 4},
               {0x04FF, false, 2, 4},
               {0x0500, true, 2, 4},
               {0x0FFF, true, 2, 4},
               {0x1000, false, 4, 2}});
}

// From 0x0200 to 0x0FFF: 60 bytes with ticks of 96.002 MHz, 0xEE00, Bayer
// phase 4 and demosaic method 4 (else 1 and 1); the readout switch 0x2000
// at every start whatever the version.
TEST(IspVersions, Mtr3ispm03150kpbTrailerLateStartAndIsp) {
  CheckTrailers(0x113A, 1, 1920, 1080, 96.002,
                {{0x01FF, 52, false}, {0x0200, 60, true}, {0x0FFF, 60, true}, {0x1000, 52, false}});
  CheckStarts(0x113A, 1, {{0x01FF, true, 1, 1}, {0x0200, true, 4, 4}, {0x0FFF, true, 4, 4}, {0x1000, true, 1, 1}});
}

// The first board of the 2448 x 2048 camera keeps no FPGA version: 52 bytes
// not read, no 0xEE00, no readout switch 0x2000, Bayer phase 4 and demosaic
// method 2, whatever the version.
TEST(IspVersions, Mtr3ispm05010kpaWhateverTheVersion) {
  CheckTrailers(0x111C, 1, 1216, 1024, 1.0, {{0x0200, 52, false}, {0x0500, 52, false}, {0x1000, 52, false}});
  CheckStarts(0x111C, 1, {{0x0200, false, 4, 2}, {0x0500, false, 4, 2}, {0x1000, false, 4, 2}});
}

// Its second board by MTR3ISPM03150KPA's lines, with ticks of 91.201 MHz.
TEST(IspVersions, Mtr3ispm05010kpaSecondBoardTrailerLateStartAndReadoutSwitch) {
  CheckTrailers(0x114C, 1, 1224, 1024, 91.201,
                {{0x01FF, 52, false}, {0x0200, 60, true}, {0x0FFF, 60, true}, {0x1000, 52, false}});
  CheckStarts(0x114C, 1,
              {{0x01FF, false, 4, 2},
               {0x0200, false, 2, 4},
               {0x04FF, false, 2, 4},
               {0x0500, true, 2, 4},
               {0x0FFF, true, 2, 4},
               {0x1000, false, 4, 2}});
}

// From 0x0202 to 0x0FFF: 60 bytes with ticks of 86.401 MHz and 0xEE00;
// from 0x0500 to 0x0FFF the readout switch 0x2000 and the crop in units of
// 4, else 8 (the frame's size shows the simulated board took the unit the
// camera wrote in); Bayer phase 4 and demosaic method 2 throughout.
TEST(IspVersions, Mtr3ispm08850kpaTrailerLateStartCropUnitAndReadoutSwitch) {
  CheckTrailers(0x116A, 1, 2048, 1080, 86.401,
                {{0x0201, 52, false},
                 {0x0202, 60, true},
                 {0x04FF, 60, true},
                 {0x0500, 60, true},
                 {0x0FFF, 60, true},
                 {0x1000, 52, false}});
  CheckStarts(0x116A, 1,
              {{0x0201, false, 4, 2},
               {0x0202, false, 4, 2},
               {0x04FF, false, 4, 2},
               {0x0500, true, 4, 2},
               {0x0FFF, true, 4, 2},
               {0x1000, false, 4, 2}});
}

// The open of the cameras that accept either of two chip identifiers.
TEST(IspChips, EitherIdentifierOpens) {
  const struct {
    uint16_t product, chip;
    HRESULT open;
  } cases[] = {
      {0x1138, 0x264A, S_OK}, {0x1138, 0x264B, S_OK}, {0x1138, 0x264C, static_cast<HRESULT>(0x8007001F)},
      {0x114C, 0x264A, S_OK}, {0x114C, 0x264B, S_OK}, {0x114C, 0x250A, static_cast<HRESULT>(0x8007001F)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.product << " chip " << c.chip);
    static uint16_t chip;
    chip = c.chip;
    CmosCamera cam(c.product, [](VsimConfig& config) { config.chipId = chip; });
    ASSERT_NE(nullptr, cam.handle);
    EXPECT_EQ(c.open, cam.Impl()->EnsureOpen());
  }
}

}  // namespace isp_versions_test
}  // namespace vantrel::test
