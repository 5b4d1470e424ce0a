// MTR3CMOS46370KPB: the colour 8176 x 5616 camera of MTR3CMOS46370KPA's
// second board with raw stills that bypass the board's colour processing:
// on FPGA versions 0x0103 to 0x0FFF two zero words announce them, a raw
// still in the unbinned modes switches the processing off and flushes the
// frame memory, and the start takes demosaic 2 (else 1). The camera sets
// the processing up itself at each start, off in the binned and cropped
// modes; the gain is the monochrome camera's code, the conversion gain is
// written by mode ahead of each mode list, the exposure's margin is 12 in
// every mode, sharpening and denoise are always offered. Known only in
// part: the camera runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group08/mtr3cmos46370kpa_r2.h"

namespace vantrel::group08::mtr3cmos46370kpb {

namespace kpa = mtr3cmos46370kpa;

inline constexpr Sensor8256Second kSecond = [] {
  Sensor8256Second s = mtr3cmos46370kpar2::kSecond;
  s.gain = Gain8176::kCode;
  s.fullMargin = true;
  s.caps = {devcap::kReload | devcap::kHwUsm | devcap::kDenoise, 0, 0, true};
  s.ispSetUp = 0;
  s.ispByMode = true;
  s.blackCleared = true;
  s.modeCg = true;
  s.rawStills = true;
  return s;
}();

inline constexpr Sensor8256Desc kSensor = {kpa::kma::kSensor.board, {}, kpa::kma::kSensor.frames, &kSecond};

inline constexpr ResolutionRow kResolutions[] = {{8176, 5616, 8, 1, 1},  {4080, 2808, 30, 1, 1}, {7408, 5556, 9, 1, 1},
                                                 {3696, 2778, 36, 1, 1}, {8176, 4320, 10, 1, 1}, {4096, 2160, 34, 1, 1},
                                                 {2048, 1080, 62, 2, 1}, {1344, 720, 86, 3, 1}};

// clang-format off
inline constexpr Model kEntry = kpa::Colour8176(Model(u"MTR3CMOS46370KPB", "mtr3cmos46370kpb")
    .Usb3(0x138E, 0x138F, u"MTR3CMOS46370KPB(USB2.0)"))
    .Resolutions(kResolutions)
    .Factory(Sensor8256Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{200, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS46370KPA on both boards and MTR3CMOS46370KPB: the colour form of the board above (GRBG).
    Colour8176BoardProfile(0x138E, 0x138F).SensorShutter(0x302C, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group08::mtr3cmos46370kpb
