// UCMOS01230KPA: the colour 1280 x 960 sensor of 3.75 um pixels with frame
// memory, read in full and binned by 2. Its camera object is not built yet:
// its rows are listed and refuse the open.
#pragma once

#include "models/group14/model_names.h"

namespace vantrel::group14::ucmos01230kpa {

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 30, 1, 1}, {640, 480, 110, 2, 1}};

// Every board of the model but its product identifier, variant and display name.
// clang-format off
constexpr Model Board(const char16_t* displayName) {
  return Model(displayName, "ucmos01230kpa")
      .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kSt4 | f::kRaw12 | f::kTriggerSoftware |
             f::kTriggerSingle | f::kBlackLevel | f::kCg | f::kRaw8)
      .Speed(2, 2).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kRGGB).Skipping().ConversionGain(1)
      .Colour(kNeutral).MaxGain(5000).Exposure(135, 1000000000, 10000).Factory(NoCameraObjectYet);
}
// clang-format on

inline constexpr Model kEntry = Board(u"UCMOS01230KPA").Usb(0x129E);
// The later boards add frame memory.
inline constexpr Model kEntryMemory =
    Board(u"UCMOS01230KPA").Usb(0x1334).MoreFlags(f::kDdrAny | f::kDdr).HardwareVariant(2);
inline constexpr Model kEntryMemoryB =
    Board(u"UCMOS01230KPB").Usb(0x1591).MoreFlags(f::kDdrAny | f::kDdr).HardwareVariant(3);

}  // namespace vantrel::group14::ucmos01230kpa
