// The maker's set-up of the 1600 x 1100 sensor (chip 0x432A) that the
// first-revision cameras of this group share: 165 writes to the sensor's
// pages 02, 04 to 08, 10 to 14 and 16 to 19, of which the first four and the
// last two are known, then 5 ms; the fourth board revision sends it as one
// list without its row 0x0430 (one of those not known). The rows not known
// are never sent: these cameras run against the simulator only. Description
// data only.
#pragma once

#include "models/core/register_program.h"

namespace vantrel::group18 {

inline constexpr RegRow kSetUp1760[] = {Sen(0x0400, 0x05), Sen(0x1703, 0x0F), Sen(0x0205, 0x55), Sen(0x1106, 0xF1),
                                        Unknown(159),      Sen(0x13F6, 0x00), Sen(0x13F8, 0xFB), Pause(5)};
inline constexpr RegRow kSetUp1760Later[] = {Sen(0x0400, 0x05), Sen(0x1703, 0x0F), Sen(0x0205, 0x55), Sen(0x1106, 0xF1),
                                             Unknown(158),      Sen(0x13F6, 0x00), Sen(0x13F8, 0xFB), Pause(5)};

}  // namespace vantrel::group18
