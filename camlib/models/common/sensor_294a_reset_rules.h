// The rules of the 4128 x 2808 camera of the 0x294A sensor line that writes
// its sensor directly and has a global-reset mode, pure functions: the
// exposure's lines, shutter and frame length (the board keeps its own copy
// of the timing in clocks of 48 MHz), the line length of a speed, the
// sensor's own line value, the frame memory's layout of a window and the
// burst count the board counts (doubled less one under global reset).
#pragma once

#include <cstdint>

#include "models/boards/reset294a_board.h"
#include "models/common/sensor_294a_rules.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"

namespace vantrel::sensor294a {

// An exposure counted in board clocks and lines: the shutter SHS, the frame
// length VMAX and the height term the board times the frame with.
struct ResetExposure {
  uint64_t clocks;
  uint32_t lines, shutter, frame, height;
};
// `micros` at `line` clocks a line, at least 4 lines, at resolution `res`
// for a window `height` rows high; under `globalReset` a short exposure
// keeps the shortest shutter and the frame times it.
ResetExposure ResetExposureOf(uint32_t micros, uint32_t line, uint8_t res, uint32_t height, bool globalReset);
// The same for the 8256 x 5616 sensor of chip 0x492A on the board's 50 MHz
// clock: the full readouts (0, 2, 4) read the window's rows against a frame
// 100 longer with a margin of 12, the half readouts (1, 3, 5) half of them
// with a margin of 8, the binned ones (6, 7) 1080 rows of a frame of at
// least 1200 whatever the window.
// Under `globalReset` a short exposure keeps the margin as its shutter, as
// on the 4128 x 2808 boards.
ResetExposure EightModeExposureOf(uint32_t micros, uint32_t line, uint8_t res, uint32_t height,
                                  bool globalReset = false);
// The sensor's part of the exposure: the shutter inside the register hold.
RowList<4> ResetShutterRows(uint32_t shutter);
// The board's part, in order: the frame length, the clocks, the shutter and
// the height in clocks, the lines and the shutter again, the height.
RowList<15> ResetExposureBoardRows(const ResetExposure& e, uint32_t line);

// The line length of speed `level` (0 to 2, anything higher as 2: the
// board has no faster line) at resolution `res` (0 to 3), by link and
// sample width.
uint32_t ResetLineOf(uint16_t level, uint8_t res, bool usb3, bool highBitDepth);
// The sensor's own line value: fixed by sample width but in the 2 x 2
// binned readout, which takes the board's `line`.
uint32_t ResetSensorLineOf(uint8_t res, bool highBitDepth, uint32_t line);

// A `width` x `height` window in the frame memory: one slot's bytes, the
// slots the memory holds and the packet layout (the frame in 16-byte words
// plus 4: the word count's rest in 64s, then the 64s low and high).
struct ResetFrameMemory {
  uint32_t slotBytes;
  uint16_t slots;
  uint16_t layout[3];
};
ResetFrameMemory ResetFrameMemoryOf(uint32_t width, uint32_t height, bool highBitDepth);

// The count the board takes for a burst of `n` frames.
using reset294aboard::ResetTriggerCount;

// The window of resolution `res` (0 full, 1 the 4096 x 2160 crop, 2 and 3
// binned 2 x 2 and 3 x 3), `x` counted from the right-hand edge: the
// sensor's list (none in the 3 x 3 readout, which only the board crops)
// and the board's width in 4s, height and set-up pair; the colour sensor's
// rows start one later.
Window ResetWindowOf(uint8_t res, uint16_t w, uint16_t h, uint16_t x, uint16_t y, bool colour);

// Windows: columns in 16s, rows in 4s, at least 128 x 64 in every readout.
inline constexpr RoiRule kResetRoi = {16, 4, kAllResolutions, 0, 0, 128, 64, false};

}  // namespace vantrel::sensor294a
