// MTR3ISPM18150KPA's open and frame read as its documentation gives them:
// chip identifier 0x1252 alone (0x1200, which MTR3CMOS20220KPA also
// accepts, times out), the feature byte asked for before the version word;
// every board ends each frame in the 60-byte trailer (ticks of 98.183 MHz)
// and takes 0xEE00 at the end of the start, whatever its FPGA version.
#include "models_group7/chip_open_cases.h"
#include "models_group7/trailer_by_version.h"

namespace vantrel::test {
namespace {

constexpr uint16_t kUsb3 = 0x1252;
constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001Fu);

TEST(Mtr3ispm18150kpaOpen, OneChipIdentifierThenFeatureAndVersion) {
  ExpectChipOpens(kUsb3,
                  {
                      {"at once", 0x1252, 0, S_OK},
                      {"after misses", 0x1252, 3, S_OK},
                      {"0x1200", 0x1200, 0, kTimeout},
                  },
                  [](const CmosCamera& cam) { EXPECT_EQ(cam.config.chipId == 0x1252, !cam.Reads(0x10, 1).empty()); });
}

TEST(Mtr3ispm18150kpaFrames, SixtyByteTrailerOnEveryBoard) {
  CheckTrailers(kUsb3, 2, 1632, 1224, 98.183, {{0x0500, 60, true}, {0x0400, 60, true}, {0x1000, 60, true}});
}

}  // namespace
}  // namespace vantrel::test
