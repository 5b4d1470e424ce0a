// MTR3CMOS06290KMA's writes read from its documentation, apart from the
// model's code: its one row (no link bit, so the slow-link line lengths),
// 8-bit samples at speed 2 (line 3000 clocks of 43.2 MHz in the full
// frame, 748 binned) and the default exposure of 10 ms, unless a case says
// otherwise. Sensor registers go through the board's I2C master ('S'),
// board registers one at a time ('B'); the focus cases also show each
// transfer of a register read ('Q', two a read).
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos06290kma_writes_test {

constexpr uint16_t kPid = 0x136E;
const char kSuite[] = "Mtr3cmos06290kmaWrites";

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }

// Held by sensor register 0x3007: SHS in 0x3034-0x3036 (17 bits), then the
// board's frame length VMAX, high word and low word.
Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {S(0x3007, 1), S(0x3034, shs & 0xFF), S(0x3035, shs >> 8 & 0xFF), S(0x3036, shs >> 16 & 1),
          S(0x3007, 0), B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)};
}
Rows Gain(uint16_t code) { return {S(0x3007, 1), S(0x301F, code & 0xFF), S(0x3020, code >> 8 & 1), S(0x3007, 0)}; }

// The window w x h at x, y with s = 1 in the full frame and 2 binned: the
// sensor's window at twice the size when binned, its rows from 4096 - s y,
// then the board's crop (w / 4, h, 0 and 20 full, 10 binned).
Rows Window(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint16_t s) {
  const uint16_t left = s * x, top = 4096 - s * y, sw = s * w + 32, sh = s * h + 16;
  return {S(0x31A5, 1),           S(0x31A4, 1),
          S(0x319C, left & 0xFF), S(0x319D, left >> 8),
          S(0x31A0, top & 0xFF),  S(0x31A1, top >> 8),
          S(0x319E, sw & 0xFF),   S(0x319F, sw >> 8),
          S(0x31A2, sh & 0xFF),   S(0x31A3, sh >> 8),
          B(0xA200, w / 4),       B(0xA400, h),
          B(0xA600, 0),           B(0xA800, s == 1 ? 20 : 10)};
}
// The packet layout of a window w wide and h high, 1 or 2 bytes a sample:
// P the whole 1024-byte packets of a row, R its 16-byte units past them.
Rows Packets(uint32_t w, uint32_t h, uint32_t bytes) {
  const uint32_t row = w * bytes, p = row >> 10, r = (row >> 4) & 0x3F;
  return {B(0x5C00, r * 256 + p), B(0x5E00, h * (r ? p + 1 : p))};
}

// 10 ms at 3000 clocks: trunc(10000 x 43.2 / 3000 + 0.5) = 144 lines; the
// full window's frame 2048 + 60 = 2108, SHS = 2108 - 144.
const Rows kExposureFull10ms = Exposure(1964, 2108);
// Binned at 748 clocks: trunc(577.5 + 0.5) = 578 lines; the frame
// 2 x 1024 + 60 = 2108, SHS 1530.
const Rows kExposureBinned10ms = Exposure(1530, 2108);

// The mode's binning registers, its whole window, the speed (packets and
// line), the exposure again.
const Rows kFullMode = Join<Row>(
    {{B(0xAA00, 0)}, Window(3072, 2048, 0, 0, 1), Packets(3072, 2048, 1), {B(0x8000, 3000)}, kExposureFull10ms});
const Rows kBinnedMode = Join<Row>({{B(0xAA00, 1), B(0xAC00, 1)},
                                    Window(1536, 1024, 0, 0, 2),
                                    Packets(1536, 1024, 1),
                                    {B(0x8000, 748)},
                                    kExposureBinned10ms});

const Rows kTableB = {S(0x3004, 0x00), S(0x3059, 0x00), S(0x3066, 0x06), S(0x301B, 0x1E),
                      S(0x3015, 0x00), S(0x3016, 0x00), S(0x300D, 0x00), S(0x3059, 0x00),
                      S(0x300E, 0x00), S(0x300F, 0x01), S(0x3010, 0x00), S(0x3101, 0x30)};

// (After 50 ms) the sensor's standby, the board's mode; the fixed set-up
// (not known here, so never sent; its pauses of 5 ms after its 40th and
// last rows stay), the depth, table B, the mode, the sensor's restart, the
// gate and the board's closing writes.
Rows StartRows(uint16_t mode, const Rows& modeRows) {
  return Join<Row>({{S(0x3009, 1), P(20), B(0x2000, mode), P(10), P(10), B(0x0200, 0)},
                    kTableB,
                    modeRows,
                    {S(0x3000, 6), P(5), S(0x3000, 0), P(25), B(0x0A00, 0), B(0x0A00, 0xFFFF), B(0xC600, 2),
                     B(0xB800, 1), B(0xE000, 1), B(0xC000, 0), B(0xC000, 1), B(0xEE00, 1)}});
}

// A speed level's writes: the packets, then the line.
Camera Line(int64_t res, int64_t format, int64_t level, Rows rows) {
  return {kPid,
          {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)},
          {{"speed", {SetSpeed(level)}, std::move(rows)}}};
}
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k10 = NX_PIXELFORMAT_RAW10;

// A focus move from `from` (the drive's position register holding it in
// steps << 5) with the board's polarity `polarity`.
std::vector<Step> FocusAt(int64_t from, int64_t polarity) {
  return Join<Step>({Started(), {SetRegister(0xBE00, from << 5), SetRegister(0xCA00, polarity)}});
}
// The move's reads and the drive's enable and direction cleared.
const Rows kFocusStart = {Q(0xBE00), Q(0xBE00), B(0xE000, 0), B(0xD000, 0), Q(0xCA00), Q(0xCA00)};
Rows Pulse(uint16_t move) { return {B(0xC800, move), B(0xC000, 0), B(0xC000, 1)}; }

const bool kAdded = AddCases({
    {kSuite, "StartUpFull", {StartUp(kPid, StartRows(0, kFullMode), 0)}},
    {kSuite, "StartUpBinned", {StartUp(kPid, StartRows(1, kBinnedMode), 1)}},
    {kSuite,
     "Exposure",
     {{kPid,
       Started(),
       {
           {"10 ms", {ExpoTime(10000)}, kExposureFull10ms},
           // 8 us: trunc(0.115 + 0.5) = 0, at least 1 line: SHS = VMAX - 1.
           {"8 us", {ExpoTime(8)}, Exposure(2107, 2108)},
           // 145800 us: trunc(2099.52 + 0.5) = 2100 lines, below 2108 - 7.
           {"2100 lines", {ExpoTime(145800)}, Exposure(8, 2108)},
           // 145900 us: 2101 lines reach VMAX - 7: SHS 8, VMAX = lines + 8.
           {"2101 lines", {ExpoTime(145900)}, Exposure(8, 2109)},
           // 15 s: 216000 lines, VMAX 216008 = 0x34BC8.
           {"15 s", {ExpoTime(15000000)}, Exposure(8, 216008)},
       }},
      {kPid, Started(1), {{"binned 10 ms", {ExpoTime(10000)}, kExposureBinned10ms}}}}},
    {kSuite,
     "Gain",
     {{kPid,
       Started(),
       {
           // trunc((20 log10(1.42) - 3) x 10) = trunc(0.46) = 0.
           {"100", {ExpoGain(100)}, Gain(0)},
           // trunc((20 log10(14.2) - 3) x 10) = trunc(200.46).
           {"1000", {ExpoGain(1000)}, Gain(200)},
           // trunc((20 log10(71) - 3) x 10) = 340 = 0x154.
           {"5000", {ExpoGain(5000)}, Gain(340)},
       }}}},
    {kSuite,
     "Speed",
     {
         Line(0, k8, 0, Join<Row>({Packets(3072, 2048, 1), {B(0x8000, 10000)}})),
         Line(1, k8, 1, Join<Row>({Packets(1536, 1024, 1), {B(0x8000, 1248)}})),
         // 10-bit samples: a row of 6144 bytes in 6 packets; the line doubled.
         Line(0, k10, 0, Join<Row>({Packets(3072, 2048, 2), {B(0x8000, 20000)}})),
         // Binned at level 2 with 10 bits: 748 x 2.
         Line(1, k10, 2, Join<Row>({Packets(1536, 1024, 2), {B(0x8000, 1496)}})),
         // Any other level.
         Line(0, k8, 3, Join<Row>({Packets(3072, 2048, 1), {B(0x8000, 1020)}})),
         Line(0, k10, 3, Join<Row>({Packets(3072, 2048, 2), {B(0x8000, 2040)}})),
     }},
    {kSuite,
     "Window",
     {
         // 368 x 320 at 0, 0: a row of 368 bytes is 23 units; V0 = 320 + 60.
         WindowWrites(
             kPid, 0, {0, 0, 368, 320},
             Join<Row>({Window(368, 320, 0, 0, 1), Packets(368, 320, 1), {B(0x8000, 3000)}, Exposure(380 - 144, 380)})),
         // Binned 1024 x 512 at 16, 100: the sensor's window from 32 and
         // 4096 - 200; V0 = 2 x 512 + 60.
         WindowWrites(
             kPid, 1,
             {16, 100, 1040, 612},
             Join<Row>(
                 {Window(1024, 512, 16, 100, 2), Packets(1024, 512, 1), {B(0x8000, 748)}, Exposure(1084 - 578, 1084)})),
     }},
    {kSuite,
     "Still",
     {{kPid,
       Started(),
       {{"to binned",
         {StillResolution(1, 1, 0)},
         Join<Row>(
             {{B(0x0A00, 0), B(0x0A00, 0), P(10)}, kBinnedMode, {B(0x2000, 1), B(0x0A00, 0), B(0x0A00, 0xFFFF)}})},
        {"back to full",
         {StillResolution(0, 0, 0)},
         Join<Row>(
             {{B(0x0A00, 0), B(0x0A00, 0), P(10)}, kFullMode, {B(0x2000, 0), B(0x0A00, 0), B(0x0A00, 0xFFFF)}})}}}}},
    {kSuite,
     "BitDepth",
     {{kPid,
       Started(),
       {{"to 10 bits",
         {PixelFormat(k10), HighBitDepth(1)},
         // The depth, the speed (packets, line doubled, exposure), the FIFO
         // reset, 30 ms, the frame memory flushed, 5 ms.
         Join<Row>({{B(0x0200, 1)},
                    Packets(3072, 2048, 2),
                    {B(0x8000, 6000)},
                    Exposure(2108 - 72, 2108),
                    {{'R', 0, 0}, P(30), B(0xB200, 1), {'R', 0, 0}, P(30), B(0xB200, 0), P(5)}})}}}}},
    {kSuite, "Stop", {StopWrites(kPid, {B(0x0A00, 0), B(0x0A00, 0), S(0x3009, 1), P(20)})}},
    {kSuite,
     "LightSource",
     {{kPid,
       Started(),
       {
           // Off: the level is left alone.
           {"0", {LightSource(0)}, {B(0xB900, 0)}},
           {"30", {LightSource(30)}, {B(0xBA00, 300), B(0xB900, 1)}},
           {"100", {LightSource(100)}, {B(0xBA00, 1000), B(0xB900, 1)}},
       }}}},
    {kSuite,
     "Temperature",
     {{kPid,
       {Open()},
       {
           // The board's 25.0 degrees.
           {"board", {Temperature(250)}, {}},
           // The board does not answer (a read is tried twice): no temperature.
           {"no answer",
            {FailWrites(0, 2), {Op::Temperature, 0, 0, 0, 0, Want::Equal, int64_t{1} << 32 | 0x80004005u}},
            {}},
       }}}},
    {kSuite,
     "Focus",
     {
         // Down from 100 to 90 with polarity 1: the direction line stays 0,
         // 10 << 5 = 320 steps down; the drive then stands at 90.
         {kPid,
          FocusAt(100, 1),
          {{"100 to 90",
            {FocusMove(90), FocusRead(90)},
            Join<Row>({kFocusStart, Pulse(320), {B(0xBD00, 90 << 5)}, {Q(0xBE00), Q(0xBE00)}})},
           // Up again: polarity 1 and a target above set the direction line;
           // bit 15 marks the move up: 0x8140.
           {"90 to 100",
            {FocusMove(100)},
            Join<Row>({kFocusStart, {B(0xD000, 1)}, Pulse(0x8140), {B(0xBD00, 100 << 5)}})}},
          Reader::Lists},
         // Polarity 2 sets the direction line for a move down.
         {kPid,
          FocusAt(100, 2),
          {{"polarity 2",
            {FocusMove(40)},
            Join<Row>({kFocusStart, {B(0xD000, 1)}, Pulse(60 << 5), {B(0xBD00, 40 << 5)}})}},
          Reader::Lists},
         // 2047 steps up go as 1023, 1023 and 1, so no distance reaches bit
         // 15; the drive stands at the top.
         {kPid,
          FocusAt(0, 1),
          {{"0 to 2047",
            {FocusMove(2047), FocusRead(2047)},
            Join<Row>({kFocusStart,
                       {B(0xD000, 1)},
                       Pulse(0x8000 + (1023 << 5)),
                       Pulse(0x8000 + (1023 << 5)),
                       Pulse(0x8000 + (1 << 5)),
                       {B(0xBD00, 2047 << 5), Q(0xBE00), Q(0xBE00)}})}},
          Reader::Lists},
         // A failed polarity read (its transfer failing twice, as a read is
         // tried) ends the move with its failure.
         {kPid,
          FocusAt(100, 1),
          {{"polarity read fails",
            {FailWrites(0xCA00, 2), Returns(static_cast<HRESULT>(0x8007001F), FocusMove(50))},
            {Q(0xBE00), Q(0xBE00), B(0xE000, 0), B(0xD000, 0), Q(0xCA00), Q(0xCA00)}},
           // The position read fails: nothing is written.
           {"position read fails",
            {FailWrites(0xBE00, 2), Returns(static_cast<HRESULT>(0x8007001F), FocusMove(50))},
            {Q(0xBE00), Q(0xBE00)}}},
          Reader::Lists},
         {kPid, Started(), {{"record", {FocusRecord(480)}, {}}}},
     }},
});

// Top made even downwards, bottom upwards, columns in 16s; at least
// 368 x 320 in the full frame and 176 x 160 binned, grown away from the
// nearer edge.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kPid, 0, {0, 0, 0, 0}, {0, 0, 3072, 2048}},
                                    {kPid, 0, {1, 1, 17, 17}, {0, 0, 368, 320}},
                                    {kPid, 0, {3000, 0, 3072, 2048}, {2704, 0, 3072, 2048}},
                                    {kPid, 0, {-3, 3, 20, 9}, {0, 2, 368, 322}},
                                    {kPid, 1, {0, 0, 0, 0}, {0, 0, 1536, 1024}},
                                    {kPid, 1, {1500, 1000, 1530, 1023}, {1360, 864, 1536, 1024}}}}});

}  // namespace mtr3cmos06290kma_writes_test
}  // namespace vantrel::test::cases
