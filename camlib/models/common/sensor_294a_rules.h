// The rules of the 8176 x 5616 Sony sensor of chip 0x294A on the cooled
// boards (both board revisions), pure functions: the exposure's lines,
// frame length and shutter (with the long-exposure form past 65535 lines),
// the gain code and its coarse step, the black-level byte, the line length
// of a speed and the board's packet layout of a row. The rows are sensor
// register pairs, framed by the register hold where the sensor needs it.
#pragma once

#include <cstdint>

#include "models/common/register_program.h"

namespace vantrel::sensor294a {

// Line lengths count clocks of 60 MHz.
constexpr uint32_t kLineClockMHz = 60;

// The frame's base length and the shutter's margin at resolution `res` for
// a window `height` rows high; `fullRows` when resolution 0 reads every
// row (the 8176-column mode), else resolutions 0 and 1 read pairs of rows.
struct FrameBase {
  uint32_t base, margin;
};
FrameBase FrameBaseOf(uint8_t res, uint16_t height, bool fullRows);

// An exposure: shutter SHS, frame length VMAX and whether the long-exposure
// pair is set (VMAX then counts thousands of lines).
struct Exposure {
  uint32_t shutter, frame;
  bool longExposure;
};
// `micros` at `line` clocks a line, at least `minLines` lines.
Exposure ExposureOf(uint32_t micros, int32_t line, uint32_t minLines, const FrameBase& f);
// The exposure's nine rows inside the register hold.
RowList<9> ExposureRows(const Exposure& e);

// The gain code of `percent` (100 = unity): doubled in a conversion-gain
// mode when `doubled`; `coarse` sensors take factors of 2, 4 and 8 in the
// coarse step first (the factor at most 160).
struct Gain {
  uint16_t code;
  uint8_t step;
};
Gain GainOf(uint16_t percent, bool doubled, bool coarse);
// The gain's rows inside the register hold, the coarse step's when `coarse`.
RowList<5> GainRows(const Gain& g, bool coarse);

// The black-level byte of `level` (already at the format's depth).
uint8_t BlackLevelByte(uint16_t level, bool highBitDepth);
constexpr uint16_t kBlackLevelRegister = 0x3042;

// The line length of speed `level` (0 to 2, above 2 as 2) at resolution
// `res` (0 to 3, above as 3), by link and sample width; `swapFirstTwo` for
// the 8176-column camera, whose resolutions 0 and 1 take each other's.
uint32_t LineOf(uint16_t level, uint8_t res, bool usb3, bool highBitDepth, bool swapFirstTwo);
// The line length's eight rows inside the register hold.
RowList<8> LineRows(uint32_t line);

// A row of `width` pixels in the board's packets: the layout word and the
// packets a row takes, in packets of 512 or of 1024 bytes.
struct Packets {
  uint16_t layout;
  uint32_t perRow;
};
Packets PacketsOf(uint16_t width, bool highBitDepth, bool packets1024);

}  // namespace vantrel::sensor294a
