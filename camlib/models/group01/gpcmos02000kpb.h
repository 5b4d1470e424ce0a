// GPCMOS02000KPB: a colour 1920 x 1080 Sony sensor (bulk target 0x0134),
// also binned to 960 x 540, with three conversion-gain modes: LCG and HCG
// on the linear register set, HDR on its own, the frame twice as long. The
// board times lines (clocks of 24 MHz) and frames. Its common program is
// known only in part: the camera runs against the simulator only.
#pragma once

#include "models/group01/tables.h"
#include "models/sonycmos/cg_sensor_1920.h"

namespace vantrel::group01::gpcmos02000kpb {

inline constexpr uint16_t kTarget = cgsensor1920::kTarget;

// 87 records, of which the first and last four are known.
// clang-format off
inline constexpr BulkRecord kCommonProgram[] = {
    {kTarget, 0x3444, 0xAC}, {kTarget, 0x3492, 0x08}, {kTarget, 0x3B00, 0x39}, {kTarget, 0x3B23, 0x2D},
    BulkUnknown(79),         {kTarget, 0x4546, 0x03}, {kTarget, 0x4547, 0x03}, {kTarget, 0x4548, 0x03},
    {kTarget, 0x4549, 0x03}};
// clang-format on
inline constexpr CgBulkSensor kSensor = cgsensor1920::Sensor(0x662C, kCommonProgram, std::size(kCommonProgram), 10);

// clang-format off
inline constexpr Model kEntry = Model(u"GPCMOS02000KPB", "gpcmos02000kpb").Usb3(0x1487, 0x1488, u"GPCMOS02000KPB USB2")
    .Flags(kCmos | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kRaw16 | f::kTriggerSoftware | f::kTriggerSingle |
           f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kCgHdr | f::kLensPorts).Speed(2, 2)
    .Resolutions(kRes1920x1080at105).PixelSize(2.9f).Mosaic(kRGGB).ConversionGain(1).Colour(kNeutral)
    .MaxGain(15000).Exposure(100, 1000000000, 10000).Factory(CgBulkFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{330, kEntry}};

}  // namespace vantrel::group01::gpcmos02000kpb
