// ATR3CMOS07040KPE on the first cooled board revision: the 3200 x 2200
// sensor of ATR3CMOS07040KME (atr3cmos07040kme.h) in colour, with the
// colour sensor's readout lists, its lines on USB 3 longer (1376, 960 and
// 688 by speed in full, 1040, 720 and 520 binned, at any sample width) and
// its exposure kept in time across a still's switch; colour, 4.5 um pixels.
// Its start-up program is known only in part: it runs against the simulator
// only. A description read by the first board's bridged sensors' camera
// (first_bridged_camera.cpp).
#pragma once

#include "device/sim_profile.h"
#include "models/common/first_bridged_428a.h"
#include "models/common/first_bridged_sensor.h"
#include "models/core/sim_boards.h"
#include "models/group18/atr3cmos07040_programs.h"
#include "models/group18/model_names.h"
#include "models/sensor/bridged_bulk_desc.h"

namespace vantrel::group18::atr3cmos07040kpe {

namespace fb = firstbridged428a;

inline constexpr ResolutionRow kResolutions[] = {{3200, 2200, 12, 1, 1}, {1600, 1100, 33, 1, 1}};

inline constexpr FirstBridgedReadout kReadouts[] = {
    fb::Full(Rows(fb::kFullMode), {1376, 960, 688}, {1376, 960, 688}),
    fb::Binned(Rows(fb::kColourBinnedMode), {1040, 720, 520}, {1040, 720, 520})};
constexpr FirstBridgedSensor Stills(FirstBridgedSensor s) {
  s.switchesStill = true;
  return s;
}
inline constexpr FirstBridgedSensor kSensor = Stills(fb::Sensor(Rows(kSetUp7040), kReadouts));

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS07040KPE", "atr3cmos07040kpe")
    .Usb3(0x1243, 0x1244, u"ATR3CMOS07040KPE(USB2.0)")
    .Flags(kCooledRow | f::kTriggerSingle | f::kDdr | f::kCg | f::kVariantAny).Speed(2, 2).Resolutions(kResolutions)
    .Stills(2).Fan(1).PixelSize(4.5f).Mosaic(kRGGB).Curve().ConversionGain(1).Tec(true, 61).Colour(kNeutral)
    .MaxGain(25000).Exposure(41, 1000000000, 10000).Factory(FirstBridgedFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{160, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS07040KME and ATR3CMOS07040KPE: ATR3CMOS07040KMB's first cooled board, the FPGA version
    // word in 0xFEFF.
    FirstBridgedBoardProfile(0x1243, 0x1244).Chip(simchip::kBoard, 0xFFFF, 0x428A).VersionWord(0xFEFF, 0x0102)
        .Sensor(3200, 2200, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(20000, 0x8000, 0x4000, 0x5000)
        .Cooled(Cooling::kFirstBoard)
        .SensorShutter(bridged::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group18::atr3cmos07040kpe
