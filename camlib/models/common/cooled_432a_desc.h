// The description of a camera around the 1600 x 1100 sensor of chip 0x432A
// on the cooled I/O-line board whose lines, frames and exposures all count
// one 50 MHz clock: every sensor register a bridged board register, the
// frame length on the board (0x0500/0x0600), the frame memory sized from
// the window, triggers and an exposure sequencer on the I/O block, a TEC
// with fan and a window heater. Data only: the camera that reads it is
// Cooled432aCamera, compiled once in cooled_432a.cpp.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/io_board.h"
#include "models/common/model_entry.h"
#include "models/common/register_program.h"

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
};

}  // namespace vantrel::cooled432a

namespace vantrel {

// The family camera running `desc` (defined once, with the camera).
ICam* NewCooled432aCamera(const cooled432a::Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const cooled432a::Desc& kDescription>
constexpr auto Cooled432aFactory = DescribedModel<NewCooled432aCamera, kDescription>;

}  // namespace vantrel
