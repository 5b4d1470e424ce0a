// ITCMOS02070KPB: the colour 1920 x 1080 Sony sensor of chip 0x462A (2.9 um
// pixels) whose 8-bit registers sit behind the board's bridge (0x1000 +
// page, offset << 8 | data). The board times lines (0x8000) and frames
// (0x4000/0x5000) in clocks of 50.625 MHz; the sensor takes the 20-bit
// shutter, gain in 0.3 dB steps, conversion gain and window. The stream is
// gated at 0x0A00; I/O lines and the exposure and gain sequencer count
// 50.629 ticks a microsecond. Its set-up list is known only in part: the
// camera runs against the simulator only. The entries; the sensor's
// description is sensor/itcmos02070kpb_desc.h, the camera the generic one
// with the sensor of sensor/sensor_462a.h (itcmos02070kpb.cpp).
#pragma once

#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/core/model_entry.h"
#include "models/core/sim_boards.h"
#include "models/group15/model_names.h"

namespace vantrel::group15::itcmos02070kpb {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1080, 120, 1, 1}};
inline constexpr ColourData kColour = {
    {365, 256, 336}, {1.487236, -0.664465, 0.177229, -0.136782, 0.990206, 0.146576, 0.174594, -1.032252, 1.857658}};

ICam* NewItcmos02070kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr uint64_t kFlags = 0x40871C2449;  // the product sheet's flags (fast-link row)

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS02070KPB", "itcmos02070kpb")
    .Usb3(0x12DA, 0x12DB, u"ITCMOS02070KPB(USB2.0)")
    .Flags(kFlags)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(2.9f).Mosaic(kRGGB).Curve().Colour(kColour)
    .ConversionGain(1).MaxGain(5000).Exposure(30, 15000000, 2000)
    .Factory(NewItcmos02070kpb)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{160, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS02070KPB: chip 0x462A in board register 0xFFFF, the version word in 0xFEFF, the colour
    // 1920 x 1080 sensor behind the bridge, the crop at 0xA200 (units of 4)/0xA400, lines and frames of
    // 50.625 MHz clocks, the I/O unit on 50.629 ticks a microsecond, frames through the gate 0x0A00 and
    // from 0xEE00 = 1 on, the trailer's ticks at 101.25 MHz; the sensor's shutter behind the bridge in
    // 0x0220 to 0x0222, counted back from the frame's end.
    SonyBoardProfile(0x12DA, 0x12DB).Chip(simchip::kBoard, 0xFFFF, 0x462A).VersionWord(0xFEFF, 0x0100)
        .Sensor(1920, 1080, false, 12).Trailer(68).Ticks(101250).Crop(0xA200, 0xA400, 4)
        .Timing(50625, 0x8000, 0x4000, 0x5000)
        .IoUnit(vantrel::ioboard::kSensorTrigger, kStrobeOutput, 50629, vantrel::ioboard::kStream)
        .SensorShutter(0x0220, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group15::itcmos02070kpb
