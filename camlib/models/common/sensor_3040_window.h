// The window of the 3040 x 2048 Sony sensor on the boards whose FPGA times
// it: the whole readout windows the sensor itself (through the board's I2C
// master, 16 rows and columns of margin) and crops the board from fixed
// offsets; the 2 x 2 binned readout crops on the board alone. The models of
// every group that carry this sensor call it, so it keeps the window last
// written per readout for their line length and exposure.
#pragma once

#include <cstdint>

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

// The windows last written at resolution 0 and 1.
struct Windows {
  uint16_t fullWidth = kFullWidth, fullHeight = kFullHeight;
  uint16_t binnedWidth = kFullWidth / 2, binnedHeight = kFullHeight / 2;
};

// The window of w x h from (x, y) at resolution `res` (other resolutions:
// nothing), every write's result ignored; the size stored in `windows`.
// The caller writes its line length and exposure again.
void WriteWindow(CUsb& cam, Windows& windows, uint8_t res, uint16_t w, uint16_t h, uint16_t x, uint16_t y);

}  // namespace vantrel::sensor3040
