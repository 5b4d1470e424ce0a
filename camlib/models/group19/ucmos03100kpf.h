// UCMOS03100KPF (ucmos03100kpf): the 2048 x 1536 CMOS sensor on USB 2.0 with a
// window in hardware and black level; colour, 2.5 um pixels. The board times
// the frame and line and carries the frame in packets laid out by the window;
// the sensor holds the window and the shutter. Its start-up table is known
// only in part, so the camera runs against the simulator alone; the camera is
// in ucmos03100kpf.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::ucmos03100kpf {

ICam* NewUcmos03100kpf(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 10, 1, 1}, {1024, 768, 20, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS03100KPF", "ucmos03100kpf")
    .Usb(0x1345)
    .Flags(kUsb2Row | f::kRoiHardware | f::kBlackLevel).Speed(2, 2).Resolutions(kResolutions).Stills(2)
    .PixelSize(2.5f).Mosaic(kRGGB).Curve().Colour(kNeutral).MaxGain(5000).Exposure(105, 15000000, 10000)
    .Factory(NewUcmos03100kpf).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{260, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS03100KPF: a CMOS board that carries the colour 2048 x 1536 8-bit sensor's frames, the
    // sensor identified by 9, 0 in its register 0x3016 (request 0x0A), version word 0x0103 in
    // 0xFEFF, the crop at 0xA200 (units of 4)/0xA400; the shutter in the sensor's 0x301E-0x3020,
    // counted back from the frame's end.
    CmosBoardProfile(0x1345).Chip(simchip::kSensor, 0x3016, 0x0009).VersionWord(0xFEFF, 0x0103)
        .Sensor(2048, 1536, false, 8).Crop(0xA200, 0xA400, 4).SensorShutter(0x301E, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group19::ucmos03100kpf
