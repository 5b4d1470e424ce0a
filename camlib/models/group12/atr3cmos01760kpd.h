// ATR3CMOS01760KPD: the colour 1600 x 1100 sensor of 9 um pixels (chip
// 0x432A) on the later cooled board of its series, with a fan and a heater:
// the first board's camera (ATR3CMOS01760KPC's) without the exposure
// sequencer, the series' capability word (the model's bit 0x1), its I/O
// lines not offered. The sensor maker's settings are known only by their
// first six and last five rows, so it runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_432a_desc.h"
#include "models/core/sim_boards.h"
#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos01760kpd {

// The sensor maker's 164 settings, then 5 ms.
inline constexpr RegRow kSetUp[] = {Sen(0x0400, 0x05), Sen(0x1703, 0x0F), Sen(0x0205, 0x55), Sen(0x1106, 0xF1),
                                    Sen(0x0808, 0x4A), Sen(0x080A, 0x25), Unknown(153),      Sen(0x10F2, 0x4A),
                                    Sen(0x10F4, 0x5D), Sen(0x10F5, 0x00), Sen(0x13F6, 0x00), Sen(0x13F8, 0xFB),
                                    Pause(5)};
static_assert(ProgramRows(kSetUp) == 165, "the maker's 164 settings and the wait");

inline constexpr cooled432a::Desc kDesc = [] {
  cooled432a::Desc d = cooled432a::Board50(Rows(kSetUp));
  d.colour = true;
  d.bayer = 4;
  d.demosaic = 2;
  d.caps = cooled432a::SeriesCaps(devcap::kReload);
  d.sequencer = false;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{1600, 1100, 98, 1, 1}};
inline constexpr ColourData kColour = {
    {468, 256, 466}, {1.642039, -0.54139, -0.100649, -0.300427, 1.743467, -0.443041, 0.212152, -0.895449, 1.683297}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS01760KPD", "atr3cmos01760kpd")
    .Usb3(0x14F1, 0x14F2, u"ATR3CMOS01760KPD(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Fan(1).PixelSize(9.0f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Tec(true, 61).TecTarget(200).Heat(4, 2).Colour(kColour).MaxGain(25000).Exposure(6, 3600000000, 2000)
    .Factory(Cooled432aFactory<kDesc>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{70, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS01760KPD: the same sensor and board design on the later board, its TEC's drive to 61.
    SonyBoardProfile(0x14F1, 0x14F2).Chip(simchip::kBoard, 0xFF00, 0x432A).Versions(56, 0x0100).Sensor(1600, 1100, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(50000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0x0100).PauseHoldsFrames().Cooled(Cooling::kIoBoard)
        .TecVoltageMax(61).SensorShutter(0x0440, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group12::atr3cmos01760kpd
