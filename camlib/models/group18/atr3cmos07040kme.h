// ATR3CMOS07040KME on the first cooled board revision: the 3200 x 2200
// sensor (chip 0x428A in board register 0xFFFF, no version read) behind the
// board's bridge, every write one request; read in full through the
// sensor's window or binned 2 x 2 to 1600 x 1100 by the sensor and cropped
// by the board; lines in clocks of 20 MHz, the trailer's ticks at
// 100.41 MHz; monochrome, 4.5 um pixels. A still at the other resolution
// switches the readout while streaming and keeps the exposure in lines: a
// quarter of it binned. Its start-up program is known only in part: it runs
// against the simulator only. A description read by the first board's
// bridged sensors' camera (first_bridged_camera.cpp).
#pragma once

#include "device/sim_profile.h"
#include "models/common/first_bridged_428a.h"
#include "models/common/first_bridged_sensor.h"
#include "models/core/sim_boards.h"
#include "models/group18/atr3cmos07040_programs.h"
#include "models/group18/model_names.h"
#include "models/sensor/bridged_bulk_desc.h"

namespace vantrel::group18::atr3cmos07040kme {

namespace fb = firstbridged428a;

inline constexpr ResolutionRow kResolutions[] = {{3200, 2200, 51, 1, 1}, {1600, 1100, 133, 1, 1}};

// The full readout's list also sets page 4's mode (0x0400 = 5).
inline constexpr RegRow kFullMode[] = {Sen(0x0234, 0x01), Sen(0x023C, 0x00), Sen(0x0400, 0x05),
                                       Sen(0x02E2, 0x0C), Sen(0x02E3, 0x08), Sen(0x0234, 0x00)};
inline constexpr FirstBridgedReadout kReadouts[] = {fb::MonoFull(Rows(kFullMode)), fb::kMonoBinned};
constexpr FirstBridgedSensor Stills(FirstBridgedSensor s) {
  s.switchesStill = true;
  s.stillRescales = true;
  return s;
}
inline constexpr FirstBridgedSensor kSensor = Stills(fb::Sensor(Rows(kSetUp7040), kReadouts));

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS07040KME", "atr3cmos07040kme")
    .Usb3(0x1247, 0x1248, u"ATR3CMOS07040KME(USB2.0)")
    .Flags(kCooledRow | f::kMono | f::kTriggerSingle | f::kDdr | f::kCg | f::kVariantAny).Speed(2, 2)
    .Resolutions(kResolutions).Stills(2).Fan(1).PixelSize(4.5f).Mosaic(kMono).ConversionGain(1).Tec(true, 61)
    .MaxGain(25000).Exposure(15, 1000000000, 10000).Factory(FirstBridgedFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{140, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS07040KME and ATR3CMOS07040KPE: ATR3CMOS07040KMB's first cooled board, the FPGA version
    // word in 0xFEFF.
    FirstBridgedBoardProfile(0x1247, 0x1248).Chip(simchip::kBoard, 0xFFFF, 0x428A).VersionWord(0xFEFF, 0x0102)
        .Sensor(3200, 2200, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(20000, 0x8000, 0x4000, 0x5000)
        .Cooled(Cooling::kFirstBoard)
        .SensorShutter(bridged::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group18::atr3cmos07040kme
