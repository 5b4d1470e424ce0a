// ITCMOS20210KPB: ITCMOS20210KPA's colour sensor and rows on the board's
// later generation, ITCMOS20210KMB's board: bulk records, chip and version
// words in 0xFF00 and 0xFE00, the readout mode in 0x0400 and the crop from
// 0x0800, the stream paused around a trigger switch, each exposure sending
// the strobe's delay from its start. As on the first board the reduced
// modes' crop is the board's alone (the sensor's crop off by single writes,
// the board's four in one list, its 4 x 4 window twice the output), the
// exposure's frame follows the precise rate up to the highest rate of the
// moment, and the start-up sets up the board's ISP and goes on whatever it
// and the sensor's switch into trigger mode gave. A still sends exposure
// and gain again and has the ISP off when taken raw; the ISP's two words
// are listed. Its second program is known only by its length and some
// rows: the camera runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_4496_desc.h"
#include "models/core/sim_boards.h"
#include "models/group15/itcmos20210kpa.h"

namespace vantrel::group15::itcmos20210kpb {

inline constexpr Sensor4496Desc kCamera = [] {
  Sensor4496Desc d = itcmos20210kpa::kCamera;
  d.board = sensor4496::Board4496::kLater;
  d.reduced.window = sensor4496::ReducedWindow::kBoardList;
  d.smallestModeRegister = 0;
  d.smallestGateRegister = 0;
  d.startIsp = false;
  d.isp = true;
  d.asFirstBoard = true;
  return d;
}();

inline constexpr Model kEntry =
    itcmos20210kpa::ColourRows(
        Model(u"ITCMOS20210KPB", "itcmos20210kpb").Usb3(0x1493, 0x1494, u"ITCMOS20210KPB(USB2.0)"))
        .Factory(Sensor4496Factory<kCamera>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{150, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS20210KPB: the colour sensor on the later generation, its 4 x 4
    // window halved the same way.
    Sensor4496BoardProfile<kEntry>().VersionWord(0xFE00, 0x0100).BinsByMode(
        vantrel::sensor4496::reg::kReadoutMode, kHalvedAtMode3),
};
// clang-format on

}  // namespace vantrel::group15::itcmos20210kpb
