// U3CMOS03150KPD (u3cmos03150kpd): the 2048 x 1536 Sony CMOS sensor; colour,
// 2.5 um pixels. Its 8-bit sensor registers are board registers 0x1000 + r;
// the sensor times its own frame and is reset, reprogrammed and restarted
// for every change of resolution or sample width. Full or binned 2 x 2
// (a frame of width x height samples, no window in hardware), its still
// keeping the second frame; the camera is in u3cmos03150kpd.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::u3cmos03150kpd {

ICam* NewU3cmos03150kpd(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 28, 1, 1}, {1024, 768, 28, 2, 1}};
// The exposure range of each resolution (the row's limits are 0).
inline constexpr const ExposureRange (&kExposureByResolution)[2] = kExposure2048x1536;
inline constexpr ColourData kColour = {
    {421, 256, 379}, {1.312434, -0.372064, 0.059631, -0.156365, 1.366028, -0.209663, 0.028925, -0.523472, 1.494546}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS03150KPD", "u3cmos03150kpd")
    .Usb3(0x3731, 0x4731, u"U3CMOS03150KPD(USB2.0)")
    .Flags(f::kVariant0 | f::kUsb3 | f::kRaw12 | f::kDdrAny | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).Stills(2)
    .PixelSize(2.5f).Mosaic(kRGGB).Curve().Colour(kColour).MaxGain(400).Factory(NewU3cmos03150kpd);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{10, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // Group 20. U3CMOS03150KPD: no chip read at the open; the sensor's 8-bit registers one to one
    // in board registers 0x1000 + r, its line in 0x07/0x08 and its frame in 0x09-0x0B (lines of
    // 112.944 MHz); the binned frame by the board's mode 1 at 0x2000 (16 there is the full frame
    // at 12 bits), 16-bit samples while 0x0200 = 1; nothing behind the frame; the shutter in
    // 0x0C/0x0D counted back from the frame's end.
    SimProfile(0x3731, 0x4731).Endpoint(1).Sensor(2048, 1536, false, 12).WideSamplesAt(0x0200)
        .ModesOfRow(0x2000, kEntry.Row(false)).Trailer(0)
        .SensorTiming(112944, 0x1007, 2, 0x1009, 3).SensorShutter(0x100C, 2, {true, 0})
        .ChartExposure(kExposureByResolution[0].def),
};
// clang-format on

}  // namespace vantrel::group20::u3cmos03150kpd
