// The colour 1600 x 1200 CMOS sensor of 8-bit registers on the USB 2.0 CMOS
// board: the speed writes the blanking and the clock divider at once, the
// exposure's line length follows the speed and resolution from a table, and
// the sensor always reads its whole area, 1:1, 2:1 or 4:1. The 2048 x 1536
// sensor of the same register set is the same camera with an area of its
// own. A model is a description: its lines and blankings, its start rows,
// its read modes, its area, its board and its still's way back. The generic
// CMOS camera runs it (common/sensor_1600_camera.cpp), and a model's entry
// names Sensor1600Factory<description>.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/cmos_boards.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel {

// By speed: the line length the exposure counts, the horizontal blanking
// (register 5) by resolution, and the clock divider.
struct Sensor1600Speed {
  uint16_t line[3];
  uint16_t blanking[3];
  uint16_t divider;
  // The line of the cropped 2:1 resolution (an unbinned window of its size).
  uint16_t cropLine = 0;
};

struct Sensor1600 {
  // Six speeds; a speed past them writes nothing and counts `otherLine`.
  const Sensor1600Speed* speeds;
  // The resolutions the table holds; beyond them a speed writes only its
  // divider and the exposure counts `otherLine`.
  uint32_t resolutions;
  uint16_t otherLine;
  // The vertical blanking (register 6) by resolution.
  uint16_t verticalBlanking[3];
  // The start's rows after which the mode and the speed follow; the first
  // failure ends the start.
  RowTable start;
  // Registers 0x22 and 0x23 by resolution.
  uint16_t readModes[3] = {0, 0x11, 3};
  // A failed area row leaves out the read modes; else they go out anyway.
  bool areaFailureEndsMode = true;
  // The board (null: the USB 2.0 board opened with the legacy steps alone,
  // without a real-time switch).
  const CmosBoardDesc* board = nullptr;
  // The still switch takes the resolution the camera object names both
  // ways; else leaving returns to the preview's the switch kept.
  bool stillTakesNamedResolution = false;
  // The whole area's rows (none: the 1600 x 1200 sensor's); a failure stops
  // them.
  RowTable area{};
  // Resolution 1 may be read as an unbinned 800 x 600 window of the whole
  // area at an offset of up to 800 x 600 (the crop), in place of the area
  // read 2:1.
  bool crop = false;
};

// The generic CMOS camera running `sensor` (common/sensor_1600_camera.cpp).
ICam* NewSensor1600Camera(const Sensor1600& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const Sensor1600& kDescription>
inline constexpr auto Sensor1600Factory = DescribedModel<NewSensor1600Camera, kDescription>;

}  // namespace vantrel
