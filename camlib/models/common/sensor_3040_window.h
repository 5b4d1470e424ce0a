// The window of the 3040 x 2048 Sony sensor on the boards whose FPGA times
// it: the whole readout windows the sensor itself (through the board's I2C
// master, with the board's margins and origin) and crops the board from
// fixed offsets; the 2 x 2 binned readout crops on the board alone. The
// models of every group that carry this sensor call it, so it keeps the
// window last written per readout for their line length and exposure. Also
// the sensor's other shared bodies: its readout modes, gain, black level,
// shutter and region rules.
#pragma once

#include <cstdint>

#include "models/common/sensor_3040_programs.h"
#include "usb/cusb.h"

namespace vantrel::sensor3040 {

namespace reg {
constexpr uint16_t kHold = 0x3007;     // 1 before a group of shutter, gain or black-level writes, 0 after
constexpr uint16_t kStart = 0x3000;    // 0 leaves standby
constexpr uint16_t kStandby = 0x3009;  // 1 at the start-up's beginning and at the stop
constexpr uint16_t kShutter = 0x3034;  // three bytes, 17 bits
constexpr uint16_t kGain = 0x301F;     // low byte, then one bit
constexpr uint16_t kBlack = 0x3015;    // low byte, then four bits
constexpr uint16_t kWindowOn[2] = {0x31A5, 0x31A4};
constexpr uint16_t kLeft = 0x319C, kTop = 0x31A0, kWidth = 0x319E, kHeight = 0x31A2;  // low byte, then high
}  // namespace reg

constexpr uint16_t kFullWidth = 3040, kFullHeight = 2048;
constexpr uint16_t kSensorMargin = 16;  // the sensor's window beyond the image, both ways
constexpr uint16_t kCropColumnUnit = 10;
// The board's crop of the whole readout starts here; the binned crop one
// unit and 16 rows past the window's origin.
constexpr uint16_t kFullCropLeft = 1, kFullCropTop = 22;
constexpr uint16_t kBinnedCropLeft = 1, kBinnedCropTop = 16;

// Where a board takes the window: the sensor's origin column and margins
// beyond the image, the board's crop origin of the whole readout, and the
// binned crop's, counted from the window's origin (columns in units).
struct WindowForm {
  uint16_t sensorLeft, sensorWidthMargin, sensorHeightMargin;
  uint16_t fullCropLeft, fullCropTop;
  uint16_t binnedCropLeft, binnedCropTop;
};
inline constexpr WindowForm kWindowForm = {
    0, kSensorMargin, kSensorMargin, kFullCropLeft, kFullCropTop, kBinnedCropLeft, kBinnedCropTop};

// The windows last written at resolution 0 and 1.
struct Windows {
  uint16_t fullWidth = kFullWidth, fullHeight = kFullHeight;
  uint16_t binnedWidth = kFullWidth / 2, binnedHeight = kFullHeight / 2;
};

// The window of w x h from (x, y) at resolution `res` (other resolutions:
// nothing), every write's result ignored; the size stored in `windows`.
// The caller writes its line length and exposure again.
void WriteWindow(CUsb& cam, Windows& windows, uint8_t res, uint16_t w, uint16_t h, uint16_t x, uint16_t y,
                 const WindowForm& form = kWindowForm);

// The board's readout mode of resolution `res` at its depth and the
// sensor's readout program (at the whole readout its two mode registers
// first: twice the board's mode), every write's result ignored; other
// resolutions: nothing. The caller writes the window.
void WriteReadout(CUsb& cam, uint8_t res, bool high);

// Two sensor bytes from `reg` on inside the hold; the program's result.
HRESULT WriteHeld(CUsb& cam, uint16_t reg, uint16_t low, uint16_t high);
// The gain in tenths of a dB above 3 dB: (20 log10(g x 0.0142) - 3) x 10,
// truncated.
HRESULT WriteGain(CUsb& cam, uint16_t gain);
// The black level that arrives at the output's depth, written at the
// readout's: the whole readout takes it as given at high bit depth and two
// bits up at 8 bits, the binned one two bits down and four bits up.
HRESULT WriteBlack(CUsb& cam, bool whole, bool high, uint16_t level);
// Exposure lines (at least one) in a frame of at least `base` lines: while
// they fit (below base - 7) the frame is the base and SHS = base - lines,
// else the frame is 8 lines past them and SHS 8. SHS in three bytes inside
// the hold, then the frame's two words; the last write's result.
HRESULT WriteShutter(CUsb& cam, uint32_t lines, uint32_t base);
// Columns aligned to `step`, rows to 2; at the whole readout (`whole`) at
// least `minWidth` x `minHeight`, grown toward the side with more room, all
// zero the whole frame.
void NormalizeRoi(RECT& r, bool whole, int32_t step, int32_t minWidth, int32_t minHeight);

}  // namespace vantrel::sensor3040
