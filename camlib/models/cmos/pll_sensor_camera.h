// The cameras of the CMOS sensors with 16-bit registers whose pixel clock
// comes from a PLL multiplier (0x0306) and that hold their window, output
// size and line length themselves (the 3584 x 2746 and 3328 x 2548
// sensors): the start-up program they share, the 3584-wide sensor's windows
// and line lengths by resolution, link and bin/skip mode, and the colour
// cameras' body. Their exposure is counted in lines of 50 to 80 clocks a
// microsecond less 1010 clocks; a count past 16 bits halves the lines and
// doubles the line sent to the sensor. A colour camera is a description:
// its windows and line lengths, whether a failed stream restart fails the
// speed, whether its USB 2.0 frames carry extra rows, whether a long
// exposure's doubled line stays. The sensor that runs it on the CMOS board
// is common/pll_sensor_camera.cpp's, and a model's entry names
// PllSensorFactory<description>.
#pragma once

#include <cstdint>

#include "models/cmos/sensor_start_rules.h"
#include "models/core/register_program.h"

namespace vantrel {

namespace pllsensor {

// Sensor registers.
inline constexpr uint16_t kReset = 0x0103, kStream = 0x0100, kHold = 0x0104, kMultiplier = 0x0306;
inline constexpr uint16_t kLineLength = 0x300C, kLines = 0x3012, kControl = 0x301A;
inline constexpr uint16_t kGains[4] = {0x3056, 0x3058, 0x305A, 0x305C};
inline constexpr uint16_t kGainFactors[4] = {100, 115, 158, 100};  // percent of the gain each colour takes
inline constexpr uint16_t kStreamOn = 0x0100;
inline constexpr uint16_t kStartedControl = 0x50DC, kRestartControl = 0x10DE;

// The PLL multiplier and the pixel clock (MHz) of speeds 0 to 3.
inline constexpr uint16_t kMultipliers[4] = {40, 48, 56, 64};
inline constexpr uint32_t kClockMHz[4] = {50, 60, 70, 80};
// Clocks of every exposure that no line holds.
inline constexpr uint32_t kExposureOverhead = 1010;
// The line length before the first window.
inline constexpr uint32_t kStartLine = 14880;
inline constexpr uint64_t kFastLinkBits = 0x0C00000000000040ull;

// The start-up rows after the sensor's reset: the clock of multiplier 64
// inside the hold, then the analogue rows.
inline constexpr RegRow kStart[] = {
    {kStream, 0},     {kHold, 0x0100},  {0x0300, 4},        {0x0302, 1},      {0x0308, 8},
    {0x030A, 1},      {0x0304, 4},      {kMultiplier, 64},  {kHold, 0},       {0x316C, 0x0429},
    {0x3174, 0x8000}, {0x3E40, 0xDC05}, {0x3E42, 0x6E22},   {0x3E44, 0xDC22}, {0x3E46, 0xFF00},
    {0x3ED4, 0xF998}, {0x3ED6, 0x9789}, {0x3EDE, 0xE424},   {0x3EE0, 0xA43F}, {0x3EE2, 0xA4B7},
    {0x3EEC, 0x1C21}, {0x31AE, 0x0301}, {kControl, 0x0010}, {0x3064, 0x0805}, {0x301E, 0x00A8}};

// A resolution's whole frame from column 72 and row 8: its far corner,
// output size, read mode (binning adds 0x0400 at the binned resolutions)
// and frame length.
struct Window {
  uint16_t xEnd, yEnd, width, height, readMode, frame;
};
inline constexpr uint16_t kBinnedReadBit = 0x0400;
inline constexpr Window kWindows3584[3] = {{3655, 2753, 3584, 2746, 0x0241, 3000},
                                           {3653, 2749, 1792, 1372, 0x02C3, 1600},
                                           {3649, 2721, 896, 680, 0x03C7, 1000}};

// The 3584-wide sensor's line length by resolution: on the fast link while
// skipping and while binning, and on USB 2.0.
uint32_t Line3584(uint32_t res, bool fastLink, bool skipping);

// The 3328-wide sensor's windows: on USB 2.0 two rows more, four at 1664
// wide. Its line length by resolution: at resolution 1 binning, skipping on
// the fast link and on USB 2.0, the others by link alone.
inline constexpr Window kWindows3328Usb3[2] = {{3399, 2555, 3328, 2548, 0x0241, 2800},
                                               {3397, 2549, 1664, 1272, 0x02C3, 1500}};
inline constexpr Window kWindows3328Usb2[2] = {{3399, 2557, 3328, 2550, 0x0241, 2800},
                                               {3397, 2557, 1664, 1276, 0x02C3, 1500}};
uint32_t Line3328(uint32_t res, bool fastLink, bool skipping);

// The window's 13 rows inside the hold; binned: the bin/skip mode is 0 at a
// binned resolution.
struct WindowRows {
  RegRow rows[13];
};
WindowRows RowsOf(const Window& w, bool binned);

// `time` in lines at `clockMHz` of `line` clocks each (32-bit unsigned, as
// the sensor's arithmetic has it), halved with the line doubled while past
// 16 bits (DoubledLineOf).
DoubledLineCount LinesOf(uint32_t time, uint32_t clockMHz, uint32_t line);

struct Description {
  const Window* windows[2];  // by link: USB 2.0, fast
  uint32_t resolutions;      // rows of each
  uint32_t (*line)(uint32_t res, bool fastLink, bool skipping);
  bool speedFailureReturned;  // a failed stream restart fails the speed (and skips its wait)
  bool usb2ExtraRows;         // USB 2.0 frames carry 4 more rows at 1664 wide, else 2
  // A long exposure's doubled line becomes the camera's line until the
  // next line length is set, rather than the one a shorter exposure leaves.
  bool stretchKept = false;
  // A monochrome sensor's one gain register, written alone (0: the four
  // colour gains inside the hold).
  uint16_t monoGain = 0;
  // A failed stream stop ends a clock change before the multiplier, and
  // an exposure is at least one line.
  bool strictClock = false;
};

}  // namespace pllsensor

}  // namespace vantrel
