// The cooled cameras of group 12 on the simulated boards' thermal model:
// the trained 2048 x 2048 cameras (the first on the earlier board's
// registers), the large-format ones, the 1600 x 1100 and the 4128 x 2808
// camera, the 1920 x 1200 and 2992 x 3000 ones; their fans' levels, heaters
// and the TEC drive's maximum.
#include "support/cooled_rows.h"

namespace vantrel::test {
namespace cooled_rows_test {

// The large-format, 4128 x 2808, 1920 x 1200 and 2992 x 3000 cameras read
// no TEC drive.
// clang-format off
const CooledRow kRows[] = {
    {"ATR3CMOS04190KMC", 0x13C4, 4, 140, true},
    {"ATR3CMOS04190KMD", 0x13D6, 4, 140, true},
    {"ATR3CMOS04190KME", 0x13D8, 4, 140, true},
    {"ATR3CMOS101830KMA", 0x1507, 4, 0, true},
    {"ATR3CMOS101830KPA", 0x1594, 4, 0, true},
    {"ATR3CMOS150830KMA", 0x1515, 4, 0, true},
    {"ATR3CMOS01760KPD", 0x14F1, 1, 61, true},
    {"ATR3CMOS11590KMB", 0x1439, 1, 0, true},
    {"ATR3CMOS02300KMC", 0x1505, 1, 0, true},
    {"ATR3CMOS02300KPC", 0x1503, 1, 0, true},
    {"ATR3CMOS08980KMB", 0x141E, 1, 0, true},
    {"ATR3CMOS08980KPB", 0x141C, 1, 0, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group12, CooledRows, ::testing::ValuesIn(kRows), CooledRowName);

}  // namespace cooled_rows_test
}  // namespace vantrel::test
