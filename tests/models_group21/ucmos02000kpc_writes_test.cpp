// The writes of UCMOS02000KPC (0x6200), the colour 1600 x 1200 CMOS camera
// on USB 2.0 with UYVY output, read from its documentation apart from the
// model's code: 'S' a sensor register (8-bit numbers, paged by 0xF0)
// written with request 0x0B, 'Q' a sensor register read, 'I' a step of the
// legacy initialisation, 'P' a wait. A variable of the sensor's page 1 is
// written as 0xF0 = 1, 0xC6 = the variable, 0xC8 = the value, read as 0xF0
// = 1, 0xC6 = the variable and a read of 0xC8. Exposure register 9 (after
// 0xF0 = 0) = (t x F + 1948) / 3896 lines with F = 12, 18, 24, 30, 36, 42,
// 48 by speed. A started camera is at speed 5, exposure 200.816 ms, gain
// 100 %.
#include "host/types.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos02000kpc_writes_test {

constexpr uint16_t kKpc = 0x6200;
constexpr HRESULT kUnanswered = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "Ucmos02000kpcWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }

Rows V(uint16_t variable, uint32_t value) { return {S(0xF0, 1), S(0xC6, variable), S(0xC8, value)}; }
Rows Read(uint16_t variable) { return {S(0xF0, 1), S(0xC6, variable), Q(0xC8)}; }

// The sensor's reset, clock and power-up, first on page 0, ending on page 1.
Rows Reset() {
  return {S(0xF0, 0), S(0x65, 0xA000), S(0xF0, 1), S(0xC3, 0x0501), S(0xF0, 0),      S(0x0D, 0x21),   P(1),
          S(0xF0, 0), S(0x0D, 0),      P(10),      S(0xF0, 0),      S(0x66, 0x1001), S(0x67, 0x0501), S(0x65, 0xA000),
          P(1),       S(0x65, 0x2000), P(100),     S(0xF0, 1)};
}
// The variables the start sets: 25 of them 0 from 0xA122 to 0xA13C but for
// 0xA128 and 0xA136.
Rows Variables() {
  Rows rows =
      Join<Row>({V(0xA102, 0), V(0x270B, 0x30), V(0xA77D, 0), V(0xA77E, 0), V(0x2774, 0xE5E1), V(0xA776, 0xE3)});
  for (uint16_t v = 0xA122; v <= 0xA13C; ++v) {
    if (v == 0xA128 || v == 0xA136) continue;
    rows = Join<Row>({rows, V(v, 0)});
  }
  return Join<Row>({rows, V(0xA120, 2), V(0xA103, 5), {P(10)}});
}
// The window and output size; 2:1 ends with 0x21 = 0x8090.
Rows Mode(int res) {
  const Rows window = {S(0xF0, 0), S(0x03, 1200), S(0x04, 1600)};
  if (res == 0)
    return Join<Row>(
        {window, V(0x2703, 1600), V(0x2705, 1200), V(0x2707, 1600), V(0x2709, 1200), V(0xA702, 1), V(0xA103, 5)});
  return Join<Row>({window,
                    V(0x2707, 800),
                    V(0x2709, 600),
                    V(0x2703, 800),
                    V(0x2705, 600),
                    V(0xA702, 0),
                    V(0xA103, 5),
                    {S(0x21, 0x8090)}});
}
Rows Speed5() { return {S(0xF0, 0), S(0x66, 0x1502), S(0x67, 0x0501), P(50)}; }
Rows Lines(uint32_t lines) { return {S(0xF0, 0), S(0x09, lines)}; }
Rows Gain(uint32_t a, uint32_t b, uint32_t c) { return {S(0xF0, 0), S(0x2B, a), S(0x2C, b), S(0x2D, c), S(0x2E, a)}; }

// The flicker variables a light frequency writes, ending with `mode`.
Rows Flicker(uint16_t mode) {
  return Join<Row>({V(0x2411, 0x85), V(0x2413, 0xA0), V(0xA404, 0), {P(10)}, V(0xA404, mode)});
}

Camera At(int64_t res, std::vector<Check> checks) {
  return {kKpc, Started(res), std::move(checks), Reader::CmosFpgaEngine};
}

const bool kCases = AddCases({
    // The start: the reset, the variables, the mode, then the mode command
    // (preview 2 at full size, whose state 7 the sensor reports; 1 at 2:1,
    // state 3), 5 ms after it, the legacy step 3; speed 5 with 200.816 ms,
    // (8,434,272 + 1948) / 3896 = 2165 lines.
    {kSuite,
     "Start",
     {{kKpc,
       {Open(), Size(0)},
       {{"full size",
         {Start(0)},
         Join<Row>({Reset(), Variables(), Mode(0), V(0xA103, 2), {P(5)}, Read(0xA104), {I(3)}, Speed5(), Lines(2165)}),
         Match::Within}},
       Reader::CmosFpgaEngine},
      {kKpc,
       {Open(), Size(1)},
       {{"2:1",
         {Start(1)},
         Join<Row>({Reset(), Variables(), Mode(1), V(0xA103, 1), {P(5)}, Read(0xA104), {I(3)}, Speed5(), Lines(2165)}),
         Match::Within}},
       Reader::CmosFpgaEngine}}},
    // A sensor whose variables never take (every write of 0xC8 fails) never
    // reports the state: ten commands of twelve reads 50 ms apart, the last
    // a read, then the start fails.
    {kSuite,
     "StartUnanswered",
     {{kKpc,
       {Open(), Size(0)},
       {{"no state", {FailWrites(0xC8, 100000), Returns(kUnanswered, Start(0))}, {Q(0xC8)}, Match::Ending}},
       Reader::CmosFpgaEngine}}},
    // The stop: the legacy steps 0, 5 ms, 1, 0, 1, 3, then the reset's
    // first nine rows.
    {kSuite,
     "Stop",
     {At(0, {{"stop",
              {Stop()},
              {I(0), P(5), I(1), I(0), I(1), I(3), S(0xF0, 0), S(0x65, 0xA000), S(0xF0, 1), S(0xC3, 0x0501), S(0xF0, 0),
               S(0x0D, 0x21), P(1), S(0xF0, 0), S(0x0D, 0)},
              Match::Leading}})}},
    // By speed 0x66 and 0x67, then 50 ms, and the exposure: speed 0 (0x1201,
    // 0x0508), 12 clocks: 619 lines; speed 6 (0x1802, 0x0501), 48 clocks:
    // 2474.
    {kSuite,
     "Speed",
     {At(0,
         {{"speed 0", {Speed(0)}, Join<Row>({{S(0xF0, 0), S(0x66, 0x1201), S(0x67, 0x0508), P(50)}, Lines(619)})},
          {"speed 6", {Speed(6)}, Join<Row>({{S(0xF0, 0), S(0x66, 0x1802), S(0x67, 0x0501), P(50)}, Lines(2474)})}})}},
    // The four colours: code(g), code(g x 122 %), code(g x 138 %), code(g)
    // with g = 40 a / 100: 1 to 127 as g, 128 to 255 as 128 + g / 2, 256 to
    // 511 as 384 + g / 4, else 40. 100 %: 40, 48, 55; 300 %: 120, 201, 210;
    // 50 %: 20, 24, 27; 1000 %: 484, 506, and 552 past the bands: 40.
    {kSuite,
     "Gain",
     {At(0, {{"100 %", {ExpoGain(100)}, Gain(40, 48, 55)},
             {"300 %", {ExpoGain(300)}, Gain(120, 201, 210)},
             {"50 %", {ExpoGain(50)}, Gain(20, 24, 27)},
             {"1000 %", {ExpoGain(1000)}, Gain(484, 506, 40)}})}},
    // The host's light frequency reaches the processor's flicker variables
    // after the exposure it re-applies: 0x2411 = 0x85, 0x2413 = 0xA0, 0xA404
    // = 0, 10 ms, 0xA404 = 0xC0 at 50 Hz (1), else 0x80; the same frequency
    // again still writes them. A refused variable write is the setting's
    // result.
    {kSuite,
     "LightFrequency",
     {At(0, {{"50 Hz", {ExportHz(1)}, Flicker(0xC0), Match::Within},
             {"50 Hz again", {Returns(1, ExportHz(1))}, Flicker(0xC0)},
             {"60 Hz", {ExportHz(0)}, Flicker(0x80), Match::Within},
             {"direct current", {ExportHz(2)}, Flicker(0x80), Match::Within},
             {"refused",
              {FailWrites(0xC8, 1), Returns(kUnanswered, ExportHz(1))},
              {S(0xF0, 1), S(0xC6, 0x2411)},
              Match::Ending}})}},
    // The defaults applied on a streaming camera: the light frequency of
    // their record (60 Hz) reaches the flicker variables too.
    {kSuite, "LightFrequencyOfAPreset", {At(0, {{"defaults", {ApplyPreset(-1)}, Flicker(0x80), Match::Within}})}},
});

}  // namespace ucmos02000kpc_writes_test
}  // namespace vantrel::test::cases
