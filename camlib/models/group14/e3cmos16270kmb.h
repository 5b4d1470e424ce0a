// E3CMOS16270KMB: the monochrome 4640 x 3506 sensor of 3.8 um pixels with a
// fan, read in full and binned by 2 and 3. It is the second board
// of the fan-cooled 4640 x 3506 camera (fan_4640_boards.h).
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group14/fan_4640_boards.h"
#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos16270kmb {

inline constexpr ResolutionRow kResolutions[] = {
    {4640, 3506, 23, 1, 1}, {2304, 1750, 43, 2, 1}, {1536, 1160, 48, 3, 1}};
inline constexpr Sensor1200Desc kDesc = Fan4640Second(true);

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS16270KMB", "e3cmos16270kmb")
    .Usb3(0x1184, 0x1185, u"E3CMOS16270KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kFan |
           f::kTriggerSoftware | f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kRaw8)
    .Speed(3, 3).Resolutions(kResolutions).Fan(1).PixelSize(3.8f).Mosaic(kMono).FrameBytes(32849024).BlackLevel(1)
    .MaxGain(2000).Exposure(244, 1000000000, 10000).Factory(Sensor1200Factory<kDesc>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{100, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS16270KMB and E3CMOS16270KPB, the second board of the fan-cooled 4640 x 3506 camera: the
    // cooled line's first board generation (chip 0x1200 in 0xFFFF, the crop in eighths full and
    // sixths binned, 4 bytes after each frame, lines of 53.539 MHz clocks, the long readout's
    // footer in the byte after the image); its FPGA writes (request 0x0D) come plain.
    SonyBoardProfile(0x1184, 0x1185).Chip(simchip::kBoard, 0xFFFF, 0x1200).Sensor(4640, 3506, true, 12).Trailer(4)
        .Crop(0xA200, 0xA400, 8).CropUnitsByMode(0x2000, kUnits866).Timing(53539, 0x8000, 0x4000, 0x5000)
        .LongReadout(0xB600, 16).PlainFpgaWrites().SensorWordShutter(0x0057, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group14::e3cmos16270kmb
