// ITCMOS06290KPB's writes read from its documentation, apart from the
// model's code: the sensor's 16-bit registers as single I2C writes ('S'),
// board registers as single writes ('B'), 'I' a step of the legacy
// initialisation ('I' and 'R' come with every write). All timing counts 27 MHz clocks. Unless a case says
// otherwise: the USB 3 row on a new board (FPGA version 0x0700), 8-bit
// samples, the bandwidth at 100 % (line 212 at full resolution, 205 binned
// raised to even 206), the precise rate 30.0 frames a second, 2 ms and
// gain 100 %.
#include <cstdint>

#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos06290kpb_writes_test {

constexpr uint16_t kUsb3 = 0x1408, kUsb2 = 0x1409;
constexpr uint16_t kOldBoard = 0x0600;
const char kSuite[] = "Itcmos06290kpbWrites";
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value & 0xFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row R() { return {'R', 0, 0}; }
constexpr Row U() { return {'U', 0, 0}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }

const Rows kFlush = {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0), P(1)};

// The frame memory of new boards: F = w x h (x 2 wide) + 4096, S =
// 512,000,000 / F - 1 slots, S x F; then on every board the row's
// packets: R = row bytes, 0x5C00 = ((R mod 1024) / 16) << 8 | R / 1024,
// 0x5E00 = rows x (R / 1024, plus one for a part packet).
Rows Memory(uint32_t f, uint16_t slots, uint32_t all, uint16_t packets, uint16_t total) {
  return {B(0xB600, slots),     B(0xB800, f & 0xFFF8), B(0xBA00, f >> 16), B(0xBC00, all),
          B(0xBE00, all >> 16), B(0x5C00, packets),    B(0x5E00, total)};
}
// 3072 x 2048 at 8 bits: F = 6,295,552, 80 slots, 503,644,160; R = 3072:
// 3 packets a row, 6144.
const Rows kMemoryFull8 = Memory(6295552, 80, 503644160, 3, 6144);
// 1536 x 1024 at 8 bits: F = 1,576,960, 323 slots, 509,358,080; R = 1536:
// 32 << 8 | 1 = 8193, 1024 x 2 = 2048.
const Rows kMemoryBinned8 = Memory(1576960, 323, 509358080, 8193, 2048);
// 1536 x 2048 at 8 bits: F = 3,149,824, 161 slots, 507,121,664; 8193,
// 2048 x 2 = 4096.
const Rows kMemoryHalf = Memory(3149824, 161, 507121664, 8193, 4096);
// 1536 x 1024 at 12 bits: the same F; R = 3072: 3, 3072.
const Rows kMemoryBinned12 = Memory(3149824, 161, 507121664, 3, 3072);

// The window: the latches, the sensor's start, width + 34 and height + 16
// at full resolution (binned its fixed 3104 x 2064 at 0), the board's crop.
Rows Window(uint16_t x, uint16_t y, uint16_t sw, uint16_t sh, uint16_t w, uint16_t h, uint16_t left, uint16_t top) {
  return {S(0x31A5, 1),      S(0x31A4, 1),  S(0x319C, x),       S(0x319D, x >> 8), S(0x31A0, y),
          S(0x31A1, y >> 8), S(0x319E, sw), S(0x319F, sw >> 8), S(0x31A2, sh),     S(0x31A3, sh >> 8),
          B(0xA200, w / 4u), B(0xA400, h),  B(0xA600, left),    B(0xA800, top)};
}
const Rows kFullWindow = Window(0, 0, 3106, 2064, 3072, 2048, 1, 20);
const Rows kBinnedWindow = Window(0, 0, 3104, 2064, 1536, 1024, 2, 10);

// The exposure: SHS held by 0x3007, VMAX on the board, the clocks, SHS on
// the board (new: low then high word; old: 0xEC42) and the trigger period
// P (new: (VMAX + 4528) x line - clocks; old: line x (n x VMAX + 2128)).
Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t clocks, uint64_t p, bool oldBoard = false) {
  Rows rows = {S(0x3007, 1),          S(0x3034, shs),  S(0x3035, shs >> 8), S(0x3036, (shs >> 16) & 1),
               B(0x4000, vmax >> 16), B(0x5000, vmax), S(0x3007, 0),        B(0xEC05, clocks >> 16),
               B(0xEC06, clocks)};
  if (oldBoard) {
    rows.push_back(B(0xEC42, shs));
  } else {
    rows.push_back(B(0xEC2B, shs));
    rows.push_back(B(0xEC2A, shs >> 16));
  }
  for (const Row& r : {B(0xEC24, static_cast<uint32_t>(p >> 32)), B(0xEC29, static_cast<uint32_t>(p >> 16)),
                       B(0xEC25, static_cast<uint32_t>(p))})
    rows.push_back(r);
  return rows;
}
// 2 ms at line 212, precise 300: clocks 54,000; VMAX = 270,000,000 /
// 63,600 = 4245; lines = (54,000 - 235) / 212 = 253; SHS = 3992; new P =
// 8773 x 212 - 54,000 = 1,805,876; old P = 212 x 2128 = 451,136.
const Rows kExposure2ms = Exposure(3992, 4245, 54000, 1805876);

// Code = trunc((20 log10(g x 0.0142) - 3) x 10), held by 0x3007.
Rows Gain(uint16_t code) { return {S(0x3007, 1), S(0x301F, code), S(0x3020, code >> 8), S(0x3007, 0)}; }

// Trigger mode on: the gate shut, flushed, the board's trigger off, the
// gate's trigger form, on. Off: flushed, the gate open, the trigger off.
const Rows kAcquisitionOn = Join<Row>({{B(0x0A00, 0)}, kFlush, {B(0xEC00, 0), B(0x0A00, 2), B(0xEC00, 1)}});
const Rows kAcquisitionOff = Join<Row>({kFlush, {B(0x0A00, 0xFFFF), B(0xEC00, 0)}});

// The start-up: the sample width, the two fixed lists (known by their
// first rows, 5 ms each), the settings, the readout rows, the window and
// its memory, the sensor restarted (5 and 25 ms), the gate open, the
// stream on.
Rows StartUp(bool binned, bool oldBoard = false) {
  const Rows mode =
      binned ? Rows{B(0x2000, 1), S(0x300D, 5), S(0x3059, 2), S(0x300E, 35), S(0x300F, 2), S(0x3010, 1), S(0x3101, 48)}
             : Rows{B(0x2000, 0), S(0x300D, 0), S(0x3059, 0), S(0x300E, 0), S(0x300F, 2), S(0x3010, 0), S(0x3101, 48)};
  Rows memory = binned ? kMemoryBinned8 : kMemoryFull8;
  if (oldBoard) memory = Rows(memory.end() - 2, memory.end());
  return Join<Row>(
      {{B(0x0200, 0), S(0x3011, 0), S(0x301B, 0), S(0x3037, 8), P(5), U(), S(0x310C, 1), S(0x33BE, 0x21), P(5), U(),
        S(0x3007, 1), S(0x3004, 0), S(0x3059, 2), S(0x3066, 6), S(0x301B, 30), S(0x3015, 16), S(0x3016, 0)},
       mode,
       binned ? kBinnedWindow : kFullWindow,
       memory,
       {S(0x3007, 0), S(0x3000, 6), P(5), S(0x3000, 0), P(25), B(0x0A00, 0xFFFF), B(0xEE00, 1)}});
}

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
     {{kUsb3, {Open(), Size(0)}, {{"full", {Start(0)}, StartUp(false), Match::Within}}},
      {kUsb3, {Open(), Size(1)}, {{"binned", {Start(1)}, StartUp(true), Match::Within}}},
      // An old board keeps no frame-memory table: the packets alone.
      {kUsb3,
       {Open(), Size(0)},
       {{"old board", {Start(0)}, StartUp(false, true), Match::Within}},
       Reader::Lists,
       kOldBoard},
      // In trigger mode the board is armed after the stream is on: the
      // stored software source, 5 ms, the flush.
      {kUsb3,
       {Open(), Size(0), TriggerModeStored(1)},
       {{"trigger",
         {Start(0)},
         Join<Row>({{B(0xEE00, 1)}, kAcquisitionOn, {B(0xEC01, 5), P(5)}, kFlush}),
         Match::Within}}},
      StopWrites(kUsb3, {S(0x3009, 1), P(10)})}},
    // 200 ms: clocks 5,400,000; lines 25,470 >= 4238: VMAX 25,478, SHS 8,
    // P = 30,006 x 212 - 5,400,000 = 961,272. 33,284 us: clocks 898,668,
    // lines 4237, SHS 8 in the frame of 4245, P = 961,208; 33,285 us:
    // clocks 898,695, lines 4238, VMAX 4246, P = 8774 x 212 - 898,695 =
    // 961,393. 17 us: 459 clocks, lines 0 counted 1, SHS 4244, P =
    // 1,859,876 - 459 = 1,859,417.
    {kSuite,
     "Exposure",
     {{kUsb3,
       kStarted,
       {{"2 ms", {ExpoTime(2000)}, kExposure2ms},
        {"200 ms", {ExpoTime(200000)}, Exposure(8, 25478, 5400000, 961272)},
        {"last that fits", {ExpoTime(33284)}, Exposure(8, 4245, 898668, 961208)},
        {"first that stretches", {ExpoTime(33285)}, Exposure(8, 4246, 898695, 961393)},
        {"shortest", {ExpoTime(17)}, Exposure(4244, 4245, 459, 1859417)}}},
      // Old boards: SHS in 0xEC42, P = 212 x (0 x 4245 + 2128) = 451,136.
      {kUsb3,
       kStarted,
       {{"old board", {ExpoTime(2000)}, Exposure(3992, 4245, 54000, 451136, true)}},
       Reader::Lists,
       kOldBoard},
      // Binned, line 206: VMAX = 270,000,000 / 61,800 = 4368; lines =
      // (54,000 - 142) / 206 = 261, SHS = 4107; P = 8896 x 206 - 54,000 =
      // 1,778,576.
      {kUsb3, StartedAt(1), {{"binned", {ExpoTime(2000)}, Exposure(4107, 4368, 54000, 1778576)}}},
      // 12 bits, line 424, precise 250: VMAX = 270,000,000 / 106,000 = 2547;
      // lines = (54,000 - 151) / 424 = 127, SHS = 2420; P = 7075 x 424 -
      // 54,000 = 2,945,800.
      {kUsb3, StartedAt(0, true, 250), {{"12 bits", {ExpoTime(2000)}, Exposure(2420, 2547, 54000, 2945800)}}}}},
    // 100 % is code 0, 1000 % 200, 5000 % 340 (0x154).
    {kSuite,
     "Gain",
     {{kUsb3,
       kStarted,
       {{"100", {ExpoGain(100)}, Gain(0)},
        {"1000", {ExpoGain(1000)}, Gain(200)},
        {"5000", {ExpoGain(5000)}, Gain(340)},
        {"sequencer", {SequencerGain(1, 1000)}, {B(0xEC52, 1), B(0xEC53, 200)}}}}}},
    // Entry 2 at 2 ms: clocks 54,000, SHS 3992, VMAX 4245, 212 x 3992 =
    // 846,304 = 12 << 16 | 59,872.
    {kSuite,
     "Sequencer",
     {{kUsb3,
       kStarted,
       {{"exposure",
         {SequencerExpoTime(2, 2000)},
         {B(0xEC52, 2), B(0xEC41, 0), B(0xEC42, 54000), B(0xEC43, 3992), B(0xEC46, 0), B(0xEC45, 0), B(0xEC44, 4245),
          B(0xEC38, 12), B(0xEC39, 59872)}},
        {"on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        {"off", {SequencerMode(0)}, Join<Row>({{B(0xEC50, 0)}, kExposure2ms}), Match::Leading}}}}},
    // The line at 100 % and the pace word beside it: USB 3 212 (2), 12-bit
    // 424 (1000), binned 206; the USB 2.0 row 2400 (9000), 12-bit 4800
    // (21000), binned 580; 37 % on USB 3 is 21,200 / 37 = 572; 1 % on USB
    // 2.0 is 240,000, held at 65,534.
    {kSuite,
     "Bandwidth",
     {{kUsb3,
       kStarted,
       {{"100 %", {Bandwidth(100, 0)}, Join<Row>({kMemoryFull8, {B(0x8000, 212), B(0xEC28, 2)}})},
        {"37 %", {Bandwidth(37, 0)}, Join<Row>({kMemoryFull8, {B(0x8000, 572), B(0xEC28, 2)}})},
        {"re-applied",
         {Bandwidth(100, 1)},
         Join<Row>({kMemoryFull8, {B(0x8000, 212), B(0xEC28, 2)}, kExposure2ms}),
         Match::Leading}}},
      {kUsb3,
       StartedAt(0, true, 250),
       {{"usb 3 raw 12", {Bandwidth(100, 0)}, {B(0x8000, 424), B(0xEC28, 1000)}, Match::Ending}}},
      {kUsb3,
       StartedAt(1),
       {{"usb 3 binned", {Bandwidth(100, 0)}, Join<Row>({kMemoryBinned8, {B(0x8000, 206), B(0xEC28, 2)}})}}},
      {kUsb2,
       StartedAt(0, false, kUsb2Precise),
       {{"usb 2", {Bandwidth(100, 0)}, {B(0x8000, 2400), B(0xEC28, 9000)}, Match::Ending},
        {"usb 2 at 1 %", {Bandwidth(1, 0)}, {B(0x8000, 65534), B(0xEC28, 9000)}, Match::Ending}}},
      {kUsb2,
       StartedAt(0, true, kUsb2Precise),
       {{"usb 2 raw 12", {Bandwidth(100, 0)}, {B(0x8000, 4800), B(0xEC28, 21000)}, Match::Ending}}},
      {kUsb2,
       StartedAt(1, false, kUsb2Precise),
       {{"usb 2 binned", {Bandwidth(100, 0)}, {B(0x8000, 580), B(0xEC28, 9000)}, Match::Ending}}}}},
    // 270,000,000 / (2128 x 207) = 612 with the line of the open, 598 at
    // line 212; the USB 2.0 row's line 2400: 52. The slowest: 270,000,000 /
    // (212 x 131,070) + 1 = 10.
    {kSuite,
     "FrameRates",
     {{kUsb3, {Open()}, {{"fastest at open", {MaxFrameRate(612)}, {}}}},
      {kUsb3, kStarted, {{"fastest", {MaxFrameRate(598)}, {}}}},
      {kUsb2, StartedAt(0, false, kUsb2Precise), {{"usb 2 fastest", {MaxFrameRate(52)}, {}}}},
      {kUsb3, kStarted, {{"slowest", {MinFrameRate(10)}, {}}}}}},
    // At full resolution the sensor counts columns from the far edge:
    // {0, 0, 1536, 2048} starts it at 3072 - 1536 = 1536 (0x600), 1570
    // columns; then the memory and the bandwidth with the precise rate.
    {kSuite,
     "Window",
     {WindowWrites(kUsb3, 0, {0, 0, 1536, 2048},
                   Join<Row>({Window(1536, 0, 1570, 2064, 1536, 2048, 1, 20),
                              kMemoryHalf,
                              kMemoryHalf,
                              {B(0x8000, 212), B(0xEC28, 2)}})),
      // The right edge starts the sensor at column 0.
      WindowWrites(kUsb3, 0, {2816, 0, 3072, 32}, Window(0, 0, 290, 48, 256, 32, 1, 20)),
      // Binned: the sensor reads its whole area, the board crops 512 x 512
      // at (256 + 8) / 4 = 66, 100 + 10.
      WindowWrites(kUsb3, 1, {256, 100, 768, 612}, Window(0, 0, 3104, 2064, 512, 512, 66, 110))}},
    // Into software trigger: the stream held (legacy step 0, 10 ms), the
    // board into trigger mode, the software source, flushed, step 3, 10
    // ms. Video: out of it, the mixed flag and the sequencer off, exposure
    // and gain again. External: the mixed flag.
    {kSuite,
     "TriggerMode",
     {{kUsb3,
       kStarted,
       {{"software",
         {TriggerMode(1)},
         Join<Row>({{I(0), P(10)}, kAcquisitionOn, {B(0xEC01, 5)}, kFlush, {I(3), P(10)}})},
        {"video",
         {TriggerMode(0)},
         Join<Row>({{I(0), P(10)}, kAcquisitionOff, {B(0xEC30, 0), B(0xEC50, 0)}, kExposure2ms}),
         Match::Leading},
        {"external",
         {TriggerMode(2)},
         Join<Row>({{I(0), P(10)}, kAcquisitionOn, {B(0xEC30, 0)}, kFlush, {I(3), P(10)}})}},
       Reader::Lists},
      // Old boards have neither the mixed flag nor the sequencer.
      {kUsb3,
       Join<Step>({kStarted, {TriggerMode(1)}}),
       {{"old video", {TriggerMode(0)}, Join<Row>({{I(0), P(10)}, kAcquisitionOff, kFlush, {I(3), P(10)}})}},
       Reader::Lists,
       kOldBoard}}},
    {kSuite,
     "Trigger",
     {{kUsb3,
       Join<Step>({kStarted, {TriggerMode(1)}}),
       {{"3", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}},
        {"cancel", {Trigger(0xFFFF)}, kAcquisitionOff},
        {"restart",
         {Trigger(0)},
         Join<Row>({{I(0), P(10)}, kAcquisitionOff, {P(1)}, kAcquisitionOn, {P(1)}, kFlush, {I(3), P(10)}})},
        // A failing write is the result, and the stream is let go all the
        // same.
        {"restart failing", {FailWrites(0xEC00, 1), Returns(kWriteFailed, Trigger(0))}, {I(3)}, Match::Last},
        {"burst of none", {Returns(kInvalidArg, BurstCounter(0))}, {}}},
       Reader::Lists},
      // Old boards send the exposure again with the count: P = 212 x (3 x
      // 4245 + 2128) = 3,150,956.
      {kUsb3,
       Join<Step>({kStarted, {TriggerMode(1)}}),
       {{"old board",
         {Trigger(3)},
         Join<Row>({{B(0xEC03, 3)},
                    Exposure(3992, 4245, 54000, 3150956, true),
                    {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}})}},
       Reader::Lists,
       kOldBoard}}},
    // A 3072 x 2048 8-bit frame: 80 slots; real time holds none.
    {kSuite,
     "Realtime",
     {{kUsb3, kStarted, {{"on", {Realtime(1)}, {B(0xB600, 0)}}, {"off", {Realtime(0)}, {B(0xB600, 80)}}}},
      {kUsb3,
       kStarted,
       {{"old on", {Realtime(1)}, {B(0xB000, 1)}}, {"old off", {Realtime(0)}, {B(0xB000, 0)}}},
       Reader::Lists,
       kOldBoard}}},
    // Binned only the width switch; then the window (the whole binned frame
    // at 12 bits) and the bandwidth. At full resolution the start-up again.
    {kSuite,
     "SampleWidth",
     {{kUsb3,
       StartedAt(1, true),
       {{"binned", {HighBitDepth(1)}, Join<Row>({{B(0x0200, 1)}, kBinnedWindow, kMemoryBinned12}), Match::Leading}}},
      {kUsb3,
       StartedAt(0, true, 250),
       {{"full", {HighBitDepth(1)}, {B(0x0200, 1), S(0x3011, 0), S(0x301B, 0)}, Match::Leading}}}}},
    // 0x800 always, 0x1 from version 0x0108, 0x30000002 from 0x0700.
    {kSuite,
     "Caps",
     {{kUsb3,
       {Open()},
       {{"new board", {ReadFpgaVersion(0x0700), Caps(0x30000803)}, {}},
        {"old board", {FpgaVersion(0x06FF), Caps(0x801)}, {}},
        {"first boards", {FpgaVersion(0x0107), Caps(0x800)}, {}}}}}},
});

// Rows to 4, columns to 16, at least 256 x 32 moved in from the far edge.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {2900, 0, 3000, 32}, {2752, 0, 3008, 32}},
                                    {kUsb3, 0, {16, 0, 116, 32}, {16, 0, 272, 32}},
                                    {kUsb3, 0, {0, 0, 0, 0}, {0, 0, 3072, 2048}},
                                    {kUsb3, 0, {0, 10, 0, 20}, {0, 8, 256, 40}},
                                    {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 1536, 1024}},
                                    {kUsb3, 1, {1, 1, 99, 99}, {0, 0, 256, 100}}}}});

}  // namespace itcmos06290kpb_writes_test
}  // namespace vantrel::test::cases
