// The I/O-line board of the 1920 x 1200 monochrome sensor that takes its
// registers as pair lists (ITCMOS02300KMB; ITCMOS02300KMA's camera builds
// on the same board): what a model on it is, read by Io1920Camera
// (compiled once in models/group01/io_board_1920.cpp). Description data
// only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/io_board.h"
#include "models/common/model_entry.h"

namespace vantrel {

struct Io1920Sensor {
  SonyIoSensor io;  // open, hold register, window rule
  double clockMHz;  // the sensor's clock, the I/O part's ticks a microsecond too
  uint32_t line;    // the line length before the first bandwidth
  uint32_t frameMargin;         // frame lines beyond the window's
  uint32_t frameOverheadBytes;  // a frame's bytes beyond its samples
  // The line length at full bandwidth: on a link faster than USB 2.0, and
  // on USB 2.0 at 8 bits (doubled at high bit depth).
  uint16_t linkLine, slowLine;
  // The board's pace word beside the line length by sample width {8 bits,
  // high}: on a fast link, on USB 2.0.
  uint16_t linkPace[2], slowPace[2];
  uint16_t cropLeft, cropTop;  // the board's crop origin in the sensor's frame
  // The start-up: the sensor's pair list after the clock set-up and the
  // sample width, its readout rows, and the rows that start it.
  RowTable setup, readout, run;
};

// The family camera running `sensor` (defined once, with the camera).
ICam* NewIo1920Camera(const Io1920Sensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                      const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Io1920Sensor& kDescription>
constexpr auto Io1920Factory = DescribedModel<NewIo1920Camera, kDescription>;

}  // namespace vantrel
