// The writes of UCMOS03100KPF, the colour 2048 x 1536 CMOS camera on USB 2.0
// (0x1345), read from its documentation apart from the model's code: 'S' a
// sensor register (16-bit numbers, 8-bit values) written with request 0x0B,
// 'F' a board register (request 0x0D), 'Y' a sensor register by the Sony
// I2C request (0x26), 'Q' a sensor register read (0x0A), 'K' the sample
// request 0x22, 'R' the FIFO reset, 'P' a wait. The board times the frame
// (0x4000 high, 0x5000 low) in lines of the line length in 0x8000; the
// sensor's shutter (0x301E to 0x3020, 17 bits) counts back from the frame's
// end: lines = t x 27 / L + 0.5 (at least 1), the frame F = window height +
// 145 (twice the height at resolution 1); below F - 10 lines the shutter is
// F - lines, else 10 with the frame lines + 10. 0x3001 holds the sensor's
// updates while it is 1. The board's version word (0xFEFF) is 0x0103
// unless a camera says otherwise. A started camera is at speed 2, exposure
// 10 ms, gain 100 %, not real-time.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos03100kpf_writes_test {

constexpr uint16_t kKpf = 0x1345;
const char kSuite[] = "Ucmos03100kpfWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row F(uint16_t reg, uint32_t value) { return {'F', reg, static_cast<uint16_t>(value)}; }
constexpr Row Y(uint16_t reg, uint32_t value) { return {'Y', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row K(uint16_t value) { return {'K', 0, value}; }
constexpr Row R() { return {'R', 0, 0}; }

Rows Flush() { return {F(0xB200, 1), P(1), R(), P(30), F(0xB200, 0), P(1)}; }
// The shutter and frame: the frame on the board between the sensor's hold.
Rows Exposure(uint32_t shutter, uint32_t frame) {
  return {S(0x3001, 1),
          F(0x4000, frame >> 16),
          F(0x5000, frame & 0xFFFF),
          S(0x301E, shutter & 0xFF),
          S(0x301F, (shutter >> 8) & 0xFF),
          S(0x3020, (shutter >> 16) & 1),
          S(0x3001, 0)};
}
// The packet layout of a w x h window (N = w / 8 x h) and the line length.
Rows Speed(uint32_t w, uint32_t h, uint32_t line, uint32_t notRealtime = 1) {
  const uint32_t n = w / 8 * h;
  return {F(0xB600, notRealtime), F(0x5A00, n & 0x1F), F(0x5C00, (n >> 5) & 0xFFFF), F(0x5E00, n >> 21),
          F(0x8000, line)};
}
// A window of w x h at (x, y), k = 1 or 2 by resolution; the newer board
// reads 10 more rows and takes 27 or 15 in 0xA800, the older 12 or 6.
Rows Window(uint32_t k, uint32_t x, uint32_t y, uint32_t w, uint32_t h, bool newer = true) {
  const uint32_t vs = k * y + 8, vsize = k * h + (newer ? 10 : 0), hs = k * x + 8, hsize = k * w;
  return {S(0x3001, 1),
          S(0x3036, newer ? 26 : 24),
          S(0x3038, vs & 0xFF),
          S(0x3039, (vs >> 8) & 7),
          S(0x303A, vsize & 0xFF),
          S(0x303B, (vsize >> 8) & 7),
          S(0x303C, hs & 0xFF),
          S(0x303D, (hs >> 8) & 0xF),
          S(0x303E, hsize & 0xFF),
          S(0x303F, (hsize >> 8) & 0xF),
          F(0xA200, w / 4),
          F(0xA400, h),
          F(0xA600, 0),
          F(0xA800, newer ? (k == 1 ? 27 : 15) : (k == 1 ? 12 : 6)),
          S(0x3001, 0)};
}
Rows ModeTable() {
  return {S(0x3007, 0x40), S(0x3130, 0x4D), S(0x31EB, 0x44), S(0x351C, 0x10), S(0x351D, 0x06), S(0x3540, 0x03),
          S(0x3541, 0x08), S(0x3524, 0x6F), S(0x3525, 0),    S(0x3528, 0x57), S(0x3529, 0),    S(0x352A, 0x2F),
          S(0x352B, 0),    S(0x352C, 0x2F), S(0x352D, 0),    S(0x352E, 0x2F), S(0x352F, 0),    S(0x3530, 0xBF),
          S(0x3531, 0),    S(0x3532, 0x2F), S(0x3533, 0),    S(0x3536, 0x27), S(0x3537, 0),    S(0x3580, 0x0F),
          S(0x3581, 0),    S(0x3586, 0x37), S(0x3587, 0)};
}
// The start up to the mode table on the newer board: the sensor identified
// at the first read, the reset, the board's own rows, the common table's
// known rows (its first six, its last three), the sample request, the
// readout rows, the flush.
Rows Program(bool newer = true) {
  const Rows board = newer ? Rows{S(0x3061, 0xB1), S(0x3062, 0),    S(0x316C, 0x2C),
                                  S(0x316D, 0x09), S(0x3170, 0x60), S(0x3171, 0x18),
                                  S(0x3516, 0),    S(0x3517, 0x1B), P(10)}
                           : Rows{S(0x3061, 0x31), S(0x3062, 0),    S(0x306C, 0x2C), S(0x306D, 0x09),
                                  S(0x3170, 0x60), S(0x3171, 0x1A), S(0x3516, 0),    S(0x3517, 0x1B)};
  return Join<Row>({{Q(0x3016), S(0x3003, 1), P(10)},
                    board,
                    {S(0x3012, 0x0E), S(0x3013, 0x01), S(0x3016, 0x09), S(0x3017, 0), S(0x301D, 0), S(0x3048, 0x2D),
                     S(0x333D, 0x03), S(0x3427, 0x10), S(0x3004, 0x10), K(1), S(0x3000, 1), S(0x3005, 2), S(0x3006, 0),
                     S(0x3007, 0x40), S(0x3008, 1), S(0x3009, 2), S(0x3010, 1)},
                    Flush()});
}
Rows Streaming(bool newer = true) {
  if (newer) return {S(0x3000, 0), P(25), S(0x3044, 0xE5), P(20), S(0x3044, 0xA5), F(0x0A00, 0), F(0x0A00, 0xFFFF)};
  return {S(0x3044, 2), S(0x3504, 0x0C), S(0x3505, 0x0C), S(0x350B, 1), S(0x3000, 0), F(0x0A00, 0), F(0x0A00, 0xFFFF)};
}

Camera At(int64_t res, std::vector<Check> checks, uint16_t version = 0) {
  return {kKpf, Started(res), std::move(checks), Reader::CmosFpgaSonyI2c, version};
}

const bool kCases = AddCases({
    // The start at resolution 0 on the newer board: the program, the mode
    // table, the whole frame's window, speed 2's line (1336) with the
    // exposure again (10 ms: 202 lines of F = 1681, shutter 1479), the
    // flush, the readout mode 0, the stream on. On the older board (0x0102)
    // the same with its own rows and line (1380: 196 lines, shutter 1485).
    // At resolution 1 the window takes twice the rows and columns (the
    // sensor's whole frame again), 0xA800 15, the mode 2; its frame F is
    // 2 x 768 + 145, its line 544: 496 lines, shutter 1185.
    {kSuite,
     "StartStop",
     {{kKpf,
       {Open(), Size(0)},
       {{"resolution 0",
         {Start(0)},
         Join<Row>({Program(),
                    ModeTable(),
                    Window(1, 0, 0, 2048, 1536),
                    Speed(2048, 1536, 1336),
                    Exposure(1479, 1681),
                    Flush(),
                    {F(0x2000, 0)},
                    Streaming()}),
         Match::FromFirst},
        {"stop", {Stop()}, {F(0x0A00, 0), F(0x0A00, 0), S(0x3003, 1), P(10)}}},
       Reader::CmosFpgaSonyI2c},
      {kKpf,
       {Open(), Size(0)},
       {{"older board",
         {Start(0)},
         Join<Row>({Program(false),
                    ModeTable(),
                    Window(1, 0, 0, 2048, 1536, false),
                    Speed(2048, 1536, 1380),
                    Exposure(1485, 1681),
                    Flush(),
                    {F(0x2000, 0)},
                    Streaming(false)}),
         Match::FromFirst}},
       Reader::CmosFpgaSonyI2c,
       0x0102},
      {kKpf,
       {Open(), Size(1)},
       {{"resolution 1",
         {Start(1)},
         Join<Row>({{S(0x3010, 1)},
                    Flush(),
                    ModeTable(),
                    Window(2, 0, 0, 1024, 768),
                    Speed(1024, 768, 544),
                    Exposure(1185, 1681),
                    Flush(),
                    {F(0x2000, 2)},
                    Streaming()}),
         Match::Within}},
       Reader::CmosFpgaSonyI2c},
      // A failing row of the board's rows or of the common table ends the
      // start with its failure.
      {kKpf,
       {Open(), Size(0)},
       {{"board rows fail", {FailWrites(0x316C, 1), Returns(kFailed, Start(0))}, {S(0x3062, 0)}, Match::Ending}},
       Reader::CmosFpgaSonyI2c},
      {kKpf,
       {Open(), Size(0)},
       {{"common table fails", {FailWrites(0x3427, 1), Returns(kFailed, Start(0))}, {S(0x333D, 3)}, Match::Ending}},
       Reader::CmosFpgaSonyI2c}}},
    // Speed 2 (1336): 0 us is 1 line, shutter 1680; 82,660 us 1671 lines,
    // F - 10: shutter 10, frame 1681; 1 s 20,210 lines, frame 20,220
    // (0x4EFC); 15 s 303,144 lines, frame 303,154 (0x4A032) across both
    // board registers. At speed 0 (5220) 100 ms is 517 lines, shutter 1164.
    {kSuite,
     "Exposure",
     {At(0, {{"none", {ExpoTime(0)}, Exposure(1680, 1681)},
             {"F - 10 lines", {ExpoTime(82660)}, Exposure(10, 1681)},
             {"1 s", {ExpoTime(1000000)}, Exposure(10, 20220)},
             {"15 s", {ExpoTime(15000000)}, Exposure(10, 303154)},
             {"speed 0", {SetSpeed(0), Clear(), ExpoTime(100000)}, Exposure(1164, 1681)}})}},
    // v = log10(g / 100) x 200: 100 % 0, 200 % 60, 5000 % 339 (0x153).
    {kSuite,
     "Gain",
     {At(0, {{"100 %", {ExpoGain(100)}, {S(0x3001, 1), S(0x3014, 0), S(0x3015, 0), S(0x3001, 0)}},
             {"200 %", {ExpoGain(200)}, {S(0x3001, 1), S(0x3014, 60), S(0x3015, 0), S(0x3001, 0)}},
             {"5000 %", {ExpoGain(5000)}, {S(0x3001, 1), S(0x3014, 0x53), S(0x3015, 1), S(0x3001, 0)}}})}},
    // The line lengths by board, speed and resolution; speeds past 2 take
    // speed 2's. Each speed writes the window's packet layout first.
    {kSuite,
     "LineLengths",
     {At(0, {{"0", {SetSpeed(0)}, Speed(2048, 1536, 5220)},
             {"1", {SetSpeed(1)}, Speed(2048, 1536, 2672)},
             {"2", {SetSpeed(2)}, Speed(2048, 1536, 1336)},
             {"7", {SetSpeed(7)}, Speed(2048, 1536, 1336)}}),
      At(1, {{"0", {SetSpeed(0)}, Speed(1024, 768, 2136)},
             {"1", {SetSpeed(1)}, Speed(1024, 768, 1068)},
             {"7", {SetSpeed(7)}, Speed(1024, 768, 544)}}),
      At(0,
         {{"older 0", {SetSpeed(0)}, Speed(2048, 1536, 5220)},
          {"older 1", {SetSpeed(1)}, Speed(2048, 1536, 2760)},
          {"older 4", {SetSpeed(4)}, Speed(2048, 1536, 1380)}},
         0x0102),
      At(1,
         {{"older 0", {SetSpeed(0)}, Speed(1024, 768, 2200)},
          {"older 1", {SetSpeed(1)}, Speed(1024, 768, 1100)},
          {"older 2", {SetSpeed(2)}, Speed(1024, 768, 550)}},
         0x0102)}},
    // A window of 400 x 301 at (16, 32): N = 50 x 301 = 15,050 (10 in the
    // tail, 470 packets); its frame F = 446 holds 10 ms's 202 lines with
    // shutter 244. In real-time mode the layout writes 0 to 0xB600, as the
    // switch itself does (1 when off).
    {kSuite,
     "Window",
     {At(0, {{"400 x 301",
              {WriteRoi(16, 32, 416, 333)},
              Join<Row>({Window(1, 16, 32, 400, 301), Speed(400, 301, 1336), Exposure(244, 446), Flush()})},
             {"layout in real time", {ExportRealTime(1), SetSpeed(2)}, Speed(400, 301, 1336, 0)},
             {"real time on", {Realtime(1)}, {F(0xB600, 0)}},
             {"real time off", {Realtime(0)}, {F(0xB600, 1)}}})}},
    // u = v x 16 by the Sony request: 5 is 80; 63 is 1008 (0xF0, 3).
    {kSuite,
     "BlackLevel",
     {At(0, {{"5", {BlackLevel(5)}, {Y(0x300A, 0x50), Y(0x300B, 0)}},
             {"63", {BlackLevel(63)}, {Y(0x300A, 0xF0), Y(0x300B, 3)}}})}},
    // A still of resolution 1 and back: the gate closed twice, the flush,
    // the mode table and the still's window, the gate opened, 200 ms.
    {kSuite,
     "Still",
     {At(0, {{"resolution 1",
              {StillResolution(1, 1, 0)},
              Join<Row>({{F(0x0A00, 0), F(0x0A00, 0)},
                         Flush(),
                         {P(10)},
                         ModeTable(),
                         Window(2, 0, 0, 1024, 768),
                         Speed(1024, 768, 544)}),
              Match::Leading},
             {"back",
              {StillResolution(1, 0, 0)},
              Join<Row>({{F(0x0A00, 0), F(0x0A00, 0)},
                         Flush(),
                         {P(10)},
                         ModeTable(),
                         Window(1, 0, 0, 2048, 1536),
                         Speed(2048, 1536, 1336)}),
              Match::Leading}})}},
});

}  // namespace ucmos03100kpf_writes_test
}  // namespace vantrel::test::cases
