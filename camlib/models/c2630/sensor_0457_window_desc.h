// The cameras that read the colour 2592 x 1944 sensor of identifier 0x0457
// through a window of their own behind the 2630 chip, one design under
// several rows: the chip's whole 70-pair program, the sensor's settings
// list (the rows known here; the rest are unknown and never sent), the
// window by resolution and bin/skip choice with its ends 9 columns and rows
// past the window when reduced, and the base of the reduced windows' lines
// by link. A camera of the design is its speed factors and its reduced
// windows' bases on the fast link. Data only.
#pragma once

#include "models/c2630/chip2630_desc.h"
#include "models/c2630/global_gain_sensor.h"
#include "models/c2630/sensor_0457_desc.h"
#include "models/core/register_program.h"

namespace vantrel::sensor0457 {

// clang-format off
// The settings: 292 pairs, no waits.
inline constexpr RegRow kWindowSettings[] = {
    {0x301A, 0x0210}, {0x3042, 0x0000}, {0x3044, 0x4580}, {0x30EE, 0x1136}, {0x3120, 0x0001}, {0x3F2C, 0x442E},
    Unknown(281),
    {0x3F2C, 0x442E}, {0x301A, 0x0210}, {0x301E, 0x001A}, {0x301A, 0x0218}, {0x3120, 0x0005}};
// clang-format on
static_assert(ProgramRows(kWindowSettings) == 292, "the settings' pairs");

// The speed factors (tenths) at speed 0, 1, 2 and above on the slower link.
inline constexpr uint16_t kSlowFactors[3] = {44, 28, 22};

// A camera of the design whose fast link scales the line by `fast` and
// bases the 2 x 2 and 4 x 4 windows' lines on `fastHalf` and `fastQuarter`;
// on the slower link they are 3000 and 1636. A camera of one row on the
// slower link alone gives that link's values for both.
constexpr GlobalGainSensor WindowCamera(const uint16_t (&fast)[3], uint16_t fastHalf, uint16_t fastQuarter) {
  return {Rows(kChipProgram70Whole<3>),
          kChipWait,
          Rows(kReset),
          Rows(kClock),
          Rows(kWindowSettings),
          Rows(kStreaming),
          {{8, 2, kAllResolutions, 0, 0, 320, 32, false}, true, true, false},
          5880,
          5880,
          kClockMHz,
          {{fast[0], fast[1], fast[2]}, {kSlowFactors[0], kSlowFactors[1], kSlowFactors[2]}},
          3,
          // Binned, then skipped; the full window's base adds its width.
          {{1, 4, 11, 8, {0x4041, 0x4041}, 148, {3288, 3288}, true, 4},
           {2, 4, 9, 4, {0x48C3, 0x40C3}, 74, {fastHalf, 3000}, false, 2},
           {4, 4, 9, 4, {0x49C7, 0x41C7}, 44, {fastQuarter, 1636}, false, 2}},
          // The hold 0x0104 set to 0x0100 while the window is written.
          0x0100};
}

// The design's camera on USB 2.0 alone.
inline constexpr GlobalGainSensor kUsb2Camera = WindowCamera(kSlowFactors, 3000, 1636);

}  // namespace vantrel::sensor0457
