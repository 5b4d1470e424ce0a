// The open and frame read of MTR3ISPM18150KPA and of MTR3ISPM20220KPA, which
// shares its board, as their documentation gives them: chip identifier
// 0x1252 alone (0x1200, which MTR3CMOS20220KPA also accepts, times out),
// the feature byte asked for before the version word; every board ends
// each frame in the 60-byte trailer (ticks of 98.183 MHz) and takes 0xEE00
// at the end of the start, whatever its FPGA version.
#include "support/chip_open_cases.h"
#include "support/trailer_by_version.h"

namespace vantrel::test {
namespace mtr3ispm18150kpa_board_test {

constexpr uint16_t k18150 = 0x1252, k20220 = 0x1254;
constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001Fu);

TEST(Isp1252Open, OneChipIdentifierThenFeatureAndVersion) {
  for (const uint16_t product : {k18150, k20220}) {
    SCOPED_TRACE(product);
    ExpectChipOpens(product,
                    {
                        {"at once", 0x1252, 0, S_OK},
                        {"after misses", 0x1252, 3, S_OK},
                        {"0x1200", 0x1200, 0, kTimeout},
                    },
                    [](const CmosCamera& cam) { EXPECT_EQ(cam.config.chipId == 0x1252, !cam.Reads(0x10, 1).empty()); });
  }
}

// The 3 x 3 mode, whose window is the same on every board.
TEST(Isp1252Frames, SixtyByteTrailerOnEveryBoard) {
  const std::vector<TrailerCase> boards = {{0x0500, 60, true}, {0x0400, 60, true}, {0x1000, 60, true}};
  CheckTrailers(k18150, 2, 1632, 1224, 98.183, boards);
  CheckTrailers(k20220, 2, 1728, 1296, 98.183, boards);
}

}  // namespace mtr3ispm18150kpa_board_test
}  // namespace vantrel::test
