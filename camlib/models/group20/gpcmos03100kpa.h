// GPCMOS03100KPA (gpcmos03100kpa): the 2048 x 1536 CMOS sensor with a guide
// port, on USB 2.0; colour, 2.2 um pixels. Its sensor is not identified; it
// takes a fixed window per resolution and lines by speed. The camera is in
// gpcmos03100kpa.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::gpcmos03100kpa {

ICam* NewGpcmos03100kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 19, 1, 1}, {1024, 768, 38, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"GPCMOS03100KPA", "gpcmos03100kpa")
    .Usb(0xB310)
    .Flags(f::kVariant0 | f::kSt4 | f::kBlackLevel | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).PixelSize(2.2f)
    .Mosaic(kGBRG).Colour(kNeutral).MaxGain(800).Exposure(400, 15000000, 85000).Factory(NewGpcmos03100kpa);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{230, kEntry}};

// GPCMOS03100KPA's frame sizes by its sensor's column increment.
constexpr uint16_t kGpcmos03100Modes[4][2] = {{0, 0}, {2048, 1536}, {0, 0}, {1024, 768}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // GPCMOS03100KPA: a CMOS board that carries the colour 2048 x 1536 8-bit sensor's frames, whole
    // or binned by the sensor's column increment 0x30A2 (1 whole, 3 binned); no chip read.
    CmosBoardProfile(0xB310).Sensor(2048, 1536, false, 8).Modes(0x30A2, kGpcmos03100Modes),
};
// clang-format on

}  // namespace vantrel::group20::gpcmos03100kpa
