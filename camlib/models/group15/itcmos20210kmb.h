// ITCMOS20210KMB: ITCMOS20210KMA's sensor and rows on the board's later
// generation, MTR3CMOS20210KMA's board: bulk records, chip and version words
// in 0xFF00 and 0xFE00, the stream paused around a trigger switch, each
// exposure sending the strobe's delay from its start, a still's exposure
// scaled by the pixels a bin adds; the board crops 76 rows down at full
// resolution, and as on the first board the start-up goes on whatever the
// sensor's switch into trigger mode gave and the host's strobe delays go to
// the I/O part as set.
// Its second program is known only by its length and some rows: the camera
// runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_4496_desc.h"
#include "models/group15/itcmos20210kma.h"

namespace vantrel::group15::itcmos20210kmb {

inline constexpr Sensor4496Desc kCamera = [] {
  Sensor4496Desc d = sensor4496::MonoCamera(76);
  d.asFirstBoard = true;
  return d;
}();

inline constexpr Model kEntry =
    itcmos20210kma::SquareRows(
        Model(u"ITCMOS20210KMB", "itcmos20210kmb").Usb3(0x1491, 0x1492, u"ITCMOS20210KMB(USB2.0)"))
        .Factory(Sensor4496Factory<kCamera>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{130, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS20210KMA and ITCMOS20210KMB: the 4496 x 4496 sensor on the board's first and later generations.
    Sensor4496BoardProfile<kEntry>().VersionWord(0xFE00, 0x0100),
};
// clang-format on

}  // namespace vantrel::group15::itcmos20210kmb
