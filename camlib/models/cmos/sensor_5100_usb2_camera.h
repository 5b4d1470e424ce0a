// The 2592 x 1944 CMOS sensor of 8-bit register numbers on the USB 2.0 CMOS
// board that leaves the sensor its own window, read 1:1, 2:1 or 4:1 binned
// or skipped: its pixel clock comes from the PLL by speed and resolution, the
// exposure counts lines of that clock. A camera is a description: its line
// (fixed by resolution and mode, or twice the mode's blanking plus the
// window's width), its start rows, the share of the gain each colour takes,
// where its window's columns are counted from, and a colour matrix of its
// own under one product identifier; where a camera's board differs, its PLL
// and mode tables, a line row its windows add, its full-size window's
// blanking, its standby's end and its board (real-time switch, open and
// EEPROM requests). UCMOS05100KPD, UCMOS05100KPF and UCMOS05100KPI are such
// descriptions too.
//
// A camera of fixed lines is the monochrome board: its exposure does not
// follow the window, so a window writes no exposure, the still's clock and
// exposure go out before its frame, and its whole frame is written columns
// first, the read mode and blanking still sent when a window row fails.
// A camera of window lines writes its frame first, since the exposure needs
// the new blanking and width, and re-applies the exposure after a window.
// The generic CMOS camera runs a description
// (common/sensor_5100_usb2_camera.cpp), and a model's entry names
// Sensor5100Usb2Factory<description>.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/cmos_boards.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel {

namespace sensor5100usb2 {

// Sensor registers.
inline constexpr uint16_t kBlanking = 0x05, kLinesHigh = 0x08, kLines = 0x09, kRestart = 0x0B, kReset = 0x0D;

// The PLL's multiplier and divider by speed 0 to 6 and resolution; a speed
// past them takes kFastest. The clock is 12 x M / P MHz. A camera names
// its own table where its PLL differs.
struct Pll {
  uint16_t m, p;
};
inline constexpr uint32_t kReferenceMHz = 12;
inline constexpr Pll kPlls[7][3] = {{{24, 24}, {28, 24}, {28, 24}}, {{28, 24}, {30, 24}, {30, 24}},
                                    {{16, 12}, {20, 12}, {22, 12}}, {{18, 12}, {22, 12}, {24, 12}},
                                    {{21, 12}, {24, 12}, {26, 12}}, {{24, 12}, {28, 12}, {30, 12}},
                                    {{20, 8}, {28, 8}, {30, 8}}};
inline constexpr Pll kFastest = {16, 4};

// A resolution's mode: read `scale` sensor pixels a pixel from (rowStart,
// columnStart), the read mode and blanking binned and skipped.
struct Mode {
  uint16_t scale, rowStart, columnStart;
  uint16_t read[2];
  uint16_t blanking[2];
};
inline constexpr Mode kModes[3] = {
    {1, 54, 16, {0, 0}, {468, 468}}, {2, 66, 32, {0x11, 1}, {1860, 640}}, {4, 66, 32, {0x33, 3}, {1680, 500}}};

// The start most cameras take: the reset pulse, the start's PLL, 0x49.
inline constexpr RegRow kStart[] = {{kReset, 1}, Pause(30), {kReset, 0},  Pause(30), {0x10, 0x51}, {0x11, 0x1001},
                                    {0x12, 3},   Pause(30), {0x10, 0x53}, Pause(10), {0x49, 0}};
inline constexpr RegRow kStop[] = {{kReset, 1}, Pause(10), {kReset, 0}};

// The top of the gain codes' upper range.
inline constexpr uint32_t kGainTop = 119;

}  // namespace sensor5100usb2

struct Sensor5100Usb2 {
  // The line in clocks by resolution, binned and skipped; all zero: twice
  // the mode's blanking plus the window's width.
  uint16_t fixedLines[3][2];
  // The start's rows; the first failure ends the start.
  RowTable start;
  // The percent of the gain each of the four colour gains takes.
  uint16_t gainShares[4];
  // A window's first column counted from the resolution's right edge.
  bool columnsFromRight;
  // Found under this product identifier (0: none), the camera starts with
  // `matrix` (row by row) and without the row's initial white balance.
  uint16_t matrixProduct = 0;
  const double* matrix = nullptr;
  // The PLL by speed 0 to 6 and resolution, and the modes by resolution.
  const sensor5100usb2::Pll (*plls)[3] = sensor5100usb2::kPlls;
  const sensor5100usb2::Mode* modes = sensor5100usb2::kModes;
  // A row every window and whole frame writes after the blanking (register
  // 0: none).
  RegRow lineRow = {0, 0};
  // A host's window at full size is written with this blanking (0: the
  // mode's); the exposure still counts the mode's.
  uint16_t fullWindowBlanking = 0;
  // The standby's end policy.
  ProgramEnd standbyEnd = ProgramEnd::kStops;
  // The board (null: the USB 2.0 board opened with the legacy steps and the
  // interface selected, without a real-time switch).
  const CmosBoardDesc* board = nullptr;
};

// The generic CMOS camera running `sensor` (common/sensor_5100_usb2_camera.cpp).
ICam* NewSensor5100Usb2Camera(const Sensor5100Usb2& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model);

template <const Sensor5100Usb2& kDescription>
inline constexpr auto Sensor5100Usb2Factory = DescribedModel<NewSensor5100Usb2Camera, kDescription>;

}  // namespace vantrel
