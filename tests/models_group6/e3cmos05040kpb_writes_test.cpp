// E3CMOS05040KPB's requests read a second time from its documentation,
// apart from the model's code (rows as shutter_frame_rows.h tells). A 2592 x
// 1944 sensor of 8-bit addresses and 16-bit values, read in full or reduced
// 2 x 2 or 4 x 4, skipped by default; the default speed is 6, the default
// exposure 70,000 us. Exposure rows = (t x k + T / 2) / T with k by speed
// and link (doubled off USB 3 at the reduced resolutions) and T the line
// length of the window.
#include "support/shutter_frame_rows.h"

namespace vantrel::test::cases {
namespace e3cmos05040kpb_writes_test {

using namespace shutterframe;  // NOLINT: the shared rows

constexpr uint16_t kPid = 0x120F, kPidUsb2 = 0x1210;
const char kSuite[] = "E3cmos05040kpbWrites";

// The 2630 chip's 43-pair program, 0x275A = 1.
const Rows kChipProgram = ChipProgram43(1);
// The identifier (0x18 its high byte) read at once from register 0x00.
const Rows kChipRead = {{'Q', 0x0000, 0}};
// The start-up list of 13 entries.
const Rows kStartList = {{'S', 0x0D, 0x0001}, {'P', 0, 10},        {'S', 0x0D, 0x0000}, {'P', 0, 50},
                         {'S', 0x0A, 0x8000}, {'S', 0x10, 0x0051}, {'S', 0x11, 0x4001}, {'S', 0x12, 0x0007},
                         {'P', 0, 30},        {'S', 0x10, 0x0053}, {'P', 0, 10},        {'S', 0x49, 0x0000},
                         {'S', 0x20, 0x4040}};

// The sensor's window: 0x01 to 0x05, 0x06 = 16, 0x22 and 0x23 alike.
Rows SensorWindow(uint16_t r1, uint16_t r2, uint16_t r3, uint16_t r4, uint16_t r5, uint16_t mode) {
  return {{'S', 0x01, r1}, {'S', 0x02, r2}, {'S', 0x03, r3},   {'S', 0x04, r4},
          {'S', 0x05, r5}, {'S', 0x06, 16}, {'S', 0x22, mode}, {'S', 0x23, mode}};
}

// The chip's timing record of 27 pairs, low byte first: the high bytes of
// line, frame length, words A to C cut to 4 bits, of the blankings to 2.
// vBlank 16, word A 3, words D and E 0x4000 and 0x4010.
Rows Timing(uint16_t w, uint16_t x, uint16_t h, uint16_t y, uint16_t line, uint16_t hBlank, uint16_t frame,
            uint16_t wordB, uint16_t wordC) {
  const auto pair = [](uint16_t reg, uint16_t v, uint16_t top) {
    return Rows{{'W', reg, uint16_t(v & 0xFF)}, {'W', uint16_t(reg + 1), uint16_t(v >> 8 & top)}};
  };
  return Join<Row>({pair(0x2741, line, 0x0F),
                    pair(0x2743, hBlank, 0x03),
                    pair(0x2745, frame, 0x0F),
                    pair(0x2747, 16, 0x03),
                    pair(0x2749, 3, 0x0F),
                    {{'W', 0x2710, 0x73}},
                    pair(0x2711, wordB, 0x0F),
                    pair(0x2713, wordC, 0x0F),
                    pair(0x2715, 0x4000, 0xFF),
                    pair(0x2717, 0x4010, 0xFF),
                    pair(0x2720, x, 0xFF),
                    pair(0x2722, y, 0xFF),
                    pair(0x2724, w, 0xFF),
                    pair(0x2726, h, 0xFF)});
}

// The clock multiplier M in 0x11 between the clock's two states.
Rows Clock(uint16_t m) {
  return {{'S', 0x10, 0x51}, {'S', 0x11, uint16_t(m << 8 | 1)}, {'S', 0x12, 7}, {'P', 0, 30}, {'S', 0x10, 0x53}};
}
// Exposure rows over 0x08 (bits 16 to 19) and 0x09 (the low 16 bits).
Rows Exposure(uint32_t rows) { return {{'S', 0x08, uint16_t(rows >> 16 & 0x0F)}, {'S', 0x09, uint16_t(rows)}}; }
// Gain 100: v = 12 (0x10C) in 0x2B and 0x2E, 141 % gives 16 (0x110) in
// 0x2C, 142 % gives 17.04 (0x111) in 0x2D.
const Rows kGain100 = {{'S', 0x2B, 0x10C}, {'S', 0x2C, 0x110}, {'S', 0x2D, 0x111}, {'S', 0x2E, 0x10C}};
// After the gain of a window change or a still switch.
const Rows kStill = {{'S', 0x0B, 1}};

// The start-up: format, step 2, the chip's program, the identifier, the
// start-up list, the window at offset 0 (sensor, record), the speed's
// clock and the exposure again. Nothing after.
Rows Init(uint16_t w, uint16_t h, const Rows& window, uint16_t m, uint32_t rows) {
  return Join<Row>({Format(w, h), kChipProgram, kChipRead, kStartList, window, Clock(m), Exposure(rows)});
}
// Full, 2592 x 1944 at 0, 0: 50, 10, 1944 + 7, 2592 + 15, 450, mode 0;
// T = 2592 + 916 = 3508; record at 6, 4, hBlank 900, frame 1944 + 24 =
// 1968, words 320, 336. Speed 6 on USB 3: M 64, k 96: (70000 x 96 + 1754)
// / 3508 = 1916.
const Rows kInit0 =
    Init(2592, 1944,
         Join<Row>({SensorWindow(50, 10, 1951, 2607, 450, 0x00), Timing(2592, 6, 1944, 4, 3508, 900, 1968, 320, 336)}),
         64, 1916);
// 2 x 2 skipped, 1280 x 960: 54, 16, 2 x 960 + 23, 2 x 1280 + 31, 1000,
// mode 0x01; T = 1280 + 2016 = 3296; record at 8, 6, hBlank 2000, frame 988,
// words 768, 784. (6720000 + 1648) / 3296 = 2039.
const Rows kInit1 =
    Init(1280, 960,
         Join<Row>({SensorWindow(54, 16, 1943, 2591, 1000, 0x01), Timing(1280, 8, 960, 6, 3296, 2000, 988, 768, 784)}),
         64, 2039);
// 4 x 4 skipped, 640 x 480: 54, 16, 4 x 480 + 23, 4 x 640 + 31, 600, mode
// 0x03; T = 640 + 1208 = 1848; record at 4, 2, hBlank 1200 (its high byte 4
// cut to 0), frame 502, words 320, 336. (6720000 + 924) / 1848 = 3636.
const Rows kWindow2Skip =
    Join<Row>({SensorWindow(54, 16, 1943, 2591, 600, 0x03), Timing(640, 4, 480, 2, 1848, 1200, 502, 320, 336)});
const Rows kInit2 = Init(640, 480, kWindow2Skip, 64, 3636);
// Binned: 1600, mode 0x33; T = 640 + 3208 = 3848, hBlank 3200. (6720000 +
// 1924) / 3848 = 1746.86: 1746.
const Rows kWindow2Bin =
    Join<Row>({SensorWindow(54, 16, 1943, 2591, 1600, 0x33), Timing(640, 4, 480, 2, 3848, 3200, 502, 320, 336)});

Camera StartAt(int64_t res, Rows rows) {
  Camera c = StartUp(kPid, std::move(rows), res);
  c.reader = Reader::Legacy2630;
  return c;
}

// The window hook at 4 x 4 skipped with {96, 52, 416, 372}: 320 x 320, x
// offset 640 - 416 = 224, y 52: 4 x 52 + 54 = 262, 4 x 224 + 16 = 912, 4 x
// 320 + 23 = 1303, 4 x 320 + 31 = 1311; T = 320 + 1208 = 1528, frame 342;
// (6720000 + 764) / 1528 = 4398. Then the gain, 0x0B = 1, step 3.
const Rows kHook = Join<Row>({kStopped,
                              Format(320, 320),
                              kChipProgram,
                              kChipRead,
                              kStartList,
                              SensorWindow(262, 912, 1303, 1311, 600, 0x03),
                              Timing(320, 4, 320, 2, 1528, 1200, 342, 320, 336),
                              Clock(64),
                              Exposure(4398),
                              kGain100,
                              {{'S', 0x0B, 1}},
                              kStreamOn});

const bool kCases = AddCases({
    {kSuite, "StartUpAtEachResolution", {StartAt(2, kInit2), StartAt(1, kInit1), StartAt(0, kInit0)}},
    {kSuite,
     "BinOrSkip",
     {
         // Binned before the start: the start-up's window binned, the
         // pending window sent again after it.
         {kPid,
          {Open(), Size(2), Mode(0)},
          {{"start-up", {Start(2)}, Init(640, 480, kWindow2Bin, 64, 1746), Match::Within}},
          Reader::Legacy2630},
         // Changed while started: nothing written until the next start,
         // which rewrites the window with the new choice.
         {kPid,
          Started(2),
          {{"bin", {Mode(0)}, {}},
           {"start again", {Stop(), Start(2)}, Join<Row>({kWindow2Bin, Clock(64), Exposure(1746)}), Match::Within}},
          Reader::Legacy2630},
     }},
    {kSuite,
     "Speed",
     {
         // USB 3 at 2 x 2: M 54 at 0, 56 at 1, 64 at 6 and past it.
         {kPid,
          Started(1),
          {{"0", {SetSpeed(0)}, Clock(54)}, {"1", {SetSpeed(1)}, Clock(56)}, {"7", {SetSpeed(7)}, Clock(64)}},
          Reader::Legacy2630},
         // USB 2.0 at 2 x 2, speed 0 through the camera: M 20 doubled, 40
         // (0x11 = 0x2801), then the exposure with k 30 doubled: (70000 x 60
         // + 1648) / 3296 = 1274.77: 1274; 10000 us: (600000 + 1648) / 3296 =
         // 182.
         {kPidUsb2,
          Started(1),
          {{"0", {Speed(0)}, Join<Row>({Clock(40), Exposure(1274)})}, {"exposure", {ExpoTime(10000)}, Exposure(182)}},
          Reader::Legacy2630},
         // USB 2.0 in full, speed 0: nothing doubled, M 20, k 30: (2100000 +
         // 1754) / 3508 = 599; 10000 us: (300000 + 1754) / 3508 = 86.
         {kPidUsb2,
          Started(0),
          {{"0", {Speed(0)}, Join<Row>({Clock(20), Exposure(599)})}, {"exposure", {ExpoTime(10000)}, Exposure(86)}},
          Reader::Legacy2630},
     }},
    {kSuite,
     "Exposure",
     {{kPid,
       Started(0),
       {
           // T 3508, k 96: (960000 + 1754) / 3508 = 274.
           {"10000", {ExpoTime(10000)}, Exposure(274)},
           // (192000000 + 1754) / 3508 = 54732.
           {"2000000", {ExpoTime(2000000)}, Exposure(54732)},
       },
       Reader::Legacy2630},
      // 4 x 4 skipped, T 1848: (192000000 + 924) / 1848 = 103896.6: 103896
      // = 0x195D8, its bit 16 in 0x08.
      {kPid, Started(2), {{"2000000", {ExpoTime(2000000)}, Exposure(103896)}}, Reader::Legacy2630}}},
    {kSuite,
     "Gain",
     {{kPid,
       Started(1),
       {{"100", {ExpoGain(100)}, kGain100},
        // 300: v 36 (0x124); 423 %: 50.76, 50 (0x132); 426 %: 51.12, 51 (0x133).
        {"300", {ExpoGain(300)}, {{'S', 0x2B, 0x124}, {'S', 0x2C, 0x132}, {'S', 0x2D, 0x133}, {'S', 0x2E, 0x124}}}},
       Reader::Legacy2630}}},
    {kSuite,
     "WindowHook",
     {
         {kPid, Started(2), {{"window", {WriteRoi(96, 52, 416, 372)}, kHook}}, Reader::Legacy2630},
         // All zeros: the whole 2 x 2 frame at offset 0.
         {kPid,
          Started(1),
          {{"window",
            {WriteRoi(0, 0, 0, 0)},
            Join<Row>(
                {Format(1280, 960), kChipProgram, kChipRead, kStartList, SensorWindow(54, 16, 1943, 2591, 1000, 0x01)}),
            Match::Within}},
          Reader::Legacy2630},
     }},
    {kSuite,
     "StillSwitch",
     {StillSwitches(kPid, Join<Row>({kInit0, kGain100, kStill}), Join<Row>({kInit1, kGain100, kStill}))}},
    {kSuite,
     "StartUpFailures",
     {
         ChipNeverAnswers(kPid, 0x0000),
         // The start-up list stops at its first failing write (0x0A, its
         // retry failing too; neither reaches the board), unreported: the
         // window follows.
         {kPid,
          {Open(), Size(1), FailWrites(0x0A, 2)},
          {{"start-up",
            {Start(1)},
            Join<Row>({{{'S', 0x0D, 0x0000}}, SensorWindow(54, 16, 1943, 2591, 1000, 0x01)}),
            Match::Within}},
          Reader::Legacy2630},
     }},
});

// Rows to 2 and columns to 8; at least 80 x 32, grown away from the nearer
// edge.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {
                                       {kPid, 1, {0, 0, 0, 0}, {0, 0, 1280, 960}},
                                       {kPid, 1, {50, 7, 100, 15}, {48, 6, 128, 38}},
                                       {kPid, 1, {1250, 950, 1280, 960}, {1200, 928, 1280, 960}},
                                       {kPid, 1, {0, 0, 0, 100}, {0, 0, 80, 100}},
                                       {kPid, 0, {101, 201, 1003, 603}, {96, 200, 1008, 604}},
                                   }}});

}  // namespace e3cmos05040kpb_writes_test
}  // namespace vantrel::test::cases
