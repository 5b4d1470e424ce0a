// The writes of the six Sony CCD cameras of the group, read from their
// documentation apart from the models' code. Every register of the board is
// 32 bits wide and written in two requests: 'H' its high half (request
// 0x0D), then 'W' its low half (0x0E); 'Q' a register read (request 0x0C),
// 'R' the FIFO reset, 'P' a pause. A camera starts with 14-bit samples at
// speed 1, 100 ms and video. Lines of an exposure: t x 53.846 / L + 0.5;
// U3CCD01400KPA counts 30 MHz, (t x 30 + L / 2) / L.
#include <cstdint>

#include "support/ccd32_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3ccd_sony_writes_test {

using namespace ccd32rows;  // NOLINT: the shared rows

// Product identifiers: USB 3 and USB 2.0 rows.
constexpr uint16_t k01400Usb3 = 0x4020;
constexpr uint16_t k06050KpaUsb3 = 0x400A, k06050KpaUsb2 = 0x400B;
constexpr uint16_t k02800KmaUsb3 = 0x1085, k02800KmaUsb2 = 0x1099;
constexpr uint16_t k02800KpaUsb3 = 0x4004;
constexpr uint16_t k06050KmaUsb3 = 0x1089, k06050KmaUsb2 = 0x109D;
constexpr uint16_t k06050KpbUsb3 = 0x2106, k06050KpbUsb2 = 0x2107, k06050KpbSecond = 0x1088;
const char kSuite[] = "U3CcdSonyWrites";

// A resolution's frame table: line start, line base, the per-resolution
// value, frame lines, size.
struct Geometry {
  uint32_t start, base, value, frame, width, height;
};
constexpr Geometry kA = {436, 3184, 61, 2261, 2748, 2200};
constexpr Geometry kB = {436, 3184, 140, 1301, 2748, 1092};
constexpr Geometry kC = {436, 3184, 119, 1211, 2748, 1092};
constexpr Geometry kD = {397, 2366, 24, 1601, 1938, 1460};
constexpr Geometry kE = {397, 2366, 85, 1387, 1610, 1212};
constexpr Geometry kF = {397, 2366, 154, 1267, 1930, 1092};

Rows GeometryRows(const Geometry& g) {
  return F({{0x1000, g.start},
            {0x2000, g.base},
            {0x3000, g.value},
            {0x4000, g.frame},
            {0x1300, g.width},
            {0x1400, g.height}});
}

// The resolution programs, 0x560 to 0x56F.
Rows Program(std::initializer_list<uint32_t> values) {
  Rows out;
  uint16_t reg = 0x560;
  for (uint32_t v : values) {
    const Rows one = F({{reg++, v}});
    out.insert(out.end(), one.begin(), one.end());
  }
  return out;
}
// clang-format off
const Rows kProgramA = Program({0x1, 0x100000, 0xC70, 0x46000, 0x3FFFFFF, 0x3FFFFFF, 0x3FFFFFF, 0x8D5, 0x2002, 0x0,
                                0x1FFF, 0x1FFF, 0x1FFF, 0x1FFF, 0x1FFF, 0x1FFF});
const Rows kProgramB = Program({0x300801, 0x1100000, 0x8C70, 0xA001, 0x7400D, 0xA164F7, 0x3FFFFFF, 0x4BB, 0x2002, 0x0,
                                0x1FFF, 0x1FFF, 0x1FFF, 0x1FFF, 0x1FFF, 0x1FFF});
const Rows kProgramC = Program({0x300801, 0x1100000, 0x8C70, 0x4601E, 0xB402B, 0x9CC4D0, 0x3FFFFFF, 0x4BB, 0x2002, 0x0,
                                0x1FFF, 0x1FFF, 0x1FFF, 0x1FFF, 0x1FFF, 0x1FFF});
const Rows kProgramD = Program({0x1, 0x100000, 0x940, 0xA000, 0x3FFFFFF, 0x3FFFFFF, 0x3FFFFFF, 0x5F1, 0x2002, 0x0,
                                0x1FFF, 0x1FFF, 0x1FFF, 0x1FFF, 0x1FFF, 0x1FFF});
const Rows kProgramE = Program({0x300801, 0x1100000, 0x893E, 0xA000, 0x3800D, 0xA36515, 0x3FFFFFF, 0x4F3, 0x2002, 0x0,
                                0x38001, 0x1FFF, 0x1FFF, 0x1FFF, 0x1FFF, 0x1FFF});
const Rows kProgramF = Program({0x300801, 0x1100000, 0x893E, 0xA000, 0x4600D, 0x9E64EF, 0x3FFFFFF, 0x4F3, 0x2002, 0x0,
                                0x1FFF, 0x1FFF, 0x1FFF, 0x1FFF, 0x1FFF, 0x1FFF});
// clang-format on

// The speed with line extension e on the 2748 sensor: the four single
// writes (436 + e, 3184 + e, the resolution's value and frame), then the 14
// pairs with A = 3072000 + 8192 e, C = 27271543 + e, D = 3326331 + 8193 e.
Rows Speed2748(uint32_t e, const Geometry& g) {
  return Join<Row>({F({{0x1800, 436 + e}, {0x1900, 3184 + e}, {0x2100, g.value}, {0x2200, g.frame}}),
                    LineTimingRows(436 + e, 3184 + e, 3072000 + 8192 * e, 27271543 + e, 3326331 + 8193 * e)});
}
// On the 1938 sensor: 398 + e, 2367 + e, then 16 pairs with A = 2818048 +
// 8192 e, C = 27271512 + e and D = 3072348 + 8193 e in 0x04E2, 0x050A,
// 0x0532 and 0x055A.
Rows Speed1938(uint32_t e, const Geometry& g) {
  const uint32_t d = 3072348 + 8193 * e;
  return Join<Row>({F({{0x1800, 398 + e}, {0x1900, 2367 + e}, {0x2100, g.value}, {0x2200, g.frame}}),
                    LineTimingRows(397 + e, 2366 + e, 2818048 + 8192 * e, 27271512 + e, d),
                    F({{0x0532, d}, {0x055A, d}})});
}

// One start-up: the sensor selected and its answer read (and, where the
// logic picks the clock, the version), reset, configuration word, 14-bit
// flag, program (with 0x563 = 0x46001 after it on a USB 2.0 row at the full
// frame), frame table, the speed and 100 ms, the start's 10 ms, the 800 ms
// run and video.
struct StartCase {
  const char* name;
  uint16_t product;
  int64_t res;
  uint16_t idRegister, idValue;
  bool readsVersion;
  uint32_t word;
  const Rows* program;
  bool slowLink;
  Geometry g;
  Rows speed;
  uint32_t lines100, lines10;
};

Camera StartCamera(const StartCase& c) {
  Rows reads = {Q(c.idRegister)};
  if (c.readsVersion) reads.push_back(Q(0xFFF0));
  return Ccd(c.product, {Open(), Size(c.res)},
             {{c.name,
               {Start(c.res)},
               Join<Row>({F({{c.idRegister, c.idValue}}),
                          reads,
                          F({{0, 20}, {0x138, c.word}, {0x5000, 1}}),
                          *c.program,
                          c.slowLink ? F({{0x563, 0x46001}}) : Rows{},
                          GeometryRows(c.g),
                          c.speed,
                          ExposureRows(c.lines100, c.g.frame),
                          ExposureRows(c.lines10, c.g.frame),
                          TriggerRows(0xFFFF),
                          {P(800)},
                          TriggerRows(0),
                          TriggerRows(0xFFFF)}),
               Match::FromFirst}});
}

std::vector<Camera> StartCameras(std::initializer_list<StartCase> cases) {
  std::vector<Camera> out;
  for (const StartCase& c : cases) out.push_back(StartCamera(c));
  return out;
}

// U3CCD01400KPA's start: the sensor selected in 0xFFFA and its answer
// read, the reset and the 14-bit flag first; last the frame table (430,
// 1790, 30, 1055, 1360 x 1024), the speed's 18 pairs with extension e, the
// 100 ms and the start's 10 ms at 30 MHz, the 800 ms run and video.
Rows Start01400Head() { return Join<Row>({F({{0xFFFA, 0x285}}), {Q(0xFFFA)}, F({{0, 20}, {0x5000, 1}})}); }
Rows Speed01400(uint32_t e) {
  const uint32_t a = 3219512 + 8192 * e, c = 20980049 + e, l = 1790 + e;
  return F({{0x1800, 430 + e},
            {0x1900, l},
            {0x2100, 30},
            {0x2200, 1055},
            {0x1000, 430 + e},
            {0x2000, l},
            {0x04C1, l},
            {0x04C2, l},
            {0x04E9, l},
            {0x04EA, l},
            {0x0562, l},
            {0x003A, a},
            {0x04D7, a},
            {0x04D8, c},
            {0x04FF, a},
            {0x0500, c},
            {0x054F, a},
            {0x0550, c}});
}
Rows Start01400Tail(uint32_t e, uint32_t lines100, uint32_t lines10) {
  return Join<Row>({F({{0x1000, 430}, {0x2000, 1790}, {0x3000, 30}, {0x4000, 1055}, {0x1300, 1360}, {0x1400, 1024}}),
                    Speed01400(e),
                    ExposureRows(lines100, 1055),
                    ExposureRows(lines10, 1055),
                    TriggerRows(0xFFFF),
                    {P(800)},
                    TriggerRows(0),
                    TriggerRows(0xFFFF)});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUps1360",
     {Ccd(k01400Usb3, {Open(), Size(0)}, {{"01400KPA head", {Start(0)}, Start01400Head(), Match::Leading}}),
      // USB 3 at speed 1: e = 0, L = 1790: (3,000,000 + 895) / 1790 = 1676
      // lines pass the frame; (300,000 + 895) / 1790 = 168.
      Ccd(k01400Usb3, {Open(), Size(0)}, {{"01400KPA tail", {Start(0)}, Start01400Tail(0, 1676, 168), Match::Within}}),
      // The USB 2.0 row's sensor answers 0x99281285 (its other variant); at
      // 14 bits speed 1 stretches by 900, L = 2690: 1115 and 112 lines.
      Ccd(k01400Usb3 + 1, {Open(), Size(0)},
          {{"01400KPA USB 2.0 tail", {Start(0)}, Start01400Tail(900, 1115, 112), Match::Within}})}},
    {kSuite, "StartUps",
     StartCameras({
         // U3CCD06050KPB, USB 3, speed 1: e = 800, L = 3984; 100 ms is
         // 1351.6 + 0.5 = 1352 lines, 10 ms 135.2 + 0.5 = 135.
         {"06050KPB full frame", k06050KpbUsb3, 0, 0xFFFB, 0x694, false, 0xA2504, &kProgramA, false, kA,
          Speed2748(800, kA), 1352, 135},
         // The row's second identifier is the same camera.
         {"06050KPB second id", k06050KpbSecond, 1, 0xFFFB, 0x694, false, 0xA2504, &kProgramB, false, kB,
          Speed2748(800, kB), 1352, 135},
         // USB 2.0 at 14 bits: e = 3990, L = 7174: 751 and 75 lines; the
         // sensor answers 0x99280695, whose configuration word is 0xA2F07.
         {"06050KPB USB 2.0 second answer", k06050KpbUsb2, 0, 0xFFFB, 0x694, false, 0xA2F07, &kProgramA, true, kA,
          Speed2748(3990, kA), 751, 75},
         // U3CCD06050KMA at 2748 x 1092: 1352 lines pass the 1211-line
         // frame (1 << 14, 1353).
         {"06050KMA 2748 x 1092", k06050KmaUsb3, 1, 0xFFFB, 0x694, false, 0xA2F07, &kProgramC, false, kC,
          Speed2748(800, kC), 1352, 135},
         // USB 2.0 at 14 bits: e = 4000, L = 7184: 750 and 75 lines.
         {"06050KMA USB 2.0 second answer", k06050KmaUsb2, 0, 0xFFFB, 0x694, false, 0xA2F07, &kProgramA, true, kA,
          Speed2748(4000, kA), 750, 75},
         // U3CCD06050KPA reads its logic version; USB 3 speed 1: e = 30,
         // L = 3214: 1675 and 168 lines.
         {"06050KPA 2748 x 1092", k06050KpaUsb3, 1, 0xFFFB, 0x694, true, 0xA2504, &kProgramB, false, kB,
          Speed2748(30, kB), 1675, 168},
         // USB 2.0 at 14 bits: e = 3990: 751 and 75 lines.
         {"06050KPA USB 2.0", k06050KpaUsb2, 0, 0xFFFB, 0x694, true, 0xA2504, &kProgramA, true, kA, Speed2748(3990, kA),
          751, 75},
         // U3CCD02800KMA, USB 3 speed 1: e = 0, L = 2366: 2276 lines pass
         // the 1601-line frame, 10 ms is 228.
         {"02800KMA full frame", k02800KmaUsb3, 0, 0xFFFE, 0x674, false, 0xA2D05, &kProgramD, false, kD,
          Speed1938(0, kD), 2276, 228},
         // USB 2.0 at 14 bits: e = 3060, L = 5426: 992 and 99 lines.
         {"02800KMA USB 2.0 1610 x 1212", k02800KmaUsb2, 1, 0xFFFE, 0x674, false, 0xA2D05, &kProgramE, false, kE,
          Speed1938(3060, kE), 992, 99},
         // U3CCD02800KPA behaves exactly as U3CCD02800KMA.
         {"02800KPA 1930 x 1092", k02800KpaUsb3, 2, 0xFFFE, 0x674, false, 0xA2D05, &kProgramF, false, kF,
          Speed1938(0, kF), 2276, 228},
     })},
    // U3CCD06050KPA on the 50 MHz logic: (5,000,000 + 1607) / 3214 = 1556
    // lines, past the 1301-line frame; (500,000 + 1607) / 3214 = 156.
    {kSuite,
     "WholeClock",
     {OnBoard(0x500, StartCamera({"06050KPA 50 MHz", k06050KpaUsb3, 1, 0xFFFB, 0x694, true, 0xA2504, &kProgramB, false,
                                  kB, Speed2748(30, kB), 1556, 156}))}},
    {kSuite,
     "Speeds",
     {// U3CCD01400KPA's 18 pairs at speed 0 (e = 900 on every link):
      // 430 + e, 1790 + e, 30, 1055, then 0x1000, the line, A = 3219512 +
      // 8192 e, C = 20980049 + e, with 0x054F = A and 0x0550 = C last.
      Ccd(k01400Usb3, Started(), {{"01400KPA speed 0", {SetSpeed(0)}, Speed01400(900), Match::Leading}}),
      // Level 0 on USB 3: 30 on the 2748 uncooled cameras, 800 on the
      // cooled one; 1020 on the 1938 sensor.
      Ccd(k06050KpbUsb3, Started(), {{"06050KPB speed 0", {SetSpeed(0)}, Speed2748(30, kA), Match::Leading}}),
      Ccd(k06050KpaUsb3, Started(), {{"06050KPA speed 0", {SetSpeed(0)}, Speed2748(800, kA), Match::Leading}}),
      Ccd(k02800KmaUsb2, Started(2),
          {{"02800KMA USB 2.0 speed 0", {SetSpeed(0)}, Speed1938(4080, kF), Match::Leading}})}},
    {kSuite,
     "Gains",
     // K = 0.024 on U3CCD01400KPA, 2.8 / 100 on the others.
     {Ccd(k01400Usb3, Started(),
          {{"01400KPA 100 %", {ExpoGain(100)}, F({{0x105, 51}})},
           {"01400KPA 4700 %", {ExpoGain(4700)}, F({{0x105, 985}})}}),
      Ccd(k02800KmaUsb3, Started(),
          {{"02800KMA 100 %", {ExpoGain(100)}, F({{0x105, 89}})},
           {"02800KMA 4700 %", {ExpoGain(4700)}, F({{0x105, 1023}})}}),
      Ccd(k06050KmaUsb3, Started(), {{"06050KMA 4700 %", {ExpoGain(4700)}, F({{0x105, 1023}})}})}},
    {kSuite,
     "TriggerModes",
     // The cooled cameras choose the trigger source; the others only stop in
     // software mode and leave external and mixed modes to the FIFO reset.
     {Ccd(k06050KpaUsb3, Started(),
          {{"06050KPA external",
            {TriggerMode(2)},
            Join<Row>({TriggerRows(0), F({{0x2500, 0}}), TriggerRows(1), {kFifoReset, P(30)}})}}),
      Ccd(k06050KpbUsb3, Started(),
          {{"06050KPB software", {TriggerMode(1)}, Join<Row>({TriggerRows(0), {kFifoReset, P(30)}})}}),
      Ccd(k02800KpaUsb3, Started(), {{"02800KPA external", {TriggerMode(2)}, {kFifoReset, P(30)}}}),
      Ccd(k06050KmaUsb3, Started(), {{"06050KMA mixed", {TriggerMode(3)}, {kFifoReset, P(30)}}})}},
    {kSuite,
     "Readings",
     {Ccd(k06050KpaUsb3, Started(),
          {{"06050KPA version", {ReadFpgaVersion(0x21)}, {Q(0xFFF0)}},
           {"stop", {Stop()}, Join<Row>({{P(10)}, TriggerRows(0)})}})}},
});

}  // namespace u3ccd_sony_writes_test
}  // namespace vantrel::test::cases
