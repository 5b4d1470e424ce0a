// MTR3CMOS07840KPA: the colour 2800 x 2800 Sony sensor of 4.63 um pixels
// (chip 0x294A in board register 0xFFFF), read in full or 2 x 2 and 4 x 4
// binned, every setting one Sony I2C list. The board processes the colour
// (white balance, matrix, gamma, Bayer phase 1, demosaic method 1); each
// frame ends in a 68-byte trailer. The sensor's fixed configuration is known
// only in part: the camera runs against the simulator only. Its
// configuration below serves the later cameras of this sensor too.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_2800_desc.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3cmos07840kpa {

using sensor2800::kChipId;

// The readout lists: the binned modes', the full mode's at 8 bits and at
// high bit depth.
inline constexpr RegRow kBinnedList[] = {
    {0x3004, 0x0C}, {0x3005, 0x41}, {0x3006, 0x02}, {0x3007, 0xA0}, {0x3030, 0x77}, {0x3068, 0x44}, {0x3069, 0x00},
    {0x3080, 0x00}, {0x3081, 0x01}, {0x30A8, 0x02}, {0x357F, 0x0C}, {0x3580, 0x0A}, {0x3581, 0x0A}, {0x3583, 0x75},
    {0x3600, 0x90}, {0x3601, 0x00}, {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}};
inline constexpr RegRow kFullList[] = {{0x3004, 0x00}, {0x3005, 0x06}, {0x3006, 0x02}, {0x3007, 0xA0}, {0x3030, 0x77},
                                       {0x3068, 0x1A}, {0x3069, 0x00}, {0x3080, 0x01}, {0x3081, 0x01}, {0x30A8, 0x02},
                                       {0x357F, 0x0C}, {0x3580, 0x0A}, {0x3581, 0x08}, {0x3583, 0x72}, {0x3600, 0x7D},
                                       {0x3601, 0x00}, {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}};
inline constexpr RegRow kFullHighList[] = {
    {0x3004, 0x00}, {0x3005, 0x0B}, {0x3006, 0x02}, {0x3007, 0xA0}, {0x3030, 0x77}, {0x3068, 0x44}, {0x3069, 0x00},
    {0x3080, 0x00}, {0x3081, 0x01}, {0x30A8, 0x03}, {0x357F, 0x0A}, {0x3580, 0x09}, {0x3581, 0x07}, {0x3583, 0x51},
    {0x3600, 0x90}, {0x3601, 0x00}, {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}};

// The fixed configuration: 145 pairs from 0x3047 on, ending in the 16
// registers 0x3134 to 0x3143, of which only these rows are known.
inline constexpr RegRow kConfiguration[] = {{0x3047, 0x01}, {0x304E, 0x0B}, {0x304F, 0x24}, Unknown(62),
                                            {0x3C00, 0x01}, {0x3C01, 0x01}, Unknown(78)};

// The window forms of the full, 2 x 2 and 4 x 4 readouts.
inline constexpr Window2800Form kWindows[] = {
    {1, 1, 1, 460, 548, false, 2800, 0, 8, 54, 46, {5, 8}},
    {2, 1, 1, 420, 1908, false, 1376, 4, 4, 50, 46, {6, 6}},
    {4, 2, 2, 420, 1908, true, 1376, 4, 4, 50, 46, {1, 2}},
};

inline constexpr Sensor2800Desc kSensor = {
    {ChipOpen(0xFFFF, kChipId, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion), 0, 4, 2320},
    Rows(kBinnedList),
    {Rows(kFullList), Rows(kFullHighList)},
    Rows(kConfiguration),
    kWindows,
    {FrameForm::kTrailer68, 0x0200, 0x0FFF, 100.0},
    1,
    1,
};

inline constexpr ResolutionRow kResolutions[] = {
    {2800, 2800, 30, 1, 1}, {1376, 1376, 140, 2, 1}, {688, 688, 140, 4, 1}};

inline constexpr uint64_t kFlags = f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw14 | f::kIsp |
                                   f::kDdrAny | f::kDdr | f::kCg | f::kRaw8;
static_assert(kFlags == 0x87044449, "the product sheet's flags");

inline constexpr ColourData kColour = {
    {517, 256, 432}, {1.636122, -0.283151, -0.352971, -0.384706, 1.974871, -0.590165, 0.051587, -0.559986, 1.508398}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS07840KPA", "mtr3cmos07840kpa")
    .Usb3(0x1314, 0x1315, u"MTR3CMOS07840KPA(USB2.0)")
    .Flags(kFlags)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(4.63f).Mosaic(kBGGR).Curve()
    .ConversionGain(1).MaxGain(5000).Exposure(100, 15000000, 10000).Colour(kColour)
    .SimulatorOnly()
    .Factory(Sensor2800Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{130, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS07840KPA: chip 0x294A in board register 0xFFFF, feature byte 56, version word 0x0200 in
    // 0xFEFF, the colour 2800 x 2800 14-bit sensor's lists by request 0xDB, the crop at 0xA200 (units
    // of 4)/0xA400, 68-byte trailer; lines of 54 MHz in the sensor (0x3084, the frame from 0x30A9, in
    // thousands of lines while 0x300E/0x300F hold the long-exposure count).
    SimProfile(0x1314, 0x1315).Endpoint(1).Chip(simchip::kBoard, 0xFFFF, kChipId)
        .Versions(56, 0).VersionWord(0xFEFF, 0x0200).Sensor(2800, 2800, false, 14).WideSamplesAt(0x0200)
        .Crop(0xA200, 0xA400, 4).Trailer(68).SensorLines(54.0, 0x3084, 0x30A9).ThousandsPair(0x300E).SensorShutter(0x302C, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group07::mtr3cmos07840kpa
