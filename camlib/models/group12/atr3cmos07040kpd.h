// ATR3CMOS07040KPD: the colour 3200 x 2200 sensor of 4.5 um pixels (chip
// 0x428A, binned 2 x 2 to 1600 x 1100) on the later cooled board of its
// series, with a fan and a window heater: ATR3CMOS07040KPC's camera whose
// sensor alone holds the frame length (no long-exposure set), with the
// series' capability word and cooling and no sequencer or I/O lines. The
// sensor maker's settings are known only by their first eight and last
// five rows, so it runs against the simulator only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/common/cooled_428a_long.h"
#include "models/core/sim_boards.h"
#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos07040kpd {

// The sensor maker's 152 settings.
inline constexpr RegRow kSetUp[] = {Sen(0x0400, 0x05), Sen(0x1703, 0x0F), Sen(0x0205, 0x55), Sen(0x1106, 0xF1),
                                    Sen(0x0808, 0x4A), Sen(0x080A, 0x25), Sen(0x120A, 0x01), Sen(0x140A, 0x00),
                                    Unknown(139),      Sen(0x10F2, 0x4A), Sen(0x10F4, 0x5D), Sen(0x10F5, 0x00),
                                    Sen(0x13F6, 0x00), Sen(0x13F8, 0xFB)};
static_assert(ProgramRows(kSetUp) == 152, "the maker's 152 settings");

inline constexpr IoBoard74Desc kBoard = [] {
  IoBoard74Desc d = cooled428along::Colour(cooled428along::kMono);
  d.main = kSetUp;
  d.mainCount = static_cast<uint16_t>(std::size(kSetUp));
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{3200, 2200, 51, 1, 1}, {1600, 1100, 133, 2, 1}};
inline constexpr ColourData kColour = {
    {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.67096, 1.538644}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS07040KPD", "atr3cmos07040kpd")
    .Usb3(0x13E4, 0x13E5, u"ATR3CMOS07040KPD(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).Fan(1).PixelSize(4.5f).Mosaic(kRGGB).Curve().Tec(true, 61)
    .TecTarget(200).Heat(4, 2).Colour(kColour).MaxGain(25000).Exposure(6, 3600000000, 2000)
    .Factory(Cooled428aSeriesFactory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{100, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS07040KPD: the same sensor on the later cooled board of its series.
    SonyBoardProfile(0x13E4, 0x13E5).Chip(simchip::kBoard, 0xFF00, 0x428A).Versions(56, 1040).Sensor(3200, 2200, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)).Cooled(Cooling::kIoBoard)
        .SensorShutter(board74::sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group12::atr3cmos07040kpd
