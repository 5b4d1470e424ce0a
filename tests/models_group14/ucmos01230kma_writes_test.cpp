// UCMOS01230KMA's requests read from its documentation, apart from the
// model's code: 'S' a sensor register (request 0x0B, 16-bit values), 'Q' a
// read of a sensor register (request 0x0A), 'K' the stream request (0x22,
// index in `reg`: 1 runs the stream, 0 stops it), 'R' the FIFO reset, 'P'
// a wait. Opened at the default speed 4, 8-bit samples, 85,000 us; the
// sensor answers 0x2402 in 0x3000 at once.
#include "models_group14/generation_rows.h"

namespace vantrel::test::cases {
namespace ucmos01230kma_writes_test {

using generation::K;
using generation::kFifo;
using generation::P;
using generation::S;

constexpr uint16_t kKma = 0x1002;
const char kSuite[] = "Ucmos01230kmaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

// The sequencer's 276 words, each through 0x3086.
constexpr uint16_t kWords[] = {
    0x0025, 0x5050, 0x2D26, 0x0828, 0x0D17, 0x0926, 0x0028, 0x0526, 0xA728, 0x0725, 0x8080, 0x2925, 0x0040, 0x2702,
    0x1616, 0x2706, 0x1F17, 0x3626, 0xA617, 0x0326, 0xA417, 0x1F28, 0x0526, 0x2028, 0x0425, 0x2020, 0x2700, 0x171D,
    0x2500, 0x2017, 0x1028, 0x0519, 0x1703, 0x2706, 0x1703, 0x1741, 0x2660, 0x175A, 0x2317, 0x1122, 0x1741, 0x2500,
    0x9027, 0x0026, 0x1828, 0x002E, 0x2A28, 0x081C, 0x1470, 0x7003, 0x1470, 0x7004, 0x1470, 0x7005, 0x1470, 0x7009,
    0x170C, 0x0014, 0x0020, 0x0014, 0x0050, 0x0314, 0x0020, 0x0314, 0x0050, 0x0414, 0x0020, 0x0414, 0x0050, 0x0514,
    0x0020, 0x2405, 0x1400, 0x5001, 0x2550, 0x502D, 0x2608, 0x280D, 0x1709, 0x2600, 0x2805, 0x26A7, 0x2807, 0x2580,
    0x8029, 0x2500, 0x4027, 0x0216, 0x1627, 0x0620, 0x1736, 0x26A6, 0x1703, 0x26A4, 0x171F, 0x2805, 0x2620, 0x2804,
    0x2520, 0x2027, 0x0017, 0x1D25, 0x0020, 0x1710, 0x2805, 0x1A17, 0x0327, 0x0617, 0x0317, 0x4126, 0x6017, 0xAE25,
    0x0090, 0x2700, 0x2618, 0x2800, 0x2E2A, 0x2808, 0x1D05, 0x1470, 0x7009, 0x1720, 0x1400, 0x2024, 0x1400, 0x5002,
    0x2550, 0x502D, 0x2608, 0x280D, 0x1709, 0x2600, 0x2805, 0x26A7, 0x2807, 0x2580, 0x8029, 0x2500, 0x4027, 0x0216,
    0x1627, 0x0617, 0x3626, 0xA617, 0x0326, 0xA417, 0x1F28, 0x0526, 0x2028, 0x0425, 0x2020, 0x2700, 0x171D, 0x2500,
    0x2021, 0x1710, 0x2805, 0x1B17, 0x0327, 0x0617, 0x0317, 0x4126, 0x6017, 0xAE25, 0x0090, 0x2700, 0x2618, 0x2800,
    0x2E2A, 0x2808, 0x1E17, 0x0A05, 0x1470, 0x7009, 0x1616, 0x1616, 0x1616, 0x1616, 0x1616, 0x1616, 0x1616, 0x1616,
    0x1616, 0x1616, 0x1616, 0x1616, 0x1616, 0x1616, 0x1616, 0x1616, 0x1400, 0x2024, 0x1400, 0x502B, 0x302C, 0x2C2C,
    0x2C00, 0x0225, 0x5050, 0x2D26, 0x0828, 0x0D17, 0x0926, 0x0028, 0x0526, 0xA728, 0x0725, 0x8080, 0x2917, 0x0525,
    0x0040, 0x2702, 0x1616, 0x2706, 0x1736, 0x26A6, 0x1703, 0x26A4, 0x171F, 0x2805, 0x2620, 0x2804, 0x2520, 0x2027,
    0x0017, 0x1E25, 0x0020, 0x2117, 0x1028, 0x051B, 0x1703, 0x2706, 0x1703, 0x1747, 0x2660, 0x17AE, 0x2500, 0x9027,
    0x0026, 0x1828, 0x002E, 0x2A28, 0x081E, 0x0831, 0x1440, 0x4014, 0x2020, 0x1410, 0x1034, 0x1400, 0x1014, 0x0020,
    0x1400, 0x4013, 0x1802, 0x1470, 0x7004, 0x1470, 0x7003, 0x1470, 0x7017, 0x2002, 0x1400, 0x2002, 0x1400, 0x5004,
    0x1400, 0x2004, 0x1400, 0x5022, 0x0314, 0x0020, 0x0314, 0x0050, 0x2C2C, 0x2C2C,
};
// The analogue set-up after them.
const Rows kAnalog = {S(0x309E, 0x018A),
                      S(0x301A, 0x10D8),
                      S(0x3082, 0x0029),
                      S(0x301E, 0x00C8),
                      S(0x3EDA, 0x0F03),
                      S(0x3EDE, 0xC007),
                      S(0x3ED8, 0x01EF),
                      S(0x3EE2, 0xA46B),
                      S(0x3EE0, 0x067D),
                      S(0x3EDC, 0x0070),
                      S(0x3044, 0x0404),
                      S(0x3EE6, 0x4303),
                      S(0x3EE4, 0xD208),
                      S(0x3ED6, 0x00BD),
                      S(0x3EE6, 0x8303),
                      S(0x30E4, 0x6372),
                      S(0x30E2, 0x7253),
                      S(0x30E0, 0x5470),
                      S(0x30E6, 0xC4CC),
                      S(0x30E8, 0x8050),
                      P(20),
                      S(0x3082, 0x0029),
                      S(0x30B0, 0x1300),
                      S(0x30D4, 0xE007),
                      S(0x30BA, 0x0008),
                      S(0x301A, 0x10DC),
                      P(100),
                      S(0x301A, 0x10D8),
                      P(100),
                      S(0x3044, 0x0400),
                      S(0x3EDA, 0x0F03),
                      S(0x3ED8, 0x01EF),
                      S(0x30B0, 0x1300),
                      S(0x3064, 0x1802)};

const Rows kReset = {S(0x301A, 0x0001), S(0x301A, 0x10D8), P(100)};

Rows Program() {
  Rows out = {S(0x3088, 0x8000)};
  for (uint16_t w : kWords) out.push_back(S(0x3086, w));
  return Join<Row>({out, kAnalog});
}

// The PLL of M, P2, P1 (pre-divider 2) and the line.
Rows Clock(uint16_t m, uint16_t p2, uint16_t p1, uint16_t line) {
  return {S(0x3030, m), S(0x302E, 2), S(0x302C, p2), S(0x302A, p1), S(0x300C, line)};
}
// The window's rows: columns x0..x1, rows y0..y1, the frame h + 40 lines,
// the readout, the output run after 20 ms.
Rows Window(uint16_t x0, uint16_t x1, uint16_t y0, uint16_t y1, uint16_t h, uint16_t readout) {
  return {S(0x3004, x0),      S(0x3008, x1), S(0x3002, y0),    S(0x3006, y1), S(0x300A, static_cast<uint16_t>(h + 40)),
          S(0x3032, readout), P(20),         S(0x301A, 0x10DE)};
}

// Speed 4 at 8 bits: line 1450 (42 MHz, P1 6); 85,000 us is 85,000 x 42 /
// 1450 = 2462 lines. The stream itself runs from the start step.
const Rows kStart = Join<Row>({{{'Q', 0x3000, 0}},
                               kReset,
                               Program(),
                               {S(0x301A, 0x10D8)},
                               Clock(42, 2, 6, 1450),
                               Window(0, 1279, 0, 959, 960, 0),
                               {S(0x3012, 2462)}});

Camera On(int64_t res, std::vector<Check> checks) {
  return {kKma, Started(res), std::move(checks), Reader::CmosFpgaEngine};
}
Camera StartOn(Rows rows) {
  Camera c = StartUp(kKma, std::move(rows), 0, false);
  c.reader = Reader::CmosFpgaEngine;
  return c;
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartOn(kStart)}},
    {kSuite, "Exposure",
     // Speed 0 with a 1280-column window: line 2200, 85,000 us re-applied
     // as 1622 lines; 10,000 us is 10,000 x 42 / 2200 = 190. Past
     // 100,000,000 us the slow clock (32, 6, 12) and the stretched line
     // 0xFFFE: 100,000,001 us is (16 t + 98,301) / 196,602 = 8138 lines.
     // Exactly 100,000,000 us is the normal clock again, whose 2,896,551
     // lines at 1450 do not fit: the line 0xFFFE, 4.2e9 / 65534 = 64088
     // lines; then 10,000 us takes the line 1450 back, 289 lines.
     {On(0, {{"speed 0", {Speed(0), WriteRoi(0, 0, 1280, 960)},
              Join<Row>({{S(0x301A, 0x10D8)}, Clock(42, 2, 6, 2200), Window(0, 1279, 0, 959, 960, 0),
                         {S(0x3012, 1622)}})},
             {"10 ms", {ExpoTime(10000)}, {S(0x3012, 190)}}}),
      On(0, {{"slow clock", {ExpoTime(100000001)},
              Join<Row>({{S(0x301A, 0x10D8), P(15)}, Clock(32, 6, 12, 0xFFFE),
                         {P(20), S(0x301A, 0x10DE), S(0x3012, 8138)}})},
             {"bound", {ExpoTime(100000000)},
              Join<Row>({{S(0x301A, 0x10D8), P(15)}, Clock(42, 2, 6, 1450),
                         {P(20), S(0x301A, 0x10DE), S(0x300C, 0xFFFE), S(0x3012, 64088)}})},
             {"shorter", {ExpoTime(10000)}, {S(0x300C, 1450), S(0x3012, 289)}}})}},
    {kSuite, "Gain",
     // The stage's bits merged into 0x30B0 (0x1300 after the start-up) and
     // 0x3EE4 (0xD208), each read first; the digital gain in 1/32 steps:
     // 100 % stage 0, 32; 150 % stage 1, 1.5 / 1.25 = 1.2, 38; 1000 %
     // stage 7, 10 / 8 / 1.25 = 1, 32; 500 % stage 5, 32.
     {On(0, {{"unity", {ExpoGain(100)},
              {{'Q', 0x30B0, 0}, {'Q', 0x3EE4, 0}, S(0x30B0, 0x1300), S(0x3EE4, 0xD208), S(0x305E, 32)}},
             {"one and a quarter", {ExpoGain(150)},
              {{'Q', 0x30B0, 0}, {'Q', 0x3EE4, 0}, S(0x30B0, 0x1300), S(0x3EE4, 0xD308), S(0x305E, 38)}},
             {"most", {ExpoGain(1000)},
              {{'Q', 0x30B0, 0}, {'Q', 0x3EE4, 0}, S(0x30B0, 0x1330), S(0x3EE4, 0xD308), S(0x305E, 32)}},
             {"fivefold", {ExpoGain(500)},
              {{'Q', 0x30B0, 0}, {'Q', 0x3EE4, 0}, S(0x30B0, 0x1320), S(0x3EE4, 0xD308), S(0x305E, 32)}},
             // A register that cannot be read (both tries refused) is not
             // rewritten from a guess: nothing is written and the read's
             // failure is the result.
             {"coarse unread", {FailWrites(0x30B0, 2), Returns(kFailed, ExpoGain(200))},
              {{'Q', 0x30B0, 0}, {'Q', 0x30B0, 0}}},
             {"fine unread", {FailWrites(0x3EE4, 2), Returns(kFailed, ExpoGain(200))},
              {{'Q', 0x30B0, 0}, {'Q', 0x3EE4, 0}, {'Q', 0x3EE4, 0}}}})}},
    {kSuite, "WindowBlackLevelStreamAndStop",
     // The binned resolution's whole window: columns 0..1281, rows 0..961,
     // frame 520 lines, readout 2; black level 16 at 8 bits is 256.
     {On(1, {{"binned", {WriteRoi(0, 0, 0, 0)},
              Join<Row>({{S(0x301A, 0x10D8)}, Clock(42, 2, 6, 1450), Window(0, 1281, 0, 961, 480, 2)}),
              Match::Leading},
             {"black", {BlackLevel(16)}, {S(0x301E, 256)}},
             {"start step", {StartStep()}, {P(300), K(0, 1)}},
             {"trigger 0", {Trigger(0)}, {K(0, 0)}},
             {"trigger mode", {TriggerMode(1)}, {K(0, 0), P(20), kFifo}},
             {"stopped start step", {StartStep()}, {P(300), K(0, 0)}},
             {"stop", {Stop()}, kReset, Match::Leading}})}},
});
// clang-format on

}  // namespace ucmos01230kma_writes_test
}  // namespace vantrel::test::cases
