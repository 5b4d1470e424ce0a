// The first-revision board's cameras' writes read from their
// documentation, apart from the models' code: MTR3CMOS04190KMD (regions,
// the gain-code table, the blanking beside every exposure, the board run
// through 0x5400) and MTR3CMOS04190KMA (the five-bit gain, the blanking
// written by the speed, the readout enable 0xE600 and memory hold 0xE800;
// simulated version word 768, so its second conversion-gain register 0xAE40
// is written). Unless a case says otherwise: the USB 3 row, video mode,
// 8-bit samples, speed 3 on a fast link, so the blanking is 0 (0x1205) or
// 16 (0x1203), conversion gain 0 and the default 10,000 us: MTR3CMOS04190KMD
// (10000 x 50 + 267) / 534 = 936 lines, MTR3CMOS04190KMA (10000 x 25 + 280) /
// 560 = 446. 'B' a board register however it came, 'L' the end of a pair
// list, 'Q' a transfer of a register read (two a read), 'R' the FIFO reset,
// 'P' a pause. The simulated link reads 1 at the first state read of a
// training, then 3.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace first_revision_board_writes_test {

constexpr uint16_t kKmd = 0x1205, kKmdUsb2 = 0x1206;
constexpr uint16_t kKma = 0x1203, kKmaUsb2 = 0x1204;
const char kSuite[] = "FirstRevisionBoardWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);  // what the simulated board's failed write returns

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return B(static_cast<uint16_t>(0x1000 + reg), value); }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kList = {'L', 0, 0};
constexpr Row kFifoReset = {'R', 0, 0};
Rows Read(uint16_t reg) { return {{'Q', reg, 0}, {'Q', reg, 0}}; }

// The sensor's identifier awaited: the sample width, 0xFF40 read (it shows
// 0x1201 at the first poll, 100 ms in: a pause the transcript shows only
// between two rows).
Rows SensorWait(uint16_t high) { return Join<Row>({{B(0x0200, high)}, Read(0xFF40)}); }

// The packets of a w x h window at 8 bits: ((w mod 512) / 8) << 8 | w / 512,
// rows of w / 512 packets, one more from 8 bytes of rest.
Rows Packets8(uint32_t w, uint32_t h) {
  const uint32_t p = w / 512 + (w % 512 >= 8 ? 1 : 0);
  return {B(0x5A00, ((w % 512) / 8) << 8 | (w / 512)), B(0x5C00, h * p & 0xFFFF), B(0x5E00, h * p >> 16)};
}
// At high bit depth: ((w mod 256) / 4) << 8 | w / 256, rows of w / 256.
Rows Packets16(uint32_t w, uint32_t h) {
  const uint32_t p = w / 256 + (w % 256 >= 4 ? 1 : 0);
  return {B(0x5A00, ((w % 256) / 4) << 8 | (w / 256)), B(0x5C00, h * p & 0xFFFF), B(0x5E00, h * p >> 16)};
}

// MTR3CMOS04190KMD's exposure: the blanking, then the lines high and low.
Rows KmdTime(uint32_t blanking, uint32_t n) { return {B(0x9840, blanking), B(0x9E40, n >> 16), B(0x9640, n & 0xFFFF)}; }
// Its gain 100 %: code 6, 0x48 = (6 << 4) + (6 >> 2) = 0x61, 0x47 = 2 << 14 | 0x263A.
const Rows kKmdGain100 = {S(0x48, 0x0061), S(0x47, 0xA63A)};
// MTR3CMOS04190KMA's exposure: the lines high and low.
Rows KmaTime(uint32_t n) { return {B(0x9E40, n >> 16), B(0x9640, n & 0xFFFF)}; }
// Its gain 100 %: k = (150 - 100) / 50 = 1: 0xB000 | 1 << 4, 1 >> 2, 1 << 14 | 0x019E.
const Rows kKmaGain100 = {S(0x4B, 0xB010), S(0x4A, 0), S(0x49, 0x419E)};

// MTR3CMOS04190KMD's window w x h from (x, y), f = 2 binned (every value
// doubled, the frame 2 rows beyond), then the speed again: the packets of
// the window (the blanking of level 3 kept, 0) and the exposure.
Rows KmdWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, uint32_t f) {
  return Join<Row>(
      {{B(0xA800, f * y), B(0xA400, f * h), B(0xA600, f * x), B(0xA200, f * w), B(0x8040, f * y), B(0x8240, f * h + 2)},
       Packets8(w, h),
       KmdTime(0, 936)});
}

// MTR3CMOS04190KMD's start-up at resolution `res`: the sensor awaited, the
// board's three start writes, the sensor's sixteen rows from 0x4F down, the
// training (strobe 1, 200 ms, the state, 20 ms; 1 read: 20 ms and read
// again), the sample width after it, the window, readout, conversion gain,
// and the board run.
Rows KmdStartUp(uint32_t res) {
  const uint32_t w = res ? 1024 : 2048, h = res ? 1022 : 2046;
  return Join<Row>(
      {SensorWait(0),
       {B(0x5400, 0),    B(0x5200, 0),    B(0x5600, 1),    S(0x4F, 0x7CC7), S(0x4E, 0x1DDC), S(0x4D, 0x26F8),
        S(0x4C, 0x2F12), S(0x4B, 0xF655), S(0x4A, 0xA0F4), S(0x49, 0x80FC), S(0x48, 0x0363), S(0x47, 0x663A),
        S(0x46, 0x4E30), S(0x45, 0x4000), S(0x44, 0x000E), S(0x43, 0x0070), S(0x42, 0x0538), S(0x41, 0x001C),
        S(0x40, 0x5F70), B(0x9040, 1),    P(200)},
       Read(0x7E00),
       {P(20), P(20)},
       Read(0x7E00),
       {B(0x9240, 0)},
       KmdWindow(w, h, 0, 0, res ? 2 : 1),
       {B(0x8200, res), B(0x8400, 0), B(0xAE00, 0), B(0x5400, 1)}});
}

// MTR3CMOS04190KMA's start-up at resolution `res` with the sample-width
// flag `high`: the sensor awaited, the readout disabled, the training
// (strobe = the flag, 2 ms, the state; 1 read: sensor 0x41, 2 ms, read
// again), the flag after it, the resolution's whole window (doubled
// binned), the speed (packets, blanking 16 on the fast link at level 3),
// the exposure, readout, both conversion-gain registers, 100 ms, the
// readout enabled and the board's matrix off.
Rows KmaStartUp(uint32_t res, uint16_t high) {
  const uint32_t w = res ? 1024 : 2048, h = res ? 1022 : 2046, f = res ? 2 : 1;
  return Join<Row>({SensorWait(high),
                    {B(0xE600, 0), B(0x9040, high), P(2)},
                    Read(0x7E00),
                    {S(0x41, 0x3B32), P(2)},
                    Read(0x7E00),
                    {B(0x9240, high), B(0xA800, 0), B(0xA400, f * h), B(0xA600, 0), B(0xA200, f * w), B(0x8040, 0),
                     B(0x8240, f * h + 2)},
                    high ? Packets16(w, h) : Packets8(w, h),
                    {B(0x9840, 16)},
                    KmaTime(446),
                    {B(0x8200, res), B(0x8400, 0), B(0xAE00, 0), B(0xAE40, 0), P(100), B(0xE600, 1), B(0xF800, 0)}});
}

// The blanking of each row's speed level as it reaches the board last, on
// a camera of its own: written by the speed, or kept by it for the next
// exposure (`throughExposure`; 10 ms is below 2048 lines, so the whole of it).
struct BlankingRow {
  uint16_t product;
  int64_t res, format, level;
  uint16_t blanking;
};
std::vector<Camera> Blankings(std::initializer_list<BlankingRow> rows, bool throughExposure) {
  std::vector<Camera> out;
  for (const BlankingRow& r : rows) {
    std::vector<Step> steps = {SetSpeed(r.level)};
    if (throughExposure) steps.push_back(ExpoTime(10000));
    out.push_back({r.product,
                   {Open(), Size(r.res), Option(NX_OPTION_PIXEL_FORMAT, r.format), Start(r.res)},
                   {{"blanking", steps, {B(0x9840, r.blanking)}, Match::Last}},
                   Reader::Lists});
  }
  return out;
}
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

// The gain words of one gain, each on the started camera.
struct GainRow {
  int64_t gain;
  uint16_t first, second, third;
};
std::vector<Check> KmaGains(std::initializer_list<GainRow> rows) {
  std::vector<Check> out;
  for (const GainRow& r : rows)
    out.push_back({"gain", {ExpoGain(r.gain)}, {S(0x4B, r.first), S(0x4A, r.second), S(0x49, r.third)}});
  return out;
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUps",
     {{kKmd, {Open(), Size(0)}, {{"start-up", {Start(0)}, KmdStartUp(0), Match::FromFirst}}, Reader::Lists},
      {kKmd, {Open(), Size(1)}, {{"start-up", {Start(1)}, KmdStartUp(1), Match::FromFirst}}, Reader::Lists},
      {kKma, {Open(), Size(0)}, {{"start-up", {Start(0)}, KmaStartUp(0, 0), Match::FromFirst}}, Reader::Lists},
      {kKma, {Open(), Size(1), Option(NX_OPTION_PIXEL_FORMAT, k12)},
       {{"start-up", {Start(1)}, KmaStartUp(1, 1), Match::FromFirst}}, Reader::Lists},
      // A failing row of MTR3CMOS04190KMD's sixteen (0x4A, which the simulated board refuses and so
      // never records) ends the start with its result: no row after it, no training.
      {kKmd, {Open(), Size(0)},
       {{"failed sensor row", {FailWrites(0x104A, 1), Returns(kFailed, Start(0))},
         {S(0x4C, 0x2F12), S(0x4B, 0xF655)}, Match::Ending}}, Reader::Lists}}},
    {kSuite, "Windows",
     {// 512 x 256 from (256, 128) in the full mode: the speed again, 50 ms, exposure and gain.
      {kKmd, Started(0),
       {{"window", {WriteRoi(256, 128, 768, 384)},
         Join<Row>({KmdWindow(512, 256, 256, 128, 1), {P(50)}, KmdTime(0, 936), kKmdGain100}), Match::Within}},
       Reader::Lists},
      // The binned mode's whole window: 0xA400 = 2 x 1022, 0xA200 = 2 x 1024, 0x8240 = 2 x 1022 + 2.
      {kKmd, Started(1),
       {{"window", {WriteRoi(0, 0, 0, 0)},
         {B(0xA800, 0), B(0xA400, 2044), B(0xA600, 0), B(0xA200, 2048), B(0x8040, 0), B(0x8240, 2046)},
         Match::Within}}, Reader::Lists}}},
    {kSuite, "KmdSettings",
     {{kKmdUsb2, Join<Step>({Started(0), std::vector<Step>{SetSpeed(0)}}),
       {// USB 2.0, 8 bits, level 0: B = 29000, kept for the exposures.
        {"exposure 10 ms", {ExpoTime(10000)}, KmdTime(29000, 936)},
        // N = 15000267 / 534 = 28090: 29000 - 28090 + 2048 keeps the frame at 31048 lines.
        {"exposure 300 ms", {ExpoTime(300000)}, KmdTime(2958, 28090)},
        // N = 50000267 / 534 = 93633 = 1 << 16 | 28097, beyond 2048 + B: no blanking.
        {"exposure 1 s", {ExpoTime(1000000)}, KmdTime(0, 93633)},
        // 517 / 534: no lines.
        {"exposure 5 us", {ExpoTime(5)}, KmdTime(29000, 0)}},
       Reader::Lists},
      {kKmd, Started(0),
       {{"gain 100", {ExpoGain(100)}, kKmdGain100},
        // Code 63: 0x48 = 1008 + 15, 0x47 = 3 << 14 | 0x263A.
        {"gain 2200", {ExpoGain(2200)}, {S(0x48, 0x03FF), S(0x47, 0xE63A)}},
        // Code 13 (137 to 178 %): 208 + 3, 1 << 14 | 0x263A.
        {"gain 150", {ExpoGain(150)}, {S(0x48, 0x00D3), S(0x47, 0x663A)}},
        // HDR: the fixed words whatever the gain, after the conversion gain's register.
        {"hdr", {Option(NX_OPTION_CG, 2)}, {B(0xAE00, 2), S(0x48, 0x0363), S(0x47, 0x663A)}, Match::Within},
        {"hdr gain 2200", {ExpoGain(2200)}, {S(0x48, 0x0363), S(0x47, 0x663A)}},
        {"conversion gain 0", {Option(NX_OPTION_CG, 0)}, Join<Row>({{B(0xAE00, 0)}, kKmdGain100}), Match::Within},
        // The speed keeps its blanking for the exposure it re-applies.
        {"speed 3", {SetSpeed(3)}, Packets8(2048, 2046)},
        {"flush", {DdrFlush()}, {B(0x5400, 0)}},
        {"real time", {Realtime(1)}, {B(0x5200, 1)}},
        // The version word read at every query.
        {"version", {{Op::ReadFpgaVersion, 0, 0, 0, 0, Want::Equal, 768}}, Read(0xFE00)},
        {"version again", {{Op::ReadFpgaVersion, 0, 0, 0, 0, Want::Equal, 768}}, Read(0xFE00)},
        {"caps", {{Op::Caps, 0, 0, 0, 0, Want::Equal, 0}}, {}},
        // The sample width as asked, the speed again (its packets follow the 8-bit pixel format), the exposure.
        {"depth", {HighBitDepth(1)}, Join<Row>({{B(0x0200, 1)}, Packets8(2048, 2046), KmdTime(0, 936)})},
        {"stop", {Stop()}, {B(0x9440, 0), B(0x0A00, 0), B(0x5400, 0)}}},
       Reader::Lists}}},
    {kSuite, "KmaSettings",
     {{kKma, Started(0),
       Join<Check>({{{"exposure 10 ms", {ExpoTime(10000)}, KmaTime(446)},
                     // (275 + 280) / 560 = 0; (300 + 280) / 560 = 1.
                     {"exposure 11 us", {ExpoTime(11)}, KmaTime(0)},
                     {"exposure 12 us", {ExpoTime(12)}, KmaTime(1)}},
                    // 133 %: (199 - 100) / 50 = 1; 134 %: 201 gives 2; 900 %: (1350 - 100) / 50 = 25.
                    KmaGains({{100, 0xB010, 0, 0x419E}, {133, 0xB010, 0, 0x419E}, {134, 0xB020, 0, 0x819E},
                              {900, 0xB190, 6, 0x419E}}),
                    {// HDR: both conversion-gain registers, then the fixed words.
                     {"hdr", {Option(NX_OPTION_CG, 2)},
                      {B(0xAE00, 2), B(0xAE40, 2), S(0x4B, 0xB010), S(0x4A, 4), S(0x49, 0xC19E)}, Match::Within},
                     {"conversion gain 1", {Option(NX_OPTION_CG, 1)},
                      Join<Row>({{B(0xAE00, 1), B(0xAE40, 1)}, kKmaGain100}), Match::Within},
                     // The speed writes its blanking itself: level 0 on the fast link, 5000.
                     {"speed 0", {SetSpeed(0)}, Join<Row>({Packets8(2048, 2046), {B(0x9840, 5000)}})},
                     // Held with 0 and released with 1, the opposite of the second revision's.
                     {"flush", {DdrFlush()}, {B(0xE800, 0), P(1), kFifoReset, P(30), B(0xE800, 1), P(1)}},
                     {"real time", {Realtime(1)}, {B(0xEA00, 1)}},
                     {"version", {{Op::ReadFpgaVersion, 0, 0, 0, 0, Want::Equal, 768}}, {}},
                     {"caps", {{Op::Caps, 0, 0, 0, 0, Want::Equal, 0x20}}, {}},
                     {"stop", {Stop()}, {B(0x0A00, 0)}}}}),
       Reader::Lists},
      // The sample width switched with the readout disabled and the memory held.
      {kKma, Join<Step>({{Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12)}, {Start(0)}}),
       {{"depth", {HighBitDepth(1)},
         Join<Row>({{B(0xE600, 0), P(1), B(0xE800, 0), B(0x0200, 1)}, Packets16(2048, 2046), {B(0x9840, 16)},
                    KmaTime(446), {P(1), B(0xE800, 1), P(1), B(0xE600, 1)}})},
        // The 28 weights of denoise 0 in one list, the first at 0xB000.
        {"denoise off", {Denoise(0)},
         {B(0xB000, 15), B(0xB200, 0), B(0xB400, 0), B(0xB600, 0), B(0xB800, 0), B(0xBA00, 0), B(0xBC00, 0),
          B(0xBE00, 0), B(0xC000, 0), B(0xC200, 0), B(0xC400, 0), B(0xC600, 0), B(0xC800, 0), B(0xCA00, 0),
          B(0xCC00, 0), B(0xCE00, 0), B(0xD000, 0), B(0xD200, 0), B(0xD400, 0), B(0xD600, 0), B(0xD800, 0),
          B(0xDA00, 0), B(0xDC00, 15), B(0xDE00, 0), B(0xF000, 0), B(0xF200, 0), B(0xF400, 0), B(0xF600, 0),
          kList}}},
       Reader::Lists}}},
    {kSuite, "Blankings",
     Join<Camera>({// MTR3CMOS04190KMD's blanking is the same in both modes.
                   Blankings({{kKmdUsb2, 1, k8, 1, 16600}, {kKmdUsb2, 0, k12, 2, 24000}, {kKmdUsb2, 1, k12, 7, 17800},
                              {kKmd, 0, k8, 0, 5000}}, true),
                   // MTR3CMOS04190KMA by mode and width off the fast link.
                   Blankings({{kKma, 0, k8, 2, 992}, {kKmaUsb2, 0, k8, 0, 9000}, {kKmaUsb2, 0, k12, 3, 9000},
                              {kKmaUsb2, 1, k8, 1, 1984}, {kKmaUsb2, 1, k12, 3, 992}}, false)})},
});
// clang-format on

const bool kRegionsAdded = AddRegions({
    {kSuite,
     "KmdRegions",
     {// All zero: the whole row; widened and heightened to 32 x 32 from the aligned corner.
      {kKmd, 0, {0, 0, 0, 0}, {0, 0, 2048, 2046}},
      {kKmd, 0, {1, 1, 10, 11}, {0, 0, 32, 32}},
      // At the far corner the left and top give way.
      {kKmd, 0, {2040, 2040, 2048, 2046}, {2016, 2014, 2048, 2046}},
      // The binned mode's least is 16 columns and 16 rows.
      {kKmd, 1, {0, 0, 8, 100}, {0, 0, 16, 100}},
      {kKmd, 1, {0, 0, 16, 8}, {0, 0, 16, 16}}}},
});

}  // namespace first_revision_board_writes_test
}  // namespace vantrel::test::cases
