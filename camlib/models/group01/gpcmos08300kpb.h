// GPCMOS08300KPB: a colour 3840 x 2160 Sony sensor (bulk target 0x0134),
// also read binned to 1920 x 1080 in a fixed frame of 2250 lines, without
// conversion-gain modes: the sensor and board of SCMOS08290KMB, with more of
// its third start-up program known. The board times lines (B 0x0700) and
// frames. The program is still known only in part: the camera runs against
// the simulator only.
#pragma once

#include <iterator>

#include "models/common/sensor_3840_desc.h"
#include "models/group01/tables.h"
#include "models/sensor/sony_bulk_target_map.h"

namespace vantrel::group01::gpcmos08300kpb {

using sonybulktarget::kTarget;

// 117 records, of which the first and last four are known.
// clang-format off
inline constexpr BulkRecord kProgramC[] = {
    {kTarget, 0x32D4, 0x21}, {kTarget, 0x32EC, 0xA1}, {kTarget, 0x344C, 0x2B}, {kTarget, 0x344D, 0x01},
    BulkUnknown(109),        {kTarget, 0x4026, 0x97}, {kTarget, 0x4027, 0x00}, {kTarget, 0x4028, 0x4F},
    {kTarget, 0x4029, 0x00}};
// clang-format on
// clang-format off
inline constexpr Sensor3840Desc kSensor = {{kTarget, 304, 32, true, true, true, 1000, 2250, 9}, kProgramC,
                                           std::size(kProgramC)};
// clang-format on

// clang-format off
inline constexpr Model kEntry = Model(u"GPCMOS08300KPB", "gpcmos08300kpb").Usb3(0x14C8, 0x14C9, u"GPCMOS08300KPB USB2")
    .Flags(kCmos | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kTriggerSoftware | f::kTriggerSingle |
           f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8 | f::kLensPorts).Speed(2, 2)
    .Resolutions(kRes3840x2160at47b).PixelSize(1.45f).Mosaic(kGRBG).Colour(kNeutral).MaxGain(15000)
    .Exposure(100, 1000000000, 10000).Factory(Sensor3840Factory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{360, kEntry}};

}  // namespace vantrel::group01::gpcmos08300kpb
