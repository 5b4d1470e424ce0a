// U3CMOS03150KPF (u3cmos03150kpf): the 2048 x 1536 Sony CMOS sensor; colour,
// 2.5 um pixels, 8-bit samples. The sensor programmed in place
// (sony_2048_direct.h): full or binned 2 x 2 (a frame of width x height
// bytes, no window in hardware), its still keeping the second frame; its
// description is in u3cmos03150kpf.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::u3cmos03150kpf {

ICam* NewU3cmos03150kpf(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 13, 1, 1}, {1024, 768, 33, 2, 1}};
// The exposure range of each resolution (the row's limits are 0).
inline constexpr const ExposureRange (&kExposureByResolution)[2] = kExposure2048x1536;

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS03150KPF", "u3cmos03150kpf")
    .Usb3(0xC312, 0xD312, u"U3CMOS03150KPF(USB2.0)")
    .Flags(f::kVariant0 | f::kUsb3 | f::kDdrAny | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).Stills(2)
    .PixelSize(2.5f).Mosaic(kRGGB).Curve().Colour(kColour03150kpf).MaxGain(500).Factory(NewU3cmos03150kpf);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{340, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS03150KPF and UCMOS03100KPJ: the same sensor programmed in place, 8-bit samples only;
    // KPF's lines of 107.9 MHz, KPJ's of 48 MHz with its frames on endpoint 2; the binned frames
    // by the board's modes 1 and 2 at 0x2000; the shutter in 0x0C/0x0D counted back from the
    // frame's end. On USB 2.0 the full readout's lines are of 27 MHz and the binned readout's of
    // 27 MHz counted 2 x 2 times (the board has no mode 2: its full readout's clock there).
    SimProfile(0xC312).Endpoint(1).Sensor(2048, 1536, false, 8)
        .ModesOfRow(0x2000, kEntry.Row(false)).Trailer(0)
        .SensorTiming(107900, 0x1007, 2, 0x1009, 3).SensorShutter(0x100C, 2, {true, 0})
        .ChartExposure(kExposureByResolution[0].def),
    SimProfile(0xD312).Endpoint(1).Sensor(2048, 1536, false, 8)
        .ModesOfRow(0x2000, kEntry.Row(false)).Trailer(0)
        .SensorTiming(27000, 0x1007, 2, 0x1009, 3).SensorShutter(0x100C, 2, {true, 0})
        .BinModeExposureClocks(0x2000, {{27.0, 1}, {27.0, 2}, {27.0, 1}})
        .ChartExposure(kExposureByResolution[0].def),
};
// clang-format on

}  // namespace vantrel::group20::u3cmos03150kpf
