// MTR3CMOS12290KMB: the monochrome 4096 x 3000 sensor of 2.74 um pixels
// (chip 0x541A) at 74.25 MHz on the I/O-line board with frame memory: full
// resolution, 2 x 2 and 4 x 4, each binned or skipped (skipping by
// default); the exposure timed by the board, a precise frame rate, software
// triggers with a burst count and an exposure and gain sequencer. Its second
// program is known only by its length and some rows: the camera runs
// against the simulator only. Description data; the design and its camera
// are common/mtr3cmos12290kmb_design.*.
#pragma once

#include <iterator>

#include "models/common/mtr3cmos12290kmb_design.h"
#include "models/core/entry_names.h"

namespace vantrel::mtr3cmos12290kmb_desc {

using namespace entrynames;

namespace f = modelflag;
using iodesign::ModeRow;

inline constexpr ResolutionRow kResolutions[] = {
    {4096, 3000, 28, 1, 1}, {2048, 1500, 100, 2, 1}, {1024, 750, 100, 4, 1}};

// 125 sensor records in ascending chip order; the 122 between these are
// not known here.
inline constexpr RegRow kSetUp[] = {Sen(0x0204, 0xA8), Sen(0x0205, 0x02), Unknown(122), Sen(0x1C34, 0x0A)};
inline constexpr auto kOutputs = iodesign::Outputs();

inline constexpr ModeRow kModeRows[] = {
    {0x02D0, 0x20, 0x10}, {0x02D1, 0x10, 0x08}, {0x02D2, 0x20, 0x10}, {0x02D3, 0x10, 0x08},
    {0x02E2, 0x04, 0x08}, {0x02E3, 0x12, 0x20}, {0x02E5, 0x02, 0x04}, {0x02E6, 0x08, 0x10},
    {0x043E, 0x33, 0x2B}, {0x0721, 0x51, 0xA9}, {0x0722, 0xB1, 0xB0}, {0x0746, 0x54, 0x2A},
};

// Lines at 100 % by [16-bit][reduced] on USB 3 and by [reduced] on USB 2.0.
inline constexpr uint16_t kLinkLines[2][2] = {{842, 454}, {1584, 750}};
inline constexpr uint16_t kSlowLines[2] = {9132, 4404};
inline constexpr IoBoard74Desc kBoard = iodesign::Board(iodesign::Sensor(), 4096, 3000, kLinkLines, kSlowLines);
// The board as the later cameras of the sensor drive it: a burst's failed
// software pulse is the trigger's result, and where its packets count the
// frame's units the count's high word goes to 0x5E00.
inline constexpr IoBoard74Desc kLaterBoard = [] {
  IoBoard74Desc d = kBoard;
  d.pulseFailureReported = true;
  d.packetWordsHigh = true;
  return d;
}();

inline constexpr IoDesignDesc kCamera = {
    &kBoard, {Rows(iodesign::kClocks<0x18>), Rows(kSetUp), Rows(kOutputs.rows)}, kModeRows, std::size(kModeRows)};

// A camera of the design on the later board: the strobe's pairs in each
// exposure's list, and in trigger mode the start-up goes on past a failed
// switch of the sensor.
constexpr IoDesignDesc OnLaterBoard(IoDesignDesc d) {
  d.board = &kLaterBoard;
  d.strobeInExposure = true;
  d.triggerSwitchUnchecked = true;
  return d;
}

}  // namespace vantrel::mtr3cmos12290kmb_desc
