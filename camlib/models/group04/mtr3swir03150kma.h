// MTR3SWIR03150KMA: the short-wave-infrared camera of the 2048 x 1536 Sony
// sensor (1024 x 768 binned) on the later board that takes bulk records and
// may clock the sensor faster for 8-bit samples, with up to eight regions a
// frame. Its set-up table is known only in part: the camera runs against
// the simulator only. Description data only.
#pragma once

#include "device/catalogue.h"
#include "models/common/swir_sony_sensor.h"
#include "models/group04/model_names.h"

namespace vantrel::group04::mtr3swir03150kma {

inline constexpr Model kEntry =
    Model(u"MTR3SWIR03150KMA", "mtr3swir03150kma")
        .Usb3(0x1562, 0x1563, u"MTR3SWIR03150KMA(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kBlackLevel | f::kCg |
               f::kVariantAny | f::kPreciseFrameRate | f::kRaw12Pack)
        .Speed(9, 9)
        .Resolutions(kRes2048x1536at93)
        .IoLines(3)
        .PixelSize(3.45f)
        .Mosaic(kMono)
        .BlackLevel(6)
        .Regions(8)
        .MaxGain(1500)
        .Exposure(15, 60000000, 10000)
        .Factory(SwirSonyFactory<swirsony::kRecordBoard>)
        .SimulatorOnly();

}  // namespace vantrel::group04::mtr3swir03150kma
