// U3CMOS05010KPB (internal name u3cmos05010kpbr3): the third revision of
// U3CMOS05010KPB's board: the 2448 x 2048 sensor with frame memory and
// hardware bulk lists; colour, 3.45 um pixels. It keeps the display name of
// the board it revises. The sensor's start program is the revised board's,
// known only in part: the camera runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_264b_desc.h"
#include "models/core/sim_boards.h"
#include "models/group17/model_names.h"
#include "models/group17/u3cmos05010_programs.h"

namespace vantrel::group17::u3cmos05010kpbr3 {

inline constexpr ResolutionRow kResolutions[] = {{2448, 2048, 35, 1, 1}, {1216, 1018, 35, 2, 1}};

// The 2448 x 2048 sensor of the 0x264A chip (sensor_264a_desc.h) on the
// bulk-list board of the 0x264B chip with the revised board's program: the
// board's crop 9 rows down, the exposure's and line length's failures
// returned.
inline constexpr Sensor264BDesc kSensor = [] {
  Sensor264BDesc s = sensor264a::WithSensor(Sensor264BBoard(0x264B));
  s.fullCrop = {1, 9};
  s.binnedBias = {4, 9};
  s.start = {Rows(sensor264b::kClock),
             Rows(u3cmos05010::kMainColourB),
             Rows(sensor264a::kSetup),
             {Rows(sensor264b::kModeFull), Rows(sensor264b::kModeBinned)},
             Rows(sensor264a::kRunColour)};
  s.boardFrameRows = false;
  s.timingFailuresReported = true;
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS05010KPB", "u3cmos05010kpbr3")
    .Usb3(0x1455, 0x1456, u"U3CMOS05010KPB(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kDdr | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(3).PixelSize(3.45f).Mosaic(kRGGB).Curve()
    .Colour(kColour05010kpb).MaxGain(5000).Exposure(15, 15000000, 2000).Factory(Sensor264BFactory<kSensor>)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{480, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS05010KPB's third board revision (u3cmos05010kpbr3): chip 0x264B in board register 0xFF00, the
    // colour sensor behind the bridge, bulk records to the board, crop at 0x0800 (units of 4)/0x0900, its
    // colour processing set up at each start, 68-byte trailer; I/O ticks at 50 MHz.
    SonyBoardProfile(0x1455, 0x1456).Chip(simchip::kBoard, 0xFF00, 0x264B).VersionWord(0xFE00, 0x0500)
        .Sensor(2448, 2048, false, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(Sensor264BLines()).BoardIsp(0xF200)
        .SensorShutter(sensor264b::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos05010kpbr3
