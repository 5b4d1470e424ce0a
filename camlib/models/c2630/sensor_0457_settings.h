// The settings program of the colour sensor of identifier 0x0457 (292
// pairs, no waits) with every row given for it: the first fifteen control
// and analogue pairs, the sixteen pairs of the 0x3F00 group (unknown), the
// readout program's 157 words at 0x3D00 to 0x3E38 (the first five known),
// 0 in the 62 registers 0x3E3A to 0x3EB4, the nineteen analogue pairs from
// 0x3EB6 (unknown) and the 23 closing pairs. The unknown rows are never
// sent. Data only.
#pragma once

#include <array>
#include <cstddef>

#include "models/core/register_program.h"

namespace vantrel::sensor0457 {

// clang-format off
inline constexpr RegRow kSettingsHead[] = {
    {0x301A, 0x0210}, {0x3042, 0x0000}, {0x3044, 0x4580}, {0x30EE, 0x1136}, {0x3120, 0x0001}, {0x3F2C, 0x442E},
    {0x30D2, 0x0000}, {0x30D4, 0x0000}, {0x30D6, 0x2FFF}, {0x30DA, 0x0FFF}, {0x30DC, 0x0FFF}, {0x30DE, 0x0000},
    {0x31E0, 0x0000}, {0x3180, 0x9434}, {0x3172, 0x0206},
    Unknown(16),
    {0x3D00, 0x043E}, {0x3D02, 0x4760}, {0x3D04, 0xFFFF}, {0x3D06, 0xFFFF}, {0x3D08, 0x8000},
    Unknown(152)};
inline constexpr RegRow kSettingsTail[] = {
    Unknown(19),
    {0x31B0, 0x0052}, {0x31B2, 0x0029}, {0x31B4, 0x2352}, {0x31B6, 0x1389}, {0x31B8, 0x2012}, {0x31BA, 0x1863},
    {0x31BC, 0x858A}, {0x3220, 0x002B}, {0x0110, 0x0000}, {0x0112, 0x0A0A}, {0x31AE, 0x0202}, {0x3016, 0x0101},
    {0x317A, 0x416E}, {0x3F3C, 0x0003}, {0x301A, 0x0210}, {0x301E, 0x00A8}, {0x301A, 0x0218}, {0x30EE, 0x1136},
    {0x3F2C, 0x442E}, {0x301A, 0x0210}, {0x301E, 0x001A}, {0x301A, 0x0218}, {0x3120, 0x0005}};
// clang-format on

// The readout program's cleared end: 0 in every even register 0x3E3A to
// 0x3EB4.
inline constexpr uint16_t kClearedFrom = 0x3E3A, kClearedTo = 0x3EB4;
inline constexpr size_t kClearedRows = (kClearedTo - kClearedFrom) / 2 + 1;
static_assert(kClearedRows == 62, "the cleared registers");

// The whole program: the head, the cleared registers, the tail.
constexpr std::array<RegRow, std::size(kSettingsHead) + kClearedRows + std::size(kSettingsTail)> SettingsRows() {
  std::array<RegRow, std::size(kSettingsHead) + kClearedRows + std::size(kSettingsTail)> out{};
  size_t n = 0;
  for (const RegRow& r : kSettingsHead) out[n++] = r;
  for (size_t i = 0; i < kClearedRows; ++i) out[n++] = {static_cast<uint16_t>(kClearedFrom + 2 * i), 0};
  for (const RegRow& r : kSettingsTail) out[n++] = r;
  return out;
}
inline constexpr auto kSettings = SettingsRows();

constexpr size_t SettingsCount() {
  size_t n = 0;
  for (const RegRow& r : kSettings) n += r.reg == kUnknownRegister ? r.value : 1;
  return n;
}
static_assert(SettingsCount() == 292, "the settings' pairs");

}  // namespace vantrel::sensor0457
