// U3CMOS25940KPA: the 6224 x 4168 sensor in three modes, with conversion
// gain; colour, 3.76 um pixels, on the board with I/O lines and the stream
// gate 0x0A00 of U3CMOS61040KPA (its camera in u3cmos61040_camera.cpp). The
// sensor's readout programmes are known only in part, so it runs against
// the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group17/factories.h"
#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos25940kpa {

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS25940KPA", "u3cmos25940kpa")
    .Usb3(0x1293, 0x1294, u"U3CMOS25940KPA(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kRaw16 | f::kIsp | f::kDdr | f::kCg | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes6224x4168).Stills(3).IoLines(4).PixelSize(3.76f).Mosaic(kGBRG).Curve()
    .ConversionGain(1).Colour(kColour25940kpa).MaxGain(10000).Exposure(150, 15000000, 10000).Factory(CreateU3cmos25940kpa)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{640, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS25940KPA: the same board with the 6224 x 4168 colour sensor.
    SonyBoardProfile(0x1293, 0x1294).Chip(simchip::kBoard, 0xFFFF, 0x1291).Versions(56, 0).VersionWord(0xFEFF, 0x100)
        .Sensor(6224, 4168, false, 16).Trailer(68).Ticks(104727).Crop(0xA200, 0xA400, 4)
        .Timing(72000, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00)
        .SensorShutter(0x0018, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x05}),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos25940kpa
