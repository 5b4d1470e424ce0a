// ATR3CMOS24500KPC (atr3cmos24500kpc): the 6064 x 4040 Sony CMOS sensor,
// cooled, with a heater and 14-bit samples; colour, 5.94 um pixels. The
// first board of the 9568 x 6380 cameras (its cooling, heater, fan, gate,
// frame memory and frame read) with the 6064 x 4040 sensor's readout
// programmes, conversion gain and low-noise line clock. The camera is
// atr3cmos24500kpc.cpp; its readout programmes are known only in part, so
// it runs against the simulator only.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::atr3cmos24500kpc {

inline constexpr ResolutionRow kResolutions[] = {
    {6064, 4040, 15, 1, 1}, {3024, 2012, 40, 2, 1}, {2016, 1342, 116, 3, 1}};

ICam* NewAtr3cmos24500kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS24500KPC", "atr3cmos24500kpc")
    .Usb3(0x12E4, 0x12E5, u"ATR3CMOS24500KPC(USB2.0)")
    .Flags((kLargeCooledRow & ~f::kRaw16) | f::kRaw14).Speed(9, 9).Resolutions(kResolutions).Fan(1).PixelSize(5.94f)
    .Mosaic(kRGGB).Tec(true, 61).Heat(4, 4).LowNoise().Colour(kNeutral).MaxGain(15000)
    .Exposure(100, 3600000000, 10000).Factory(NewAtr3cmos24500kpc).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group19::atr3cmos24500kpc
