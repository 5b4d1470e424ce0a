// E3ISPM19850KPA's writes read a second time from its documentation, apart
// from the model's code. On a started camera of the USB 3 row: the full
// 5440 x 3648 mode, speed 2 (line length 1200), 8-bit samples.
#include "support/board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace e3ispm19850kpa_writes_test {

constexpr uint16_t kFastRow = 0x1556, kSlowRow = 0x1557;
const char kSuite[] = "E3ispm19850kpaWrites";

// A bulk write held by sensor register 0x303F; `board` rows follow the
// release inside the same write.
Rows Held(const Rows& inner, const Rows& board = {}) {
  return Join<Row>({{{'S', 0x303F, 1}}, inner, {{'S', 0x303F, 0}}, board, {{'K', 0, 0}}});
}

Rows LineLength(uint16_t l) {
  return Held({{'S', 0x3036, static_cast<uint16_t>(l & 0xFF)}, {'S', 0x3037, static_cast<uint16_t>(l >> 8)}});
}

Rows Exposure(uint32_t shutter, uint32_t frame, uint16_t l) {
  return Held({{'S', 0x3008, 0},
               {'S', 0x3009, 0},
               {'S', 0x300A, 0},
               {'S', 0x303B, static_cast<uint16_t>(shutter & 0xFF)},
               {'S', 0x303C, static_cast<uint16_t>((shutter >> 8) & 0xFF)},
               {'S', 0x3038, static_cast<uint16_t>(frame & 0xFF)},
               {'S', 0x3039, static_cast<uint16_t>((frame >> 8) & 0xFF)},
               {'S', 0x303A, static_cast<uint16_t>((frame >> 16) & 0x0F)},
               {'S', 0x3036, static_cast<uint16_t>(l & 0xFF)},
               {'S', 0x3037, static_cast<uint16_t>(l >> 8)}});
}

Rows GainCode(uint16_t code) {
  return Held({{'S', 0x3042, static_cast<uint16_t>(code & 0xFF)},
               {'S', 0x3043, static_cast<uint16_t>((code >> 8) & 7)},
               {'S', 0x3044, 0}});
}

// The window of height h: start X, the sensor's vertical offset V, the
// heights h + P and h + Q, and the mode's own rows.
struct Window {
  uint16_t x, y, w, h, v, p, q, reg3006, reg3033, boardA, boardB;
};
Rows WindowRows(const Window& k) {
  return Held({{'S', 0x3006, k.reg3006},
               {'S', 0x3007, 0x50},
               {'S', 0x300B, 0x10},
               {'S', 0x3058, static_cast<uint16_t>(k.x & 0xFF)},
               {'S', 0x3059, static_cast<uint16_t>((k.x >> 8) & 0x1F)},
               {'S', 0x305A, 0xF1},
               {'S', 0x305B, 0x15},
               {'S', 0x300F, static_cast<uint16_t>((k.y >> 1) & 0xFF)},
               {'S', 0x3010, static_cast<uint16_t>((k.y >> 9) & 0x0F)},
               {'S', 0x3011, static_cast<uint16_t>(k.v & 0xFF)},
               {'S', 0x3012, static_cast<uint16_t>((k.v >> 8) & 7)},
               {'S', 0x302F, static_cast<uint16_t>((k.h + k.p) & 0xFF)},
               {'S', 0x3030, static_cast<uint16_t>(((k.h + k.p) >> 8) & 0x1F)},
               {'S', 0x3031, static_cast<uint16_t>((k.h + k.q) & 0xFF)},
               {'S', 0x3032, static_cast<uint16_t>(((k.h + k.q) >> 8) & 0x1F)},
               {'S', 0x3033, k.reg3033}},
              {{'B', 0x0800, static_cast<uint16_t>(k.w / 4)},
               {'B', 0x0900, k.h},
               {'B', 0x0A00, k.boardA},
               {'B', 0x0B00, k.boardB}});
}

// 10 ms at line length 1200 is 600 lines of the 3793-line frame (3648 + 145).
const Rows kExposure10ms = Exposure(3793 - 600, 3793, 1200);

const Rows kStartUp = Join<Row>({
    {{'S', 0x3000, 0x0A}},
    {{'S', 0x36C1, 0x02},
     {'S', 0x36C2, 0xF0},
     {'S', 0x36C3, 0x00},
     {'S', 0x36F7, 0x02},
     {'S', 0x36F8, 0xC0},
     {'K', 0, 0}},
    {{'S', 0x3003, 0x77},
     {'S', 0x36AA, 0x00},
     {'S', 0x320B, 0x00},
     {'K', 0, 0},
     {'P', 0, 5},
     {'S', 0x3000, 0},
     {'P', 0, 20}},
    {{'S', 0x3001, 0x10}, {'S', 0x3105, 0x00}, {'S', 0x3107, 0x02}, {'S', 0x3047, 0x04}, {'K', 0, 0}},
    {{'B', 0x0200, 0}, {'B', 0x0400, 0}},
    Held({{'S', 0x3004, 0x04},
          {'S', 0x3005, 0x03},
          {'S', 0x3006, 0x10},
          {'S', 0x3007, 0x00},
          {'S', 0x3013, 0x00},
          {'S', 0x3014, 0x00},
          {'S', 0x302F, 0x6E},
          {'S', 0x3030, 0x0E},
          {'S', 0x3031, 0x7E},
          {'S', 0x3032, 0x0E},
          {'S', 0x3033, 0x10}}),
    WindowRows({120, 0, 5440, 3648, 5, 16, 32, 0x30, 0x10, 4, 16}),
    // The forced speed, then the exposure re-applied.
    LineLength(1200),
    kExposure10ms,
    // The ISP set-up (the ISP's own), then the board.
    {{'U', 0, 0}, {'B', 0xEE00, 1}},
});

// A binned mode at its start-up: its program, window and frame length.
Camera BinnedMode(int64_t res, const Rows& program, const Window& window, uint16_t line, uint32_t frame) {
  const uint32_t lines = 720000u / line;
  return StartUp(kFastRow,
                 Join<Row>({{{'B', 0x0400, static_cast<uint16_t>(res)}},
                            program,
                            WindowRows(window),
                            LineLength(line),
                            Exposure(frame - lines, frame, line)}),
                 res, false);
}

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartUp(kFastRow, kStartUp)}},
    {kSuite,
     "Settings",
     {{kFastRow,
       Started(),
       {
           {"exposure 10 ms", {ExpoTime(10000)}, kExposure10ms},
           // 900,000 lines: the frame grows to lines + 4, shutter 11.
           {"exposure 15 s", {ExpoTime(15000000)}, Exposure(11, 900004, 1200)},
           // The 11-bit code 2048 - 204800 / g.
           {"gain 100", {ExpoGain(100)}, GainCode(0)},
           {"gain 200", {ExpoGain(200)}, GainCode(1024)},
           {"gain 1000", {ExpoGain(1000)}, GainCode(1844)},
           {"speed 0", {SetSpeed(0)}, LineLength(2400)},
           {"speed 5", {SetSpeed(5)}, LineLength(740)},
       }}}},
    // Line lengths by link, mode and sample depth.
    {kSuite,
     "LineLengths",
     {SpeedWrites(kFastRow, 0, NX_PIXELFORMAT_RAW12, 1, LineLength(3120)),
      SpeedWrites(kFastRow, 1, NX_PIXELFORMAT_RAW12, 0, LineLength(1040)),
      SpeedWrites(kFastRow, 1, NX_PIXELFORMAT_RAW8, 1, LineLength(482)),
      SpeedWrites(kFastRow, 2, NX_PIXELFORMAT_RAW12, 2, LineLength(284)),
      SpeedWrites(kSlowRow, 0, NX_PIXELFORMAT_RAW8, 1, LineLength(13300)),
      SpeedWrites(kSlowRow, 2, NX_PIXELFORMAT_RAW12, 0, LineLength(11360)),
      SpeedWrites(kSlowRow, 1, NX_PIXELFORMAT_RAW12, 5, LineLength(1480))}},
    // The binned modes: their programs, windows and frame lengths.
    {kSuite,
     "BinnedModes",
     {BinnedMode(1,
                 Held({{'S', 0x3004, 0x0D},
                       {'S', 0x3005, 0x11},
                       {'S', 0x3006, 0x50},
                       {'S', 0x3007, 0x00},
                       {'S', 0x3013, 0x00},
                       {'S', 0x3014, 0x00},
                       {'S', 0x302F, 0x32},
                       {'S', 0x3030, 0x07},
                       {'S', 0x3031, 0x36},
                       {'S', 0x3032, 0x07},
                       {'S', 0x3033, 0x04}}),
                 {120, 0, 2736, 1824, 0, 16, 20, 0x70, 0x04, 2, 8}, 362, 2 * 1824 + 192),
      BinnedMode(2,
                 Held({{'S', 0x3004, 0x1E},
                       {'S', 0x3005, 0x18},
                       {'S', 0x3006, 0x10},
                       {'S', 0x3007, 0x00},
                       {'S', 0x3013, 0x00},
                       {'S', 0x3014, 0x00},
                       {'S', 0x302F, 0xD2},
                       {'S', 0x3030, 0x04},
                       {'S', 0x3031, 0xD6},
                       {'S', 0x3032, 0x04},
                       {'S', 0x3033, 0x04}}),
                 {120, 0, 1824, 1216, 2, 32, 36, 0x30, 0x04, 1, 4}, 284, 3 * 1216 + 552)}},
    // A 720 x 372 window at (120, 8) in the full mode.
    {kSuite,
     "WindowOfARegion",
     {WindowWrites(kFastRow, 0, {120, 8, 840, 380},
                   WindowRows({240, 8, 720, 372, (3694 - 372) / 8, 16, 32, 0x30, 0x10, 4, 16}))}},
    // A still at the 2 x 2 resolution: standby, the mode's program and
    // window, the forced speed and exposure, then the release.
    {kSuite,
     "StillResolutionSwitch",
     {{kFastRow,
       Started(),
       {{"still",
         {StillResolution(1, 1, 0)},
         Join<Row>({{{'S', 0x3000, 1},
                     {'P', 0, 20},
                     {'B', 0x0400, 1},
                     {'S', 0x303F, 1},
                     {'S', 0x3004, 0x0D},
                     {'U', 0, 0},
                     {'S', 0x3033, 0x04},
                     {'S', 0x303F, 0},
                     {'K', 0, 0}},
                    WindowRows({120, 0, 2736, 1824, 0, 16, 20, 0x70, 0x04, 2, 8}),
                    LineLength(362),
                    Exposure(2 * 1824 + 192 - 720000 / 362, 2 * 1824 + 192, 362),
                    {{'P', 0, 25}, {'S', 0x3000, 0}, {'P', 0, 20}}})}}}}},
    {kSuite, "StopPutsTheSensorInStandby", {StopWrites(kFastRow, {{'S', 0x3000, 1}})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {{kFastRow, 0, {0, 0, 0, 0}, {0, 0, 5440, 3648}},
      // The smallest window is 720 x 372.
      {kFastRow, 0, {0, 0, 100, 100}, {0, 0, 720, 372}},
      {kFastRow, 1, {0, 0, 0, 0}, {0, 0, 2736, 1824}}}},
});

}  // namespace e3ispm19850kpa_writes_test
}  // namespace vantrel::test::cases
