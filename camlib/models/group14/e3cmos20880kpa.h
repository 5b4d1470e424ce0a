// E3CMOS20880KPA: the colour 5280 x 3956 sensor of chip 0x1258 (3.3 um
// pixels) with a fan and frame memory, read in full, in a 3952 x 3952 crop
// and binned by 2, 3 and 9 (584 x 440). The board times the sensor and
// gates the stream; a single frame longer than 5 s takes the sensor's long
// readout. It runs on the first board of the cooled 5280 x 3956 line's
// family camera (common/cooled_5280.cpp) without its cooler: the fan at its
// level, the board's thermometer, one short frame at a trigger-mode start.
// Description data and the entry.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_5280_desc.h"
#include "models/core/sim_boards.h"
#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos20880kpa {

inline constexpr DeviceIo kIo = DeviceIoFor(0x12CD);

inline constexpr Cooled5280Desc kSensor = {false, false, true};

inline constexpr ResolutionRow kResolutions[] = {{5280, 3956, 18, 1, 1},
                                                 {3952, 3952, 18, 1, 1},
                                                 {2640, 1978, 18, 2, 1},
                                                 {1760, 1318, 75, 3, 1},
                                                 {584, 440, 215, 9, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS20880KPA", "e3cmos20880kpa")
    .Usb3(kIo.pid[0], kIo.pid[1], u"E3CMOS20880KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTriggerSoftware | f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8)
    .Speed(3, 3).Resolutions(kResolutions).Fan(1).PixelSize(3.3f).Mosaic(kRGGB).ConversionGain(1).Colour(kNeutral)
    .MaxGain(2000).Exposure(100, 1000000000, 10000).Factory(Cooled5280Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{210, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS20880KPA: the first board of the cooled 5280 x 3956 line without its cooler: chip 0x1258
    // in board register 0xFFFF, the sensor behind the bridge, the crop at 0xA200 (units of 4)/0xA400,
    // the 68-byte trailer, lines of 36 MHz clocks (0x8000, frame length 0x4000/0x5000); the sensor's
    // shutter behind the bridge in 0x0207/0x0208, counted back from the frame's end.
    SonyBoardProfile(kIo.pid[0], kIo.pid[1])
        .Chip(simchip::kBoard, kIo.open.reg, kIo.open.id)
        .Sensor(5280, 3956, false, 12).Trailer(kIo.extraBytes)
        .Crop(0xA200, 0xA400, 4).Timing(36000, 0x8000, 0x4000, 0x5000).SensorShutter(0x0207, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group14::e3cmos20880kpa
