// ATR3CCD12050KMA (atr3ccd12050kma): the 4248 x 2836 cooled Sony CCD with four
// I/O lines; monochrome, 3.1 um pixels, read whole or binned 2 x 2. Its
// description, which ATR3CCD12050KPA shares, is read by the cooled CCD
// board's camera (sonyccd/cooled_ccd_board.cpp).
#pragma once

#include <cstdint>

#include "models/group18/model_names.h"
#include "models/sonyccd/cooled_ccd_board.h"

namespace vantrel::group18::atr3ccd12050kma {

// The link's set-up: the USB 3 row's clocks, the USB 2.0 row's with the
// front end's two words.
inline constexpr uint32_t kUsb3Link[] = {0x1100, 1, 0x0138, 0xA2808, 0x0034, 0x11C0D, 0x0104, 4};
inline constexpr uint32_t kUsb2Link[] = {0x1100, 0, 0x0138, 0xA2109,  0x0034, 0x11F11,
                                         0x0104, 4, 0x0036, 0x222222, 0x0037, 0x222222};

// clang-format off
inline constexpr CooledCcdBoardDesc kSensor = {
    {54.545, 27.273}, 0x0105, 0.0338, 0xFFFC, 0x834, 452, 4702, 76, 3144, 4248, 2836,
    {{800, 30, 0}, {6000, 4800, 0}, {400, 0, 0}}, 0x320000, 0x1E0218F, 0x356190, 0x86001, 0x1700000,
    {{kUsb3Link, 8}, {kUsb2Link, 12}}, false, {nullptr, 0}, false, 600, 0};
// clang-format on

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CCD12050KMA", "atr3ccd12050kma")
    .Usb3(0x1022, 0x1036, u"ATR3CCD12050KMA(USB2.0)")
    .Flags(kCcdRow | f::kMono).Speed(1, 1).Resolutions(kRes4248x2836).Fan(4).IoLines(4).PixelSize(3.1f)
    .PixelFormat(NX_PIXELFORMAT_RAW14).Mosaic(kMono).Tec(true, 106).MaxGain(3900).Exposure(60, 3600000000, 100000)
    .Factory(CooledCcdBoardFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{60, kEntry}};

}  // namespace vantrel::group18::atr3ccd12050kma
