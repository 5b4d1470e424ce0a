// The 3840 x 2160 Sony sensor read in full or 2 x 2 binned at 74.25 MHz on
// the short-trailer boards without frame memory, and the description a
// model on it is: how its open checks the chip, its start-up programs, its
// readout lists and the board registers its window and mode take. One
// camera, compiled once (sensor_3840x2160.cpp), reads it: the exposure,
// gain, line-length, black-level, conversion-gain, temperature and window
// rules are the sensor's and alike for every model. Description data only.
//
// The computed rows travel as the held sensor says: as bulk records, the
// board's crop and readout mode travel in the same list after the sensor's
// rows; register by register over I2C, the board's readout mode is written
// before the mode's rows and its crop after the window's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/io_board.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/group02/held_sensor_desc.h"
#include "models/sensor/sensor_3840x2160_map.h"

namespace vantrel::sensor3840 {

constexpr uint32_t kWidth = 3840, kHeight = 2160;
constexpr uint32_t kInitialLine = 1000;
// The sensor's clock, which its line length counts.
constexpr double kClockMHz = 74.25;
// The sensor's registers: sensor/sensor_3840x2160_map.h.

// The readout registers of the full and the binned mode: {register, full,
// binned}.
constexpr uint16_t kModeRows[][3] = {
    {0x3018, 0x14, 0x10}, {0x301B, 0x00, 0x01}, {0x3022, 0x02, 0x00}, {0x3023, 0x01, 0x01}, {0x3040, 0x03, 0x03},
    {0x30A4, 0xA0, 0xA0}, {0x30A6, 0x0F, 0x0F}, {0x30D5, 0x04, 0x02}, {0x3930, 0x0C, 0x66}, {0x3931, 0x01, 0x00},
    {0x3A4C, 0x39, 0x39}, {0x3A4D, 0x01, 0x01}, {0x3A4E, 0x14, 0x14}, {0x3A50, 0x48, 0x48}, {0x3A51, 0x01, 0x01},
    {0x3E10, 0x10, 0x10}, {0x4231, 0x08, 0x18}, {0x493C, 0x23, 0x23}, {0x4940, 0x23, 0x23}};
constexpr size_t kModeRowCount = sizeof kModeRows / sizeof kModeRows[0];
using ModeList = std::array<RegRow, kModeRowCount>;

// The readout list of a mode, with a board's own values in place of the
// table's for the registers of `own` (a register 0 replaces nothing).
constexpr ModeList ModeRows(bool binned, RegRow ownA = {0, 0}, RegRow ownB = {0, 0}) {
  ModeList list{};
  for (size_t i = 0; i < kModeRowCount; ++i) {
    const uint16_t reg = kModeRows[i][0];
    const uint16_t value = ownA.reg && reg == ownA.reg   ? ownA.value
                           : ownB.reg && reg == ownB.reg ? ownB.value
                                                         : kModeRows[i][binned ? 2 : 1];
    list[i] = {reg, value};
  }
  return list;
}
constexpr RowTable Rows(const ModeList& list) { return {list.data(), static_cast<uint16_t>(list.size())}; }

// Sensor clocks per line by speed level (5 and above: 500) and link:
// {fast link full at high bit depth, fast link full at 8 bits, fast link
// binned, USB 2.0 full, USB 2.0 binned}; USB 2.0 values double at high bit
// depth.
constexpr uint16_t kLineLengths[][5] = {{6560, 3280, 1652, 32800, 14824},
                                        {3280, 1640, 1092, 16400, 7412},
                                        {2200, 1100, 826, 11000, 3706},
                                        {1640, 820, 650, 8200, 2470},
                                        {1460, 730, 546, 7300, 2174}};
constexpr uint16_t kOtherLineLength = 500;

// The board registers of the crop: width in 4-pixel units, height, left and
// top.
struct CropRegisters {
  uint16_t width, height, left, top;
};

}  // namespace vantrel::sensor3840

namespace vantrel {

struct Sony3840Desc {
  HeldSensor held{};
  bool isp = false;       // the board's image processor: white balance and matrix, demosaic set up at start
  BoardChipCheck open{};  // no register: the transport and the board's version byte alone
  // The start-up: the programs before the board's bit-depth register, those
  // after it, then the readout mode and its window, then the programs after
  // them; a failing program of end policy kStops ends the start-up.
  ProgramList beforeDepth{};
  ProgramList afterDepth{};
  ProgramList afterMode{};
  // The readout lists of the full and the binned mode, and the board's
  // register that takes the mode (0 full, 1 binned).
  RowTable mode[2]{};
  uint16_t modeRegister = 0;
  // The board's crop; its origin at full resolution, and the rows it adds to
  // the binned window's top.
  sensor3840::CropRegisters crop{};
  uint16_t fullLeft = 0, fullTop = 0, binnedTop = 0;
};

// A description the camera can run: both modes, a crop and a readout register.
constexpr bool Whole(const Sony3840Desc& d) {
  return d.mode[0].count && d.mode[1].count && d.modeRegister && d.crop.width && d.crop.height && d.crop.left &&
         d.crop.top && d.beforeDepth.count;
}

// The camera running `desc` (defined once, with the camera).
ICam* NewSony3840Camera(const Sony3840Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Sony3840Desc& kDescription>
inline constexpr auto Sony3840Factory = DescribedModel<NewSony3840Camera, kDescription>;

}  // namespace vantrel
