// The I/O-line settings a host may set, with their ranges: what IoControl
// checks before it reaches the board and what the per-camera store keeps
// ("Io<line>x<code>") and the first open restores, in this order.
#pragma once

#include <cstdint>

namespace vantrel {

// {persisted, control code, minimum (also the default), maximum}.
struct IoRange {
  bool persisted;
  uint32_t code;
  uint32_t min;
  uint32_t max;
};
// clang-format off
inline constexpr IoRange kIoRestore[] = {
    {true, 4, 0, 1},         {true, 6, 0, 5},          {true, 8, 0, 1},        {true, 10, 0, 3},
    {true, 12, 0, 20000},    {true, 16, 0, 5000000},   {true, 18, 1, 65535},   {true, 20, 0, 2},
    {true, 22, 1, 65535},    {true, 56, 0, 65535},     {false, 58, 0, 1},      {true, 30, 0, 2},
    {true, 32, 0, 5},        {true, 34, 0, 1},         {true, 36, 0, 5000000}, {true, 38, 0, 5000000},
    {true, 40, 0, 7},        {true, 48, 0, 1},         {true, 54, 0, 1},       {true, 50, 0, 16384},
    {true, 52, 0, 16384},    {false, 42, 0, 1},        {false, 46, 0, 1},      {false, 44, 0, 4},
};
// clang-format on
static_assert(sizeof(kIoRestore) / sizeof(kIoRestore[0]) == 24, "one entry per I/O setting");

// The entry of a code, or null.
inline const IoRange* IoRangeOf(uint32_t code) {
  for (const IoRange& e : kIoRestore)
    if (e.code == code) return &e;
  return nullptr;
}

// Codes that apply to the device as a whole; they live on line 0 only.
// clang-format off
inline constexpr uint32_t kCameraWideCodes[] = {9, 10, 17, 18, 19, 20, 21, 22, 55,
                                                56, 29, 30, 47, 48, 53, 54, 51, 52};
// clang-format on

inline bool CameraWide(uint32_t code) {
  for (uint32_t c : kCameraWideCodes)
    if (c == code) return true;
  return false;
}

}  // namespace vantrel
