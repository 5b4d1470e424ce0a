// ITCMOS07040KMA's board: the 3200 x 2200 sensor of chip 0x428A (binned 2 x
// 2 by the board) on the 74.0371 MHz I/O-line board of the single-write
// forms, and its main program, known only by its length and ends. The
// later cameras of this sensor start from this description. Description
// data only.
#pragma once

#include <iterator>

#include "models/boards/board74.h"

namespace vantrel::itcmos07040kma_desc {

// The board's timer of the sensor's run, set at the start-up's end.
inline constexpr uint16_t kRunTimer = 0xEC32;

// 152 records; the 144 between these are not known here.
// clang-format off
inline constexpr RegRow kMain07040[] = {
    Page(4, 0x00, 0x05), Page(0x17, 0x03, 0x0F), Page(2, 0x05, 0x55), Page(0x11, 0x06, 0xF1), Unknown(144),
    Page(0x10, 0xF4, 0x5D), Page(0x10, 0xF5, 0x00), Page(0x13, 0xF6, 0x00), Page(0x13, 0xF8, 0xFB),
};
// clang-format on

inline constexpr IoBoard74Desc k07040 = [] {
  // clang-format off
  IoBoard74Desc d = {true, board74::Sensor(0x428A), 3200, 2200, 640, 14, 56, 1156, 60, 1200, {{640, 480}, {1280, 632}},
                     {6580, 3568}, 1, 16, 2, 0x14, {{0x0C, 0x08}, {0x0E, 0x0A}}, kMain07040,
                     static_cast<uint16_t>(std::size(kMain07040))};
  // clang-format on
  d.pulseAsWrites = true;
  return d;
}();

}  // namespace vantrel::itcmos07040kma_desc
