// UCMOS02070KPD: the colour 1920 x 1080 sensor of 2.9 um pixels with frame
// memory, read in full. Its camera object is not built yet: its rows are
// listed and refuse the open.
#pragma once

#include "models/group14/model_names.h"

namespace vantrel::group14::ucmos02070kpd {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1080, 18, 1, 1}};

// Every board of the model but its product identifier, variant and display name.
// clang-format off
constexpr Model Board(const char16_t* displayName) {
  return Model(displayName, "ucmos02070kpd")
      .Flags(f::kVariant0 | f::kRoiHardware | f::kSt4 | f::kRaw12 | f::kTriggerSoftware | f::kTriggerSingle |
             f::kBlackLevel | f::kCg | f::kRaw8)
      .Speed(2, 2).Resolutions(kResolutions).PixelSize(2.9f).Mosaic(kRGGB).ConversionGain(1).Colour(kNeutral)
      .MaxGain(5000).Exposure(105, 1000000000, 10000).Factory(NoCameraObjectYet);
}
// clang-format on

inline constexpr Model kEntry = Board(u"UCMOS02070KPD").Usb(0x1219);
// The later boards add frame memory.
inline constexpr Model kEntryMemory =
    Board(u"UCMOS02070KPD").Usb(0x1369).MoreFlags(f::kDdrAny | f::kDdr).HardwareVariant(2);

}  // namespace vantrel::group14::ucmos02070kpd
