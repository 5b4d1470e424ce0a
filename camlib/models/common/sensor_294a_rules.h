// The rules of the 8176 x 5616 Sony sensor of chip 0x294A on the cooled
// boards (both board revisions), pure functions: the exposure's lines,
// frame length and shutter (with the long-exposure form past 65535 lines),
// the gain code and its coarse step, the black-level byte, the line length
// of a speed and the board's packet layout of a row. The rows are sensor
// register pairs, framed by the register hold where the sensor needs it.
#pragma once

#include <cstdint>

#include "device/cam_types.h"
#include "models/core/register_program.h"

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
// The same for an exposure already counted in `lines`.
Exposure ExposureOfLines(uint32_t lines, const FrameBase& f);
// The exposure's nine rows inside the register hold.
RowList<9> ExposureRows(const Exposure& e);

// The later boards' exposure: `micros` at `line` clocks of 48 MHz, at
// least 4 lines, in a frame the board counts in 32 bits from a base by
// resolution (`height` the window's) with a short margin; a longer exposure
// stretches the frame to the lines + 12.
constexpr uint32_t kLaterLineClockMHz = 48;
Exposure LaterExposureOf(uint32_t micros, int32_t line, uint8_t res, uint32_t height);
// Its sensor rows: the long-exposure pair cleared, the shutter held.
RowList<6> LaterShutterRows(uint32_t shutter);
// The shutter held with the long-exposure pair cleared, for boards that
// count the frame themselves.
RowList<6> HeldShutterRows(uint32_t shutter);
// The sensor's own line length on the later boards: fixed by sample width
// but in the 2 x 2 binned readout, which takes the board's `line`.
uint32_t LaterSensorLineOf(uint8_t res, bool highBitDepth, uint32_t line);

// The gain code of `percent` (100 = unity): doubled in a conversion-gain
// mode when `doubled`; `coarse` sensors take factors of 2, 4 and 8 in the
// coarse step first (the factor at most 160).
struct Gain {
  uint16_t code;
  uint8_t step;
};
Gain GainOf(uint16_t percent, bool doubled, bool coarse);
// The same of a gain factor `x` (1 = unity) its sensor scaled already;
// `capped` sensors take at most 160 in the coarse steps.
Gain GainOfFactor(double x, bool coarse, bool capped = true);
// The gain's rows inside the register hold, the coarse step's when `coarse`.
RowList<5> GainRows(const Gain& g, bool coarse);

// The black-level byte of `level` (already at the format's depth).
uint8_t BlackLevelByte(uint16_t level, bool highBitDepth);
constexpr uint16_t kBlackLevelRegister = 0x3042;

// The line length of speed `level` (0 to 2, above 2 as 2) at resolution
// `res` (0 to 3, above as 3), by link and sample width; `swapFirstTwo` for
// the 8176-column camera, whose resolutions 0 and 1 take each other's.
uint32_t LineOf(uint16_t level, uint8_t res, bool usb3, bool highBitDepth, bool swapFirstTwo);
// A camera's own line lengths: by link (USB 2, USB 3), speed (0 to 2) and
// resolution (0 to 3): {8-bit, high bit depth}.
using LineTable = uint32_t[2][3][4][2];
// The line of speed `level` (above 2 as 2) at resolution `res` (above 3 as
// 3) from `lines`.
uint32_t LineOf(const LineTable& lines, uint16_t level, uint8_t res, bool usb3, bool highBitDepth);
// The settle time of a start on USB 2.0 in ms: by settle row (0: the
// full readout, 1: the 4096 x 2160 one, 2: the 2 x 2 binned one, 3: any
// other), speed (above 2 as 2) and sample width.
uint16_t Usb2SettleMs(uint8_t row, uint16_t speed, bool highBitDepth);

// The line length's eight rows inside the register hold.
RowList<8> LineRows(uint32_t line);

// The held reset of the start on the cameras that send it as one sensor
// table: reset, black level 0, the conversion gain (`highGain` 1 high),
// master stopped, clock select.
RowList<7> HeldResetRows(uint16_t highGain);

// A row of `width` pixels in the board's packets: the layout word and the
// packets a row takes, in packets of 512 or of 1024 bytes.
struct Packets {
  uint16_t layout;
  uint32_t perRow;
};
Packets PacketsOf(uint16_t width, bool highBitDepth, bool packets1024);

// A window form of the board and the sensor: with a sensor window list the
// columns from `a0` and to `b0` past the width, the first row counted in
// `rowDiv`s (and `rowPlus`), the rows cut below `full`, the row constant
// `k` and the row ends `e0`, `f0` past the height; the board's width in
// `widthDiv`s and its set-up pair. Binned forms have no sensor list: the
// board's set-up follows the offsets, and `halfRows` boards take their
// packets as rows twice as long, half as many.
struct WindowForm {
  bool sensorList;
  uint16_t a0, b0;
  uint8_t rowDiv, rowPlus;
  uint16_t full;
  uint8_t k;
  uint16_t e0, f0;
  uint8_t widthDiv;
  uint16_t setupH, setupV;
  bool halfRows;
};
// The forms: every row of the 8176-column mode (boards from version 1024,
// older ones), pairs of rows at 4128 x 2808 and at 4096 x 2160 (the same),
// the colour 3704 x 2778 and 4096 x 2160 modes of the board that never
// reports a version, and the binned modes.
constexpr WindowForm kFullRowsForm = {true, 96, 176, 8, 0, 5616, 0x20, 48, 16, 8, 8, 36, false};
constexpr WindowForm kFullRowsOldForm = {true, 96, 176, 8, 0, 5616, 0x20, 48, 16, 8, 8, 4, false};
constexpr WindowForm k2808Form = {true, 48, 136, 4, 1, 2808, 0x08, 54, 46, 4, 6, 16, false};
constexpr WindowForm k2808OldForm = {true, 48, 88, 4, 0, 2808, 0x10, 32, 16, 8, 2, 2, false};
constexpr WindowForm k2160Form = {true, 48, 128, 4, 0, 2160, 0x08, 24, 16, 4, 7, 10, false};
constexpr WindowForm k2160OldForm = {true, 48, 128, 4, 0, 2160, 0x10, 32, 16, 8, 4, 8, false};
constexpr WindowForm k2778UnversionedForm = {true, 48, 136, 4, 0, 2778, 0x10, 62, 46, 8, 4, 10, false};
constexpr WindowForm k2160UnversionedForm = {true, 48, 128, 4, 0, 2160, 0x08, 24, 16, 8, 4, 10, false};
// The 4096 x 2160 mode of the uncooled 4128 x 2808 camera: the older
// board's sensor list, the board's set-up of the unversioned one.
constexpr WindowForm k2160FanForm = {true, 48, 128, 4, 0, 2160, 0x10, 32, 16, 8, 4, 10, false};
// The 4128 x 2808 and 4096 x 2160 modes of the cooled colour camera whose
// lines follow the bandwidth: the older board's sensor lists, the board's
// width in fours.
constexpr WindowForm k2808QuarterForm = {true, 48, 88, 4, 0, 2808, 0x10, 32, 16, 4, 2, 2, false};
constexpr WindowForm k2160QuarterForm = {true, 48, 128, 4, 0, 2160, 0x10, 32, 16, 4, 4, 6, false};
constexpr WindowForm kBinnedForm = {false, 0, 0, 1, 0, 0, 0, 0, 0, 4, 0, 0, false};
constexpr WindowForm kBinnedOldForm = {false, 0, 0, 1, 0, 0, 0, 0, 0, 8, 0, 0, true};

// A window of w x h at x, y in a form: the sensor's rows (none in a binned
// form), the board's width, height and set-up pair, and the row the packet
// layout is given.
struct Window {
  RowList<17> sensor;
  uint16_t board[4] = {};
  uint32_t packetWidth = 0, packetHeight = 0;
};
Window WindowOf(const WindowForm& form, uint16_t w, uint16_t h, uint16_t x, uint16_t y);
// The same in a readout whose sensor columns and row ends count `times` the
// window's (the first row and the rows left out as the form counts them).
Window WindowOf(const WindowForm& form, uint8_t times, uint16_t w, uint16_t h, uint16_t x, uint16_t y);

// A rectangle aligned for resolution `res` of a `width` x `height` row:
// rows to 4, columns to 24 in resolutions 0 and 1 (to 8 otherwise, where
// nothing more is done), a far edge no further than the row's; all zero
// is the full row; then at least
// `minWidth` x `minHeight`, grown away from the nearer edge. In trigger
// mode the full frame (all zero).
RECT NormalizeRect(RECT r, uint8_t res, bool triggerMode, int32_t width, int32_t height, int32_t minWidth,
                   int32_t minHeight);

}  // namespace vantrel::sensor294a
