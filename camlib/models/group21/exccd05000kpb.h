// EXCCD05000KPB (exccd05000kpb): the 2560 x 1920 CCD sensor, on USB 2.0; colour, 3.4 um pixels.
// Sent as two interlaced fields; its board tells at every open which
// form the front end takes.
// Its start-up programs are known only in part, so it runs against the
// simulator.
#pragma once

#include "models/ccd/ccd_first_revision.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::exccd05000kpb {

inline constexpr CcdSensor kSensor = Ccd2560Fields();

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD05000KPB", "exccd05000kpb")
    .Usb(0x8500)
    .Flags(f::kVariant2 | f::kRaw8).Speed(1, 1).Resolutions(kRes2560x1920).PixelSize(3.4f).FrameBytes(10010624)
    .BlockSize(327680).Mosaic(kGBRG).Curve().Fields(2).Colour(kColour05000kpb).MaxGain(500).Exposure(203, 103000, 50000)
    .Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{500, kEntry}};

}  // namespace vantrel::group21::exccd05000kpb
