// UCMOS08000KPD (ucmos08000kpd): the 3264 x 2448 CMOS sensor, on USB 2.0; colour, 1.75 um pixels.
// The sensor's speed is its PLL multiplier; its window is always the
// resolution's whole frame, so a region is cut by the host.
// The camera is the PLL speed camera (common/pll_speed_camera.cpp) running
// kSensor.
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/common/pll_speed_camera.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos08000kpd {

// The PLL speed camera on the 3264 x 2448 sensor, its clock at the binned
// resolutions four steps of the multiplier above the full frame's, the start
// that reads the sensor's identifier once.

// The software reset and 300 ms, then the identifier 0x2B00 in 0x3000.
inline constexpr RegRow kReset[] = {{pllspeed::kReset, 0x0100}, Pause(300)};
// The analogue rows, the clock (multiplier 64) inside the hold, the stream.
inline constexpr RegRow kStart[] = {
    {0x311A, 0x7158}, {0x3064, 0x0805}, {0x308C, 0x38FF}, {0x308E, 0x3434}, {0x3090, 0x7474}, {0x30B0, 0x0091},
    {0x3086, 0x246F}, {0x3044, 0x8544}, {0x30CA, 0x0000}, {0x30D4, 0x9080}, {0x3174, 0x1212}, {0x3176, 0x1212},
    {0x3178, 0x1212}, {0x0100, 0x0000}, {0x0104, 0x0100}, {0x0300, 0x0004}, {0x0302, 0x0001}, {0x0308, 0x0008},
    {0x030A, 0x0001}, {0x0304, 0x0004}, {0x0306, 0x0040}, {0x301A, 0x90D8}, {0x0104, 0x0000}, Pause(10),
    {0x0100, 0x0100}, {0x301A, 0x90D8}};

// c = x x 68 / 100: 0x0400 + c, 0x0480 + c / 2, 0x0580 + c / 4, else 0x0444.
inline constexpr DoublingBands kGainBands = {68, {0x0400, 0x0480, 0x0580, 0}, 3, 0x0444};
inline uint16_t GainCode(uint32_t percent) { return DoublingBandGainCode(percent, kGainBands); }

inline constexpr pllspeed::Description kSensor = {{{0, 3263, 8, 2455, 0x0224, 2560, 4500, 4500},
                                                   {32, 3229, 32, 2429, 0x026C, 1536, 4096, 3500},
                                                   {32, 3225, 32, 2425, 0x02FC, 700, 3072, 2560}},
                                                  {2, 6, 6},
                                                  0,
                                                  Rows(kReset),
                                                  0x3000,
                                                  0x2B00,
                                                  Rows(kStart),
                                                  {0, 0},
                                                  false,
                                                  GainCode,
                                                  {{125, 100}, {135, 100}}};

inline constexpr ColourData kColour = {
    {256, 256, 256}, {2.73213, -2.18082, 0.448695, -0.708726, 2.55703, -0.848302, -0.321091, -1.84789, 3.16898}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS08000KPD", "ucmos08000kpd")
    .Usb(0x6800)
    .Flags(f::kVariant0 | f::kBinSkip | f::kRaw8).Speed(2, 2).Resolutions(kRes3264x2448).Stills(3).PixelSize(1.75f)
    .DefaultResolution(2).Mosaic(kGBRG).Curve().Skipping().Colour(kColour).MaxGain(300).Exposure(427, 2000000, 150000)
    .Factory(PllSpeedFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{330, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS08000KPE (two ids), UCMOS09100KPC and UCMOS09850KPG: UCMOS08000KPA's board with the
    // colour 3264 x 2448, 3488 x 2616 and 3584 x 2748 sensors, identified by 0x2C in the first byte
    // of register 0.
    // UCMOS08000KPD and UCMOS09100KPB: the same board with the 3264 x 2448 sensor identified by
    // 0x2B00 in its 0x3000 (read high byte first) and the 3488 x 2616 one.
    CmosBoardProfile(0x6800).Chip(simchip::kSensor, 0x3000, 0x2B00).SensorReadHighFirst().Sensor(3264, 2448, false, 8)
        .OutputSizeWords(0x034C, 0x034E),
};
// clang-format on

}  // namespace vantrel::group21::ucmos08000kpd
