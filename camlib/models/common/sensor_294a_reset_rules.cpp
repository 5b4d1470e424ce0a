/*
 * Turns an exposure time, a speed and a window into register values and rows; it keeps no state
 * and sends nothing itself. One shared calculation, ExposureAt, serves two sensors, and the public
 * exposure functions only choose its clock, frame base, margin and row count by resolution. Its
 * shutter then goes into the sensor's rows and the whole result into the board's, which must get
 * the line length the exposure was computed with.
 */
#include "models/common/sensor_294a_reset_rules.h"

#include <algorithm>

#include "models/common/sensor_294a_rules.h"

namespace vantrel::sensor294a {
namespace {

constexpr double kBoardClockMHz = 48.0;
constexpr uint16_t kHold = 0x302B, kShutter = 0x302C;

constexpr RegRow Row(uint16_t reg, uint64_t value) { return {reg, static_cast<uint16_t>(value & 0xFFFF)}; }

// By speed and resolution: {8-bit, high bit depth} on USB 3; the USB 2.0
// lines are those of the rest of the line.
constexpr uint32_t kUsb3Lines[3][4][2] = {
    {{3600, 7200}, {3600, 7200}, {2200, 2200}, {1400, 1400}},
    {{1800, 3600}, {1800, 3600}, {1100, 1100}, {700, 700}},
    {{1080, 2160}, {1080, 2160}, {640, 640}, {458, 458}},
};

// The full readout's form: as the later boards' but for the set-up pair.
constexpr WindowForm kFullForm = {true, 48, 136, 4, 1, 2808, 0x08, 54, 46, 4, 2, 14, false};

}  // namespace

namespace {
// The exposure at `clockMHz` over `line` clocks a line, at least 4 lines,
// against a frame of `base` lines with the shutter's `margin` and `height`
// rows read; under `globalReset` a short exposure keeps the shortest
// shutter.
ResetExposure ExposureAt(double clockMHz, uint32_t micros, uint32_t line, uint32_t base, uint32_t margin,
                         uint32_t height, bool globalReset) {
  ResetExposure e{};
  e.clocks = static_cast<uint64_t>(micros * clockMHz);
  // Adding 0.5 rounds to the nearest line, and a line length of 0 counts as 1 to keep the division
  // defined. 10000 us at 48 MHz and 1100 clocks a line is 480000 / 1100 = 436.4, so 436 lines.
  const uint64_t lines = static_cast<uint64_t>(micros * clockMHz / (line ? line : 1) + 0.5);
  e.lines = std::max<uint32_t>(lines > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(lines), 4);
  e.height = height;
  // The subtraction is unsigned, so the base must not be below the margin. With base 1576 and
  // margin 5, 436 lines give shutter 1140, or 5 under global reset; from 1571 lines on the shutter
  // is 5 and the frame grows, starting from the same 1576.
  if (e.lines < base - margin) {
    e.frame = base;
    e.shutter = globalReset ? margin : base - e.lines;
  } else {
    e.shutter = margin;
    // The largest margin passed in is 12, and 0xFFFFFFF3 + 12 is exactly 0xFFFFFFFF, so this limit
    // keeps the sum from wrapping; a larger margin would need a lower limit.
    e.frame = e.lines >= 0xFFFFFFF3u ? 0xFFFFFFFFu : e.lines + margin;
  }
  return e;
}
}  // namespace

ResetExposure ResetExposureOf(uint32_t micros, uint32_t line, uint8_t res, uint32_t height, bool globalReset) {
  if (res == 2) return ExposureAt(kBoardClockMHz, micros, line, height + 172, 5, height, globalReset);
  if (res >= 3) return ExposureAt(kBoardClockMHz, micros, line, 1200, 7, 1200, globalReset);
  return ExposureAt(kBoardClockMHz, micros, line, height / 2 + 75, 5, height / 2, globalReset);
}

ResetExposure EightModeExposureOf(uint32_t micros, uint32_t line, uint8_t res, uint32_t height, bool globalReset) {
  constexpr double kClockMHz = 50.0;
  if (res == 0 || res == 2 || res == 4)
    return ExposureAt(kClockMHz, micros, line, height + 100, 12, height, globalReset);
  if (res == 1 || res == 3 || res == 5)
    return ExposureAt(kClockMHz, micros, line, height / 2 + 100, 8, height / 2, globalReset);
  return ExposureAt(kClockMHz, micros, line, 1200, 8, 1080, globalReset);
}

RowList<4> ResetShutterRows(uint32_t shutter) {
  return RowList<4>(Row(kHold, 1), Row(kShutter, shutter & 0xFF), Row(kShutter + 1, (shutter >> 8) & 0xFF),
                    Row(kHold, 0));
}

RowList<15> ResetExposureBoardRows(const ResetExposure& e, uint32_t line) {
  const uint32_t shutterClocks = line * e.shutter;  // the board reads 32 bits
  // Widened before the multiplication so that the top word survives: 7200 clocks by 1404 rows is
  // 10108800, sent as 0, 0x9A and 0x3F80.
  const uint64_t heightClocks = uint64_t{line} * e.height;
  return RowList<15>(Row(0x0500, e.frame >> 16), Row(0x0600, e.frame), Row(0xEC05, e.clocks >> 32),
                     Row(0xEC06, e.clocks >> 16), Row(0xEC10, e.clocks), Row(0xEC30, shutterClocks >> 16),
                     Row(0xEC31, shutterClocks), Row(0xEC24, heightClocks >> 32), Row(0xEC0C, heightClocks >> 16),
                     Row(0xEC25, heightClocks), Row(0xEC62, e.lines >> 16), Row(0xEC63, e.lines),
                     Row(0xEC64, e.shutter >> 16), Row(0xEC65, e.shutter), Row(0xEC66, e.height));
}

uint32_t ResetLineOf(uint16_t level, uint8_t res, bool usb3, bool highBitDepth) {
  if (!usb3) return LineOf(level, res, false, highBitDepth, false);
  return kUsb3Lines[std::min<unsigned>(level, 2)][std::min<unsigned>(res, 3)][highBitDepth ? 1 : 0];
}

// Differs from LaterSensorLineOf only at high bit depth from resolution 3 up, 1080 here against
// 960 there.
uint32_t ResetSensorLineOf(uint8_t res, bool highBitDepth, uint32_t line) {
  if (res == 2) return line;
  if (res < 2) return highBitDepth ? 2500 : 1280;
  return highBitDepth ? 1080 : 540;
}

ResetFrameMemory ResetFrameMemoryOf(uint32_t width, uint32_t height, bool highBitDepth) {
  const uint32_t pixels = width * height;
  ResetFrameMemory m{};
  m.slotBytes = pixels * (highBitDepth ? 2 : 1) + 4096;
  // A 4128 x 2808 window in 8 bits takes 11595520 bytes a slot; 44 fit and 43 are reported. The
  // 128 x 64 minimum gives 41665, which still fits 16 bits, while a much smaller window would
  // overflow them.
  m.slots = static_cast<uint16_t>(512000000u / m.slotBytes - 1);
  const uint32_t words = pixels / (highBitDepth ? 8 : 16) + 4;
  m.layout[0] = static_cast<uint16_t>((words % 64) << 8);
  m.layout[1] = static_cast<uint16_t>((words / 64) & 0xFFFF);
  m.layout[2] = static_cast<uint16_t>((words / 64) >> 16);
  return m;
}

Window ResetWindowOf(uint8_t res, uint16_t w, uint16_t h, uint16_t x, uint16_t y, bool colour) {
  Window win;
  if (res == 2) {
    // The 2 x 2 binned readout counts columns from 0 and rows in pairs; its
    // last row pair keeps the mode list's high byte.
    const uint32_t b = uint32_t{x} + w + 80, c = y / 2u, d = static_cast<uint32_t>((1080 - int32_t{h}) / 2);
    const uint32_t e = uint32_t{h} + 20, f = uint32_t{h} + 16;
    const uint32_t values[][2] = {{0x3034, 0},
                                  {0x3035, 0},
                                  {0x3036, x & 0xFFu},
                                  {0x3037, (x >> 8) & 0x3Fu},
                                  {0x3038, b & 0xFF},
                                  {0x3039, (b >> 8) & 0x3F},
                                  {0x30DD, 1},
                                  {0x30E0, c & 0xFF},
                                  {0x30E1, (c >> 8) & 0x3F},
                                  {0x30DE, d & 0xFF},
                                  {0x30DF, (d >> 8) & 0x3F},
                                  {0x30E2, 3},
                                  {0x312F, 4},
                                  {0x3130, e & 0xFF},
                                  {0x3131, (e >> 8) & 0x1F},
                                  {0x3132, f & 0xFF}};
    for (const auto& v : values) win.sensor.Add(Row(static_cast<uint16_t>(v[0]), v[1]));
    win.board[0] = static_cast<uint16_t>(w / 4), win.board[1] = h;
    win.board[2] = static_cast<uint16_t>(x / 4 + 8), win.board[3] = 10;
    win.packetWidth = w, win.packetHeight = h;
  } else {
    // Resolution 2 was handled above, so the last form serves resolution 3 and anything higher.
    const WindowForm* forms[] = {&kFullForm, &k2160Form, &kBinnedForm};
    win = WindowOf(*forms[res < 2 ? res : 2], w, h, x, y);
  }
  // Raised on the finished window because the forms are shared constants: the full readout's 14
  // becomes 15, the 2 x 2 readout's 10 becomes 11.
  if (colour) ++win.board[3];
  return win;
}

}  // namespace vantrel::sensor294a
