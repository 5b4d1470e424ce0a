// The 2630 bridge chip of the C2630 family's cameras: its registers, the
// timing record of a window and its two start-up programs. Data only.
#pragma once

#include <cstdint>
#include <iterator>

#include "models/common/register_program.h"

namespace vantrel {

// The 2630 chip's registers (pairs hold the low byte, then the high one).
namespace chip2630 {
inline constexpr uint16_t kLineLength = 0x2741, kHBlank = 0x2743, kFrameLength = 0x2745, kVBlank = 0x2747;
inline constexpr uint16_t kWordA = 0x2749;
inline constexpr uint16_t kWindowMode = 0x2710, kWindowModeValue = 0x73;
inline constexpr uint16_t kWordB = 0x2711, kWordC = 0x2713, kWordD = 0x2715, kWordE = 0x2717;
inline constexpr uint16_t kXStart = 0x2720, kYStart = 0x2722, kWidth = 0x2724, kHeight = 0x2726;
}  // namespace chip2630

// The 2630 chip's timing record of a window: its size and corner, the line
// and frame lengths with their blanking, and five words of the chip's own.
struct Timing2630 {
  uint16_t width, xStart, height, yStart, lineLength, hBlank, frameLength, vBlank, wordA, wordB, wordC, wordD, wordE;
};

// The chip's start-up programs (the rows known here; the rest are unknown
// and never sent), each with `kMode` in 0x275A: 43 pairs, the mode the
// 33rd, the block pulses and a 10 ms settle at its end; or 70 pairs, the
// mode the 61st, the block pulses at its end.
// clang-format off
template <uint16_t kMode>
inline constexpr RegRow kChipProgram43[] = {
    {0x2705, 0x00}, {0x2706, 0x03}, {0x2705, 0x00}, {0x2780, 0x00}, {0x2781, 0x30}, {0x2782, 0x04},
    Unknown(26),
    {0x275A, kMode},
    Unknown(5),
    {0x276C, 0x01}, {0x276C, 0x00}, {0x376C, 0x01}, {0x376C, 0x00}, Pause(10)};
template <uint16_t kMode>
inline constexpr RegRow kChipProgram70[] = {
    {0x2708, 0xF1}, {0x2709, 0xFF}, {0x270A, 0x02}, {0x2705, 0x00}, {0x2706, 0x03},
    Unknown(55),
    {0x275A, kMode},
    Unknown(5),
    {0x276C, 0x01}, {0x276C, 0x00}, {0x376C, 0x01}, {0x376C, 0x00}};
// clang-format on
static_assert(std::size(kChipProgram43<1>) - 2 + 26 + 5 == 43, "the short program's pairs");
static_assert(std::size(kChipProgram70<1>) - 2 + 55 + 5 == 70, "the long program's pairs");

}  // namespace vantrel
