// The names a model entry of group 6 is written with
// (models/common/entry_names.h), and the values that the entries of several
// of the group's models share. Description data only.
#pragma once

#include "models/common/entry_names.h"
#include "models/common/trained_board_desc.h"

namespace vantrel::group06 {

using namespace entrynames;

// The monochrome 2048 x 2048 sensor on the second-revision board: 8-bit and
// 12-bit frames, software and line triggers, frame memory, conversion gain
// with HDR, on a USB 3.0 link.
inline constexpr uint64_t k2048Row = f::kVariant0 | f::kMono | f::kUsb3 | f::kRaw8 | f::kRaw12 | f::kTriggerSoftware |
                                     f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kCgHdr;
inline constexpr ResolutionRow kRes2048[] = {{2048, 2048, 22, 1, 1}, {1024, 1024, 22, 2, 1}};
constexpr Model Mono2048(const Model& m) {
  return m.Speed(3, 3).IoLines(4).PixelSize(6.5f).Mosaic(kMono).MaxGain(2100).Exposure(150, 60000000, 10000);
}

// The line extras of the boards that read the full mode with a longer line
// (MTR3CMOS04190KMA's later board and MTR3CMOS04190KMC): by speed level on
// a fast link, else by mode and sample width.
inline constexpr trainedboard::LineExtras kExtrasLong = {
    {1000, 500, 100, 0},
    {{{9000, 7000, 5200, 3600}, {20000, 15000, 12000, 9000}}, {{3968, 1984, 992, 16}, {7936, 3968, 1984, 992}}}};

}  // namespace vantrel::group06
