// MTR3CMOS31360KPA: the colour 5600 x 5600 Sony sensor of 4.63 um pixels
// (chip 0x294A in board register 0xFFFF, then the feature byte and the FPGA
// version word), read in full, at half resolution and at a quarter, every
// setting one Sony I2C list. Exposures past 65535 lines take the sensor's
// long-exposure count; the board splits each row into packets of 512
// pixels (256 at high bit depth), crops, holds the frame and processes the
// colour (Bayer phase 4, demosaic method 1); each frame ends in a 68-byte
// trailer whose time stamp counts 100 MHz. The sensor's readout lists are
// those of the 8176-column sensor of its line; its set-up list is not
// known: the camera runs against the simulator only. The description's
// rows serve the camera's second board too.
#pragma once

#include "device/sim_profile.h"
#include "models/common/mtr3cmos46370kma_r2_desc.h"
#include "models/common/sensor_5600_desc.h"
#include "models/group08/model_names.h"

namespace vantrel::group08::mtr3cmos31360kpa {

namespace f = modelflag;

using mtr3cmos46370kmar2_desc::kChipId;

// The sensor's fixed set-up: 205 pairs from 0x3047 to 0x3EFC, none known.
inline constexpr RegRow kSetUp[] = {Unknown(205)};

inline constexpr Sensor5600Desc kSensor = {
    {ChipOpen(0xFFFF, kChipId, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion), 0, 4, 2320},
    Rows(kSetUp),
    Rows(mtr3cmos46370kmar2_desc::kMode0),
    Rows(mtr3cmos46370kmar2_desc::kMode1),
    // Full: columns from x + 1384, rows in eighths; half: from x + 692,
    // rows in quarters from 1; quarter: twice the columns, rows in halves.
    {{{true, 1384, 1472, 8, 0, 5600, 0x20, 48, 16, 4, 15, 3, false}, 1},
     {{true, 692, 780, 4, 1, 2800, 0x08, 54, 46, 4, 5, 8, false}, 1},
     {{true, 692, 780, 2, 1, 1400, 0x08, 54, 46, 4, 1, 4, false}, 2}},
    9,
    {24, 4, kAllResolutions, 0, 0, 120, 64, false},
    6000,
    {devcap::kReload, 0, 0, true},
    4,
    1,
    false,
    {FrameForm::kTrailer68, 0x0200, 0x0FFF, 100.0},
};

inline constexpr ResolutionRow kResolutions[] = {{5600, 5600, 8, 1, 1}, {2800, 2800, 30, 1, 1}, {1400, 1400, 30, 2, 1}};

inline constexpr uint64_t kFlags =
    f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kDdrAny | f::kDdr | f::kRaw8;
static_assert(kFlags == 0x83042449, "the product sheet's flags");

inline constexpr ColourData kColour = {
    {514, 256, 441}, {1.540006, -0.349292, -0.190714, -0.352472, 1.842235, -0.489763, 0.077588, -0.610632, 1.533044}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS31360KPA", "mtr3cmos31360kpa")
    .Usb3(0x1312, 0x1313, u"MTR3CMOS31360KPA(USB2.0)")
    .Flags(kFlags)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(4.63f).Mosaic(kGRBG).Curve()
    .MaxGain(5000).Exposure(100, 15000000, 10000).Colour(kColour)
    .SimulatorOnly()
    .Factory(Sensor5600Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{130, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS31360KPA: chip 0x294A in board register 0xFFFF, feature byte 56, version word 0x0200 in
    // 0xFEFF, the colour 5600 x 5600 12-bit sensor's lists by request 0xDB, the crop at 0xA200 (units
    // of 4)/0xA400, 68-byte trailer; lines of 54 MHz in the sensor (0x3084, the frame from 0x30A9, in
    // thousands of lines while 0x300E/0x300F hold the long-exposure count 999); rows in packets of 512
    // pixels laid out in 0x5A00.
    SimProfile(0x1312, 0x1313).Endpoint(1).Chip(simchip::kBoard, 0xFFFF, kChipId)
        .Versions(56, 0).VersionWord(0xFEFF, 0x0200).Sensor(5600, 5600, false, 12).WideSamplesAt(0x0200)
        .Crop(0xA200, 0xA400, 4).Trailer(68).SensorLines(54.0, 0x3084, 0x30A9).ThousandsPair(0x300E)
        .RowPackets(0x5A00, 512).SensorShutter(0x302C, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group08::mtr3cmos31360kpa
