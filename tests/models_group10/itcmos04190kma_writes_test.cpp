// ITCMOS04190KMA's writes read from its documentation, apart from the
// model's code. Every write is a board register (0x10nn the sensor's
// register nn), single or in a register-pair list ('L' at its end); 'Q' is
// one transfer of a register read (a read takes two), 'R' the FIFO reset,
// 'I' a step of the legacy initialisation, 'V' the sensor interface's start
// request. On the USB 3 row, speed 9 (100 %), 8-bit samples, video mode,
// unless a case says otherwise. A line lasts 534 ticks of 50 MHz.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos04190kma_writes_test {

constexpr uint16_t kPid = 0x1339, kPidUsb2 = 0x133A;
const char kSuite[] = "Itcmos04190kmaWrites";
constexpr HRESULT kOk = 0, kTimeout = static_cast<HRESULT>(0x8007001Fu);
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);
constexpr uint8_t kNeverTrains = 0xFF;  // the simulated link never trains

constexpr Row W(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row kList = {'L', 0, 0};
constexpr Row kRead = {'Q', 0x7E00, 0};
constexpr Row kAny = {'U', 0, 0};
constexpr Row Wait(uint16_t ms) { return {'P', 0, ms}; }

// The frame memory flushed: 0xE800 = 1, 1 ms, request 0x2A, 30 ms, 0, 1 ms.
const Rows kFlush = {W(0xE800, 1), Wait(1), {'R', 0, 0}, Wait(30), W(0xE800, 0), Wait(1)};

// The frame memory for frames of w x h: F = w x h (x 2 at 16 bits) + 4104,
// N = 512,000,000 / F - 1 slots; then the packets of the frame: q = (P +
// 64) / 512, m = ((P + 64) mod 512) / 8 (at 16 bits (P + 32) / 256 and
// ((P + 32) mod 256) / 4).
Rows FrameMemory(uint32_t w, uint32_t h, bool wide) {
  const uint32_t p = w * h, f = p * (wide ? 2 : 1) + 4104, n = 512000000 / f - 1;
  const uint32_t q = wide ? (p + 32) / 256 : (p + 64) / 512;
  const uint32_t m = wide ? ((p + 32) % 256) / 4 : ((p + 64) % 512) / 8;
  return {W(0x5000, n), W(0x5200, f & 0xFFF8), W(0x5400, f >> 16), W(0x5600, n * f),  W(0x5800, (n * f) >> 16),
          kList,        W(0x5A00, m),          W(0x5C00, q),       W(0x5E00, q >> 16)};
}

// The single window's list: H = h, Y = y (both doubled at resolution 1).
Rows WindowList(uint32_t w, uint32_t h, uint32_t x, uint32_t y, bool binned) {
  const uint32_t rows = binned ? 2 * h : h, top = binned ? 2 * y : y;
  return {W(0xA400, rows),           W(0xA600, x), W(0xA200, w),   W(0x8000, top),
          W(0x6200, rows + 12),      W(0x1F00, 1), W(0x1F01, top), W(0x1F02, rows),
          W(0x6500, top + rows - 1), W(0x6600, 0), W(0x6600, 1),   W(0x6700, top),
          W(0x6701, rows),           kList};
}

// One link training that reads the state once (two transfers).
const Rows kTraining = {W(0x7000, 1), Wait(10), kRead, kRead};
// The restart after a failed attempt from the second to the ninth.
const Rows kRestart = {W(0x6400, 1), Wait(2), W(0x7000, 1)};

Rows NeverTrained() {
  Rows rows;
  for (int attempt = 0; attempt < 10; ++attempt) {
    rows = Join<Row>({rows, kTraining});
    if (attempt >= 1 && attempt <= 8) rows = Join<Row>({rows, kRestart});
  }
  return rows;
}

// The exposure list: extra lines, lines' (high, low), the ticks' three
// words, 0, Q twice (high, low).
Rows Exposure(uint32_t extra, uint32_t lines, uint64_t ticks, uint32_t q) {
  return {W(0x7800, extra),       W(0x7C00, lines >> 16), W(0x7600, lines), W(0xEC05, ticks >> 32),
          W(0xEC06, ticks >> 16), W(0xEC10, ticks),       W(0xEC24, 0),     W(0xEC0C, q >> 16),
          W(0xEC25, q),           W(0xEC30, q >> 16),     W(0xEC31, q),     kList};
}

// At 10 frames a second: V = 500,000,000 / (100 x 534) = 9363 lines.
std::vector<Step> At10Fps(int64_t res = 0) {
  return Join<Step>({Started(res), {Option(NX_OPTION_PRECISE_FRAMERATE, 100)}});
}

// 100 us at 10 frames a second and the full window: ticks 5000, lines
// (5000 + 267) / 534 = 9, extra 9363 - 2060 = 7303, Q = (7303 + 2060 - 9 +
// 1) x 534 = 4,995,570.
const Rows kShortExposure = Exposure(7303, 9, 5000, 4995570);

// The band list of 2048 one-row bands from its first band's rows on: the
// first bands, then (past the transport's own splitting of a long list) the
// last and the enclosing rectangle.
Rows AllRowBands() {
  return {W(0x6701, 1),    W(0x6700, 1), W(0x6701, 1),    W(0x6700, 2), W(0x6701, 1),  kAny,
          W(0x6700, 2047), W(0x6701, 1), W(0xA400, 2048), W(0xA600, 0), W(0xA200, 64), W(0x8000, 0),
          W(0x6200, 2060), kList};
}

Camera Cam(std::vector<Step> setup, std::vector<Check> checks, uint16_t product = kPid) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}

// A camera whose link trains from attempt `attempts` on, busy for `busy`
// transfers first.
Camera Training(uint8_t attempts, uint8_t busy, HRESULT result, Rows rows) {
  Camera c = Cam({Open(), Size(0)}, {{"start-up", {Returns(result, Start(0))}, std::move(rows), Match::Within}});
  c.trainAttempts = attempts;
  c.trainBusyReads = busy;
  return c;
}

const bool kCases = AddCases({
    {kSuite,
     "StartUp",
     // The sample width, the sensor's set-up word, trained at once, the
     // resolution's whole window 2048 x 2048 (frame rows 2060; F =
     // 4,198,408, N = 120; q = 8192, m = 8), the exposure again after 100
     // ms, the flush; the readout, the conversion gain (LCG: no pipeline
     // flag asks for another), the interface (request 0x91), the stream.
     {Cam({Open(), Size(0)},
          {{"start-up",
            {Start(0)},
            Join<Row>({{W(0x0200, 0), W(0x104F, 0x7CC7)},
                       kTraining,
                       {Wait(2), W(0x7200, 1)},
                       WindowList(2048, 2048, 0, 0, false),
                       FrameMemory(2048, 2048, false),
                       {Wait(100), kAny, W(0x7200, 1), kAny},
                       kFlush,
                       {W(0x8200, 0), W(0x8400, 0), W(0xAE00, 0), {'V', 0x0101, 0x0683}, W(0xEE00, 1)}}),
            Match::Within}}),
      // Binned: the window 1024 x 1024 reads 2048 rows.
      Cam({Open(), Size(1)}, {{"start-up",
                               {Start(1)},
                               Join<Row>({WindowList(1024, 1024, 0, 0, true),
                                          FrameMemory(1024, 1024, false),
                                          {kAny, W(0x8200, 1), W(0x8400, 0)}}),
                               Match::Within}})}},
    {kSuite,
     "LinkTraining",
     {// Trained at once: 2 ms, then the timing applied.
      Training(1, 0, kOk, Join<Row>({kTraining, {Wait(2), W(0x7200, 1)}})),
      // Busy (state 1) at the first read: 2 ms and the state read again.
      Training(1, 2, kOk, Join<Row>({kTraining, {Wait(2), kRead, kRead, W(0x7200, 1)}})),
      // At the third attempt: none after the first, a restart after the
      // second.
      Training(3, 0, kOk, Join<Row>({kTraining, kTraining, kRestart, kTraining, {Wait(2), W(0x7200, 1)}})),
      // Never: ten attempts, eight restarts, nothing written after.
      Training(kNeverTrains, 0, kTimeout, NeverTrained())}},
    {kSuite,
     "Window",
     {// Resolution 0: 512 x 256 from (64, 8): F = 135,176, N = 3786.
      Cam(Started(0), {{"window",
                        {WriteRoi(64, 8, 576, 264)},
                        Join<Row>({WindowList(512, 256, 64, 8, false),
                                   FrameMemory(512, 256, false),
                                   {Wait(100), kAny, W(0x7200, 1), kAny},
                                   kFlush}),
                        Match::Within}}),
      // Resolution 1: 1024 x 512 at top 100 reads 1024 rows from 200:
      // 0x6200 = 1036, 0x6500 = 1223.
      Cam(Started(1), {{"window",
                        {WriteRoi(0, 100, 1024, 612)},
                        Join<Row>({WindowList(1024, 512, 0, 100, true), FrameMemory(1024, 512, false)}),
                        Match::Within}}),
      // Four zeros: the whole resolution.
      Cam(Started(0), {{"window",
                        {WriteRoi(0, 0, 0, 0)},
                        Join<Row>({WindowList(2048, 2048, 0, 0, false), FrameMemory(2048, 2048, false)}),
                        Match::Within}})}},
    {kSuite,
     "Regions",
     {Cam(Started(0),
          {// Two bands of 100 rows at tops 0 and 1000, written by descending
           // top: 0x6500 = 2047 - 0, the band at 1000 (2048 - 1100 = 948),
           // then the band at 0 (1948); the enclosing 2048 x 1100, 0x8000 =
           // 948, frame rows 1112. F = 2,256,904, N = 225.
           {"two bands",
            {WriteRoiN(2, 2048, 100, 1000)},
            Join<Row>({{W(0x6600, 0), W(0x6600, 1), W(0x6500, 2047), W(0x6700, 948), W(0x6701, 100), W(0x6700, 1948),
                        W(0x6701, 100), W(0xA400, 1100), W(0xA600, 0), W(0xA200, 2048), W(0x8000, 948), W(0x6200, 1112),
                        kList},
                       FrameMemory(2048, 1100, false),
                       {kAny, W(0x7200, 1), kAny},
                       kFlush}),
            Match::Within},
           // Three bands of 8 rows every 16 rows (tops 0, 16, 32) given by
           // ascending top, written from the top 32 down: 2048 - 40 = 2008,
           // 2048 - 24 = 2024 and 2048 - 8 = 2040; 0x8000 = 2008; the
           // enclosing 2048 x 40.
           {"three bands",
            {WriteRoiN(3, 2048, 8, 16)},
            {W(0x6600, 0), W(0x6600, 1), W(0x6500, 2047), W(0x6700, 2008), W(0x6701, 8), W(0x6700, 2024), W(0x6701, 8),
             W(0x6700, 2040), W(0x6701, 8), W(0xA400, 40), W(0xA600, 0), W(0xA200, 2048), W(0x8000, 2008),
             W(0x6200, 52), kList},
            Match::Within},
           // Overlapping bands (tops 0 and 50, 100 rows each) are written as
           // given, sorted: 2048 - 150 = 1898, then 1948; the enclosing 150
           // rows.
           {"overlapping bands",
            {WriteRoiN(2, 2048, 100, 50)},
            {W(0x6600, 0), W(0x6600, 1), W(0x6500, 2047), W(0x6700, 1898), W(0x6701, 100), W(0x6700, 1948),
             W(0x6701, 100), W(0xA400, 150), W(0xA600, 0), W(0xA200, 2048), W(0x8000, 1898), W(0x6200, 162), kList},
            Match::Within},
           // No rectangle: the whole window of the resolution, no band list.
           {"none",
            {WriteRoiN(0, 2048, 0, 0)},
            Join<Row>({WindowList(2048, 2048, 0, 0, false), FrameMemory(2048, 2048, false)}),
            Match::Within}}),
      // Given by descending top, the same list as by ascending.
      Cam(Started(0), {{"unsorted",
                        {WriteRoiNDescending(3, 2048, 8, 16)},
                        {W(0x6600, 0), W(0x6600, 1), W(0x6500, 2047), W(0x6700, 2008), W(0x6701, 8), W(0x6700, 2024),
                         W(0x6701, 8), W(0x6700, 2040), W(0x6701, 8), W(0xA400, 40), W(0xA600, 0), W(0xA200, 2048),
                         W(0x8000, 2008), W(0x6200, 52), kList},
                        Match::Within}})}},
    {kSuite,
     "RegionListLimits",
     {// 2048 bands of one row in one list: from the lowest (top 2047: 0x6700
      // = 2048 - 2048 = 0) up to top 0 (2047); the enclosing 64 x 2048,
      // 0x8000 = 2048 - 2048, frame rows 2060.
      Cam(Started(0), {{"2048 regions", {WriteRoiN(2048, 64, 1, 1)}, AllRowBands(), Match::Within}}),
      // One more than the row allows, and overlapping bands (100 rows
      // every 50): refused, nothing written.
      Cam({Open(), Size(0)}, {{"2049 regions", {Returns(kInvalidArg, ExportRoiN(2049, 64, 1, 1))}, {}},
                              {"overlapping", {Returns(kInvalidArg, ExportRoiN(2, 64, 100, 50))}, {}}})}},
    {kSuite,
     "Exposure",
     {Cam(At10Fps(),
          {// 10 ms: ticks 500,000, lines (500,000 + 267) / 534 = 936, extra
           // 7303, Q = (7303 + 2060 - 936 + 1) x 534 = 4,500,552.
           {"10 ms", {ExpoTime(10000)}, Exposure(7303, 936, 500000, 4500552)},
           // 1 s: lines 93,633 past the frame: no extra, Q = 534.
           {"1 s", {ExpoTime(1000000)}, Exposure(0, 93633, 50000000, 534)},
           // A sequencer entry: its tail from 2060 lines, as the exposure's
           // at the whole window: (7303 - 936 + 2061) x 534 = 4,500,552.
           {"sequencer",
            {SequencerExpoTime(2, 10000)},
            {W(0xEC52, 2), W(0xEC38, 68), W(0xEC39, 4500552), W(0xEC41, 0), W(0xEC42, 936), W(0xEC45, 7),
             W(0xEC46, 500000), kList}}}),
      // A window of 1000 rows: the shortest frame 1012, extra 9363 - 1012 =
      // 8351; the exposure's Q = (8351 + 1012 - 936 + 1) x 534 = 4,500,552,
      // the sequencer's (8351 - 936 + 2061) x 534 = 5,060,184.
      Cam(Join<Step>({At10Fps(), {WriteRoi(0, 0, 2048, 1000)}}),
          {{"exposure", {ExpoTime(10000)}, Exposure(8351, 936, 500000, 4500552)},
           {"sequencer",
            {SequencerExpoTime(2, 10000)},
            {W(0xEC52, 2), W(0xEC38, 77), W(0xEC39, 5060184), W(0xEC41, 0), W(0xEC42, 936), W(0xEC45, 7),
             W(0xEC46, 500000), kList}}})}},
    {kSuite,
     "GainBlackLevelAndFilters",
     {Cam(Started(0),
          {// LCG (no pipeline flag asks for another): L12 = 17 << 4 = 272, k
           // = 256: 0x1009 = 256 x 16 + 0x8000, 0x100A = 4 - 0x5F0E.
           {"black level LCG", {BlackLevel(17)}, {W(0x1009, 0x9000), W(0x100A, 0xA0F6)}},
           // HDR K 1000 x 1.28 = 1280, B 300.
           {"HDR K and B", {HdrKb(1000, 300)}, {W(0x4300, 1280), W(0x4400, 300), kList}},
           // Sharpening 10 / 3 = 3, both registers.
           {"sharpen", {Sharpen(10)}, {W(0x4000, 3), W(0x4200, 3), kList}},
           // The gain code: 10 up to 136 %, then the table (137 % gives 13);
           // 0x1008 = 0x400 + (k << 4) + (k >> 2), 0x1007 = (k << 14) + 0x263A.
           {"gain 100", {ExpoGain(100)}, {W(0x1008, 0x04A2), W(0x1007, 0xA63A), kList}},
           {"gain 120", {ExpoGain(120)}, {W(0x1008, 0x04A2), W(0x1007, 0xA63A), kList}},
           {"gain 125", {ExpoGain(125)}, {W(0x1008, 0x04A2), W(0x1007, 0xA63A), kList}},
           {"gain 136", {ExpoGain(136)}, {W(0x1008, 0x04A2), W(0x1007, 0xA63A), kList}},
           {"gain 137", {ExpoGain(137)}, {W(0x1008, 0x04D3), W(0x1007, 0x663A), kList}},
           // The sequencer's gain: the code + 1.
           {"sequencer gain", {SequencerGain(1, 100)}, {W(0xEC52, 1), W(0xEC40, 11), kList}},
           {"sequencer off", {SequencerMode(0)}, {W(0xEC50, 0)}, Match::Leading},
           {"real time", {Realtime(1)}, {W(0x5000, 0)}},
           // Back from real time: the slots of the whole 8-bit frame.
           {"frame memory", {Realtime(0)}, {W(0x5000, 120)}},
           {"trigger reset in video", {ResetTrigger()}, {W(0xE400, 0)}}}),
      // HCG: k = 4: 0x1009 = 4 x 16 + 0x8000.
      Cam(Join<Step>({Started(0), {Option(NX_OPTION_CG, 1)}}),
          {{"black level HCG", {BlackLevel(17)}, {W(0x1009, 0x8040), W(0x100A, 0xA0F6)}}}),
      // HDR: every gain writes the fixed pair.
      Cam(Join<Step>({Started(0), {Option(NX_OPTION_CG, 2)}}),
          {{"gain 100", {ExpoGain(100)}, {W(0x1008, 0x0763), W(0x1007, 0x663A), kList}},
           {"gain 1000", {ExpoGain(1000)}, {W(0x1008, 0x0763), W(0x1007, 0x663A), kList}}}),
      // The conversion gain: 0xAE00, the black level again at its scale.
      Cam(Started(0), {{"conversion gain", {ConversionGain(1)}, {W(0xAE00, 1), W(0x1009, 0x8000)}, Match::Leading}})}},
    {kSuite,
     "BitDepth",
     // 16-bit: F = 2 x 4,194,304 + 4104 = 8,392,712, N = 60; q = 16384,
     // m = 8; the memory's strobe around it.
     {Cam({Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16), Start(0)},
          {{"16-bit",
            {HighBitDepth(1)},
            Join<Row>({{W(0xE800, 1), W(0x0200, 1)}, FrameMemory(2048, 2048, true), {kAny, W(0xE800, 0)}}),
            Match::Within}})}},
    {kSuite,
     "FrameRateLimits",
     // F1 = 500,000,000 / (2060 x 534) = 454; the USB 2.0 row also
     // 330,000,000 / (2048 x 2048) = 78, at 16 bits 165,000,000 / ... = 39.
     {Cam(Started(0), {{"USB 3", {MaxFrameRate(454)}, {}}}),
      Cam(Started(0), {{"USB 2.0", {MaxFrameRate(78)}, {}}}, kPidUsb2),
      Cam(Join<Step>({{Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16)}, {Start(0)}}),
          {{"USB 2.0 at 16 bits", {MaxFrameRate(39)}, {}}}, kPidUsb2)}},
    {kSuite,
     "TriggerModes",
     {Cam(At10Fps(),
          {// Into software trigger: held, the board held back (0x7400 = 0), 1
           // ms, flush, trigger mode on, the software source (0xEC01 = 5),
           // one frame a trigger, 100 us, the exposure again, flush, 50 ms,
           // going on.
           {"software",
            {TriggerMode(1)},
            Join<Row>({{{'I', 0, 0}, Wait(10), W(0x7400, 0), Wait(1)},
                       kFlush,
                       {W(0xEC00, 1), W(0xEC01, 5), W(0x7400, 1), W(0x7200, 1)},
                       kShortExposure,
                       {kAny, W(0xE800, 1)},
                       {Wait(1), {'R', 0, 0}, Wait(30), W(0xE800, 0), Wait(1), Wait(50), {'I', 0, 3}}}),
            Match::Whole},
           // A burst of 3 from software: the count, the board's release,
           // the pulse.
           {"burst", {Trigger(3)}, {W(0xEC03, 3), W(0x7400, 3), W(0xEC0A, 0), W(0xEC0A, 1), W(0xEC0A, 0), kList}},
           // A re-arm whose board refuses its release register stops there:
           // halted, 10 ms, trigger mode off, flush; the refusal returned.
           {"re-arm stopped by a refused release",
            {FailWrites(0x7400, 1), Returns(kTimeout, Trigger(0))},
            Join<Row>({{{'I', 0, 0}, Wait(10), W(0xEC00, 0)}, kFlush}),
            Match::Whole},
           {"trigger reset", {ResetTrigger()}, {W(0xE400, 0), W(0xE400, 1)}},
           // Back to video: trigger mode off, flush, free-running, the
           // mixed trigger and the sequencer off.
           {"video",
            {TriggerMode(0)},
            Join<Row>({{{'I', 0, 0}, Wait(10), W(0xEC00, 0)},
                       kFlush,
                       {W(0x7400, 0), W(0x7400, 0xFFFF), W(0x7200, 1), kAny, W(0xEC29, 0), W(0xEC50, 0)}}),
            Match::Leading},
           // Cancel: as the way back to video, without the bracket.
           {"cancel",
            {Trigger(0xFFFF)},
            Join<Row>({{W(0xEC00, 0)}, kFlush, {W(0x7400, 0), W(0x7400, 0xFFFF), W(0x7200, 1)}}),
            Match::Leading}}),
      // Frames per trigger through the I/O part: 0 refused, 4 stored (the
      // board's release only in trigger mode).
      Cam(Started(0),
          {{"none", {Returns(kInvalidArg, BurstCounter(0))}, {}}, {"four", {BurstCounter(4)}, {W(0xEC03, 4)}}}),
      // The start step in video mode: trigger mode off and free-running as
      // the way back to video leaves them, whatever a handle before left
      // on the board (a pause, a trigger mode), then the flush.
      Cam(Started(0),
          {{"video start step",
            {StartStep()},
            Join<Row>({{W(0xEC00, 0)}, kFlush, {W(0x7400, 0), W(0x7400, 0xFFFF), W(0x7200, 1), kAny}, kFlush}),
            Match::Whole}})}},
    {kSuite,
     "Pause",
     {// Video mode: paused, the board takes one frame a trigger of 100 us;
      // resumed, free-running again; the stream halted around both.
      Cam(At10Fps(), {{"pause",
                       {ModelPause(1)},
                       Join<Row>({{{'I', 0, 0}, W(0x7400, 0), Wait(1)},
                                  kFlush,
                                  {W(0xEC00, 1), W(0x7400, 1), W(0x7200, 1)},
                                  kShortExposure,
                                  {{'I', 0, 3}}})},
                      {"resume",
                       {ModelPause(0)},
                       Join<Row>({{{'I', 0, 0}, W(0xEC00, 0)},
                                  kFlush,
                                  {W(0x7400, 0), W(0x7400, 0xFFFF), W(0x7200, 1), kAny, {'I', 0, 3}}})}}),
      // Trigger mode: only the stream halted, then let go.
      Cam(Join<Step>({Started(0), {TriggerMode(1)}}),
          {{"pause", {ModelPause(1)}, {{'I', 0, 0}}}, {"resume", {ModelPause(0)}, {{'I', 0, 3}}}})}},
    {kSuite, "Stop", {Cam(Started(0), {{"stop", {Stop()}, {W(0x0A00, 0), W(0x1000, 1)}, Match::Within}})}},
});

// Windows on 8 x 4 pixels, at least 264 x 32, widened away from the edge
// they would cross.
const bool kRegions = AddRegions({
    {kSuite,
     "Normalised",
     {{kPid, 0, {0, 0, 0, 0}, {0, 0, 2048, 2048}},
      {kPid, 0, {10, 10, 110, 20}, {8, 8, 272, 40}},
      {kPid, 0, {1990, 2030, 2040, 2040}, {1776, 2008, 2040, 2040}},
      {kPid, 1, {0, 0, 0, 0}, {0, 0, 1024, 1024}},
      {kPid, 1, {900, 1000, 1000, 1010}, {736, 980, 1000, 1012}}}},
});

}  // namespace itcmos04190kma_writes_test
}  // namespace vantrel::test::cases
