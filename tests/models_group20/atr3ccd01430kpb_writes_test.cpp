// ATR3CCD01430KPB's writes, read from its documentation apart from the
// model's code. Every register of the board is 32 bits wide and written in
// two requests: 'H' its high half (request 0x0D), then 'W' its low half
// (0x0E); 'Q' a register read (request 0x0C), 'R' the FIFO reset, 'P' a
// pause. The camera starts with 14-bit samples at speed 2 and 10 ms.
#include "support/ccd32_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3ccd01430kpb_writes_test {

using namespace ccd32rows;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x101B, kUsb2 = 0x102F;
const char kSuite[] = "Atr3Ccd01430KpbWrites";

// The trigger: the count cleared, 10 ms, n.
Rows CountedTrigger(uint32_t n) { return Join<Row>({F({{0x1500, 0}}), {P(10)}, F({{0x1500, n}})}); }

// The speed: 20 writes with extra clocks x, L = 1830 + x, A = 0x31A029 +
// 8192 x, C = 0x1A02164 + x, D = 0x356190 + 8193 x, 0x04F5 = 0x1A12000 +
// 8192 x.
Rows SpeedWrites(uint32_t x) {
  const uint32_t l = 1830 + x, a = 0x31A029 + 8192 * x, c = 0x1A02164 + x, d = 0x356190 + 8193 * x;
  return F({{0x1800, 454 + x}, {0x1900, l}, {0x2100, 140}, {0x2200, 1200}, {0x1000, 454 + x},
            {0x2000, l},       {0x4C1, l},  {0x4C2, l},    {0x4E9, l},     {0x4EA, l},
            {0x562, l},        {0x4D7, a},  {0x4D8, c},    {0x4FF, a},     {0x500, c},
            {0x54F, a},        {0x550, c},  {0x50A, d},    {0x4E2, d},     {0x4F5, 0x1A12000 + 8192 * x}});
}

constexpr Timing kTiming = {454, 1830, 140, 1200, 0x31A029, 0x1A02164, 0x356190};

// The start on the USB 3 row: the sensor selected (0xFFF9 = 0x825) and its
// answer 0x99280825 read at once; 0x0138 = 0xA3B11, the reset (20) and the
// 14-bit flag; the geometry of 1376 x 1040 (line start 454, line 1830,
// first line 140, frame 1200); speed 2 (no extra clocks), which applies the
// 10 ms: 10000 x 53.571 / 1830 + 0.5 = 293 lines, shutter (1200 - 293) << 14;
// the start's own 10 ms (535710 / 1830 + 0.5, the same); run 800 ms, stop,
// video again; in a trigger mode the sensor stays stopped.
Rows StartRows(bool video) {
  Rows rows = Join<Row>({F({{0xFFF9, 0x825}}),
                         {Q(0xFFF9)},
                         F({{0x138, 0xA3B11}, {0, 20}, {0x5000, 1}}),
                         FrameRows(kTiming, 1376, 1040),
                         SpeedWrites(0),
                         ExposureRows(293, 1200),
                         ExposureRows(293, 1200),
                         CountedTrigger(0xFFFF),
                         {P(800)},
                         CountedTrigger(0)});
  return video ? Join<Row>({rows, CountedTrigger(0xFFFF)}) : rows;
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUps",
     {Ccd(kUsb3, {Open(), Size(0)}, {{"start-up", {Start(0)}, StartRows(true), Match::FromFirst}}),
      Ccd(kUsb3, {Open(), Size(0), TriggerModeStored(1)},
          {{"trigger mode", {Start(0)}, StartRows(false), Match::FromFirst}}),
      // A failed trigger of the run ends the start with its result.
      Ccd(kUsb3, {Open(), Size(0), FailWrites(0x1500, 1)},
          {{"trigger failed", {Returns(kNotFunctioning, Start(0))}, ExposureRows(293, 1200), Match::Ending}}),
      Ccd(kUsb3, {Open(), Size(0), FailWrites(0xFFF9, 1)},
          {{"selection failed", {Returns(kNotFunctioning, Start(0))}, {}}})}},
    {kSuite, "Shutters",
     Shutters({
         // USB 3 speed 1: 700 extra clocks, L = 2530, 211.7 + 0.5 = 212 lines.
         {"USB 3 speed 1", kUsb3, NX_PIXELFORMAT_RAW14, 1, 10000, 988u << 14, 1200},
         // USB 2.0 at 8 bits, speed 0: 2650 extra, L = 4480, 120 lines.
         {"USB 2.0 8-bit speed 0", kUsb2, NX_PIXELFORMAT_RAW8, 0, 10000, 1080u << 14, 1200},
         // Above speed 2 no extra clocks.
         {"USB 2.0 speed 3", kUsb2, NX_PIXELFORMAT_RAW8, 3, 10000, 907u << 14, 1200},
         // 0 us is one line.
         {"0 us", kUsb3, NX_PIXELFORMAT_RAW14, 2, 0, 1199u << 14, 1200},
         // 1 s is 29,274 lines, past the frame: 1 << 14, frame lines + 1.
         {"1 s", kUsb3, NX_PIXELFORMAT_RAW14, 2, 1000000, 1u << 14, 29275},
     })},
    // Code = trunc((20 log10(g x 0.022) - 5.75) / 0.0358) in 0x0105.
    {kSuite,
     "Gains",
     {Ccd(kUsb3, Started(),
          {{"100 %", {ExpoGain(100)}, F({{0x105, 30}})}, {"4700 %", {ExpoGain(4700)}, F({{0x105, 964}})}})}},
    // The 14-bit flag on the USB 2.0 row reruns the speed: at speed 2 the
    // extra clocks go from 1150 (8 bits) to 2600.
    {kSuite,
     "Speeds",
     {Ccd(kUsb2, Started(),
          {{"speed 2 at 14 bits", {SetSpeed(2)}, SpeedWrites(2600)},
           {"speed 0 at 14 bits", {SetSpeed(0)}, SpeedWrites(4500)}}),
      Ccd(kUsb3, Started(), {{"speed 0", {SetSpeed(0)}, SpeedWrites(2070)}})}},
    {kSuite,
     "Triggers",
     {Ccd(kUsb3, Started(),
          {{"3 frames", {Trigger(3)}, CountedTrigger(3)},
           {"software trigger mode",
            {TriggerMode(1)},
            Join<Row>({CountedTrigger(0), F({{0x2500, 1}}), {kFifoReset, P(30)}})},
           {"external trigger mode",
            {TriggerMode(2)},
            Join<Row>({CountedTrigger(0), F({{0x2500, 0}}), CountedTrigger(1), {kFifoReset, P(30)}})},
           {"video mode", {TriggerMode(0)}, Join<Row>({CountedTrigger(0xFFFF), {kFifoReset, P(30)}})},
           {"stop", {Stop()}, Join<Row>({{P(10)}, CountedTrigger(0)})}})}},
    {kSuite,
     "Readings",
     {Ccd(kUsb3, Started(),
          {{"temperature", {Temperature(250)}, Join<Row>({F({{0x6000, 0}, {0x6000, 0}}), {Q(0x6000)}})},
           {"temperature unread", {FailWrites(0x6000, 2), TemperatureFails()}, {}, Match::Leading},
           {"version", {ReadFpgaVersion(0x21)}, {Q(0xFFF0)}}})}},
});

}  // namespace atr3ccd01430kpb_writes_test
}  // namespace vantrel::test::cases
