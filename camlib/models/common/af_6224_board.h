// The description of a model on the lens board of the older register map
// or its lensless twin (the family camera in af_6224_board.cpp, compiled
// once): the sensor it carries (the 6224 x 4168 sensor or the 9568 x 6380
// one, both chip 0x1291 behind the board's bridge) and what the monochrome
// and the colour camera on it write otherwise. Data only.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/boards/af6224_map.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel {

// How a readout counts its shutter: in lines of `step` (1 or 2) rows; an
// exposure is at least `minLines`, and one that does not end `margin`
// lines before the frame's end stretches the frame to the lines and
// `stretch` more (at most `longest`) with the shutter at `stretchShs`.
struct AfShutterForm {
  uint8_t step;
  uint8_t minLines;
  uint8_t margin;
  uint8_t stretch;
  uint8_t stretchShs;
  uint32_t longest;
};

// One readout (resolution) of the sensor.
struct AfReadout {
  uint16_t select;   // the board's readout register at the head of its program (binned readouts)
  RowTable program;  // the sensor's rows of a binned readout; empty at full readout
  uint8_t rowStep;   // the sensor's first row: rowStep x y + rowAdd
  uint8_t rowAdd;
  uint8_t cropAdd;   // the board's crop origin: x / 4 + cropAdd
  uint16_t cropRow;  // the board's crop constant (0xA800)
  AfShutterForm shutter;
  const uint16_t (*lineBase)[2];  // line length at full bandwidth by link (0 USB 2.0, 1 fast) and sample width
  uint8_t rowAlign = 4;           // a window's top and bottom multiples
};

struct AfSensor {
  SonyBulkSensor bulk;  // window minimum, initial line length and height
  uint16_t width, height;
  uint8_t readouts;  // resolutions, 1 to 4
  AfReadout readout[4];
  // Start-up: the board's value in 0x0300 before the sensor's rows.
  uint16_t beforeStart;
  RowTable startRows;
  // The full readout: a single write first (empty when none), the rows by
  // sample width after the board's readout select of that width, then rows
  // common to both widths.
  RowTable fullLead;
  uint16_t select8, selectHigh;
  RowTable full8, fullHigh, fullCommon;
  // A failing readout list ends the program, whose result the start-up
  // returns; otherwise failures are dropped.
  bool modeFailureEnds;
  // The vertical window: four sensor registers from `windowReg` (first row,
  // then row count), the count `rowPad` more than the window's rows.
  uint16_t windowReg;
  uint16_t rowPad;
  uint16_t shutterReg;  // SHS, two sensor registers
  // The gain code in four sensor registers from `gainReg`; the 6224
  // sensor's range and readout setting too when `gainRange` (its
  // conversion-gain switch with it).
  uint16_t gainReg;
  bool gainRange;
  uint16_t frameMargin;            // the shortest frame: window height and this many lines
  const uint16_t (*frameUnit)[2];  // the board's trigger-frame unit (0xEC28) by link and sample width
  uint32_t longestFrameLines;      // the slowest frame rate's frame, lines at full bandwidth
};

// What the start-up does last with the board's processor.
enum class AfIsp : uint8_t {
  kLeft,   // nothing
  kOff,    // switched off (the write's result returned)
  kSetUp,  // set up (its result returned)
};

struct Af6224Desc {
  const AfSensor* sensor;
  bool singleWrites;       // readout programs and window one register at a time, not as pair lists
  AfIsp isp;               // the start-up's end
  bool hostLut;            // the host's look-up table offered
  bool streamDespiteGate;  // the start switches the stream on whatever the gate said
  // The lensless board: the 68-byte trailer without the focus value and
  // luminance.
  bool noLens = false;
  // The burst's clocks take the trigger frame count as set (none until it
  // is), else at least one frame.
  bool burstAsSet = false;
};

// The family camera running `desc` (defined once, with the camera).
ICam* NewAf6224Camera(const Af6224Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                      const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Af6224Desc& kDescription>
inline constexpr auto Af6224Factory = DescribedModel<NewAf6224Camera, kDescription>;

}  // namespace vantrel
