// ATR3SWIR03150KMA: the cooled short-wave-infrared camera of the 2048 x 1536
// Sony sensor (1024 x 768 binned) on the cooled board that takes pair
// lists, with up to eight regions a frame. Its set-up table is known only
// in part: the camera runs against the simulator only. Description data
// only.
#pragma once

#include "device/catalogue.h"
#include "models/common/swir_sony_sensor.h"
#include "models/group04/model_names.h"

namespace vantrel::group04::atr3swir03150kma {

inline constexpr Model kEntry = Model(u"ATR3SWIR03150KMA", "atr3swir03150kma")
                                    .Usb3(0x155E, 0x155F, u"ATR3SWIR03150KMA(USB2.0)")
                                    .Flags(kCooledBoard | f::kRaw12 | f::kTriggerExternal | f::kBlackLevel | f::kCg |
                                           f::kVariantAny | f::kPreciseFrameRate)
                                    .Speed(9, 9)
                                    .Resolutions(kRes2048x1536at93)
                                    .Fan(1)
                                    .IoLines(4)
                                    .PixelSize(3.45f)
                                    .Mosaic(kMono)
                                    .Tec(true, 96)
                                    .TecTarget(50)
                                    .BlackLevel(6)
                                    .Regions(8)
                                    .MaxGain(1500)
                                    .Exposure(15, 60000000, 10000)
                                    .Factory(SwirSonyFactory<swirsony::kCooledBoard>)
                                    .SimulatorOnly();

}  // namespace vantrel::group04::atr3swir03150kma
