// ATR3CMOS00560KMA's writes read from its documentation, apart from the
// model's code: on a started camera of the USB 3 row (2112 x 264, 8-bit
// samples, speed 2, video mode) unless a case says otherwise. Its board
// takes bulk lists of board records ('K' ends one), pair lists ('L') and
// single writes; the stream pause is 'Z'.
#include "support/board_rows.h"
#include "support/cooled_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos00560kma_writes_test {
using namespace cooledrows;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x15AC;
const char kSuite[] = "Atr3cmos00560kmaWrites";

// The exposure in 20 ns ticks: bits 32-47, 16-31, 0-15.
Rows Exposure(uint64_t ticks) {
  return {B(0xEC05, static_cast<uint16_t>(ticks >> 32)), B(0xEC06, static_cast<uint16_t>(ticks >> 16)),
          B(0xEC10, static_cast<uint16_t>(ticks))};
}

// The frame memory of the resolution's 2112 x h frames in 16-bit words (two
// 8-bit pixels a word) and 2056 more, slots = 256,000,000 / words - 1 (16
// bits); then a row's 1024-byte packets a = 2112 >> 10 (>> 9 at 16 bits)
// and 16-byte units b = 2112 >> 4 (>> 3): 0x5A00 = (b << 8) & 0x3FFF | a,
// 0x5C00 = h (a + 1) as b & 0x3F is not 0.
Rows FrameMemory(uint32_t h, bool wide) {
  const uint32_t words = (wide ? 2112 * h : 2112 * h / 2) + 2056;
  const auto slots = static_cast<uint16_t>(256000000 / words - 1);
  const uint32_t total = uint32_t{slots} * words;
  const uint32_t a = wide ? 4 : 2, b = wide ? 264 & 0xFF : 132;
  return {B(0xB600, slots),
          B(0xB800, words & 0xFFF8),
          B(0xBA00, words >> 16),
          B(0xBC00, Lo(total)),
          B(0xBE00, Hi(total)),
          kBulk,
          B(0x5A00, ((b << 8) & 0x3FFF) | a),
          B(0x5C00, h * (a + 1))};
}

// The board's timing set of every start: 35 board records.
const Rows kTimingSet = {
    B(0x1F1C, 1),   B(0x1F1E, 1),      B(0x1F1F, 4),      B(0x1F40, 500),    B(0x1F41, 250),   B(0x1F42, 250),
    B(0x1F43, 250), B(0x1F44, 250),    B(0x1F45, 250),    B(0x1F46, 500),    B(0x1F47, 200),   B(0x1F48, 0),
    B(0x1B00, 1),   B(0x1F27, 0x0864), B(0x1F28, 0x07D0), B(0x1F29, 0x07D0), B(0x1F07, 50),    B(0x1F08, 20),
    B(0x1F09, 50),  B(0x1F0A, 100),    B(0x1FA1, 50),     B(0x1FA2, 3),      B(0x1FA4, 5),     B(0x1FA5, 2),
    B(0x1FA6, 2),   B(0x1FA7, 30),     B(0x1FA8, 10),     B(0x1FA9, 35),     B(0x1FAA, 5),     B(0x1F1A, 1),
    B(0x2A00, 30),  B(0x8000, 2),      B(0x1F06, 0),      B(0x0F00, 1),      B(0x1A00, 50000), kBulk};

// The start at resolution `res` (h lines binned by `bin`): the timing set,
// the bin factor, the window from column 4 with the frame memory and the
// exposure again (10 ms: 500,000 ticks; the model's speed step sends it,
// then the camera's speed change once more), the memory flushed, the frame
// memory once more and the sample width.
Rows StartUp(uint32_t h, uint16_t bin) {
  return Join({kTimingSet,
               {B(0x1F1B, bin), B(0x0800, 2112 / 4), B(0x0900, h), B(0x0A00, 4), B(0x0B00, 0), kBulk},
               FrameMemory(h, false),
               Exposure(500000),
               Exposure(500000),
               kFlush,
               FrameMemory(h, false),
               {B(0x0200, 0)}});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kUsb3, {Open(), Size(0)}, {{"start-up", {Start(0)}, StartUp(264, 1), Match::FromFirst}}, Reader::Lists},
      // 2112 x 1 bins all lines: 265, not 128 or 264.
      {kUsb3, {Open(), Size(7)}, {{"start-up", {Start(7)}, StartUp(1, 265), Match::FromFirst}}, Reader::Lists}}},
    {kSuite,
     "Settings",
     {{kUsb3,
       Started(),
       {
           {"exposure 1 ms", {ExpoTime(1000)}, Exposure(50000)},
           {"exposure 2 s", {ExpoTime(2000000)}, Exposure(100000000)},
           // The level does not change the timing: the frame memory and the exposure again.
           {"speed 0", {SetSpeed(0)}, Join<Row>({FrameMemory(264, false), Exposure(500000)})},
           {"no gain", {Returns(NX_E_NOTIMPL, ExpoGain(200))}, {}},
           {"start step", {StartStep()}, kFlush},
           {"real time", {Realtime(1)}, {B(0xB600, 0)}},
           {"held frames", {Realtime(0)}, {B(0xB600, 910)}},
           // A window never moves vertically.
           {"window",
            {WriteRoi(100, 10, 612, 20)},
            Join<Row>({{B(0x0800, 128), B(0x0900, 10), B(0x0A00, 100), B(0x0B00, 0), kBulk}, FrameMemory(264, false)}),
            Match::Leading},
           {"free running", {Trigger(0xFFFF)}, {}},
           // The software source (the I/O part's default) releases a burst at once.
           {"burst 3", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk}},
           {"re-arm", {Trigger(0)}, Join<Row>({{{'Z', 0, 1}, {'P', 0, 12}}, kFlush, {{'Z', 0, 0}}})},
       },
       Reader::Lists}}},
    // Trigger modes write exposure, source and mixed flag, never the gate;
    // the trigger unit 0xEC00 that holds the sensor is set before the flush
    // in a trigger mode, as a start in one sets it, and cleared in video.
    {kSuite,
     "TriggerModes",
     {{kUsb3,
       Started(),
       {
           {"trigger mode 1",
            {TriggerMode(1)},
            Join<Row>({{{'Z', 0, 1}, {'P', 0, 10}},
                       Exposure(500),
                       {{'P', 0, 10}, B(0xEC01, 5), B(0xEC00, 1)},
                       kFlush,
                       Exposure(500000),
                       {{'Z', 0, 0}}})},
           {"trigger mode 0",
            {TriggerMode(0)},
            Join<Row>(
                {{{'Z', 0, 1}, {'P', 0, 10}, B(0xEC29, 0), B(0xEC00, 0)}, kFlush, Exposure(500000), {{'Z', 0, 0}}})},
       },
       Reader::Lists}}},
    // 12 bits: the frame memory held while the width and the frame memory
    // change; 559,624 words, 456 slots.
    {kSuite,
     "DepthSwitch",
     {{kUsb3,
       Join<Step>({Started(), {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)}}),
       {{"12 bits",
         {HighBitDepth(1)},
         Join<Row>({{B(0xB200, 1), B(0x0200, 1), {'L', 0, 0}}, FrameMemory(264, true), {{'P', 0, 1}, B(0xB200, 0)}})}},
       Reader::Lists}}},
    {kSuite,
     "Cooling",
     {{kUsb3,
       Started(),
       {
           {"fan on", {Fan(1)}, {{'P', 0, 20}, B(0x4900, 0)}},
           {"fan off", {Fan(0)}, kPowerDown},
           {"tec on", {Tec(1)}, kPoweredTecOn},
           {"tec target -10.0", {TecTarget(-100)}, {{'P', 0, 20}, B(0x4300, 0xFF9C)}},
           // Hundredths of a degree read (two transfers), tenths reported,
           // truncated toward zero: 2500 -> 250, -2005 -> -200.
           {"temperature", {SetRegister(0x4000, 0x09C4), Clear(), Temperature(250)}, kTemperatureRead},
           {"temperature below zero", {SetRegister(0x4000, 0xF82B), Clear(), Temperature(-200)}, kTemperatureRead},
       },
       Reader::Lists}}},
    {kSuite, "Stop", {{kUsb3, Started(), {{"stop", {Stop()}, {}}}, Reader::Lists}}},
});

// The family's alignment: even edges (the catalogue row has regions).
const bool kRegions = AddRegions(
    {{kSuite, "Regions", {{kUsb3, 0, {1, 3, 101, 21}, {0, 2, 102, 22}}, {kUsb3, 0, {0, 0, 0, 0}, {0, 0, 0, 0}}}}});

}  // namespace atr3cmos00560kma_writes_test
}  // namespace vantrel::test::cases
