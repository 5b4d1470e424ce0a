// EXCCD05100KPA (exccd05100kpa): the 2592 x 1944 CCD sensor, on USB 2.0; colour, 2.775 um pixels.
// Sent as three interlaced fields; its board tells at every open which
// form the front end takes.
// Its start-up programs are known only in part, so it runs against the
// simulator.
#pragma once

#include "models/ccd/ccd_first_revision.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::exccd05100kpa {

inline constexpr CcdSensor kSensor = Ccd2592Fields();

inline constexpr ResolutionRow kResolutions[] = {{2592, 1944, 4, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD05100KPA", "exccd05100kpa")
    .Usb(0x8510)
    .Flags(f::kVariant2 | f::kRaw8).Speed(1, 1).Resolutions(kResolutions).PixelSize(2.775f).FrameBytes(5218112)
    .BlockSize(331776).Mosaic(kBGGR).Curve().Fields(3).Colour(kColourCcd05100kpa).MaxGain(500)
    .Exposure(212, 77503, 77503).Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{520, kEntry}};

}  // namespace vantrel::group21::exccd05100kpa
