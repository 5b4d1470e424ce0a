// E3ISPM19660KPA: the colour 5120 x 3840 sensor of 1.4 um pixels (chip
// 0x676C in board register 0xFF00) with 16-bit register numbers, programmed
// from the board's record lists, read in full or 2 x 2 binned, up to 10-bit
// samples; the board demosaics, balances, colours and gamma-corrects the
// image (Bayer phase 4, demosaic method 1). Lines count 1232 pixel clocks a
// microsecond on the fast link, 268 on USB 2.0; frames end in a 60-byte
// trailer of a 100 MHz counter. Simulator-only: of the sensor's 672-record
// set-up only its first and last six records are known.
#pragma once

#include "models/common/record_isp_camera.h"
#include "models/group13/model_names.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel::group13::e3ispm19660kpa {

using namespace recordisp;

// The clock list by link: the fast link's PLL (0x0306 = 0x4D, 0x0300 = 6,
// 0x030E = 0x01DB) or the USB 2.0 link's (0x1C, 0x0A, 0x0192), then the
// 8-bit timing registers.
struct ClockList {
  BulkRecord rows[21];
};
constexpr ClockList ClockListOf(uint16_t r0306, uint16_t r0300, uint16_t r030e) {
  return {{kHoldOn,           W(0x0304, 0x0002), W(0x0306, r0306),  W(0x0300, r0300),  W(0x0302, 0x0001),
           W(0x030C, 0x000E), W(0x030E, r030e),  W(0x0308, 0x000A), W(0x030A, 0x0001), N(0x0800, 0x10),
           N(0x0801, 0x09),   N(0x0802, 0x11),   N(0x0803, 0x0C),   N(0x0804, 0x0F),   N(0x0805, 0x0A),
           N(0x0806, 0x34),   N(0x0807, 0x0A),   N(0x082A, 0x15),   N(0x082B, 0x11),   N(0x082C, 0x13),
           kHoldOff}};
}
inline constexpr ClockList kSlowClocks = ClockListOf(0x001C, 0x000A, 0x0192);
inline constexpr ClockList kFastClocks = ClockListOf(0x004D, 0x0006, 0x01DB);

// The sensor's set-up: 672 records in 0x4000 to 0x44E6 (and 0x5400 to
// 0x551E, 0x3060), of which the first and last six are known.
inline constexpr BulkRecord kProgram[] = {W(0x4000, 0x0114), W(0x4002, 0x1A25), W(0x4004, 0x3DFF), W(0x4006, 0xFFFF),
                                          W(0x4008, 0x0A35), W(0x400A, 0x10EF), BulkUnknown(660),  W(0x44DA, 0xE001),
                                          W(0x44DE, 0x9BBC), W(0x44E0, 0x283C), W(0x44E2, 0x2821), W(0x44E4, 0x8000),
                                          W(0x44E6, 0x503F)};

// The readouts: full, and 2 x 2 binned (0x0900/0x0901 and odd increments).
inline constexpr BulkRecord kFullMode[] = {kHoldOn, W(0x0380, 1), W(0x0382, 1), W(0x0384, 1), W(0x0386, 1), kHoldOff};
inline constexpr BulkRecord kBinnedMode[] = {kHoldOn,      N(0x0900, 0x01), N(0x0901, 0x22), W(0x0380, 1),
                                             W(0x0382, 3), W(0x0384, 1),    W(0x0386, 3),    kHoldOff};

inline constexpr BulkRecord kMiddle[] = {kHoldOn, W(0x44D6, 0xF206), kHoldOff};

inline constexpr BulkRecord kStart[] = {
    kHoldOn,           W(0x0112, 0x0A0A), N(0x0105, 0x01),   N(0x0114, 0x03),   W(0x3F06, 0x00C0), W(0x3F0A, 0x8000),
    W(0x3F0C, 0x000E), W(0x3F20, 0x0808), W(0x32A4, 0x0000), W(0x333C, 0x0001), W(0x301A, 0x0000), W(0x3600, 0x94DF),
    W(0x3700, 0x0001), W(0x3980, 0x0003), W(0x36C0, 0x0001), W(0x301A, 0x0008), W(0x3060, 0x0000), W(0x3060, 0xFF01),
    W(0x3980, 0x0001), W(0x3340, 0x1A10), W(0x36C0, 0x0001), N(0x0101, 0x01),   kHoldOff};
static_assert(sizeof(kStart) / sizeof(kStart[0]) == 23, "the start list's 23 records");

// Line lengths by speed: [USB 2.0, fast link][full, binned][8-bit, high].
inline constexpr SpeedLines kLines[] = {
    {{{{50000, 64000}, {45000, 55000}}, {{42000, 50000}, {24000, 40000}}}},
    {{{{45000, 63000}, {38000, 48000}}, {{30000, 44400}, {18000, 32000}}}},
    {{{{40000, 62000}, {30000, 40000}}, {{21000, 38600}, {12000, 18000}}}},
};

inline constexpr RecordIspSensor kSensor = {
    0x676C,
    100.0,
    60,
    {268, 1232},
    {RecordList(kSlowClocks.rows), RecordList(kFastClocks.rows)},
    RecordList(kProgram),
    {RecordList(kFullMode), RecordList(kBinnedMode)},
    RecordList(kMiddle),
    RecordList(kStart),
    kLines,
    3,
    20000,
    {3840, 1920},
    {275, 500},
    {16, 4, kAllResolutions, 0, 0, 312, 372, false},
    4,
    1,
};

inline constexpr ResolutionRow kResolutions[] = {{5120, 3840, 20, 1, 1}, {2560, 1920, 45, 2, 1}};
inline constexpr ColourData kColour = {
    {461, 256, 433}, {1.527978, -0.363361, -0.164617, -0.216553, 1.319565, -0.103012, 0.105034, -0.652, 1.546966}};

// clang-format off
inline constexpr Model kEntry = Model(u"E3ISPM19660KPA", "e3ispm19660kpa")
    .Usb3(0x1501, 0x1502, u"E3ISPM19660KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw10 | f::kIsp | f::kBlackLevel | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(1.4f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(13, 3480000, 10000).Factory(RecordIspFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{130, kEntry}};

}  // namespace vantrel::group13::e3ispm19660kpa
