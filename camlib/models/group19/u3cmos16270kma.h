// U3CMOS16270KMA (u3cmos16270kma): the 4640 x 3506 CMOS sensor with a window in
// hardware and 12-bit samples; monochrome, 3.8 um pixels. Its camera object is
// not built yet: its rows refuse the open.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::u3cmos16270kma {

ICam* NewU3cmos16270kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS16270KMA", "u3cmos16270kma")
    .Usb3(0x1168, 0x1169, u"U3CMOS16270KMA(USB2.0)")
    .Flags(kUsb3Row | f::kRoiHardware | f::kMono | f::kRaw12).Speed(3, 3).Resolutions(kRes4640x3506).Stills(5)
    .PixelSize(3.8f).Mosaic(kMono).MaxGain(2000).Exposure(244, 15000000, 10000).Factory(NewU3cmos16270kma);
// clang-format on

}  // namespace vantrel::group19::u3cmos16270kma
