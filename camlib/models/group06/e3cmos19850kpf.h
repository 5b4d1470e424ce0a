// E3CMOS19850KPF: the uncooled colour 5440 x 3648 sensor of 2.4 um pixels
// on the board without an I/O block, read at up to 12 bits in full, binned
// by 2 or by 3, with a focus drive and its motors; its stills keep the
// second frame after the switch. It sends the sensor's lists of the cooled
// pair (atr3cmos19850kmb_kpb.h). Description data; the camera is
// common/uncooled_5440.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/uncooled_5440.h"
#include "models/core/sim_boards.h"
#include "models/group06/atr3cmos19850kmb_kpb.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::e3cmos19850kpf {

namespace cooled = atr3cmos19850kmb;

inline constexpr ResolutionRow kResolutions[] = {
    {5440, 3648, 19, 1, 1}, {2736, 1824, 19, 2, 1}, {1824, 1216, 19, 3, 1}};

inline constexpr Uncooled5440Desc kDesc = {{cooled::kSetUp.data(), static_cast<uint16_t>(cooled::kSetUp.size())},
                                           Rows(cooled::kLevels),
                                           {cooled::kReadouts[0], cooled::kReadouts[1], cooled::kReadouts[2]}};

inline constexpr uint64_t kFlags = f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kDdrAny |
                                   f::kDdr | f::kRaw8 | f::kFocusMotor | f::kPreciseFrameRate | f::kLensPorts;

inline constexpr Model kEntry = Model(u"E3CMOS19850KPF", "e3cmos19850kpf")
                                    .Usb3(0x14FB, 0x14FC, u"E3CMOS19850KPF(USB2.0)")
                                    .Flags(kFlags)
                                    .Speed(9, 9)
                                    .Resolutions(kResolutions)
                                    .Stills(3)
                                    .PixelSize(2.4f)
                                    .Mosaic(kRGGB)
                                    .Curve()
                                    .TecTarget(100)
                                    .MaxGain(5000)
                                    .Exposure(53, 15000000, 2000)
                                    .Colour(cooled::kColourKpb)
                                    .Factory(Uncooled5440Factory<kDesc>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{260, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS19850KPF: chip 0x183A in board register 0xFFFF, the version byte after it, the version
    // word 264 in 0xFEFF, the colour sensor behind the bridge, the crop at 0xA200 (units of 4)/0xA400,
    // the output gate 0x0A00, the 68-byte trailer, lines of 49.005 MHz (0x8000, frame length
    // 0x4000/0x5000), the focus drive stepped by 0xC000 in the direction of 0xC900, pulsed by 0xC200.
    SonyBoardProfile(0x14FB, 0x14FC).Chip(simchip::kBoard, 0xFFFF, 0x183A).Versions(1, 0).VersionWord(0xFEFF, 264)
        .Sensor(5440, 3648, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Modes(0, kNoModes)
        .Timing(49005, 0x8000, 0x4000, 0x5000).FocusSteps(0xC000, 0xC900, 0xC200).SensorShutter(0x000B, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group06::e3cmos19850kpf
