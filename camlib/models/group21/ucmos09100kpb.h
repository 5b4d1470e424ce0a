// UCMOS09100KPB (ucmos09100kpb): the 3488 x 2616 CMOS sensor, on USB 2.0; colour, 1.75 um pixels.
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

namespace vantrel::group21::ucmos09100kpb {

// The PLL speed camera on the 3488 x 2616 sensor, one multiplier rule at
// every resolution, the control word in each mode, no identifier read.

// The software reset and 300 ms, the clock (multiplier 64) inside the hold,
// the stream; after the mode 0x3064 = 0x0805.
inline constexpr RegRow kStart[] = {{0x0103, 0x0100}, Pause(300),       {0x0104, 0x0100}, {0x0100, 0x0000},
                                    {0x0104, 0x0100}, {0x0300, 0x0004}, {0x0302, 0x0001}, {0x0308, 0x0008},
                                    {0x030A, 0x0001}, {0x0304, 0x0004}, {0x0306, 0x0040}, {0x301A, 0x90D8},
                                    {0x0104, 0x0000}, Pause(10),        {0x0100, 0x0100}};

// c = x x 48 / 100: 0x2000 + c, 0x2080 + c / 2, 0x2180 + c / 4, 0x2380 + c
// / 8, else 0x2030.
inline constexpr DoublingBands kGainBands = {48, {0x2000, 0x2080, 0x2180, 0x2380}, 4, 0x2030};
inline uint16_t GainCode(uint32_t percent) { return DoublingBandGainCode(percent, kGainBands); }

// The read modes 0x41 x (2f - 1) + 0x200; the line lengths twice the
// exposure's.
inline constexpr pllspeed::Description kSensor = {{{0, 3487, 0, 2615, 0x0241, 2800, 9000, 9000},
                                                   {0, 3485, 0, 2613, 0x02C3, 1480, 4500, 3600},
                                                   {0, 3481, 0, 2609, 0x03C7, 900, 3000, 2000}},
                                                  {2, 2, 2},
                                                  0x94D0,
                                                  {},
                                                  0,
                                                  0,
                                                  Rows(kStart),
                                                  {0x3064, 0x0805},
                                                  true,
                                                  GainCode,
                                                  {{118, 100}, {150, 100}}};

inline constexpr ColourData kColour = {
    {256, 256, 256}, {2.22622, -1.36197, 0.13575, -0.441998, 2.0993, -0.657303, -0.0654526, -1.28076, 2.34622}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS09100KPB", "ucmos09100kpb")
    .Usb(0x6900)
    .Flags(f::kVariant0 | f::kBinSkip | f::kRaw8).Speed(6, 5).Resolutions(kRes3488x2616).Stills(3).PixelSize(1.75f)
    .DefaultResolution(2).Mosaic(kGBRG).Curve().Skipping().Colour(kColour).MaxGain(300).Exposure(375, 2000000, 150000)
    .Factory(PllSpeedFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{350, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS08000KPE (two ids), UCMOS09100KPC and UCMOS09850KPG: UCMOS08000KPA's board with the
    // colour 3264 x 2448, 3488 x 2616 and 3584 x 2748 sensors, identified by 0x2C in the first byte
    // of register 0.
    // UCMOS08000KPD and UCMOS09100KPB: the same board with the 3264 x 2448 sensor identified by
    // 0x2B00 in its 0x3000 (read high byte first) and the 3488 x 2616 one.
    CmosBoardProfile(0x6900).Sensor(3488, 2616, false, 8).OutputSizeWords(0x034C, 0x034E),
};
// clang-format on

}  // namespace vantrel::group21::ucmos09100kpb
