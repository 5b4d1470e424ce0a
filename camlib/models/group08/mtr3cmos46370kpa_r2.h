// MTR3CMOS46370KPA's second board version: the colour camera of the 8176 x
// 5616 sensor on MTR3CMOS46370KMA's second board (its windows, packets,
// lines, filters and capabilities) with the colour pieces of
// mtr3cmos46370kpa.h, the board's processor at Bayer phase 2 and demosaic
// 8 before the set-up code. Known only in part: the camera runs against the
// simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group08/mtr3cmos46370kpa.h"

namespace vantrel::group08::mtr3cmos46370kpar2 {

namespace kpa = mtr3cmos46370kpa;

inline constexpr Sensor8256Second kSecond = [] {
  Sensor8256Second s = kpa::ColourOf(kpa::kma::kSecond);
  s.ispSetUp = 2u << 8 | 8u;
  return s;
}();

inline constexpr Sensor8256Desc kSensor = {kpa::kma::kSensor.board, {}, kpa::kma::kSensor.frames, &kSecond};

inline constexpr ResolutionRow kResolutions[] = {{8176, 5616, 8, 1, 1},  {4080, 2808, 30, 1, 1}, {7408, 5556, 9, 1, 1},
                                                 {3696, 2778, 36, 1, 1}, {8176, 4320, 10, 1, 1}, {4096, 2160, 34, 1, 1},
                                                 {2048, 1080, 62, 2, 1}, {1360, 720, 86, 3, 1}};

// clang-format off
inline constexpr Model kEntry = kpa::Colour8176(Model(u"MTR3CMOS46370KPA", "mtr3cmos46370kpa_r2")
    .Usb3(0x1322, 0x1323, u"MTR3CMOS46370KPA(USB2.0)"))
    .Resolutions(kResolutions)
    .Factory(Sensor8256Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{190, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS46370KPA on both boards and MTR3CMOS46370KPB: the colour form of the board above (GRBG).
    Colour8176BoardProfile(0x1322, 0x1323).SensorShutter(0x302C, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group08::mtr3cmos46370kpar2
