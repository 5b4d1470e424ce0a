// Registers of the USB camera boards that the USB base itself reads and
// writes (bWriteReg / bReadReg). Model families name their sensor registers
// beside their programs; these are the board's own, shared by every model.
#pragma once

#include <cstdint>

namespace vantrel::boardreg {

constexpr uint16_t kHighBitDepth = 0x0200;  // 1: samples deeper than 8 bits
constexpr uint16_t kDdrFlush = 0xB200;      // frame memory flush: pulse 1, then 0
constexpr uint16_t kTriggerInput = 0xEC29;  // external trigger input line level
constexpr uint16_t kIspEnable = 0xF200;     // on-board ISP on or off
constexpr uint16_t kIspMatrixEnable = 0xF800;
constexpr uint16_t kIspWbEnable = 0xFC00;
// The on-board processor's settings: the white-balance gains (red, green,
// blue; 256 is unity), the colour matrix's nine coefficients row by row
// (1023 is unity), one register every 0x200 from kIspMatrix on, and the
// statistics rectangles of its white balance and exposure (x / 4, y,
// width / 4, height).
constexpr uint16_t kIspWbRed = 0xD400;
constexpr uint16_t kIspWbGreen = 0xD600;
constexpr uint16_t kIspWbBlue = 0xD800;
constexpr uint16_t kIspMatrix = 0x6000;
constexpr uint16_t kIspMatrixStep = 0x0200;
constexpr uint16_t kIspAwbRect = 0x3200;
constexpr uint16_t kIspAeRect = 0x7200;
constexpr uint16_t kIspRectStep = 0x0200;
constexpr uint16_t kFpgaVersion = 0xFE00;
constexpr uint16_t kChipId = 0xFF00;  // read: the board's chip identifier

}  // namespace vantrel::boardreg
