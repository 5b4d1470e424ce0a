// ATR3CMOS11590KPA's writes read from its documentation, apart from the
// model's code, where they differ from its monochrome twin's
// (atr3cmos11590kma_writes_test.cpp): the colour sensor's rows start one
// later on the board, and every start sets up the board's colour
// processor after the wake-up list. 'S' a sensor register, 'B' a board
// one, 'K' at each bulk list's end; the USB 3 row, 8-bit samples, video.
#include <cstdint>

#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos11590kpa_writes_test {

constexpr uint16_t kUsb3 = 0x140E, kUsb2 = 0x140F;
const char kSuite[] = "Atr3cmos11590kpaWrites";

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value & 0xFF)}; }
constexpr Row K() { return {'K', 0, 0}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row R() { return {'R', 0, 0}; }
constexpr Row U() { return {'U', 0, 0}; }

const Rows kFlush = {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0), P(1)};

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kUsb3,
       {Open(), Size(0)},
       // The full window of index 0: the board's rows from 15.
       {{"full window",
         {Start(0)},
         {S(0x3034, 0),    S(0x3035, 1),
          S(0x3036, 0x30), S(0x3037, 0),
          S(0x3038, 0xA8), S(0x3039, 0x10),
          S(0x30DD, 1),    S(0x30E0, 1),
          S(0x30E1, 0),    S(0x30DE, 0),
          S(0x30DF, 0),    S(0x30E2, 0),
          S(0x312F, 8),    S(0x3130, 0x2E),
          S(0x3131, 0x0B), S(0x3132, 0x26),
          S(0x3133, 0x0B), B(0x0800, 1032),
          B(0x0900, 2808), B(0x0A00, 2),
          B(0x0B00, 15),   K()},
         Match::Within}},
       Reader::Lists},
      // The wake-up list, the colour processor (Bayer 4, demosaic 1), then
      // the stream let go and started.
      {kUsb3,
       {Open(), Size(0)},
       {{"wake-up, processor and stream",
         {Start(0)},
         Join<Row>({{S(0x3000, 0x02), S(0x35E5, 0x92), S(0x35E5, 0x9A), P(10), S(0x3033, 0x10), S(0x3000, 0x00), K(),
                     U(), B(0xEC00, 0)},
                    kFlush,
                    {B(0x0100, 0xFFFF), B(0xEE00, 1)}}),
         Match::Within}},
       Reader::Lists}}},
    // The windows of the crop (index 1, rows from 11), the 2 x 2 binned
    // readout (rows from 11) and the 3 x 3 one (y + 11), each the board's
    // part of the list; the USB 2.0 row as the USB 3 one.
    {kSuite,
     "Window",
     {{kUsb3,
       {Open(), Size(1), Start(1)},
       {{"crop",
         {WriteRoi(0, 0, 0, 0)},
         {B(0x0800, 1024), B(0x0900, 2160), B(0x0A00, 7), B(0x0B00, 11), K()},
         Match::Within}},
       Reader::Lists},
      // 2 x 2: {64, 0, 2048, 1080} is 1984 x 1080 from x = 0: x / 4 + 8.
      {kUsb2,
       {Open(), Size(2), Start(2)},
       {{"binned 2 x 2",
         {WriteRoi(64, 0, 2048, 1080)},
         {B(0x0800, 496), B(0x0900, 1080), B(0x0A00, 8), B(0x0B00, 11), K()},
         Match::Within}},
       Reader::Lists},
      // 3 x 3: {16, 8, 336, 72}: x = 1024, y = 8.
      {kUsb3,
       {Open(), Size(3), Start(3)},
       {{"binned 3 x 3",
         {WriteRoi(16, 8, 336, 72)},
         {B(0x0800, 80), B(0x0900, 64), B(0x0A00, 260), B(0x0B00, 19), K()},
         Match::Leading}},
       Reader::Lists}}},
});

}  // namespace atr3cmos11590kpa_writes_test
}  // namespace vantrel::test::cases
