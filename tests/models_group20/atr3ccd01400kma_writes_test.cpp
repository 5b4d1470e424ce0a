// ATR3CCD01400KMA's writes, read from its documentation apart from the
// model's code. Every register of the board is 32 bits wide and written in
// two requests: 'H' its high half (request 0x0D), then 'W' its low half
// (0x0E); 'Q' a register read (request 0x0C), 'P' a pause. The camera starts
// with 14-bit samples at speed 1 and 100 ms; its pixel clock is 30 MHz.
#include "support/ccd32_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3ccd01400kma_writes_test {

using namespace ccd32rows;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x101A, kUsb2 = 0x102E;
const char kSuite[] = "Atr3Ccd01400KmaWrites";

// The sensor's answer 0x99280285 takes this table.
// clang-format off
const Rows kTableFirst = F({
    {0x1C, 0xFF8000}, {0x138, 0xA2A03}, {0x4C0, 0x3}, {0x4C3, 0x0}, {0x4C4, 0x6FE}, {0x4C5, 0x0},
    {0x4C6, 0xB68009}, {0x4C7, 0x0}, {0x4C8, 0x0}, {0x4C9, 0x0}, {0x4CA, 0xDFC000}, {0x4CB, 0x2001},
    {0x4CC, 0x2001}, {0x4CD, 0x1FFF}, {0x4CE, 0x0}, {0x4CF, 0x1FFF}, {0x4D0, 0x0}, {0x4D1, 0x1FFF},
    {0x4D2, 0x0}, {0x4D3, 0x3FFFFFF}, {0x4D4, 0x3FFFFFF}, {0x4D5, 0x3FFFFFF}, {0x4D6, 0x3FFFFFF},
    {0x4D9, 0x3FFFFFF}, {0x4DA, 0x3FFFFFF}, {0x4DB, 0x3FFFFFF}, {0x4DC, 0x3FFFFFF}, {0x4DD, 0x3FFFFFF},
    {0x4DE, 0x3FFFFFF}, {0x4DF, 0x0}, {0x4E0, 0x0}, {0x4E1, 0x0}, {0x4E2, 0x5000F}, {0x50A, 0x5000F},
    {0x4E3, 0x33C010}, {0x4E4, 0x0}, {0x4E5, 0x0}, {0x4E6, 0x0}, {0x4E7, 0x0}, {0x560, 0x20},
    {0x561, 0x0}, {0x562, 0x6FE}, {0x563, 0xA000}, {0x564, 0x3FFE006}, {0x565, 0x3FFFFFF},
    {0x566, 0x3FFFFFF}, {0x567, 0x83DFFF}, {0x568, 0xA005}, {0x569, 0xF9FFFF}, {0x56A, 0x1FFF},
    {0x56B, 0x1FFF}, {0x56C, 0x1FFF}, {0x56D, 0x1FFF}, {0x56E, 0x1FFF}, {0x56F, 0x1FFF}});
// The answer 0x99281285 takes this one.
const Rows kTableSecond = F({
    {0x4E2, 0x5000F}, {0x50A, 0x5000F}, {0x4E3, 0x33C010}, {0x560, 0x401}, {0x561, 0x0}, {0x562, 0x6FE},
    {0x563, 0xE001}, {0x564, 0x8}, {0x565, 0x3FFFFFF}, {0x566, 0x3FFFFFF}, {0x567, 0x83E000},
    {0x568, 0x2007}, {0x569, 0x0}, {0x56A, 0x1FFF}, {0x56B, 0x1FFF}, {0x56C, 0x1FFF}, {0x56D, 0x1FFF},
    {0x56E, 0x1FFF}, {0x56F, 0x1FFF}});
// clang-format on

// The speed: 18 writes with extra clocks x, L = 1790 + x, A = 0x312038 +
// 8192 x, C = 0x1402151 + x.
Rows SpeedWrites(uint32_t x) {
  const uint32_t l = 1790 + x, a = 0x312038 + 8192 * x, c = 0x1402151 + x;
  return F({{0x1800, 430 + x},
            {0x1900, l},
            {0x2100, 30},
            {0x2200, 1055},
            {0x1000, 430 + x},
            {0x2000, l},
            {0x4C1, l},
            {0x4C2, l},
            {0x4E9, l},
            {0x4EA, l},
            {0x562, l},
            {0x3A, a},
            {0x4D7, a},
            {0x4D8, c},
            {0x4FF, a},
            {0x500, c},
            {0x54F, a},
            {0x550, c}});
}

// The start on the USB 3 row: the sensor selected (0xFFFA = 0x285), its
// answer read at once; the reset and the 14-bit flag; the answer's table;
// the geometry (line start 430, line 1790, first line 30, frame 1055,
// 1360 x 1024); speed 1 (no extra clocks), which applies the 100 ms:
// (3,000,000 + 895) / 1790 = 1676 lines, past the frame (0x0075 = 1 << 14,
// 0x4000 = 1677); the start's 10 ms: (300,000 + 895) / 1790 = 168 lines,
// 0x0075 = 887 << 14; run 800 ms, stop, video again; no pause inside a
// trigger.
const Rows kStart =
    Join<Row>({F({{0xFFFA, 0x285}}),
               {Q(0xFFFA)},
               F({{0, 20}, {0x5000, 1}}),
               kTableFirst,
               F({{0x1000, 430}, {0x2000, 1790}, {0x3000, 30}, {0x4000, 1055}, {0x1300, 1360}, {0x1400, 1024}}),
               SpeedWrites(0),
               ExposureRows(1676, 1055),
               ExposureRows(168, 1055),
               TriggerRows(0xFFFF),
               {P(800)},
               TriggerRows(0),
               TriggerRows(0xFFFF)});

const bool kAdded = AddCases({
    {kSuite,
     "StartUps",
     {Ccd(kUsb3, {Open(), Size(0)}, {{"start-up", {Start(0)}, kStart, Match::FromFirst}}),
      // The simulated USB 2.0 board's sensor gives the other answer.
      Ccd(kUsb2, {Open(), Size(0)},
          {{"other answer",
            {Start(0)},
            Join<Row>({{Q(0xFFFA)}, F({{0, 20}, {0x5000, 1}}), kTableSecond}),
            Match::Within}}),
      // The reset and the sample width end the start when they fail.
      Ccd(kUsb3, {Open(), Size(0), FailWrites(0x0000, 1)},
          {{"reset failed", {Returns(kNotFunctioning, Start(0))}, {Q(0xFFFA)}, Match::Ending}}),
      Ccd(kUsb3, {Open(), Size(0), FailWrites(0x5000, 1)},
          {{"sample width failed", {Returns(kNotFunctioning, Start(0))}, F({{0, 20}}), Match::Ending}})}},
    {kSuite, "Shutters",
     Shutters({
         // 10 ms at speed 1 in 8 bits on the USB 2.0 row: L = 1790, 168 lines.
         {"USB 2.0 8-bit speed 1", kUsb2, NX_PIXELFORMAT_RAW8, 1, 10000, 887u << 14, 1055},
         // At 14 bits the same speed takes 900 extra: L = 2690, 111.5 + 0.5 = 112.
         {"USB 2.0 14-bit speed 1", kUsb2, NX_PIXELFORMAT_RAW14, 1, 10000, 943u << 14, 1055},
         {"0 us", kUsb3, NX_PIXELFORMAT_RAW14, 1, 0, 1054u << 14, 1055},
     })},
    // Code = trunc((20 log10(g x 0.024) - 5.75) / 0.0358) in 0x0105.
    {kSuite,
     "Gains",
     {Ccd(kUsb3, Started(),
          {{"100 %", {ExpoGain(100)}, F({{0x105, 51}})}, {"4700 %", {ExpoGain(4700)}, F({{0x105, 985}})}})}},
    {kSuite,
     "Speeds",
     {Ccd(kUsb3, Started(),
          {{"speed 0", {SetSpeed(0)}, SpeedWrites(900)}, {"speed 2", {SetSpeed(2)}, SpeedWrites(0)}})}},
    {kSuite, "Triggers", {Ccd(kUsb3, Started(), {{"3 frames", {Trigger(3)}, TriggerRows(3)}})}},
});

}  // namespace atr3ccd01400kma_writes_test
}  // namespace vantrel::test::cases
