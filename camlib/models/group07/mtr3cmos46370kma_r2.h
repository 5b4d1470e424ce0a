// MTR3CMOS46370KMA on its second board version: the monochrome 8176 x 5616
// Sony sensor of 4.63 um pixels (chip 0x294A in board register 0xFFFF, then
// the feature byte and the FPGA version word), read in eight modes: full,
// half resolution, the 7408 x 5556 and 8176 x 4320 crops and their halves,
// and the board's 2048 x 1080 and 1360 x 720 crops. Every register group is
// one Sony I2C list; each frame ends in a 68-byte trailer whose time stamp
// counts 100 MHz. The mode lists below serve the later cameras of this
// sensor too. They and the configuration are known only in part: the camera
// runs against the simulator only.
#pragma once

#include "models/common/sensor_8256_desc.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3cmos46370kmar2 {

constexpr uint16_t kChipId = 0x294A;

// The readout modes' lists: the entries that set the readout and window,
// the rest not known.
inline constexpr RegRow kMode0[] = {{0x3004, 0x1C}, {0x3005, 0x06}, {0x3006, 0x00}, {0x3007, 0xA7}, Unknown(10),
                                    {0x3081, 0x00}, {0x3084, 0x00}, {0x3085, 0x00}, {0x3086, 0x00}, {0x3087, 0x00},
                                    Unknown(15),    {0x3581, 0x08}, Unknown(1),     {0x3583, 0x72}, Unknown(13),
                                    {0x3ED0, 0xF0}, {0x3ED1, 0x20}, Unknown(4)};
inline constexpr RegRow kMode1[] = {{0x3004, 0x00}, {0x3005, 0x06}, {0x3006, 0x00}, {0x3007, 0xA0}, {0x3030, 0x77},
                                    {0x3068, 0x1A}, {0x3069, 0x00}, {0x3080, 0x01}, {0x3081, 0x01}, {0x30A8, 0x02},
                                    {0x357F, 0x0C}, {0x3580, 0x0A}, {0x3581, 0x08}, {0x3583, 0x72}, {0x3600, 0x7D},
                                    {0x3601, 0x00}, {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00},
                                    {0x3E7E, 0x00}, {0x3E7F, 0x08}, {0x3ED0, 0x60}, {0x3ED1, 0x10}};
inline constexpr RegRow kMode2[] = {{0x3004, 0x1C}, {0x3005, 0x06}, {0x3006, 0x02}, {0x3007, 0xA7}, Unknown(10),
                                    {0x3081, 0x00}, {0x3084, 0x00}, {0x3085, 0x00}, {0x3086, 0x00}, {0x3087, 0x00},
                                    Unknown(15),    {0x3581, 0x08}, Unknown(1),     {0x3583, 0x72}, Unknown(13),
                                    {0x3ED0, 0x00}, {0x3ED1, 0x1E}, Unknown(4)};
inline constexpr RegRow kMode3[] = {{0x3004, 0x00}, {0x3005, 0x06}, {0x3006, 0x02}, {0x3007, 0xA0}, {0x3030, 0x77},
                                    {0x3068, 0x1A}, Unknown(1),     {0x3080, 0x00}, {0x3081, 0x01}, {0x30A8, 0x02},
                                    Unknown(3),     {0x3581, 0x08}, Unknown(1),     {0x3583, 0x72}, {0x3600, 0x90},
                                    Unknown(12),    {0x3ED0, 0x00}, {0x3ED1, 0x1E}, Unknown(4)};
inline constexpr RegRow kMode4[] = {{0x3004, 0x1C}, {0x3005, 0x06}, {0x3006, 0x00}, {0x3007, 0xA7}, Unknown(10),
                                    {0x3081, 0x00}, {0x3084, 0x00}, {0x3085, 0x00}, {0x3086, 0x00}, {0x3087, 0x00},
                                    Unknown(20),    {0x312F, 0x20}, {0x3130, 0x1C}, {0x3131, 0x11}, {0x3132, 0xFC},
                                    {0x3133, 0x10}, Unknown(10),    {0x3581, 0x08}, Unknown(1),     {0x3583, 0x72},
                                    Unknown(8),     {0x3ED0, 0xF0}, {0x3ED1, 0x20}, Unknown(4)};
inline constexpr RegRow kMode5[] = {{0x3004, 0x01}, {0x3005, 0x06}, {0x3006, 0x00}, {0x3007, 0xA0}, {0x3030, 0x77},
                                    {0x3068, 0x1A}, Unknown(1),     {0x3080, 0x01}, {0x3081, 0x01}, {0x30A8, 0x02},
                                    Unknown(3),     {0x3581, 0x08}, Unknown(1),     {0x3583, 0x72}, {0x3600, 0x7D},
                                    Unknown(12),    {0x3ED0, 0x00}, {0x3ED1, 0x1E}, Unknown(4)};
inline constexpr RegRow kMode6[] = {
    {0x3004, 0x0A}, {0x3005, 0x26}, {0x3006, 0x00}, {0x3007, 0xA1}, {0x3030, 0x33}, {0x3034, 0x00}, {0x3035, 0x01},
    {0x3036, 0x30}, {0x3037, 0x00}, {0x3038, 0x80}, {0x3039, 0x10}, {0x30DD, 0x00}, {0x30E2, 0x03}, {0x312F, 0x04},
    {0x3130, 0x4C}, {0x3131, 0x04}, {0x3132, 0x48}, {0x3133, 0x04}, {0x3068, 0x1A}, {0x3080, 0x00}, {0x3081, 0x00},
    {0x30A8, 0x02}, {0x3581, 0x08}, {0x3583, 0x72}, {0x3600, 0x90}, Unknown(8)};
inline constexpr RegRow kMode7[] = {
    {0x3004, 0x4F}, {0x3005, 0x35}, {0x3006, 0x00}, {0x3007, 0xA0}, {0x3030, 0x77}, {0x3034, 0x00}, {0x3035, 0x01},
    {0x3036, 0x30}, {0x3037, 0x00}, {0x3038, 0x80}, {0x3039, 0x10}, {0x30DD, 0x00}, {0x30E2, 0x05}, {0x312F, 0x04},
    {0x3130, 0xE4}, {0x3131, 0x02}, {0x3132, 0xE0}, {0x3133, 0x02}, {0x3068, 0x44}, {0x3080, 0x00}, {0x3081, 0x01},
    {0x30A8, 0x02}, {0x3581, 0x0A}, {0x3583, 0x75}, {0x3600, 0x90}, Unknown(8)};

// The sensor's fixed analogue and timing configuration: 205 pairs from
// 0x3047 to 0x3EFC (among them the blocks 0x3134 to 0x3143 and 0x3E80 to
// 0x3EFC), of which only these rows are known.
inline constexpr RegRow kConfiguration[] = {{0x3047, 0x01}, {0x304E, 0x0B}, {0x304F, 0x2A}, Unknown(75),
                                            {0x3C00, 0x01}, {0x3C01, 0x01}, Unknown(125)};

inline constexpr Sensor8256Second kSecond = {
    Rows(kConfiguration),
    {Rows(kMode0), Rows(kMode1), Rows(kMode2), Rows(kMode3), Rows(kMode4), Rows(kMode5), Rows(kMode6), Rows(kMode7)},
};

inline constexpr Sensor8256Desc kSensor = {
    {ChipOpen(0xFFFF, kChipId, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion), 0, 4, 2320},
    {},
    {FrameForm::kTrailer68, 0x0200, 0x0FFF, 100.0},
    &kSecond,
};

inline constexpr ResolutionRow kResolutions[] = {{8176, 5616, 8, 1, 1},  {4080, 2808, 9, 1, 1},  {7408, 5556, 30, 1, 1},
                                                 {3696, 2778, 36, 1, 1}, {8176, 4320, 10, 1, 1}, {4096, 2160, 34, 1, 1},
                                                 {2048, 1080, 62, 2, 1}, {1360, 720, 86, 3, 1}};

inline constexpr uint64_t kFlags = f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 |
                                   f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8;
static_assert(kFlags == 0x87402459, "the product sheet's flags");

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS46370KMA", "mtr3cmos46370kma_r2")
    .Usb3(0x1343, 0x1344, u"MTR3CMOS46370KMA(USB2.0)")
    .Flags(kFlags)
    .Speed(2, 2).Resolutions(kResolutions).Stills(8).PixelSize(4.63f).Mosaic(kMono)
    .ConversionGain(1).BlackLevel(1).MaxGain(5000).Exposure(100, 15000000, 10000)
    .SimulatorOnly()
    .Factory(Sensor8256Factory<kSensor>);
// clang-format on

}  // namespace vantrel::group07::mtr3cmos46370kmar2
