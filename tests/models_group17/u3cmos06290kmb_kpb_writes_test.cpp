// U3CMOS06290KMB's and U3CMOS06290KPB's writes read from their
// documentation, apart from the models' code: the 3072 x 2048 sensor by its
// 16-bit registers over the board's I2C master ('S', one write each), board
// registers written singly ('B'), 'I' a step of the legacy initialisation,
// 'P' a pause, 'U' rows the documentation leaves unknown. All timing counts
// 27 MHz clocks. Unless a case says otherwise: the USB 3 row on a new board
// (FPGA version 0x0700), 8-bit samples, the bandwidth at 100 % (line 212 on
// the monochrome camera, 215 raised to even 216 on the colour one, 205
// binned raised to 206), the precise rate 30.0 frames a second.
#include <cstdint>

#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos06290kmb_kpb_writes_test {

constexpr uint16_t kMono = 0x1223, kMonoUsb2 = 0x1224, kColour = 0x1221;
constexpr uint16_t kOldBoard = 0x0600;
const char kSuite[] = "U3cmos06290kmbKpbWrites";
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value & 0xFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row U() { return {'U', 0, 0}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }

const Rows kFlush = {B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0), P(1)};

// The frame memory of a new board: F = w x h (x 2 at 12 bits) + 4096, S =
// 512,000,000 / F - 1 slots, S x F; then the row's packets on every board:
// 0x5C00 = ((w >> s) & 0x3F) << 8 | w / P (P = 1024 pixels, s = 4; 512 and
// 3 at 12 bits), 0x5E00 = rows x (w / P, plus one for a rest).
Rows Memory(uint32_t f, uint16_t slots, uint32_t all, uint16_t layout, uint16_t total) {
  return {B(0xB600, slots),     B(0xB800, f & 0xFFF8), B(0xBA00, f >> 16), B(0xBC00, all),
          B(0xBE00, all >> 16), B(0x5C00, layout),     B(0x5E00, total)};
}
// 3072 x 2048: F = 6,295,552, 80 slots, 503,644,160 = 0x1E05 << 16;
// 0xB800 = 0x1000, 0xBA00 = 0x60; 3 whole packets, 6144.
const Rows kMemoryFull = Memory(6295552, 80, 503644160, 3, 6144);
// 1536 x 1024: F = 1,576,960, 323 slots, 509,358,080; (96 & 63) << 8 | 1 =
// 8193, 1024 x 2 = 2048.
const Rows kMemoryBinned = Memory(1576960, 323, 509358080, 8193, 2048);
// 1536 x 2048: F = 3,149,824, 161 slots, 507,121,664; 8193, 4096.
const Rows kMemoryHalf = Memory(3149824, 161, 507121664, 8193, 4096);
// 512 x 512 binned: F = 266,240, 1922 slots, 511,713,280; (32 & 63) << 8 = 8192, 512 rows x 1.
const Rows kMemoryCrop = Memory(266240, 1922, 511713280, 8192, 512);

// The window: the latches; full: x, y, w + 34, h + 16; binned the fixed
// 3104 x 2064 at 0; then the board's width / 4, height, column, row.
Rows Window(uint16_t x, uint16_t y, uint16_t sw, uint16_t sh, uint16_t w, uint16_t h, uint16_t a, uint16_t b) {
  return {S(0x31A5, 1),      S(0x31A4, 1),  S(0x319C, x),       S(0x319D, x >> 8), S(0x31A0, y),
          S(0x31A1, y >> 8), S(0x319E, sw), S(0x319F, sw >> 8), S(0x31A2, sh),     S(0x31A3, sh >> 8),
          B(0xA200, w / 4u), B(0xA400, h),  B(0xA600, a),       B(0xA800, b)};
}

// The first list's 39 rows.
const Rows kListA = {S(0x3011, 0x00), S(0x301B, 0x00), S(0x3037, 0x08), S(0x3038, 0x00), S(0x3039, 0x00),
                     S(0x30AD, 0x49), S(0x30AF, 0x54), S(0x30B0, 0x33), S(0x30B3, 0x0A), S(0x30C4, 0x30),
                     S(0x3103, 0x03), S(0x3104, 0x08), S(0x3107, 0x10), S(0x310F, 0x01), S(0x32E5, 0x06),
                     S(0x32E6, 0x00), S(0x32E7, 0x1F), S(0x32E8, 0x00), S(0x32E9, 0x00), S(0x32EA, 0x00),
                     S(0x32EB, 0x00), S(0x32EC, 0x00), S(0x32EE, 0x00), S(0x32F2, 0x02), S(0x32F4, 0x00),
                     S(0x32F5, 0x00), S(0x32F6, 0x00), S(0x32F7, 0x00), S(0x32F8, 0x00), S(0x32FC, 0x02),
                     S(0x3310, 0x11), S(0x3338, 0x81), S(0x333D, 0x00), S(0x3362, 0x00), S(0x336B, 0x02),
                     S(0x336E, 0x11), S(0x33B4, 0xFE), S(0x33B5, 0x06), S(0x33B9, 0x00)};
// The common list: its first and last five rows known, then 5 ms.
const Rows kListB = {S(0x310C, 0x01), S(0x33BE, 0x21), S(0x33BF, 0x21), S(0x33C0, 0x2C), S(0x33C1, 0x2C), U(),
                     S(0x33D6, 0x10), S(0x33D7, 0x0F), S(0x33D8, 0x0E), S(0x33D9, 0x0C), S(0x33DA, 0x06), P(5)};
const Rows kHeld = {S(0x3007, 1), S(0x3004, 0), S(0x3059, 2), S(0x3066, 6), S(0x301B, 0x1E)};
const Rows kFullMode8 = {B(0x2000, 0), S(0x300D, 0), S(0x3059, 0),   S(0x300E, 0),
                         S(0x300F, 2), S(0x3010, 0), S(0x3101, 0x30)};
const Rows kBinnedMode = {B(0x2000, 1), S(0x300D, 5), S(0x3059, 2),   S(0x300E, 0x23),
                          S(0x300F, 2), S(0x3010, 1), S(0x3101, 0x30)};
const Rows kRun = {S(0x3007, 0), S(0x3000, 6), P(5), S(0x3000, 0), P(25), B(0x0A00, 0xFFFF)};

// The monochrome start-up: the sample width, the sensor's own head (0x3000
// = 7, 0x3004 = 0x0F, the board's readout 3), 5 ms, the first list, 5 ms,
// the common list, the held settings with black level 16, the readout
// rows, the whole window with its memory, the run; the stream on.
Rows MonoStart(bool binned, bool oldBoard = false) {
  Rows memory = binned ? kMemoryBinned : kMemoryFull;
  if (oldBoard) memory = Rows(memory.end() - 2, memory.end());
  return Join<Row>({{B(0x0200, 0), S(0x3000, 7), S(0x3004, 0x0F), B(0x2000, 3), P(5)},
                    kListA,
                    {P(5)},
                    kListB,
                    kHeld,
                    {S(0x3015, 0x10), S(0x3016, 0)},
                    binned ? kBinnedMode : kFullMode8,
                    binned ? Window(0, 0, 3104, 2064, 1536, 1024, 1, 10) : Window(0, 0, 3106, 2064, 3072, 2048, 1, 20),
                    memory,
                    kRun,
                    {B(0xEE00, 1)}});
}
// The colour start-up: no head, the first list then 5 ms, the stored black
// level (20 in 8-bit units, held as 320: 0x40, 1) after the held settings, the board's crop row 19
// (binned (x + 8) / 4 and y + 9), the run.
Rows ColourStart(bool binned) {
  return Join<Row>({{B(0x0200, 0)},
                    kListA,
                    {P(5)},
                    kListB,
                    kHeld,
                    {S(0x3015, 0x40), S(0x3016, 1)},
                    binned ? kBinnedMode : kFullMode8,
                    binned ? Window(0, 0, 3104, 2064, 1536, 1024, 2, 9) : Window(0, 0, 3106, 2064, 3072, 2048, 1, 19),
                    binned ? kMemoryBinned : kMemoryFull,
                    kRun});
}

// The exposure: SHS held by 0x3007, VMAX on the board, the clocks, SHS on
// the board (new: low then high word; old: 0xEC42) and the third I/O time
// T (new: (VMAX + 4528) x line - clocks; old: (n x VMAX + 2128) x line).
Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t clocks, uint64_t t, bool oldBoard = false) {
  Rows rows = {S(0x3007, 1),          S(0x3034, shs),  S(0x3035, shs >> 8), S(0x3036, (shs >> 16) & 1),
               B(0x4000, vmax >> 16), B(0x5000, vmax), S(0x3007, 0),        B(0xEC05, clocks >> 16),
               B(0xEC06, clocks)};
  if (oldBoard) {
    rows.push_back(B(0xEC42, shs));
  } else {
    rows.push_back(B(0xEC2B, shs));
    rows.push_back(B(0xEC2A, shs >> 16));
  }
  for (const Row& r : {B(0xEC24, static_cast<uint32_t>(t >> 32)), B(0xEC29, static_cast<uint32_t>(t >> 16)),
                       B(0xEC25, static_cast<uint32_t>(t))})
    rows.push_back(r);
  return rows;
}
// 2 ms at line 212, precise 300: clocks 54,000; VMAX = 270,000,000 /
// 63,600 = 4245; lines = (54,000 - 235) / 212 = 253; SHS = 3992; new T =
// 8773 x 212 - 54,000 = 1,805,876; old T = 2128 x 212 = 451,136.
const Rows kExposure2ms = Exposure(3992, 4245, 54000, 1805876);

// Code = trunc((20 log10(g x 0.0142) - 3) x 10), held by 0x3007.
Rows Gain(uint16_t code) { return {S(0x3007, 1), S(0x301F, code), S(0x3020, code >> 8), S(0x3007, 0)}; }

// Into trigger mode: the gate shut, flushed, the board's trigger off, the
// gate's trigger form, on. Out of it: flushed, the gate open, off.
const Rows kTriggerOn = Join<Row>({{B(0x0A00, 0)}, kFlush, {B(0xEC00, 0), B(0x0A00, 2), B(0xEC00, 1)}});
const Rows kTriggerOff = Join<Row>({kFlush, {B(0x0A00, 0xFFFF), B(0xEC00, 0)}});

std::vector<Step> StartedAt(int64_t res, bool raw12 = false, int64_t precise = 300) {
  std::vector<Step> steps = {Open(), Size(res)};
  if (raw12) steps.push_back(Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  return Join<Step>({steps, {Start(res), Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, precise)}});
}
const std::vector<Step> kStarted = StartedAt(0);
constexpr int64_t kUsb2Precise = 20;

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kMono, {Open(), Size(0)}, {{"mono full", {Start(0)}, MonoStart(false), Match::Within}}, Reader::Lists},
      {kMono, {Open(), Size(1)}, {{"mono binned", {Start(1)}, MonoStart(true), Match::Within}}, Reader::Lists},
      // An old board keeps no frame-memory table: the packets alone.
      {kMono,
       {Open(), Size(0)},
       {{"old board", {Start(0)}, MonoStart(false, true), Match::Within}},
       Reader::Lists,
       kOldBoard},
      {kColour,
       {Open(), Size(0), Option(NX_OPTION_BLACKLEVEL, 20)},
       {{"colour full", {Start(0)}, ColourStart(false), Match::Within}},
       Reader::Lists},
      // After the gate the board's ISP (Bayer 4, demosaic 2), then the stream.
      {kColour,
       {Open(), Size(1), Option(NX_OPTION_BLACKLEVEL, 20)},
       {{"colour binned", {Start(1)}, ColourStart(true), Match::Within},
        {"colour isp", {Stop(), Start(1)}, {B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2), B(0xEE00, 1)}, Match::Within}},
       Reader::Lists},
      // In trigger mode the board is armed after the stream is on: the
      // stored software source, 5 ms, the flush.
      {kMono,
       {Open(), Size(0), TriggerModeStored(1)},
       {{"trigger", {Start(0)}, Join<Row>({{B(0xEE00, 1)}, kTriggerOn, {B(0xEC01, 5), P(5)}, kFlush}), Match::Within}},
       Reader::Lists},
      // A failing row of the lists ends the start-up with its code: the gate
      // is never opened.
      {kMono,
       {Open(), Size(0)},
       {{"failing list", {FailWrites(0x33BE, 1), Returns(kWriteFailed, Start(0))}, {B(0x0A00, 0)}, Match::Last}},
       Reader::Lists},
      StopWrites(kMono, {S(0x3009, 1), P(10)}, Reader::Lists)}},
    // 200 ms: clocks 5,400,000; lines 25,470 >= 4238: VMAX 25,478, SHS 8,
    // T = 30,006 x 212 - 5,400,000 = 961,272. 17 us: 459 clocks, lines 0
    // counted 1, SHS 4244, T = 1,859,876 - 459 = 1,859,417.
    {kSuite,
     "Exposure",
     {{kMono,
       kStarted,
       {{"2 ms", {ExpoTime(2000)}, kExposure2ms},
        {"200 ms", {ExpoTime(200000)}, Exposure(8, 25478, 5400000, 961272)},
        {"shortest", {ExpoTime(17)}, Exposure(4244, 4245, 459, 1859417)}},
       Reader::Lists},
      // Old boards: SHS in 0xEC42, T = (0 x 4245 + 2128) x 212 = 451,136.
      {kMono,
       kStarted,
       {{"old board", {ExpoTime(2000)}, Exposure(3992, 4245, 54000, 451136, true)}},
       Reader::Lists,
       kOldBoard},
      // Colour, line 216: VMAX = 270,000,000 / 64,800 = 4166; lines =
      // (54,000 - 235) / 216 = 248, SHS = 3918; T = 8694 x 216 - 54,000 =
      // 1,823,904.
      {kColour, kStarted, {{"colour", {ExpoTime(2000)}, Exposure(3918, 4166, 54000, 1823904)}}, Reader::Lists},
      // Binned, line 206: VMAX = 270,000,000 / 61,800 = 4368; lines =
      // (54,000 - 142) / 206 = 261, SHS = 4107; T = 8896 x 206 - 54,000 =
      // 1,778,576.
      {kMono, StartedAt(1), {{"binned", {ExpoTime(2000)}, Exposure(4107, 4368, 54000, 1778576)}}, Reader::Lists},
      // 12 bits, line 424, precise 250: VMAX = 270,000,000 / 106,000 = 2547;
      // lines = (54,000 - 151) / 424 = 127, SHS = 2420; T = 7075 x 424 -
      // 54,000 = 2,945,800.
      {kMono,
       StartedAt(0, true, 250),
       {{"12 bits", {ExpoTime(2000)}, Exposure(2420, 2547, 54000, 2945800)}},
       Reader::Lists}}},
    // 100 % is code 0, 200 % 60, 1000 % 200; the colour camera's black
    // level low byte then high byte.
    {kSuite,
     "GainAndBlackLevel",
     {{kMono,
       kStarted,
       {{"100", {ExpoGain(100)}, Gain(0)},
        {"200", {ExpoGain(200)}, Gain(60)},
        {"1000", {ExpoGain(1000)}, Gain(200)},
        {"sequencer", {SequencerGain(1, 1000)}, {B(0xEC52, 1), B(0xEC53, 200)}}},
       Reader::Lists},
      {kColour, kStarted, {{"black level", {BlackLevel(300)}, {S(0x3015, 0x2C), S(0x3016, 1)}}}, Reader::Lists}}},
    // Entry 2 at 2 ms: clocks 54,000, SHS 3992, VMAX 4245, 212 x 3992 =
    // 846,304 = 12 << 16 | 59,872.
    {kSuite,
     "Sequencer",
     {{kMono,
       kStarted,
       {{"exposure",
         {SequencerExpoTime(2, 2000)},
         {B(0xEC52, 2), B(0xEC41, 0), B(0xEC42, 54000), B(0xEC43, 3992), B(0xEC46, 0), B(0xEC45, 0), B(0xEC44, 4245),
          B(0xEC38, 12), B(0xEC39, 59872)}},
        {"on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        {"off", {SequencerMode(0)}, Join<Row>({{B(0xEC50, 0)}, kExposure2ms}), Match::Leading}},
       Reader::Lists}}},
    // The line at 100 % and the word beside it: monochrome 212 (2), 12-bit
    // 424 (1000), binned 206; colour 216, 12-bit 430; USB 2.0 2400 (9000),
    // binned 580, binned at 12 bits 1160 (21000).
    {kSuite,
     "Bandwidth",
     {{kMono,
       kStarted,
       {{"100 %", {Bandwidth(100, 0)}, Join<Row>({kMemoryFull, {B(0x8000, 212), B(0xEC28, 2)}})},
        {"37 %", {Bandwidth(37, 0)}, Join<Row>({kMemoryFull, {B(0x8000, 572), B(0xEC28, 2)}})}},
       Reader::Lists},
      {kMono,
       StartedAt(0, true, 250),
       {{"raw 12", {Bandwidth(100, 0)}, {B(0x8000, 424), B(0xEC28, 1000)}, Match::Ending}},
       Reader::Lists},
      {kMono,
       StartedAt(1),
       {{"binned", {Bandwidth(100, 0)}, Join<Row>({kMemoryBinned, {B(0x8000, 206), B(0xEC28, 2)}})}},
       Reader::Lists},
      {kColour,
       kStarted,
       {{"colour", {Bandwidth(100, 0)}, {B(0x8000, 216), B(0xEC28, 2)}, Match::Ending}},
       Reader::Lists},
      {kColour,
       StartedAt(0, true, 250),
       {{"colour raw 12", {Bandwidth(100, 0)}, {B(0x8000, 430), B(0xEC28, 1000)}, Match::Ending}},
       Reader::Lists},
      {kMonoUsb2,
       StartedAt(0, false, kUsb2Precise),
       {{"usb 2", {Bandwidth(100, 0)}, {B(0x8000, 2400), B(0xEC28, 9000)}, Match::Ending}},
       Reader::Lists},
      {kMonoUsb2,
       StartedAt(1, false, kUsb2Precise),
       {{"usb 2 binned", {Bandwidth(100, 0)}, {B(0x8000, 580), B(0xEC28, 9000)}, Match::Ending}},
       Reader::Lists},
      {kMonoUsb2,
       StartedAt(1, true, kUsb2Precise),
       {{"usb 2 binned raw 12", {Bandwidth(100, 0)}, {B(0x8000, 1160), B(0xEC28, 21000)}, Match::Ending}},
       Reader::Lists}}},
    // 270,000,000 / (2128 x 212) = 598, colour (2128 x 216) 587; binned
    // (2200 x 206) 595. The slowest: 270,000,000 / (212 x 131,070) + 1 = 10.
    {kSuite,
     "FrameRates",
     {{kMono, kStarted, {{"fastest", {MaxFrameRate(598)}, {}}, {"slowest", {MinFrameRate(10)}, {}}}},
      {kColour, kStarted, {{"colour fastest", {MaxFrameRate(587)}, {}}}},
      {kMono, StartedAt(1), {{"binned fastest", {MaxFrameRate(595)}, {}}}}}},
    // At full resolution the sensor's start counts from the right edge:
    // {0, 0, 1536, 2048} starts it at 3072 - 1536 = 1536, 1570 columns.
    // Binned the sensor reads its whole area; the board crops 512 x 512 at
    // (256 + 4) / 4 = 65, 100 + 10 (colour (256 + 8) / 4 = 66, 100 + 9).
    {kSuite,
     "Window",
     {{kMono,
       {Open(), Size(0), Start(0)},
       {{"full",
         {WriteRoi(0, 0, 1536, 2048)},
         Join<Row>({Window(1536, 0, 1570, 2064, 1536, 2048, 1, 20), kMemoryHalf}),
         Match::Within}},
       Reader::Lists},
      {kMono,
       {Open(), Size(1), Start(1)},
       {{"binned",
         {WriteRoi(256, 100, 768, 612)},
         Join<Row>({Window(0, 0, 3104, 2064, 512, 512, 65, 110), kMemoryCrop}),
         Match::Within}},
       Reader::Lists},
      {kColour,
       {Open(), Size(1), Start(1)},
       {{"colour binned", {WriteRoi(256, 100, 768, 612)}, Window(0, 0, 3104, 2064, 512, 512, 66, 109), Match::Within}},
       Reader::Lists}}},
    // Into software trigger: the stream held (legacy step 0, 10 ms), the
    // board into trigger mode, the software source, flushed, step 3, 10
    // ms. Video: out of it, the mixed flag and the sequencer off, exposure
    // and gain again. External: the mixed flag.
    {kSuite,
     "TriggerMode",
     {{kMono,
       kStarted,
       {{"software", {TriggerMode(1)}, Join<Row>({{I(0), P(10)}, kTriggerOn, {B(0xEC01, 5)}, kFlush, {I(3), P(10)}})},
        {"video",
         {TriggerMode(0)},
         Join<Row>({{I(0), P(10)}, kTriggerOff, {B(0xEC30, 0), B(0xEC50, 0)}, kExposure2ms}),
         Match::Leading},
        {"external", {TriggerMode(2)}, Join<Row>({{I(0), P(10)}, kTriggerOn, {B(0xEC30, 0)}, kFlush, {I(3), P(10)}})}},
       Reader::Lists},
      // Old boards have neither the mixed flag nor the sequencer: video
      // only takes the board out of trigger mode.
      {kMono,
       kStarted,
       {{"old board, video", {TriggerMode(0)}, Join<Row>({{I(0), P(10)}, kTriggerOff, kFlush, {I(3), P(10)}})},
        {"old board, external", {TriggerMode(2)}, Join<Row>({{I(0), P(10)}, kTriggerOn, kFlush, {I(3), P(10)}})}},
       Reader::Lists,
       kOldBoard}}},
    {kSuite,
     "Trigger",
     {{kMono,
       Join<Step>({kStarted, {TriggerMode(1)}}),
       {{"3", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}},
        {"cancel", {Trigger(0xFFFF)}, kTriggerOff},
        {"restart",
         {Trigger(0)},
         Join<Row>({{I(0), P(10)}, kTriggerOff, {P(1)}, kTriggerOn, {P(1)}, kFlush, {I(3), P(10)}})},
        // A failing re-arm is the result, and the stream starts again all
        // the same.
        {"restart failing", {FailWrites(0xEC00, 1), Returns(kWriteFailed, Trigger(0))}, {I(3)}, Match::Last},
        {"count of none", {Returns(kInvalidArg, BurstCounter(0))}, {}}},
       Reader::Lists},
      // Old boards send the exposure again with the count: T = (3 x 4245 +
      // 2128) x 212 = 3,150,956.
      {kMono,
       Join<Step>({kStarted, {TriggerMode(1)}}),
       {{"old board",
         {Trigger(3)},
         Join<Row>({{B(0xEC03, 3)},
                    Exposure(3992, 4245, 54000, 3150956, true),
                    {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}})}},
       Reader::Lists,
       kOldBoard}}},
    // A 3072 x 2048 8-bit frame: 80 slots; real time holds none. Old boards: 0xB000.
    {kSuite,
     "Realtime",
     {{kMono,
       kStarted,
       {{"on", {Realtime(1)}, {B(0xB600, 0)}}, {"off", {Realtime(0)}, {B(0xB600, 80)}}},
       Reader::Lists},
      {kMono,
       kStarted,
       {{"old on", {Realtime(1)}, {B(0xB000, 1)}}, {"old off", {Realtime(0)}, {B(0xB000, 0)}}},
       Reader::Lists,
       kOldBoard}}},
    // 0x800 always, 0x1 from version 0x0108, 0x30000002 from 0x0700.
    {kSuite,
     "Caps",
     {{kMono,
       {Open()},
       {{"new board", {ReadFpgaVersion(0x0700), Caps(0x30000803)}, {}},
        {"old board", {FpgaVersion(0x06FF), Caps(0x801)}, {}},
        {"first boards", {FpgaVersion(0x0107), Caps(0x800)}, {}}}}}},
});

// Rows to 4, columns to 16, at least 256 x 32 (a region 128 wide grows to 256).
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kMono, 0, {16, 0, 144, 32}, {16, 0, 272, 32}},
                                    {kMono, 0, {2900, 0, 3000, 32}, {2752, 0, 3008, 32}},
                                    {kMono, 0, {0, 10, 0, 20}, {0, 8, 256, 40}},
                                    {kMono, 1, {0, 0, 0, 0}, {0, 0, 1536, 1024}},
                                    {kColour, 1, {1, 1, 129, 99}, {0, 0, 256, 100}}}}});

}  // namespace u3cmos06290kmb_kpb_writes_test
}  // namespace vantrel::test::cases
