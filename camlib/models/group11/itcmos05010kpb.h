// ITCMOS05010KPB: the colour 2448 x 2048 sensor of 2.74 um pixels (chip
// 0x541A) at 74.25 MHz on MTR3CMOS12290KMB's design, as MTR3CMOS05010KPA
// reads it (the whole width at full resolution, the 2 x 2 mode cropped by
// the board alone, here 36 rows down) with the board's colour processing.
// Its first two programs are known only by their lengths and some rows: the
// camera runs against the simulator only. Description data; the camera is
// common/mtr3cmos12290kmb_design.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/common/itcmos05010_desc.h"
#include "models/common/mtr3cmos05010kpa_desc.h"
#include "models/core/sim_boards.h"
#include "models/group11/model_names.h"

namespace vantrel::group11::itcmos05010kpb {

inline constexpr ResolutionRow kResolutions[] = {{2448, 2048, 63, 1, 1}, {1216, 1024, 208, 2, 1}};

inline constexpr IoDesignDesc kCamera = [] {
  IoDesignDesc d = mtr3cmos05010kpa_tables::kCamera;
  d.programs[0] = Rows(itcmos05010::kClocks);
  d.programs[1] = Rows(itcmos05010::kSetUp);
  d.crop.skippedTop[0] = 36;
  return itcmos05010::Shared(d);
}();

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS05010KPB", "itcmos05010kpb")
    .Usb3(0x1363, 0x1364, u"ITCMOS05010KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(2.74f).Mosaic(kRGGB).Curve().Colour(mtr3cmos05010kpa_desc::kColour)
    .MaxGain(5000).Exposure(12, 15000000, 2000).Factory(IoDesignFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{50, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS05010KMB and ITCMOS05010KPB: the same board, chip and 2448 x 2048 sensors, monochrome (1216 x
    // 1024 binned or skipped) and colour with the board's colour processing; the version word in 0xFE00,
    // a board before the one that counts the frame memory in 16-byte units (0x0500); the thermometer's
    // count in 0x1294.
    SonyBoardProfile(0x1363, 0x1364).Chip(simchip::kBoard, 0xFF00, 0x541A).VersionWord(0xFE00, 0x0300)
        .Sensor(2448, 2048, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz))
        .SensorShutter(vantrel::board74::sensor::kSimShutter).BoardIsp(0xF200).SensorCount(0x1294),
};
// clang-format on

}  // namespace vantrel::group11::itcmos05010kpb
