// The description of a camera around the 1600 x 1100 sensor of chip 0x432A
// on the cooled I/O-line board whose lines, frames and exposures all count
// one 50 MHz clock: every sensor register a bridged board register, the
// frame length on the board (0x0500/0x0600), the frame memory sized from
// the window, triggers (and on the first board an exposure sequencer) on
// the I/O block, a TEC with fan and a window heater; the later board of the
// series keeps the design with a capability rule of its own. Data only: the
// sensor that reads it is Cooled432aSensor, compiled once in
// cooled_432a.cpp, on the generic camera's I/O-line board.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/io_board.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel::cooled432a {

struct Desc {
  SonyIoSensor io;  // the chip check, the region's alignment and least size
  double clockMHz;  // lines, frames and exposure clocks
  // Lines at full bandwidth: on a link faster than USB 2.0, and on USB 2.0
  // at 8 and at more bits.
  uint16_t line, usb2Line, usb2WideLine;
  // Lines a frame keeps beyond the window (the shortest frame, the
  // trigger period's lines).
  uint16_t frameExtra;
  // The sensor maker's settings, one list (rows not known here are
  // Unknown(), never sent).
  RowTable setUp;
  // The colour sensor: the board's ISP set up (Bayer code, demosaic code)
  // at the end of the start-up.
  bool colour;
  uint16_t bayer, demosaic;
  // The capability word: the I/O-line board's set on the first board; the
  // later board's series names its model bits (SeriesCaps).
  devcap::CapsRule caps{kIoBoardCaps};
  // The board's exposure sequencer; without it the sequencer's slots keep
  // the family's refusal.
  bool sequencer = true;
};

// The board of one 50 MHz clock as the cameras of the 1600 x 1100 sensor
// have it: the chip check in 0xFF00 (the version byte after it, the FPGA
// version in 0xFE00), the hold in page 2's 0x34, windows of 16 columns and 4
// rows from 256 x 32, lines of 436 clocks (USB 2.0: 3320, 6640 above 8
// bits), frames of the window's rows and 76; the maker's settings `setUp`.
constexpr Desc Board50(RowTable setUp) {
  Desc d{};
  d.io.open = {0xFF00, 0x432A, 100, 0, true, 0xFE00, false, true};
  d.io.bracket = 0x34;
  d.io.roi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
  d.clockMHz = 50.0;
  d.line = 436;
  d.usb2Line = 3320;
  d.usb2WideLine = 6640;
  d.frameExtra = 76;
  d.setUp = setUp;
  return d;
}

// The capability rule of the later cooled board's series: the model's
// bits, 0x10000 with catalogue bit 56 and 0x20000 from the board's version
// byte 56.
constexpr devcap::CapsRule SeriesCaps(uint32_t modelBits) { return {modelBits, 0, 0, true}; }

}  // namespace vantrel::cooled432a

namespace vantrel {

// The generic camera running `desc` (defined once, with the sensor).
ICam* NewCooled432aCamera(const cooled432a::Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const cooled432a::Desc& kDescription>
inline constexpr auto Cooled432aFactory = DescribedModel<NewCooled432aCamera, kDescription>;

}  // namespace vantrel
