/*
 * Turns a window, readout mode, gain, black level and exposure into register writes, split between
 * the sensor, reached over I2C, and the board's own registers. Gain and black level share one held
 * two-byte write, while the shutter brings its own hold because it spans three bytes. The window
 * write also records its size in the caller's Windows, from which later line lengths and frame
 * bases are taken, so a window must be written before the exposure that depends on it.
 */
#include "models/common/sensor_3040_window.h"

#include <algorithm>

#include "models/core/register_program.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_sensor.h"
#include "usb/reg_table.h"

namespace vantrel::sensor3040 {

void WriteWindow(CUsb& cam, Windows& windows, uint8_t res, uint16_t w, uint16_t h, uint16_t x, uint16_t y,
                 const WindowForm& form) {
  const auto lo = [](uint32_t v) { return static_cast<uint16_t>(v & 0xFF); };
  const auto hi = [](uint32_t v) { return static_cast<uint16_t>((v >> 8) & 0xFF); };
  if (res == 0) {
    // Summed in 32 bits before the split into bytes: 3040 columns and a margin of 16 make 3056,
    // 0x0BF0, sent as 0xF0 then 0x0B.
    const uint32_t sx = uint32_t{x} + form.sensorLeft;
    const uint32_t sw = uint32_t{w} + form.sensorWidthMargin, sh = uint32_t{h} + form.sensorHeightMargin;
    const RegRow rows[] = {{reg::kWindowOn[0], 1},    {reg::kWindowOn[1], 1},    {reg::kLeft, lo(sx)},
                           {reg::kLeft + 1, hi(sx)},  {reg::kTop, lo(y)},        {reg::kTop + 1, hi(y)},
                           {reg::kWidth, lo(sw)},     {reg::kWidth + 1, hi(sw)}, {reg::kHeight, lo(sh)},
                           {reg::kHeight + 1, hi(sh)}};
    WriteSensorRowsSingly(cam, rows);
    cam.bWriteReg(sonyreg::kCropWidth, static_cast<uint16_t>(w / kCropColumnUnit));
    cam.bWriteReg(sonyreg::kCropHeight, h);
    // The origin stays fixed here because x and y have already moved the sensor's own window.
    cam.bWriteReg(sonyreg::kCropLeft, form.fullCropLeft);
    cam.bWriteReg(sonyreg::kCropTop, form.fullCropTop);
    windows.fullWidth = w;
    windows.fullHeight = h;
  } else if (res == 1) {
    cam.bWriteReg(sonyreg::kCropWidth, static_cast<uint16_t>(w / kCropColumnUnit));
    cam.bWriteReg(sonyreg::kCropHeight, h);
    // Here the board alone places the window: x = 200 gives 200 / 10 + 1 = 21, and a remainder
    // below ten columns is dropped.
    cam.bWriteReg(sonyreg::kCropLeft, static_cast<uint16_t>(x / kCropColumnUnit + form.binnedCropLeft));
    cam.bWriteReg(sonyreg::kCropTop, static_cast<uint16_t>(y + form.binnedCropTop));
    windows.binnedWidth = w;
    windows.binnedHeight = h;
  }
}

void WriteReadout(CUsb& cam, uint8_t res, bool high) {
  const int h = high ? 1 : 0;
  if (res == 0) {
    cam.bWriteReg(sonyreg::kHighBitDepth, kFullMode[h]);
    cam.bWriteSonyI2C(mode::kMode, LowWord(2 * kFullMode[h]));
    cam.bWriteSonyI2C(mode::kModeToo, LowWord(2 * kFullMode[h]));
    WriteSensorRowsSingly(cam, kFullReadout);
  } else if (res == 1) {
    cam.bWriteReg(sonyreg::kHighBitDepth, kBinnedMode[h]);
    WriteSensorRowsSingly(cam, kBinnedReadout);
  }
}

HRESULT WriteHeld(CUsb& cam, uint16_t reg, uint16_t low, uint16_t high) {
  const RegRow rows[] = {{reg::kHold, 1}, {reg, low}, {LowWord(reg + 1u), high}, {reg::kHold, 0}};
  return WriteSensorRowsSingly(cam, rows);
}

HRESULT WriteGain(CUsb& cam, uint16_t gain) {
  const uint16_t code = OffsetGainCode(gain);
  return WriteHeld(cam, reg::kGain, LowWord(code & 0xFFu), LowWord((code >> 8) & 0x01u));
}

HRESULT WriteBlack(CUsb& cam, bool whole, bool high, uint16_t level) {
  uint16_t v = 0;
  if (whole) {
    v = high ? level : LowWord(level << 2);
  } else {
    v = high ? LowWord(level >> 2) : LowWord(level << 4);
  }
  // Twelve bits are kept: level 100 at 8 bits becomes 400 (0x90, 0x01) for the whole readout and
  // 1600 (0x40, 0x06) for the binned one.
  return WriteHeld(cam, reg::kBlack, LowWord(v & 0xFF), LowWord((v >> 8) & 0x0F));
}

HRESULT WriteShutter(CUsb& cam, uint32_t lines, uint32_t base) {
  constexpr uint32_t kLeast = 8;  // SHS at its least; frames 8 lines past a long shutter
  const uint32_t n = std::max<uint32_t>(lines, 1);
  uint32_t frame = base, shutter = kLeast;
  // With a base of 2148, 2140 lines still fit at shutter 8; 2141 lines stretch the frame to 2149.
  // The unsigned subtraction needs a base of at least 7.
  if (n < base - 7) {
    shutter = base - n;
  } else {
    // Saturates, since adding 8 near the 32-bit limit would wrap to a tiny frame.
    frame = n >= 0xFFFFFFFFu - kLeast ? 0xFFFFFFFFu : n + kLeast;
  }
  const RegRow rows[] = {{reg::kHold, 1},
                         {reg::kShutter, LowWord(shutter & 0xFF)},
                         {reg::kShutter + 1, LowWord((shutter >> 8) & 0xFF)},
                         {reg::kShutter + 2, LowWord((shutter >> 16) & 0x01)},
                         {reg::kHold, 0}};
  WriteSensorRowsSingly(cam, rows);
  cam.bWriteReg(sonyreg::kFrameLengthHigh, LowWord(frame >> 16));
  return cam.bWriteReg(sonyreg::kFrameLengthLow, LowWord(frame));
}

void NormalizeRoi(RECT& r, bool whole, int32_t step, int32_t minWidth, int32_t minHeight) {
  if (r.top % 2) --r.top;
  if (r.bottom % 2) ++r.bottom;
  // Edges move outward: at step 20, 130 to 1001 becomes 120 to 1020.
  r.left -= r.left % step;
  if (r.right % step) r.right = (r.right / step + 1) * step;
  if (!whole) return;
  if (!r.left && !r.top && !r.right && !r.bottom) {
    r.right = kFullWidth;
    r.bottom = kFullHeight;
    return;
  }
  if ((!r.left && !r.right) || r.right - r.left < minWidth) {
    // At a minimum of 360, 2800 to 3000 has more room on the left and becomes 2640 to 3000. The
    // minimum must be a multiple of the step to keep the alignment.
    if (kFullWidth - r.right > r.left) {
      r.right = r.left + minWidth;
    } else {
      r.left = r.right - minWidth;
    }
  }
  if (r.bottom - r.top < minHeight) {
    if (kFullHeight - r.bottom > r.top) {
      r.bottom = r.top + minHeight;
    } else {
      r.top = r.bottom - minHeight;
    }
  }
}

}  // namespace vantrel::sensor3040
