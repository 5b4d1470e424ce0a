// U3CMOS03150KPH (u3cmos03150kph): the 2048 x 1536 Sony CMOS sensor, on USB 3.0 and, as its twin, on USB 2.0;
// colour, 2.5 um pixels, 8-bit samples. The sensor programmed in place (common/sony_2048_direct.h), full or
// binned 2 x 2; its description is in u3cmos03150kph.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::u3cmos03150kph {

ICam* NewU3cmos03150kph(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 13, 1, 1}, {1024, 768, 33, 2, 1}};
// The exposure range of each resolution (the rows' limits are 0).
inline constexpr ExposureRange kExposureByResolution[] = {{244, 8000000, 94000}, {244, 2700000, 94000}};
inline constexpr ColourData kColour = {
    {230, 252, 255}, {1.277592, -0.365244, 0.087652, -0.20856, 1.316861, -0.108301, -0.02804, -0.556305, 1.584345}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS03150KPH", "u3cmos03150kph")
    .Usb3(0x3314, 0x4314, u"U3CMOS03150KPH(USB2.0)")
    .Flags(f::kVariant0 | f::kUsb3 | f::kDdrAny | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).Stills(2)
    .PixelSize(2.5f).Mosaic(kRGGB).Curve().Colour(kColour).MaxGain(500).Factory(NewU3cmos03150kph);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{90, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS03150KPH: U3CMOS03150KPF's sensor programmed in place under its own ids.
    SimProfile(0x3314, 0x4314).Endpoint(1).Sensor(2048, 1536, false, 8)
        .ModesOfRow(0x2000, kEntry.Row(false)).Trailer(0)
        .SensorTiming(107900, 0x1007, 2, 0x1009, 3).SensorShutter(0x100C, 2, {true, 0})
        .ChartExposure(kExposureByResolution[0].def),
};
// clang-format on

}  // namespace vantrel::group21::u3cmos03150kph
