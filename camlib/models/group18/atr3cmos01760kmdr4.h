// ATR3CMOS01760KMD on the fourth board revision (atr3cmos01760kmdr4): the
// 1600 x 1100 sensor (chip 0x432A in board register 0xFF00) on the cooled
// I/O-line board of one 50 MHz clock, every program one bulk list; lines
// by bandwidth, frames by the precise rate, frame memory in slots, triggers
// on the I/O lines, a fan and a window heater; monochrome, 9 um pixels,
// shown under the display name of the earlier board. Its start-up program
// is known only in part: it runs against the simulator only. A description
// of that board's camera (cooled_432a.cpp).
#pragma once

#include "models/common/cooled_432a_desc.h"
#include "models/group18/atr3cmos01760_programs.h"
#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos01760kmdr4 {

// No exposure sequencer on this board; its capability word bit 0 with the
// board's version bits.
constexpr cooled432a::Desc Fourth(cooled432a::Desc d) {
  d.sequencer = false;
  d.caps = cooled432a::SeriesCaps(1);
  return d;
}
inline constexpr cooled432a::Desc kDesc = Fourth(cooled432a::Board50(Rows(kSetUp1760Later)));

inline constexpr ResolutionRow kResolutions[] = {{1600, 1100, 98, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS01760KMD", "atr3cmos01760kmdr4")
    .Usb3(0x14F3, 0x14F4, u"ATR3CMOS01760KMD(USB2.0)")
    .Flags(kCooledRow | f::kMono | f::kDdr | f::kCg | f::kVariantAny | f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Fan(1).PixelSize(9.0f).Mosaic(kMono).ConversionGain(1).Tec(true, 61)
    .TecTarget(200).Heat(4, 2).MaxGain(25000).Exposure(6, 3600000000, 2000).Factory(Cooled432aFactory<kDesc>)
    .SimulatorOnly();
// clang-format on

}  // namespace vantrel::group18::atr3cmos01760kmdr4
