// MTR3CMOS46370KPA: the colour camera of MTR3CMOS46370KMA's 8176 x 5616
// sensor of 4.63 um pixels (chip 0x294A, GRBG) on its second board version,
// with the mode lists of common/mtr3cmos46370kma_r2_desc.h in eight modes.
// What the colour cameras of this sensor share: the lines rounded in
// integers, a still read as one frame at the stored exposure, the start
// without the conversion gain, the board's colour processing, the gain
// with a digital stage, a black-level offset and the conversion gain by
// mode; their colours and flags. This camera's board: half the packets,
// its own crop set-up, columns in 24s (8s in the board's crops), the line
// completed by 6000 without the board's line register, the processor set
// up at Bayer phase 4 and demosaic 1, no filters. The mode lists and
// configuration are known only in part: the camera runs against the
// simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/mtr3cmos46370kma_r2_desc.h"
#include "models/core/sim_boards.h"
#include "models/group08/model_names.h"

namespace vantrel::group08::mtr3cmos46370kpa {

namespace kma = mtr3cmos46370kmar2_desc;
namespace f = modelflag;

// The pieces every colour camera of the sensor takes.
constexpr Sensor8256Second ColourOf(Sensor8256Second s) {
  s.colour = true;
  s.gain = Gain8176::kStaged;
  return s;
}

inline constexpr Sensor8256Second kSecond = [] {
  Sensor8256Second s = ColourOf(kma::kSecond);
  s.boardLine = false;
  s.lineDone = 6000;
  s.packetShift = 9;
  const uint8_t setUp[6][2] = {{19, 3}, {7, 8}, {19, 3}, {7, 4}, {14, 3}, {9, 10}};
  for (int m = 0; m < 6; ++m) {
    s.cropSetUp[m][0] = setUp[m][0];
    s.cropSetUp[m][1] = setUp[m][1];
  }
  s.cropLeftPlus[0] = 3;
  s.cropLeftPlus[1] = 2;
  for (int m = 0; m < 8; ++m) s.roiStep[m] = m < 6 ? 24 : 8;
  s.roiMinWidth = 120;
  s.caps = {devcap::kReload, 0, 0, true};
  s.filters = false;
  s.ispSetUp = 4u << 8 | 1u;
  s.setUpCode = false;
  return s;
}();

inline constexpr Sensor8256Desc kSensor = {kma::kSensor.board, {}, kma::kSensor.frames, &kSecond};

inline constexpr ResolutionRow kResolutions[] = {{8176, 5616, 8, 1, 1},  {4088, 2808, 30, 1, 1}, {7408, 5556, 9, 1, 1},
                                                 {3704, 2778, 36, 1, 1}, {8176, 4320, 10, 1, 1}, {4096, 2160, 34, 1, 1},
                                                 {2048, 1080, 62, 2, 1}, {1360, 720, 86, 3, 1}};

inline constexpr uint64_t kFlags =
    f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kDdrAny | f::kDdr | f::kRaw8;
static_assert(kFlags == 0x83042449, "the product sheet's flags");

inline constexpr ColourData kColour = {
    {517, 256, 432}, {1.636122, -0.283151, -0.352971, -0.384706, 1.974871, -0.590165, 0.051587, -0.559986, 1.508398}};

// What every colour camera's entry of the sensor says beside its names,
// ids, modes and description.
constexpr Model Colour8176(Model m) {
  return m.Flags(kFlags)
      .Speed(2, 2)
      .Stills(8)
      .PixelSize(4.63f)
      .Mosaic(kGRBG)
      .Curve()
      .MaxGain(5000)
      .Exposure(100, 15000000, 10000)
      .Colour(kColour)
      .SimulatorOnly();
}

// clang-format off
inline constexpr Model kEntry = Colour8176(Model(u"MTR3CMOS46370KPA", "mtr3cmos46370kpa")
    .Usb3(0x1300, 0x1301, u"MTR3CMOS46370KPA(USB2.0)"))
    .Resolutions(kResolutions)
    .Factory(Sensor8256Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{180, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS46370KPA on both boards and MTR3CMOS46370KPB: the colour form of the board above (GRBG).
    Colour8176BoardProfile(0x1300, 0x1301).SensorShutter(0x302C, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group08::mtr3cmos46370kpa
