// E3CMOS05040KPA: the colour 2592 x 1944 camera of the C2630 family whose
// sensor has shutter and frame-length registers, read in full (the sensor
// cuts the window) or binned 2 x 2 (the 2630 chip cuts it): the chip's
// start-up program, the sensor's lists (the rows known here; the rest are
// unknown and never sent), its identifier, frame rule and line lengths by
// speed and link. Simulator-only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/c2630/chip2630_desc.h"
#include "models/common/shutter_frame_2630_camera.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::e3cmos05040kpa {

// clang-format off
inline constexpr RegRow kWake[] = {{0x3002, 0x01}, {0x3000, 0x01}};
// The sensor's clocks (list A).
inline constexpr RegRow kClock[] = {
    {0x300C, 0x2D}, {0x300D, 0x1F}, {0x314C, 0x84}, {0x314D, 0x00}, {0x315A, 0x01}, {0x3168, 0x6B},
    {0x316A, 0x7D}, {0x319E, 0x01}, {0x3A18, 0x8F}, {0x3A19, 0x00}, {0x3A1A, 0x4F}, {0x3A1B, 0x00},
    {0x3A1C, 0x47}, {0x3A1D, 0x00}, {0x3A1E, 0x37}, {0x3A1F, 0x01}, {0x3A20, 0x4F}, {0x3A21, 0x00},
    {0x3A22, 0x87}, {0x3A23, 0x00}, {0x3A24, 0x4F}, {0x3A25, 0x00}, {0x3A26, 0x7F}, {0x3A27, 0x00},
    {0x3A28, 0x3F}, {0x3A29, 0x00}};
// The analogue settings (list B): 66 pairs.
inline constexpr RegRow kAnalogue[] = {
    {0x3288, 0x21}, {0x328A, 0x02}, {0x3414, 0x05},
    Unknown(60),
    {0x3792, 0x43}, {0x3794, 0x7A}, {0x3796, 0xA1}};
// List C.
inline constexpr RegRow kCommon[] = {
    {0x3302, 0x00}, {0x3303, 0x00}, {0x304C, 0x14}, {0x304E, 0x00}, {0x304F, 0x00}, {0x3050, 0x00},
    {0x31A1, 0x0F}, {0x3A01, 0x01}};
// The readout in full and binned.
inline constexpr RegRow kReadoutFull[] = {
    {0x3018, 0x04}, {0x3199, 0x00}, {0x3300, 0x00}, {0x319D, 0x00}, {0x341C, 0xFF}, {0x341D, 0x01},
    {0x3078, 0x01}, {0x3079, 0x02}, {0x307A, 0xFF}, {0x307B, 0x02}, {0x307C, 0x00}, {0x307D, 0x00},
    {0x307E, 0x00}, {0x307F, 0x00}, {0x3080, 0x01}, {0x3081, 0x02}, {0x3082, 0xFF}, {0x3083, 0x02},
    {0x3084, 0x00}, {0x3085, 0x00}, {0x3086, 0x00}, {0x3087, 0x00}, {0x30A4, 0x33}, {0x30A8, 0x10},
    {0x30A9, 0x04}, {0x30AC, 0x00}, {0x30AD, 0x00}, {0x30B0, 0x10}, {0x30B1, 0x08}, {0x30B4, 0x00},
    {0x30B5, 0x00}, {0x30B6, 0x00}, {0x30B7, 0x00}, {0x3112, 0x08}, {0x3113, 0x00}, {0x3116, 0x08},
    {0x3117, 0x00}};
inline constexpr RegRow kReadoutBinned[] = {
    {0x3018, 0x01}, {0x3199, 0x30}, {0x3300, 0x01}, {0x319D, 0x00}, {0x341C, 0xFF}, {0x341D, 0x01},
    {0x3056, 0xD8}, {0x3057, 0x03}, {0x3072, 0x30}, {0x3073, 0x00}, {0x3074, 0xA8}, {0x3075, 0x00},
    {0x3076, 0x60}, {0x3077, 0x0F}, {0x3078, 0x04}, {0x3079, 0xFD}, {0x307A, 0x04}, {0x307B, 0xFE},
    {0x307C, 0x04}, {0x307D, 0xFB}, {0x307E, 0x04}, {0x307F, 0x02}, {0x3080, 0x04}, {0x3081, 0xFD},
    {0x3082, 0x04}, {0x3083, 0xFE}, {0x3084, 0x04}, {0x3085, 0xFB}, {0x3086, 0x04}, {0x3087, 0x02},
    {0x30A4, 0x77}, {0x30A8, 0x20}, {0x30A9, 0x00}, {0x30AC, 0x08}, {0x30AD, 0x08}, {0x30B0, 0x20},
    {0x30B1, 0x00}, {0x30B4, 0x10}, {0x30B5, 0x10}, {0x30B6, 0x00}, {0x30B7, 0x00}, {0x3112, 0x10},
    {0x3113, 0x00}, {0x3116, 0x10}, {0x3117, 0x00}};
// Standby off, at the start-up's end and a window's.
inline constexpr RegRow kClosing[] = {{0x3000, 0x00}, {0x3002, 0x00}};
// clang-format on
static_assert(std::size(kAnalogue) - 1 + 60 == 66, "list B's pairs");
static_assert(std::size(kReadoutFull) == 37 && std::size(kReadoutBinned) == 45, "the readout lists");

inline constexpr ShutterFrameSensor kSensor = {49.5,
                                               550,
                                               1944,
                                               Rows(kChipProgram70<3>),
                                               {0x302E, 0x3800, 0xFF00, 100, 0, 2001, false},
                                               Rows(kWake),
                                               true,
                                               Rows(kClock),
                                               Rows(kAnalogue),
                                               Rows(kCommon),
                                               Rows(kClosing),
                                               Rows(kClosing),
                                               false,
                                               0,
                                               // Rows to 4 everywhere; completed and grown only in full.
                                               {{24, 4, 0x1, 0, 0, 312, 372, false}, true, false, true},
                                               false,
                                               2,
                                               // In full the sensor reads two rows a window row and cuts the window;
                                               // binned the chip cuts it out of the binned frame.
                                               {{{true, 48, 176, 2, 20, 40, 248, 4172, 276, 12, 32, false},
                                                 {2, 612, 9},
                                                 {{1460, 1050, 730}, {3650, 2625, 1825}},
                                                 Rows(kReadoutFull)},
                                                {{false, 0, 0, 1, 0, 0, 0, 0, 0, 8, 20, true},
                                                 {0, 4500, 17},
                                                 {{550, 365, 275}, {935, 620, 467}},
                                                 Rows(kReadoutBinned)}}};

inline constexpr ResolutionRow kResolutions[] = {{2592, 1944, 20, 1, 1}, {1296, 972, 40, 2, 1}};

// clang-format off
inline constexpr Model kEntry =
    Model(u"E3CMOS05040KPA", "e3cmos05040kpa").Usb3(0x12AD, 0x12AE, u"E3CMOS05040KPA(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kDdrAny | f::kRaw8)
        .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(2.0f).Mosaic(kGRBG).Curve()
        .Colour({{480, 256, 406}, {1.684572, -0.147665, -0.536906, -0.443905, 2.123547, -0.679641, -0.193392,
               -0.452357, 1.645749}})
        .MaxGain(5000).Exposure(50, 2000000, 50000).Factory(ShutterFrameFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{120, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS04090KPB and UCMOS04090KPD: the same board, the 2688 x 1520 sensor of identifier 0x3308 in 0x3CBC.
    SimProfile(0x12AD, 0x12AE).Revision(0x0002).Endpoint(1).Sensor(2592, 1944, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x302E, 0x0038).Board2630(),
};
// clang-format on

}  // namespace vantrel::group06::e3cmos05040kpa
