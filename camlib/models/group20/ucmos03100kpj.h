// UCMOS03100KPJ (ucmos03100kpj): the 2048 x 1536 Sony CMOS sensor on USB 2.0;
// colour, 2.5 um pixels, 8-bit samples. The sensor programmed in place
// (sony_2048_direct.h): full, binned 2 x 2 or 3 x 3 (a frame of width x
// height bytes, no window in hardware), its still keeping the second frame;
// its description is in ucmos03100kpj.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::ucmos03100kpj {

ICam* NewUcmos03100kpj(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 13, 1, 1}, {1024, 768, 33, 2, 1}, {684, 512, 45, 3, 1}};
// The exposure range of each resolution (the row's limits are 0).
inline constexpr ExposureRange kExposureByResolution[] = {
    {244, 8000000, 94000}, {244, 2700000, 94000}, {244, 2700000, 94000}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS03100KPJ", "ucmos03100kpj")
    .Usb(0xF312)
    .Flags(f::kVariant0 | f::kDdrAny | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(2.5f)
    .DefaultResolution(1).Mosaic(kRGGB).Curve().Colour(kColour03150kpf).MaxGain(400).Factory(NewUcmos03100kpj);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{440, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS03150KPF and UCMOS03100KPJ: the same sensor programmed in place, 8-bit samples only;
    // KPF's lines of 107.9 MHz, KPJ's of 48 MHz with its frames on endpoint 2; the binned frames
    // by the board's modes 1 and 2 at 0x2000. The shutter in 0x0C/0x0D counted back from the
    // frame's end holds the exposure in the frame's lines, each of the line length's clocks at its
    // readout's clock counted bin x bin times (48 MHz full and binned 2 x 2, 21.3 MHz binned
    // 3 x 3): those clocks pace the frames and light the chart.
    SimProfile(0xF312).Endpoint(2).Sensor(2048, 1536, false, 8)
        .ModesOfRow(0x2000, kEntry.Row(false)).Trailer(0)
        .SensorTiming(48000, 0x1007, 2, 0x1009, 3).SensorShutter(0x100C, 2, {true, 0})
        .BinModeExposureClocks(0x2000, {{48.0, 1}, {48.0, 2}, {21.3, 3}})
        .ChartExposure(kExposureByResolution[0].def),
};
// clang-format on

}  // namespace vantrel::group20::ucmos03100kpj
