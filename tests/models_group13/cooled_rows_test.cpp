// The cooled cameras of group 13 on the simulated boards' thermal model:
// the Sony CCD camera (one fan speed, no heater) and the 2048 x 2048
// camera whose board trains its converters.
#include "support/cooled_rows.h"

namespace vantrel::test {
namespace {

const CooledRow kRows[] = {
    {"ATR3CCD05910KMA", 0x13B7, 1, 60, false},
    {"ATR3CMOS04190KMF", 0x14A5, 4, 60, true},
};

INSTANTIATE_TEST_SUITE_P(Group13, CooledRows, ::testing::ValuesIn(kRows), CooledRowName);

}  // namespace
}  // namespace vantrel::test
