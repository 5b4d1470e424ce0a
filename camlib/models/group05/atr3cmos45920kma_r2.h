// ATR3CMOS45920KMA, later board revision: the monochrome cooled camera of
// the 0x294A sensor's line (chip word in board register 0xFF00, the FPGA
// version in 0xFEFF) at 4128 x 2808, 4096 x 2160 and binned by 2 and by 3,
// its lists sent as bulk records, its frames in the board's frame memory.
// Its start's analogue list is known only in part: the camera runs against
// the simulator only. Description data; the camera is made in
// common/sensor_294a_later.cpp.
#pragma once

#include "models/common/sensor_294a_desc.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos45920kma_r2 {

// The trailer's ticks of 180 MHz, the board's processor, the tail light
// from FPGA version 1056.
inline constexpr CooledBulkBoard kBoard = {sensor294a::kOpenLater, 180.0, true, false, 1056, false, 68, 0};
inline constexpr Sensor294aLaterDesc kSensor = {kBoard, false};

inline constexpr Model kEntry =
    Cmos4592(Model(u"ATR3CMOS45920KMA", "atr3cmos45920kma_r2").Usb3(0x143F, 0x1440, u"ATR3CMOS45920KMA(USB2.0)"))
        .Flags(k4592 | f::kHeat)
        .Resolutions(kRes4128x2808at32)
        .Mosaic(kMono)
        .BlackLevel(1)
        .Factory(Sensor294aLaterFactory<kSensor>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{180, kEntry}};

}  // namespace vantrel::group05::atr3cmos45920kma_r2
