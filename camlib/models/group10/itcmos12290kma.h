// ITCMOS12290KMA: the monochrome 4096 x 3000 sensor of 2.74 um pixels (chip
// 0x541A), MTR3CMOS12290KMB's design on the later board: full resolution,
// 2 x 2 and 4 x 4, each binned or skipped; the exposure's list also carries
// the strobe's pairs, a failed software pulse is the trigger's result, and
// in trigger mode the start-up goes on past a failed switch of the sensor.
// Its second program is known only by its length and some rows: the camera
// runs against the simulator only. Description data.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/common/mtr3cmos12290kmb_desc.h"
#include "models/core/sim_boards.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos12290kma {

inline constexpr IoDesignDesc kCamera = mtr3cmos12290kmb_desc::OnLaterBoard(mtr3cmos12290kmb_desc::kCamera);

inline constexpr ResolutionRow kResolutions[] = {
    {4096, 3000, 28, 1, 1}, {2048, 1500, 100, 2, 1}, {1024, 750, 100, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS12290KMA", "itcmos12290kma")
    .Usb3(0x1359, 0x135A, u"ITCMOS12290KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kBinSkip | f::kUsb3 | f::kTemperature | f::kRaw12 |
           f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(3).IoLines(4).PixelSize(2.74f).Mosaic(kMono).Skipping()
    .MaxGain(5000).Exposure(12, 15000000, 2000).Factory(IoDesignFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{20, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS12290KMA: MTR3CMOS12290KMB's board and chip (0x541A) with its 4096 x 3000 sensor.
    SonyBoardProfile(0x1359, 0x135A).Chip(simchip::kBoard, 0xFF00, 0x541A).Sensor(4096, 3000, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)).SensorShutter(vantrel::board74::sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group10::itcmos12290kma
