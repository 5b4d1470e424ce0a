// U3CMOS02300KPA: the colour form of ITCMOS02300KMD, the 1920 x 1200 sensor
// of chip 0x249B and 5.86 um pixels whose board holds the frame length and
// the line length. Its open, clocks by FPGA version word, frame memory and
// real-time switch are the monochrome camera's; the colour rows add the
// board's ISP (Bayer code 4, demosaic 1) once the sensor runs.
#pragma once

#include "device/sim_profile.h"
#include "models/common/itcmos02300kmb_desc.h"
#include "models/core/sim_boards.h"
#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos02300kpa {

inline constexpr Io1920Sensor kSensor = [] {
  Io1920Sensor s = itcmos02300kmb_desc::kByVersionSensor;
  s.ispDemosaic = 1;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 30, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS02300KPA", "u3cmos02300kpa")
    .Usb3(0x12A5, 0x12A6, u"U3CMOS02300KPA(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kRaw12 | f::kIsp | f::kDdr | f::kVariantAny | f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(5.86f).Mosaic(kRGGB).Curve()
    .Colour(kColour02300kpa).MaxGain(4800).Exposure(42, 15000000, 2000).Factory(Io1920Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{550, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS02300KPA: ITCMOS02300KMD's board with the colour sensor.
    SonyBoardProfile(0x12A5, 0x12A6).Chip(simchip::kBoard, 0xFFFF, 0x249B).VersionWord(0xFEFF, 0x0600)
        .Sensor(1920, 1200, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(50000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).Ticks(100000, 0x0500, 102094)
        .SensorShutter(io1920sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos02300kpa
