// UCMOS03100KPE (ucmos03100kpe): the 2048 x 1536 CMOS sensor on USB 2.0 with a
// window in hardware; colour, 3.2 um pixels. The sensor's 8-bit registers
// are written with the family's sensor request; it sets its own window and
// blanking, and a new speed reaches it with the window before the next
// frame. The camera is in ucmos03100kpe.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::ucmos03100kpe {

ICam* NewUcmos03100kpe(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 11, 1, 1}, {1024, 768, 30, 2, 1}, {680, 510, 43, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS03100KPE", "ucmos03100kpe")
    .Usb(0x1186)
    .Flags(kUsb2Row | f::kRoiHardware).Speed(5, 5).Resolutions(kResolutions).Stills(3).PixelSize(3.2f).Mosaic(kGBRG)
    .Curve().Colour(kColour03100kpe).MaxGain(500).Exposure(244, 2000000, 94000).Factory(NewUcmos03100kpe);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{240, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS03100KPE: a CMOS board that carries the colour 2048 x 1536 8-bit sensor's frames, the
    // window in the sensor's columns (4) and rows (3) less one, 1, 2 or 3 a pixel by its read mode
    // (0x22), no chip read at the open.
    CmosBoardProfile(0x1186).Sensor(2048, 1536, false, 8).WindowCounts(4, 3, 0x22),
};
// clang-format on

}  // namespace vantrel::group19::ucmos03100kpe
