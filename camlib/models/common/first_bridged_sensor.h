// The Sony sensors behind the first cooled board revision's bridge
// (0x1000 + page), every write one request: the sensor's registers held by
// 0x0234, the shutter (0x0440), the gain in 0.1 dB (0x0714), the window of
// 0x0320 or the board's crop, the board's exposure length (0xEC05/0xEC06,
// clocks of 20 MHz), its 512-byte packets of a line between the flush
// strobes, and the first revision's cooling. A model is such a description;
// the sensor reading it (first_bridged_camera.cpp) is compiled once.
// Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/catalogue.h"
#include "models/boards/io_board.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_sensor.h"
#include "models/sonycmos/sony_usb3_pattern.h"

namespace vantrel {

namespace firstbridged {
// The open of the 3200 x 2200 sensors on this board: chip 0x428A in board
// register 0xFFFF, 100 ms before the first read, 30 ms after each miss; no
// version read (cameras of other boards open the same way).
inline constexpr BoardChipCheck kOpen428A = {0xFFFF, 0x428A, 100, 30, false, 0, false, false};

// The frames' 68-byte trailer, decoded, its time stamps counting at
// `tickMHz`.
constexpr FrameRead Trailer68(double tickMHz) { return {FrameForm::kTrailer68, 0, 0xFFFF, tickMHz}; }
}  // namespace firstbridged

// One readout (resolution) of the sensor.
struct FirstBridgedReadout {
  RowTable mode;         // the readout's list, held by 0x0234; a failing write ends it only
  bool crop;             // the sensor's frame fixed, the board's crop moved instead
  uint32_t frameBase;    // the frame's lines: this, or with 0 the window's height + frameAdd
  uint32_t frameAdd;     // ... the lines beyond the window's
  uint32_t shutterMin;   // the shortest shutter, and the frame's lines beyond a longer exposure
  uint16_t lines[3][2];  // line length by speed 0 to 2 on a fast link and on USB 2.0
  uint16_t wideFast[3];  // ... at high bit depth on a fast link (USB 2.0 doubles instead)
  // The board's crop left and top: under the sensor's window these; for
  // the board's crop these beyond x / 4 and y.
  uint16_t cropLeft, cropTop;
};

struct FirstBridgedSensor {
  SonyBoardSensor board;           // the open; 68 bytes after each frame, the first line 2000
  FrameRead frames;                // the 68-byte trailer with its time stamp clock (Trailer68)
  uint16_t fullWidth, fullHeight;  // the whole frame
  // The start-up's lists: the sensor's set-up, clocks, levels, wake-up.
  RowTable setUp, clocks, levels, wake;
  const FirstBridgedReadout* readouts;
  uint8_t readoutCount;  // resolutions beyond them write no mode list and no window

  bool writesReadout;  // the start writes the resolution index to the board (0x2000)
  bool reloadCaps;     // the board reloads its program (capability from version 0x102)
  RoiRule roi;
  // The boards from this version on (0: none) read `laterReadouts`, lay out
  // 1024-byte packets, flush their frame memory on a trigger-mode change and
  // on request; the board's crop is written one register at a time.
  uint16_t laterBoard = 0;
  const FirstBridgedReadout* laterReadouts = nullptr;
  RowTable afterWake = {};        // written after the wake-up, unchecked
  bool doublesWide = false;       // high bit depth doubles the line on every link
  bool depthTriggers = false;     // the bit-depth switch restarts the stream with a trigger
  uint16_t limitValue = 0x30;     // the TEC's limit
  bool readsFpgaVersion = false;  // the FPGA version query reads 0xFEFF rather than the open's word
  bool heater = false;            // the heater: off at 0x2500, its level 0x4700, switch 0x4500
  // The start lets frames run this long (ms) whatever the trigger mode, then
  // closes the gate in a trigger mode (0: the gate opens in video mode only).
  uint16_t freeStartMs = 0;
  // A still at the other resolution switches the readout while the stream
  // runs; `stillRescales`: the exposure follows the binned lines (a quarter
  // of it binned).
  bool switchesStill = false;
  bool stillRescales = false;
};

// The camera of such a sensor, opened through `path`.
ICam* NewFirstBridgedCamera(const FirstBridgedSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model);

template <const FirstBridgedSensor& kDescription>
inline constexpr auto FirstBridgedFactory = DescribedModel<NewFirstBridgedCamera, kDescription>;

}  // namespace vantrel
