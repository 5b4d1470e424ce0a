// SCMOS02070KMA: a monochrome 1920 x 1080 Sony sensor (bulk target 0x0134)
// read in full or binned 2 x 2, with samples up to 16 bits and three
// conversion-gain modes: LCG and HCG on the linear register set, HDR on its
// own with the frame twice as long. The board times lines (clocks of
// 24 MHz) and frames. Its fixed sensor program is known only by its
// register range: the camera runs against the simulator only.
#pragma once

#include "models/core/catalogue_model.h"
#include "models/sonycmos/cg_sensor_1920.h"

namespace vantrel::group02::scmos02070kma {

namespace f = modelflag;

// 87 records on registers 0x3444 to 0x4549, none of whose values is known.
inline constexpr BulkRecord kFixedProgram[] = {BulkUnknown(87)};
inline constexpr CgBulkSensor kSensor = cgsensor1920::Sensor(0x662C, kFixedProgram, 1, 1);

inline constexpr ResolutionRow kResolutions[] = {{1920, 1080, 105, 1, 1}, {960, 540, 105, 2, 1}};

// clang-format off
inline constexpr modelrows::Model kEntry =
    modelrows::Model(u"SCMOS02070KMA", "SCMOS02070KMA").Usb3(0x15B2, 0x15B3, u"SCMOS02070KMA(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kRaw16 | f::kTriggerSoftware |
               f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kCgHdr |
               f::kLensPorts)
        .Speed(2, 2).Resolutions(kResolutions).PixelSize(2.9f).Mosaic(modelrows::kMono).ConversionGain(1)
        .BlackLevel(1).MaxGain(15000).Exposure(100, 1000000000, 10000)
        .Factory(CgBulkFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr modelrows::Placed kCatalogue[] = {{100, kEntry}};

}  // namespace vantrel::group02::scmos02070kma
