// MTR3CMOS12290KPA: the colour 4096 x 3000 sensor of 2.74 um pixels (chip
// 0x541A) at 74.25 MHz, MTR3CMOS12290KMB's board and timing with
// MTR3CMOS05010KPA's colour handling: full resolution read over the
// sensor's whole width and cropped by the board, a 2 x 2 and a 4 x 4 mode
// the board alone crops (the 4 x 4 mode's board window twice the output),
// and the board's colour processing, off for raw stills. Its second program
// is known only by its length and some rows: the cameras of this
// description run against the simulator only. Description data; the later
// colour cameras of the sensor take it over.
#pragma once

#include <iterator>

#include "models/common/mtr3cmos05010kpa_desc.h"
#include "models/common/mtr3cmos12290kmb_desc.h"

namespace vantrel::mtr3cmos12290kpa_desc {

using iodesign::ModeRow;

// The mode rows at full resolution, in the 2 x 2 mode and, where it has its
// own, the 4 x 4 mode.
inline constexpr ModeRow kModeRows[] = {
    {0x02D0, 0x20, 0x10},       {0x02D1, 0x10, 0x08}, {0x02D2, 0x20, 0x10},       {0x02D3, 0x10, 0x08},
    {0x02E2, 0x04, 0x06, 0x08}, {0x02E3, 0x12, 0x20}, {0x02E5, 0x02, 0x02, 0x04}, {0x02E6, 0x08, 0x0E, 0x10},
    {0x043C, 0x19, 0x11},       {0x043D, 0x00, 0x00}, {0x043E, 0x33, 0x23},       {0x0721, 0x51, 0xA9},
    {0x0722, 0xB1, 0xB0},       {0x0746, 0x54, 0x2A},
};

// The words its colour processing reports.
inline constexpr uint16_t kIspWords[] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0, 0};

// The camera on `board`.
constexpr IoDesignDesc Camera(const IoBoard74Desc* board) {
  IoDesignDesc d = {board,
                    {Rows(iodesign::kClocks<0x18>), Rows(mtr3cmos12290kmb_desc::kSetUp),
                     Rows(mtr3cmos05010kpa_tables::kOutputs.rows)},
                    kModeRows,
                    static_cast<uint8_t>(std::size(kModeRows))};
  d = iodesign::BoardCroppedColour(d);
  d.codes = {0x00, 0x08, 0x08};
  d.crop.fullTop = 0x43;
  d.crop.skippedTop[1] = 17;
  d.ispWords = kIspWords;
  d.ispWordCount = static_cast<uint8_t>(std::size(kIspWords));
  return d;
}

inline constexpr IoDesignDesc kCamera = Camera(&mtr3cmos12290kmb_desc::kBoard);

}  // namespace vantrel::mtr3cmos12290kpa_desc
