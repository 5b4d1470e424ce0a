// Expected writes of SCMOS02300KMA and SCMOS00390KMA, transcribed from their
// register descriptions (not from the model code). Every sensor write is a
// board write of 0x1000 | bank with (offset << 8) | data; the frame-memory
// flush and the output stop are those of the SCMOS02000 boards.
#pragma once

#include <vector>

#include "models_cmos_boards/scmos_transcripts.h"

namespace vantrel::test::cmos::framecount {

using scmos::Board;
using scmos::kFlush;
using scmos::kStopOutput;

// The output run for 600 ms, stopped and let run again, ending every start-up.
// clang-format off
inline const std::vector<W> kRunOutput = Join({{{'F', 0x0A00, 0xFFFF}, {'P', 0, 600}}, kStopOutput,
                                               {{'F', 0x0A00, 0xFFFF}}});
// clang-format on

// The frame size and line length of a speed write: real time off, F words
// of four pixels.
inline std::vector<W> Speed(uint32_t words, uint16_t line) {
  // clang-format off
  return Board({{0xB600, 1}, {0x5A00, static_cast<uint16_t>(words & 0x1F)},
                {0x5C00, static_cast<uint16_t>((words >> 5) & 0xFFFF)}, {0x5E00, static_cast<uint16_t>(words >> 21)},
                {0x8000, line}});
  // clang-format on
}

namespace scmos02300 {

inline const std::vector<W> kProgramA = {
    {'F', 0x1002, 0x9210}, {'F', 0x1002, 0x9302}, {'F', 0x1002, 0x9410}, {'F', 0x1002, 0x9502}, {'P', 0, 10},
    {'F', 0x1002, 0x0520}, {'F', 0x1002, 0x1C41}, {'F', 0x1002, 0x2830}, {'F', 0x1002, 0x2E00}, {'F', 0x1002, 0x1300},
    {'F', 0x1002, 0x1401}, {'F', 0x1002, 0x1D01}, {'F', 0x1002, 0x1E02}, {'F', 0x1002, 0x7E08}, {'F', 0x1002, 0xA930},
    {'F', 0x1002, 0xBC10}, {'F', 0x1002, 0xBE45}, {'F', 0x1002, 0xBF20}, {'F', 0x1002, 0xC002}, {'F', 0x1002, 0xC2A0},
    {'F', 0x1002, 0xD700}, {'F', 0x1004, 0x1220}, {'F', 0x1004, 0x1320}, {'F', 0x1004, 0x1A08}, {'F', 0x1005, 0x6704},
    {'F', 0x1005, 0x6811}, {'F', 0x1005, 0x6C05}, {'F', 0x1005, 0x730C}, {'F', 0x1005, 0x750F}, {'F', 0x1005, 0x8F7C},
    {'F', 0x1007, 0xB704}, {'F', 0x1007, 0xC585}, {'F', 0x1007, 0xD55A}, {'F', 0x1008, 0x2510}, {'F', 0x1008, 0x2BE0},
    {'F', 0x1008, 0x2C0A}, {'F', 0x1008, 0x30AF}, {'F', 0x1008, 0x3110}};
inline const std::vector<W> kProgramB = {
    {'F', 0x1002, 0x1500}, {'F', 0x1002, 0x1F00}, {'F', 0x1002, 0xA0A4}, {'F', 0x1002, 0xA508}};

// The whole window 1920 x 1200 at speed 2 (line 1340): sensor window
// 1928 x 1208, 480 x 1200 = 576000 words.
// clang-format off
inline const std::vector<W> kWholeWindow = Join({
    Board({{0x1003, 0x0003}, {0x1003, 0x0100}, {0x1003, 0x0200}, {0x1003, 0x0300}, {0x1003, 0x0400},
           {0x1003, 0x0588}, {0x1003, 0x0607}, {0x1003, 0x07B8}, {0x1003, 0x0804}, {0xA200, 480}, {0xA400, 1200},
           {0xA600, 1}, {0xA800, 0x0D}}),
    Speed(576000, 1340), {{'X', 0, 0}}, kFlush});
// clang-format on
// 384 x 320 at (32, 16): sensor window 392 x 328, 96 x 320 = 30720 words.
// clang-format off
inline const std::vector<W> kWindow384 = Join({
    Board({{0x1003, 0x0003}, {0x1003, 0x0120}, {0x1003, 0x0200}, {0x1003, 0x0310}, {0x1003, 0x0400},
           {0x1003, 0x0588}, {0x1003, 0x0601}, {0x1003, 0x0748}, {0x1003, 0x0801}, {0xA200, 96}, {0xA400, 320},
           {0xA600, 1}, {0xA800, 0x0D}}),
    Speed(30720, 1340), {{'X', 0, 0}}, kFlush});
// clang-format on

inline std::vector<W> Exposure(uint16_t shutter, uint32_t frame) {
  // clang-format off
  return Board({{0x1002, 0x0C01}, {0x1002, static_cast<uint16_t>(0x9A00 | (shutter & 0xFF))},
                {0x1002, static_cast<uint16_t>(0x9B00 | shutter >> 8)}, {0x4000, static_cast<uint16_t>(frame >> 16)},
                {0x5000, static_cast<uint16_t>(frame & 0xFFFF)}, {0x1002, 0x0C00}});
  // clang-format on
}
inline std::vector<W> Gain(uint16_t code) {
  // clang-format off
  return Board({{0x1002, 0x0C01}, {0x1004, static_cast<uint16_t>(0x0400 | (code & 0xFF))},
                {0x1004, static_cast<uint16_t>(0x0500 | (code >> 8 & 1))}, {0x1002, 0x0C00}});
  // clang-format on
}

// At speed 2: 10 ms is (270000 + 670) / 1340 = 201 lines; frame 1320,
// shutter 1119.
// clang-format off
inline const std::vector<W> kStart = Join({
    Board({{0x1002, 0x0001}}), kProgramA, kProgramB, kWholeWindow, Board({{0x1002, 0x0000}, {0x0A00, 0xFFFF}}),
    {{'P', 0, 30}}, kFlush, Exposure(1119, 1320), kRunOutput});
// clang-format on
inline const std::vector<W> kStop = Board({{0x1002, 0x0001}});

}  // namespace scmos02300

namespace scmos00390 {

inline const std::vector<W> kProgramA = {
    {'F', 0x1002, 0x89B0}, {'F', 0x1002, 0x8A0F}, {'F', 0x1002, 0x8B80}, {'F', 0x1002, 0x8C0C}, {'P', 0, 10},
    {'F', 0x1002, 0x0D28}, {'F', 0x1002, 0x104A}, {'F', 0x1002, 0x1102}, {'F', 0x1002, 0x14F2}, {'F', 0x1002, 0x1500},
    {'F', 0x1002, 0xAF0D}, {'F', 0x1004, 0x1A00}, {'F', 0x1002, 0x0701}, {'F', 0x100C, 0x0080}, {'F', 0x1012, 0x141C},
    {'F', 0x1004, 0x2602}, {'F', 0x100A, 0x32F5}, {'F', 0x100A, 0x3300}, {'F', 0x100F, 0x48A3}, {'F', 0x100F, 0x4900},
    {'F', 0x100F, 0x4A85}, {'F', 0x100F, 0x4B00}, {'F', 0x1009, 0x58A3}, {'F', 0x1009, 0x5900}, {'F', 0x1009, 0x5A85},
    {'F', 0x1009, 0x5B00}, {'F', 0x1002, 0x7908}, {'F', 0x100A, 0xA2F6}, {'F', 0x100A, 0xA300}, {'F', 0x1012, 0xC1F6},
    {'F', 0x1012, 0xC70F}, {'F', 0x1003, 0xC8F3}, {'F', 0x1012, 0xC800}, {'F', 0x1003, 0xD0F4}};
inline const std::vector<W> kProgramB = {
    {'F', 0x1002, 0x0521}, {'F', 0x1002, 0x0A01}, {'F', 0x0200, 0x0001}, {'F', 0x1002, 0x0C01}, {'F', 0x1002, 0x1601},
    {'F', 0x1012, 0x0E48}, {'F', 0x1012, 0x4128}, {'F', 0x1003, 0x6560}, {'F', 0x1003, 0x69B0}, {'F', 0x1003, 0x6A01},
    {'F', 0x1012, 0xA20A}, {'F', 0x1002, 0x1B00}, {'F', 0x1002, 0x1C30}, {'F', 0x1004, 0x5400}, {'F', 0x1004, 0x5500},
    {'F', 0x1002, 0x22F0}, {'F', 0x1004, 0x1208}, {'F', 0x1002, 0x36F0}, {'F', 0x1005, 0x0003}};

// The whole window 720 x 544 at speed 2 (line 1400): y, height + 20, x,
// width + 16; 180 x 544 = 97920 words.
// clang-format off
inline const std::vector<W> kWholeWindow = Join({
    Board({{0x1005, 0x1200}, {0x1005, 0x1300}, {0x1005, 0x1634}, {0x1005, 0x1702}, {0x1005, 0x1000},
           {0x1005, 0x1100}, {0x1005, 0x14E0}, {0x1005, 0x1502}, {0xA200, 180}, {0xA400, 544}, {0xA600, 1},
           {0xA800, 0x10}}),
    Speed(97920, 1400), {{'X', 0, 0}}, kFlush});
// clang-format on

inline std::vector<W> Exposure(uint16_t shutter, uint32_t frame) {
  // clang-format off
  return Board({{0x1002, 0x0801}, {0x1002, static_cast<uint16_t>(0x8D00 | (shutter & 0xFF))},
                {0x1002, static_cast<uint16_t>(0x8E00 | shutter >> 8)}, {0x1002, 0x8F00},
                {0x4000, static_cast<uint16_t>(frame >> 16)}, {0x5000, static_cast<uint16_t>(frame & 0xFFFF)},
                {0x1002, 0x0800}});
  // clang-format on
}
inline std::vector<W> Held(std::initializer_list<std::pair<uint16_t, uint16_t>> rows) {
  return Join({Board({{0x1002, 0x0801}}), Board(rows), Board({{0x1002, 0x0800}})});
}

// At speed 2: 10 ms is 10000 x 74.25 / 1400 + 0.5 = 530 lines; frame 590,
// shutter 60.
// clang-format off
inline const std::vector<W> kStart = Join({
    Board({{0x1002, 0x0001}}), {{'P', 0, 10}}, kProgramA, Board({{0x1002, 0x0001}}), kProgramB, kWholeWindow,
    Board({{0x1002, 0x0000}}), {{'P', 0, 30}}, kFlush, Exposure(60, 590), kRunOutput});
// clang-format on
inline const std::vector<W> kStop = Join({kStopOutput, Board({{0x1002, 0x0001}})});

}  // namespace scmos00390

}  // namespace vantrel::test::cmos::framecount
