// MTR3CMOS20210KMB's description on MTR3CMOS12290KMB's design, for the
// later cameras of its square 4496 x 4496 sensor (chip 0x541A, 74.25 MHz):
// its start-up programs, mode rows, window and frame rules, and the timing
// value that follows each line length into sensor chip 0x08. Its second
// program is known only by its length and some rows. Description data only.
#pragma once

#include <iterator>

#include "models/common/mtr3cmos12290kmb_design.h"

namespace vantrel::mtr3cmos20210kmb_tables {

using iodesign::LineStep;
using iodesign::ModeRow;

// 317 sensor records in ascending chip order (chips 0x02 to 0x1A); the 313
// between these are not known here.
inline constexpr RegRow kSetUp[] = {Sen(0x0204, 0xA8), Sen(0x0205, 0x02), Sen(0x023C, 0x01), Unknown(313),
                                    Sen(0x1ABC, 0x85)};
inline constexpr auto kOutputs = iodesign::Outputs(Sen(0x080D, 0x04));

inline constexpr ModeRow kModeRows[] = {
    {0x02D0, 0xA0, 0xD0}, {0x02D1, 0x15, 0x08}, {0x02D2, 0xA0, 0xD0}, {0x02D3, 0x11, 0x08},
    {0x02E2, 0x02, 0x04}, {0x02E3, 0x06, 0x0C}, {0x02E5, 0x02, 0x04}, {0x02E6, 0x08, 0x10},
    {0x043E, 0x33, 0x4B}, {0x0721, 0x91, 0xC9}, {0x0722, 0xB1, 0xB0}, {0x0746, 0x64, 0x32},
};

// The timing value by line length, at full resolution and reduced, in
// sensor 08:4C, 08:74 and 08:9C (0x73) and the two after each.
inline constexpr LineStep kFullTiming[] = {
    {2509, 0xFFF}, {2148, 0xD7C}, {1842, 0xB18}, {1547, 0x8CA}, {1200, 0x614}, {954, 0x428},
    {818, 0x318},  {689, 0x216},  {576, 0x134},  {570, 0x129},  {522, 0x0CB},
};
inline constexpr LineStep kReducedTiming[] = {
    {3026, 0xFFF}, {2446, 0xB4F}, {2037, 0x8CE}, {1748, 0x77B}, {1492, 0x651}, {1271, 0x581}, {1110, 0x4BF},
    {949, 0x40D},  {843, 0x36A},  {770, 0x336},  {689, 0x2D4},  {634, 0x29F},  {529, 0x240},
};
inline constexpr iodesign::LineTiming kLineTiming = {
    {kFullTiming, kReducedTiming},
    {static_cast<uint8_t>(std::size(kFullTiming)), static_cast<uint8_t>(std::size(kReducedTiming))},
    {0x084C, 0x0874, 0x089C},
    0x73};

// The colour cameras' timing value, from the full resolution's steps in
// every mode.
inline constexpr iodesign::LineTiming kFullStepsTiming = {
    {kFullTiming, kFullTiming},
    {static_cast<uint8_t>(std::size(kFullTiming)), static_cast<uint8_t>(std::size(kFullTiming))},
    {0x084C, 0x0874, 0x089C},
    0x73};

// Lines at 100 % by [16-bit][reduced] on USB 3 and by [reduced] on USB 2.0.
inline constexpr uint16_t kLinkLines[2][2] = {{914, 492}, {1828, 894}};
inline constexpr uint16_t kSlowLines[2] = {10124, 4982};
// Windows on 16 x 8 pixels.
inline constexpr IoBoard74Desc kBoard = [] {
  IoBoard74Desc b = iodesign::Board(iodesign::Sensor(), 4496, 4496, kLinkLines, kSlowLines, 120, 2350);
  b.sensor.roi.alignY = 8;
  return b;
}();

inline constexpr IoDesignDesc kCamera = [] {
  IoDesignDesc d = {&kBoard,
                    {Rows(iodesign::kClocks<0x17>), Rows(kSetUp), Rows(kOutputs.rows)},
                    kModeRows,
                    static_cast<uint8_t>(std::size(kModeRows))};
  d.codes = {0x01, 0x11, 0x09};
  d.crop.fullTop = 0x4C;
  d.crop.binnedTop[0] = 0x2E;
  d.crop.binnedTop[1] = 0x14;
  d.crop.skippedTop[0] = 46;
  d.crop.skippedTop[1] = 20;
  d.shortestShutter[0] = 10;
  d.shortestShutter[1] = 14;
  d.reducedLines = 2350;
  d.skippedFrame = 2340;
  d.reducedMargin = 100;
  d.offsetUs = 2.46;
  d.delayLines[0] = 2;
  d.delayLines[1] = 4;
  // The sensor's rows: h + 80 at full resolution, h + 40 binned 2 x 2,
  // (h + 20) x 2 binned 4 x 4, none rounded.
  d.windowRows = {{80, 40, 20}, {0, 0, 0}, 0xFFFF};
  d.lineTiming = &kLineTiming;
  return d;
}();

}  // namespace vantrel::mtr3cmos20210kmb_tables
