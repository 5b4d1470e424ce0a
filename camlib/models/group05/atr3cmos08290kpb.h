// ATR3CMOS08290KPB: the cooled colour 3840 x 2160 sensor (chip 0x585C) on
// the cooled bulk-list board, lines of 50 MHz (50.3226 MHz before FPGA
// version 0x428), the cooler's thermometer, a GPS unit that some boards
// carry; a linear conversion gain leaves the black level alone. Its fixed
// sensor list is known only in part: it runs against the simulator only.
// Description data only; the camera is CgBulkCamera.
#pragma once

#include "models/common/cooled_3840_desc.h"
#include "models/group05/model_names.h"
#include "models/sonycmos/cg_bulk_sensor.h"

namespace vantrel::group05::atr3cmos08290kpb {

using namespace cooled3840;  // NOLINT: the board, lists and shared values of the sensor

// 217 records from 0x3460 to 0x5226, of which the first thirteen and the
// last four are known.
inline constexpr BulkRecord kProgram[] = {{kTarget, 0x3460, 0x21}, {kTarget, 0x3478, 0xA1}, {kTarget, 0x347C, 0x01},
                                          {kTarget, 0x3480, 0x01}, {kTarget, 0x3A4E, 0x14}, {kTarget, 0x3A52, 0x14},
                                          {kTarget, 0x3A56, 0x00}, {kTarget, 0x3A5A, 0x00}, {kTarget, 0x3A5E, 0x00},
                                          {kTarget, 0x3A62, 0x00}, {kTarget, 0x3A6A, 0x20}, {kTarget, 0x3A6C, 0x42},
                                          {kTarget, 0x3A6E, 0xA0}, BulkUnknown(200),        {kTarget, 0x5220, 0x9B},
                                          {kTarget, 0x5222, 0x91}, {kTarget, 0x5224, 0x87}, {kTarget, 0x5226, 0x82}};

inline constexpr CgBulkSensor kSensor = [] {
  CgBulkSensor s = At50MHz(kProgram);
  s.blackOnLinearSwitch = false;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{3840, 2160, 45, 1, 1}, {1920, 1080, 60, 2, 1}};

inline constexpr Model kEntry =
    CooledCmos(Model(u"ATR3CMOS08290KPB", "atr3cmos08290kpb").Usb3(0x1435, 0x1436, u"ATR3CMOS08290KPB(USB2.0)"))
        .Flags(kCmosRow | f::kRaw16 | f::kDdr | f::kCgHdr | f::kCg | f::kHeat | f::kLensPorts)
        .Speed(2, 2)
        .Resolutions(kResolutions)
        .PixelSize(2.9f)
        .Mosaic(kRGGB)
        .Heat(4, 2)
        .ConversionGain(1)
        .Colour(kNeutral)
        .MaxGain(15000)
        .Exposure(100, 3600000000, 10000)
        .Factory(CgBulkFactory<kSensor>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{120, kEntry}};

}  // namespace vantrel::group05::atr3cmos08290kpb
