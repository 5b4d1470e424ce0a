// The cooled cameras of group 13 on the simulated boards' thermal model:
// the Sony CCD camera (one fan speed, no heater), the 2048 x 2048 camera
// whose board trains its converters, and the short-wave-infrared cameras
// (one fan speed, no heater), whose board reads eighths of a degree.
#include "support/cooled_rows.h"

namespace vantrel::test {
namespace cooled_rows_test {

const CooledRow kRows[] = {
    {"ATR3CCD05910KMA", 0x13B7, 1, 60, false},  {"ATR3CMOS04190KMF", 0x14A5, 4, 60, true},
    {"ATR3SWIR01310KMB", 0x13F8, 1, 60, false}, {"ATR3SWIR00330KME", 0x13BF, 1, 60, false},
    {"ATR3SWIR00330KMF", 0x144B, 1, 60, false},
};

INSTANTIATE_TEST_SUITE_P(Group13, CooledRows, ::testing::ValuesIn(kRows), CooledRowName);

}  // namespace cooled_rows_test
}  // namespace vantrel::test
