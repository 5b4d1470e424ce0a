// The colour 2688 x 1520 sensor of identifier 0x3308 (in 0x3CBC) behind
// the 2630 chip, read in full and in a half-size mode whose window, offsets
// and frame are twice the output's; its shutter, frame and line lengths and
// gain in registers of their own, a conversion gain in 0x3030 that scales
// the gain by 3.24. What every camera on it writes alike: its lists, its
// identifier wait, window, frame and line lengths by mode. A camera of this
// sensor is its table F and whether it has the black level (`Camera`).
// Data only.
#pragma once

#include <cstdint>
#include <iterator>

#include "models/c2630/chip2630_desc.h"
#include "models/c2630/sensor_0608_desc.h"
#include "models/c2630/shutter_frame_sensor.h"
#include "models/core/register_program.h"

namespace vantrel::sensor3308 {

// clang-format off
inline constexpr RegRow kAnalogue[] = {
    {0x3148, 0x00}, {0x3412, 0x01}, {0x3460, 0x21}, {0x3492, 0x08}, {0x3930, 0x01}, {0x3B1D, 0x17},
    {0x3C04, 0x02}, {0x3C30, 0x73}, {0x3C34, 0x03}, {0x3C3C, 0x20}, {0x3CB8, 0x00}, {0x3CBA, 0xFF},
    {0x3CBB, 0x03}, {0x3CBC, 0xFF}, {0x3CBD, 0x03}, {0x3CC2, 0xFF}, {0x3CC8, 0xFF}, {0x3CC9, 0x03},
    {0x3CCA, 0x00}, {0x3CCE, 0xFF}, {0x3CCF, 0x03}, {0x3CD0, 0xFF}, {0x3E00, 0x31}, {0x3E02, 0x04},
    {0x3E03, 0x00}, {0x3E20, 0x04}, {0x3E21, 0x00}, {0x3E22, 0x31}, {0x3E24, 0xB0}, {0x3E2C, 0x38},
    {0x4470, 0xFF}, {0x4471, 0x00}, {0x4478, 0x00}, {0x4479, 0xFF}, {0x4490, 0x05}, {0x4494, 0x19},
    {0x4495, 0x00}, {0x4496, 0x55}, {0x4497, 0x01}, {0x4498, 0xA1}, {0x449A, 0xA0}, {0x449C, 0x9B},
    {0x449E, 0x96}, {0x44A0, 0x91}, {0x44A2, 0x87}, {0x44A4, 0x7D}, {0x44A6, 0x78}, {0x44B8, 0xA1},
    {0x44BA, 0xA0}, {0x44BC, 0x9B}, {0x44BE, 0x96}, {0x44C0, 0x91}, {0x44C2, 0x87}, {0x44C4, 0x7D},
    {0x44C6, 0x78}, {0x44C8, 0xB6}, {0x44C9, 0x01}, {0x44CA, 0xB6}, {0x44CB, 0x01}, {0x44CC, 0xB1},
    {0x44CD, 0x01}, {0x44CE, 0xB1}, {0x44CF, 0x01}, {0x44D0, 0xA7}, {0x44D1, 0x01}, {0x44D2, 0xA2},
    {0x44D3, 0x01}, {0x44D4, 0xA2}, {0x44D5, 0x01}, {0x44D6, 0x93}, {0x44D7, 0x01}, {0x44E8, 0xB6},
    {0x44E9, 0x01}, {0x44EA, 0xB6}, {0x44EB, 0x01}, {0x44EC, 0xB1}, {0x44ED, 0x01}, {0x44EE, 0xB1},
    {0x44EF, 0x01}, {0x44F0, 0xA7}, {0x44F1, 0x01}, {0x44F2, 0xA2}, {0x44F3, 0x01}, {0x44F4, 0xA2},
    {0x44F5, 0x01}, {0x44F6, 0x93}, {0x44F7, 0x01}, {0x4534, 0x22}, {0x4538, 0x22}, {0x4539, 0x22},
    {0x453A, 0x22}, {0x453B, 0x22}, {0x453C, 0x22}, {0x453D, 0x22}, {0x453E, 0x22}, {0x453F, 0x22},
    {0x4540, 0x22}, {0x4544, 0x22}, {0x4545, 0x22}, {0x4546, 0x22}, {0x4547, 0x22}, {0x4548, 0x22},
    {0x4549, 0x22}, {0x454A, 0x22}, {0x454B, 0x22}, {0x454C, 0x22}, {0x4550, 0x22}, {0x4551, 0x22},
    {0x4552, 0x22}, {0x4553, 0x22}, {0x4554, 0x22}, {0x4555, 0x22}, {0x4556, 0x22}, {0x4557, 0x22},
    {0x4558, 0x22}, {0x455C, 0x22}, {0x455D, 0x22}, {0x455E, 0x22}, {0x455F, 0x22}, {0x4560, 0x22},
    {0x4561, 0x22}, {0x4562, 0x22}, {0x4563, 0x22}, {0x4564, 0x22}, {0x4E30, 0x01}, {0x4E31, 0x00},
    {0x4E32, 0x03}, {0x4E33, 0x02}};
// Table F of the cameras with a black level.
inline constexpr RegRow kTableF[] = {
    {0x3020, 0x01}, {0x3021, 0x00}, {0x3C00, 0x0A}, {0x3C01, 0x0A}, {0x3C08, 0x1F}, {0x3C09, 0x1F},
    {0x3C0A, 0x1F}, {0x3C0B, 0x1F}, {0x3C0C, 0x1F}, {0x3C0D, 0x1F}, {0x3C0E, 0x1F}, {0x3C0F, 0x1F},
    {0x30A4, 0xAA}, {0x30A6, 0x00}, {0x3040, 0x01}, {0x30CC, 0x30}, {0x30CD, 0x30}};
// The readout of the full and the half-size mode.
inline constexpr RegRow kModeFull[] = {
    {0x3014, 0x00}, {0x3015, 0x04}, {0x3018, 0x04}, {0x301A, 0x00}, {0x301B, 0x00}, {0x3022, 0x00}, {0x3023, 0x00}};
inline constexpr RegRow kModeHalf[] = {
    {0x3014, 0x00}, {0x3015, 0x02}, {0x3018, 0x04}, {0x301B, 0x01}, {0x3022, 0x00}, {0x3023, 0x00}};
// Standby off and the stream on; a window ends with its first three rows.
inline constexpr RegRow kClosing[] = {{0x3000, 0x00}, Pause(30), {0x3002, 0x00}, Pause(20)};
// clang-format on
static_assert(std::size(kAnalogue) == 128 && std::size(kTableF) == 17, "tables E and F");

inline constexpr uint16_t kBlackLevel = 0x30DC;  // and 0x30DD
// Table F of the cameras without a black level: it is held at 0 first.
inline constexpr auto kTableFZeroBlack = JoinRows({{kBlackLevel, 0x00}, {kBlackLevel + 1, 0x00}}, kTableF);

// The identifier 0x3308 in register 0x3CBC, 100 ms before each read, given
// up after 2000 ms.
inline constexpr ChipIdWait kChipWait = {0x3CBC, 0x3308, 0xFFFF, 100, 0, 2000, true};
inline constexpr ShutterRegisters kRegisters = {0x3050, 0x3028, 0x302C, 0x3070, 0x3030};
// The window's first column, width, first row and height, the width 16 and
// the height 20 past the scaled window.
inline constexpr ScaledWindow kWindow = {0x303C, 0x303E, 0x3044, 0x3046, 16, 20};
// The chip's window at 8, 32 in full and 4, 16 at half size; the frame the
// scaled height + 130 lines, the shutter 8 lines before its end.
inline constexpr ShutterWindow kFull = {false, 0, 0, 1, 0, 0, 0, 0, 0, 8, 32, false};
inline constexpr ShutterWindow kHalf = {false, 0, 0, 2, 0, 0, 0, 0, 0, 4, 16, false};
// Rows to 2, columns to 24, at least 320 x 32; the window hook reads no
// identifier, counts its x offset from the right edge and applies the gain
// after the closing rows.
inline constexpr BridgeWindowSteps kWindowSteps = sensor0608::kWindowSteps;
// Lines by speed 0, 1, 2 and above, whatever the link.
inline constexpr uint16_t kLinesFull[3] = {5000, 3750, 1800}, kLinesHalf[3] = {1400, 1050, 500};

constexpr ShutterResolution Mode(const ShutterWindow& window, uint8_t scale, const uint16_t (&lines)[3],
                                 RowTable mode) {
  return {window, {scale, 130, 8}, {{lines[0], lines[1], lines[2]}, {lines[0], lines[1], lines[2]}}, mode};
}

// A camera of the sensor: its table F and its black level's first register
// (0: none). The exposure counts 24 clocks a microsecond; the 2630 chip
// takes its whole program with mode 1.
constexpr ShutterFrameSensor Camera(RowTable tableF, uint16_t blackLevel) {
  ShutterFrameSensor s = {24.0,
                          2000,
                          1520,
                          Rows(kChipProgram70Whole<1>),
                          kChipWait,
                          Rows(sensor0608::kWake),
                          false,
                          Rows(kAnalogue),
                          tableF,
                          {nullptr, 0},
                          Rows(kClosing),
                          {kClosing, 3},
                          false,
                          0,
                          kWindowSteps,
                          true,
                          2,
                          {Mode(kFull, 1, kLinesFull, Rows(kModeFull)), Mode(kHalf, 2, kLinesHalf, Rows(kModeHalf))}};
  s.regs = kRegisters;
  s.scaledWindow = &kWindow;
  s.cgGainFactor = 3.24;
  s.blackLevel = blackLevel;
  return s;
}

}  // namespace vantrel::sensor3308
