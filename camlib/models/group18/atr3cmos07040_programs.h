// The maker's set-up of the 3200 x 2200 sensor (chip 0x428A) that the
// first-revision cameras of this group share: the set-up of the 1600 x 1100
// sensor's cameras with some of its rows dropped or changed, 153 writes of
// which the first four and the last two are known, then 5 ms. The rows not
// known are never sent: these cameras run against the simulator only. The
// fourth board revision sends it as one list without its row 0x0430 (one of
// those not known) and its 5 ms. Description data only.
#pragma once

#include "models/core/register_program.h"

namespace vantrel::group18 {

inline constexpr RegRow kSetUp7040[] = {Sen(0x0400, 0x05), Sen(0x1703, 0x0F), Sen(0x0205, 0x55), Sen(0x1106, 0xF1),
                                        Unknown(147),      Sen(0x13F6, 0x00), Sen(0x13F8, 0xFB), Pause(5)};
inline constexpr RegRow kSetUp7040Later[] = {Sen(0x0400, 0x05), Sen(0x1703, 0x0F), Sen(0x0205, 0x55), Sen(0x1106, 0xF1),
                                             Unknown(146),      Sen(0x13F6, 0x00), Sen(0x13F8, 0xFB)};

}  // namespace vantrel::group18
