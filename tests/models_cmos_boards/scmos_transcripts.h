// Expected writes of SCMOS02000KPA/KMA, transcribed from the register
// description of these cameras (not from the model code). Notation as in
// transcripts.h: every sensor write is a board write of 0x1002 to 0x1006
// (page 2 to 6, (offset << 8) | data).
#pragma once

#include <vector>

#include "models_cmos_boards/transcripts.h"

namespace vantrel::test::cmos::scmos {

inline std::vector<W> Board(std::initializer_list<std::pair<uint16_t, uint16_t>> pairs) {
  std::vector<W> out;
  for (const auto& p : pairs) out.push_back({'F', p.first, p.second});
  return out;
}

// The flush of the frame memory: strobe, FIFO reset between pauses, strobe off.
inline const std::vector<W> kFlush = {{'F', 0xB200, 1}, {'P', 0, 1}, {'P', 0, 30}, {'F', 0xB200, 0}, {'P', 0, 1}};
// Output stopped: legacy step 0, 10 ms, count 0, flush, step 3, 10 ms.
inline const std::vector<W> kStopOutput = Join({{{'P', 0, 10}, {'F', 0x0A00, 0}}, kFlush, {{'P', 0, 10}}});

// clang-format off
inline const std::vector<W> kTableA = Join({
    Board({{0x1002, 0x5C18}, {0x1002, 0x5D00}, {0x1002, 0x5E20}, {0x1002, 0x5F01}, {0x1003, 0x5E1A},
           {0x1003, 0x641A}, {0x1006, 0x8049}}),
    {{'P', 0, 10}},
    Board({{0x1002, 0x0F00}, {0x1002, 0x1021}, {0x1002, 0x1264}, {0x1002, 0x1609}, {0x1002, 0x7002},
           {0x1002, 0x7111}, {0x1002, 0x9B10}, {0x1002, 0x9C22}, {0x1002, 0xA202}, {0x1002, 0xA620},
           {0x1002, 0xA820}, {0x1002, 0xAA20}, {0x1002, 0xAC20}, {0x1002, 0xB043}, {0x1003, 0x199E},
           {0x1003, 0x1C1E}, {0x1003, 0x1E08}, {0x1003, 0x2805}, {0x1003, 0x3D83}, {0x1003, 0x5003},
           {0x1003, 0x7E00}, {0x1004, 0xB850}, {0x1004, 0xB910}, {0x1004, 0xBA00}, {0x1004, 0xBB04},
           {0x1004, 0xC850}, {0x1004, 0xC910}, {0x1004, 0xCA00}, {0x1004, 0xCB04}, {0x1005, 0x2CD3},
           {0x1005, 0x2D10}, {0x1005, 0x2E0D}, {0x1005, 0x5806}, {0x1005, 0x59E1}, {0x1005, 0x5A11},
           {0x1005, 0x601E}, {0x1005, 0x6161}, {0x1005, 0x6210}, {0x1005, 0xB050}, {0x1005, 0xB21A},
           {0x1005, 0xB304}})});
// clang-format on
// clang-format off
inline const std::vector<W> kTableB =
    Board({{0x1002, 0x0501}, {0x1002, 0x0EF0}, {0x1003, 0x2900}, {0x1003, 0x7C00}, {0x1003, 0xEC0E},
           {0x1002, 0x46E1}, {0x1002, 0x0740}, {0x1002, 0x0912}, {0x1002, 0x1264}, {0x1002, 0x1300}});
// clang-format on

// The whole window 1920 x 1080 at speed 2 (line 1340), real-time off:
// 480 x 1080 = 518400 words of four pixels (0x7E900).
// clang-format off
inline const std::vector<W> kWholeWindow = Join({
    Board({{0x1002, 0x3C08}, {0x1002, 0x3D00}, {0x1002, 0x3E38}, {0x1002, 0x3F04}, {0x1002, 0x400C},
           {0x1002, 0x4100}, {0x1002, 0x4280}, {0x1002, 0x4307}, {0xA200, 480}, {0xA400, 1080}, {0xA600, 1},
           {0xA800, 13}, {0xB600, 1}, {0x5A00, 0}, {0x5C00, 0x3F48}, {0x5E00, 0}, {0x8000, 1340}}),
    {{'X', 0, 0}}, kFlush});
// clang-format on
// A window 384 x 320 at (32, 16): 96 x 320 = 30720 words.
// clang-format off
inline const std::vector<W> kWindow384 = Join({
    Board({{0x1002, 0x3C18}, {0x1002, 0x3D00}, {0x1002, 0x3E40}, {0x1002, 0x3F01}, {0x1002, 0x402C},
           {0x1002, 0x4100}, {0x1002, 0x4280}, {0x1002, 0x4301}, {0xA200, 96}, {0xA400, 320}, {0xA600, 1},
           {0xA800, 13}, {0xB600, 1}, {0x5A00, 0}, {0x5C00, 960}, {0x5E00, 0}, {0x8000, 1340}}),
    {{'X', 0, 0}}, kFlush});
// clang-format on

// 10 ms at line 1340: 201 lines, shutter 1080 + 44 - 201 = 923, frame 1125.
// clang-format off
inline const std::vector<W> kExposure10ms = Board({{0x1002, 0x0101}, {0x1002, 0x209B}, {0x1002, 0x2103},
                                                   {0x1002, 0x2200}, {0x4000, 0}, {0x5000, 1125}, {0x1002, 0x0100}});
// clang-format on

// clang-format off
inline const std::vector<W> kStart = Join({
    {{'F', 0x1002, 0x0301}, {'P', 0, 10}}, kTableA, Board({{0x1002, 0x0001}}), kTableB, Board({{0x1002, 0x0912}}),
    kWholeWindow, {{'F', 0x1002, 0x0000}, {'P', 0, 30}}, kFlush, kExposure10ms,
    {{'F', 0x0A00, 0xFFFF}, {'P', 0, 600}}, kStopOutput, {{'F', 0x0A00, 0xFFFF}}});
// clang-format on
inline const std::vector<W> kStop = Join({kStopOutput, {{'F', 0x1002, 0x0301}, {'P', 0, 10}}});

}  // namespace vantrel::test::cmos::scmos
