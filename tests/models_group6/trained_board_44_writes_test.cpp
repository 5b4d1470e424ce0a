// The writes of the second-revision board's two 44 frames-per-second
// cameras, read from their documentation apart from the models' code: on a
// started camera's USB 3 row (board version 1024, 8-bit samples, speed 3,
// video mode, full resolution, exposure 10,000 us, gain 100 %) unless a case
// says otherwise.
// MTR3CMOS04190KMD: a fixed line of 534 clocks at 45 MHz, the blanking base
// B (0 at speed 3 on a fast link) sent with every exposure in 0x7800:
// 10000 x 45 / 534 + 0.5 = 843.2, 843 lines.
// MTR3CMOS04190KME: the line E + 518 clocks at 21 MHz (E = 30 at speed 3 on
// a fast link, 0x8800 = 548): 10000 x 21 / 548 + 0.5 = 383.7, 383 lines.
// 'B' a board register however it came, 'L' the end of a pair list, 'Q' a
// transfer of a register read (two a read), 'R' the FIFO reset, 'I' a step
// of the stream's legacy initialisation, 'V' the sensor interface's start
// request, 'P' a pause.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace trained_board_44_writes_test {

constexpr uint16_t kKmd = 0x12FE, kKmdUsb2 = 0x12FF;  // 6.5 um pixels, gain-code table
constexpr uint16_t kKme = 0x12FC, kKmeUsb2 = 0x12FD;  // 11 um pixels, gain stages
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "TrainedBoard44Writes";

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return B(static_cast<uint16_t>(0x1000 + reg), value); }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kList = {'L', 0, 0};
constexpr Row kRead = {'Q', 0x7E00, 0};
constexpr Row kFifoReset = {'R', 0, 0};
constexpr Row kVenReq91 = {'V', 0x0101, 0x0683};
constexpr Row Legacy(uint16_t step) { return {'I', 0, step}; }

const Rows kFlush = {B(0xE800, 1), P(1), kFifoReset, P(30), B(0xE800, 0), P(1)};
// The training's first attempt: strobe 1, the wait, the state read 1, 2 ms,
// read again 3. No sensor write between.
Rows Training(uint16_t waitMs) { return {B(0x7000, 1), P(waitMs), kRead, kRead, P(2), kRead, kRead}; }
// The packets of a w x h window at 8 bits: ((w mod 512) / 8) << 8 | w / 512,
// rows of w / 512 packets, one more from 8 bytes of rest.
Rows Packets8(uint32_t w, uint32_t h) {
  const uint32_t p = w / 512 + (w % 512 >= 8 ? 1 : 0);
  return {B(0x5A00, ((w % 512) / 8) << 8 | (w / 512)), B(0x5C00, h * p & 0xFFFF), B(0x5E00, h * p >> 16)};
}

// MTR3CMOS04190KMD.
// The exposure: blanking, lines high, lines low in one pair list.
Rows KmdLines(uint32_t n, uint32_t blanking) {
  return {B(0x7800, blanking), B(0x7C00, n >> 16), B(0x7600, n & 0xFFFF), kList};
}
// As the camera object re-applies it: the sequencer's entry 0 follows (its
// lines in a table of three, no blanking).
Rows KmdTime(uint32_t n, uint32_t blanking) {
  return Join<Row>({KmdLines(n, blanking), {B(0xEC52, 0), B(0xEC41, n >> 16), B(0xEC42, n & 0xFFFF)}});
}
// Gain 100 %: code 10 (up to 136 %): 0x400 | 10 << 4 | 10 >> 2 = 0x04A2,
// (10 & 3) << 14 | 0x263A = 0xA63A; the sequencer's entry 0: 0xEC52 = 0,
// then 0xEC40 = 10 + 1, each alone.
const Rows kKmdGain100 = {S(0x08, 0x04A2), S(0x07, 0xA63A), kList};
const Rows kKmdGain = Join<Row>({kKmdGain100, {B(0xEC52, 0), B(0xEC40, 11)}});
const Rows kKmdBoth = Join<Row>({KmdTime(843, 0), kKmdGain});
// The short frame's exposure: 100 x 45 / 534 + 0.5 = 8.9, 8 lines.
const Rows kKmdShort = KmdLines(8, 0);

// A window: the table of six, the speed again (the packets only: the
// blanking base goes with the exposure it re-applies), 100 ms, the commit,
// exposure and gain.
Rows KmdWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, uint32_t f) {
  return Join<Row>(
      {{B(0xA800, y), B(0xA400, f * h), B(0xA600, x), B(0xA200, w), B(0x8000, f * y), B(0x6200, f * h + 12)},
       Packets8(w, h),
       KmdTime(843, 0),
       {P(100), B(0x7200, 1)},
       kKmdBoth});
}
// The start-up at resolution `res`: the sample width, the sensor's 0x4F,
// the training (10 ms), the commit, the window, the readout, the
// conversion gain, the interface and the stream; no 0xF800, no pause.
Rows KmdStartUp(uint32_t res) {
  const uint32_t w = res ? 1024 : 2048;
  return Join<Row>({{B(0x0200, 0), S(0x4F, 0x7CC7)},
                    Training(10),
                    {B(0x7200, 1)},
                    KmdWindow(w, w, 0, 0, res ? 2 : 1),
                    {B(0x8200, res), B(0x8400, 0), B(0xAE00, 0), kVenReq91, B(0xEE00, 1)}});
}

// MTR3CMOS04190KME.
Rows KmeLines(uint32_t n) { return {B(0x7C00, n >> 16), B(0x7600, n & 0xFFFF), kList}; }
// The sequencer's entry 0 in one pair list.
Rows KmeTime(uint32_t n) {
  return Join<Row>({KmeLines(n), {B(0xEC52, 0), B(0xEC41, n >> 16), B(0xEC42, n & 0xFFFF), kList}});
}
// Gain 100 % in LCG: stage 1 (odd: 0x2A69 | 0x8000), ((0x930 + 1) << 2) +
// (1 >> 1) = 0x24C4; the sequencer's entry 0: 0xEC40 = stage + 1 = 2.
const Rows kKmeGain100 = {S(0x0C, 0xAA69), S(0x0D, 0x24C4), kList};
const Rows kKmeGain = Join<Row>({kKmeGain100, {B(0xEC52, 0), B(0xEC40, 2), kList}});
// In HCG: ((0x800 + 1) << 2) = 0x2004.
const Rows kKmeGainHcg = {S(0x0C, 0xAA69), S(0x0D, 0x2004), kList, B(0xEC52, 0), B(0xEC40, 2), kList};
const Rows kKmeBoth = Join<Row>({KmeTime(383), kKmeGain});
// The short frame's exposure: 100 x 21 / 548 + 0.5 = 4.3, 4 lines.
const Rows kKmeShort = KmeLines(4);

// A window in one pair list: rows from 4 beyond the top, frame rows half the
// sensor's rows and 7; the speed again (packets, the whole line), the
// exposure, 100 ms, the commit, exposure and gain.
Rows KmeWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, uint32_t f) {
  return Join<Row>({{B(0xA800, y), B(0xA400, f * h), B(0xA600, x), B(0xA200, w), B(0x8000, f * y + 4),
                     B(0x6200, (f * h) / 2 + 7), kList},
                    Packets8(w, h),
                    {B(0x8800, 548)},
                    KmeTime(383),
                    {P(100), B(0x7200, 1)},
                    kKmeBoth});
}
// The start-up in LCG: the sensor's set-up for it (0x4F = 0x0715, 0x48 =
// 0x2A), training of 30 ms, the window, the readout, the conversion gain,
// the interface, the memory flushed, the stream.
Rows KmeStartUp(uint32_t res) {
  const uint32_t w = res ? 1024 : 2048;
  return Join<Row>({{B(0x0200, 0), S(0x4F, 0x0715), S(0x48, 0x2A), S(0x49, 0x2A00), S(0x4C, 0x2A69)},
                    Training(30),
                    {B(0x7200, 1)},
                    KmeWindow(w, w, 0, 0, res ? 2 : 1),
                    {B(0x8200, res), B(0x8400, 0), B(0xAE00, 0), kVenReq91},
                    kFlush,
                    {B(0xEE00, 1)}});
}

// Frames released: the count, the commit, exposure and gain.
Rows Release(uint16_t frames, const Rows& both) { return Join<Row>({{B(0x7400, frames), B(0x7200, 1)}, both}); }
// One frame of 100 us released: source 5 stored and written, one frame,
// the commit, the short exposure.
Rows OneShort(const Rows& shortLines) { return Join<Row>({{B(0xEC01, 5), B(0x7400, 1), B(0x7200, 1)}, shortLines}); }
// The trigger switches: the stream stopped, the mode's writes, the memory
// flushed, 50 ms before the stream starts.
Rows Switch(const Rows& mode) { return Join<Row>({{Legacy(0)}, mode, kFlush, {P(50), Legacy(3)}}); }
// The re-arm of Trigger(0): stopped, none released, exposure and gain, one
// short frame, 5 ms, flushed, started, exposure and gain again.
Rows Rearm(const Rows& both, const Rows& shortLines) {
  return Join<Row>({{Legacy(0), P(10), B(0x7400, 0), B(0x7200, 1)},
                    both,
                    {B(0x7400, 1), B(0x7200, 1)},
                    shortLines,
                    {P(5)},
                    kFlush,
                    {Legacy(3), P(10)},
                    both});
}
// The start step in a trigger mode: none released, the short frame, 5 ms,
// the memory flushed.
Rows TriggeredStartStep(const Rows& both, const Rows& shortLines) {
  return Join<Row>({Release(0, both), OneShort(shortLines), {P(5)}, kFlush});
}

// The line value a speed level chooses, on a camera of its own: the
// blanking sent with the next exposure (MTR3CMOS04190KMD), the whole line
// written (MTR3CMOS04190KME).
struct LineRow {
  uint16_t product;
  int64_t res, format, level;
  uint16_t value;
};
std::vector<Camera> Lines(std::initializer_list<LineRow> rows) {
  std::vector<Camera> out;
  for (const LineRow& r : rows) {
    const bool kmd = r.product == kKmd || r.product == kKmdUsb2;
    out.push_back({r.product,
                   {Open(), Size(r.res), Option(NX_OPTION_PIXEL_FORMAT, r.format), Start(r.res)},
                   {{"line", {SetSpeed(r.level), ExpoTime(10)}, {B(kmd ? 0x7800 : 0x8800, r.value)}, Match::Last}},
                   Reader::Lists});
  }
  return out;
}
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUps",
     {{kKmd, {Open(), Size(0)}, {{"start-up", {Start(0)}, KmdStartUp(0), Match::FromFirst}}, Reader::Lists},
      {kKmd, {Open(), Size(1)}, {{"start-up", {Start(1)}, KmdStartUp(1), Match::FromFirst}}, Reader::Lists},
      {kKme, {Open(), Size(0)}, {{"start-up", {Start(0)}, KmeStartUp(0), Match::FromFirst}}, Reader::Lists},
      {kKme, {Open(), Size(1)}, {{"start-up", {Start(1)}, KmeStartUp(1), Match::FromFirst}}, Reader::Lists},
      // Not in LCG: the sensor's 0x4F = 0x0705 and 0x48 = 0.
      {kKme, {Open(), Size(1), Option(NX_OPTION_CG, 1)},
       {{"start-up", {Start(1)},
         {B(0x0200, 0), S(0x4F, 0x0705), S(0x48, 0), S(0x49, 0x2A00), S(0x4C, 0x2A69), B(0x7000, 1)}, Match::Within}},
       Reader::Lists},
      // A start in trigger mode arms nothing itself (the start step does).
      {kKmd, {Open(), Size(1), TriggerModeStored(1)},
       {{"start-up", {Start(1)}, {B(0x8200, 1), B(0x8400, 0), B(0xAE00, 0), kVenReq91, B(0xEE00, 1)},
         Match::Ending}}, Reader::Lists}}},
    {kSuite, "Windows",
     {{kKmd, Started(0), {{"window", {WriteRoi(256, 128, 768, 384)}, KmdWindow(512, 256, 256, 128, 1), Match::Within}},
       Reader::Lists},
      // Mode 1: the sensor's rows twice the window's.
      {kKmd, Started(1),
       {{"window", {WriteRoi(0, 0, 0, 0)},
         {B(0xA800, 0), B(0xA400, 2048), B(0xA600, 0), B(0xA200, 1024), B(0x8000, 0), B(0x6200, 2060)},
         Match::Within}}, Reader::Lists},
      {kKme, Started(0), {{"window", {WriteRoi(256, 128, 768, 384)}, KmeWindow(512, 256, 256, 128, 1), Match::Within}},
       Reader::Lists},
      // 2048 / 2 + 7 = 1031 in mode 0, and (2 x 1024) / 2 + 7 in mode 1.
      {kKme, Started(0),
       {{"window", {WriteRoi(0, 0, 0, 0)},
         {B(0xA800, 0), B(0xA400, 2048), B(0xA600, 0), B(0xA200, 2048), B(0x8000, 4), B(0x6200, 1031), kList},
         Match::Within}}, Reader::Lists},
      {kKme, Started(1),
       {{"window", {WriteRoi(0, 0, 0, 0)},
         {B(0xA800, 0), B(0xA400, 2048), B(0xA600, 0), B(0xA200, 1024), B(0x8000, 4), B(0x6200, 1031), kList},
         Match::Within}}, Reader::Lists}}},
    {kSuite, "KmdSettings",
     {{kKmd, Started(0),
       {{"exposure 10 ms", {ExpoTime(10000)}, KmdLines(843, 0)},
        // 0.08 + 0.5: at least one line, the blanking B.
        {"exposure 1 us", {ExpoTime(1)}, KmdLines(1, 0)},
        // 8427 lines: at least 2048 + B, so no blanking.
        {"exposure 100 ms", {ExpoTime(100000)}, KmdLines(8427, 0)},
        // 60000000 x 45 / 534 + 0.5 = 5056180.3: 77 x 65536 + 9908.
        {"exposure 60 s", {ExpoTime(60000000)}, KmdLines(5056180, 0)},
        {"gain 100", {ExpoGain(100)}, kKmdGain100},
        {"gain 136", {ExpoGain(136)}, kKmdGain100},
        // The table's 137-178: code 13: 0x400 | 0xD0 | 3, (13 & 3) << 14 | 0x263A.
        {"gain 137", {ExpoGain(137)}, {S(0x08, 0x04D3), S(0x07, 0x663A), kList}},
        // 2119-2218: code 63.
        {"gain 2200", {ExpoGain(2200)}, {S(0x08, 0x07FF), S(0x07, 0xE63A), kList}},
        {"sequencer exposure", {SequencerExpoTime(2, 10000)}, {B(0xEC52, 2), B(0xEC41, 0), B(0xEC42, 843)}},
        // The sequencer's exposure has no lower limit.
        {"sequencer exposure 1 us", {SequencerExpoTime(2, 1)}, {B(0xEC52, 2), B(0xEC41, 0), B(0xEC42, 0)}},
        {"sequencer gain 100", {SequencerGain(1, 100)}, {B(0xEC52, 1), B(0xEC40, 11)}},
        {"sequencer gain 2200", {SequencerGain(1, 2200)}, {B(0xEC52, 1), B(0xEC40, 64)}},
        {"conversion gain", {ConversionGain(1)}, Join<Row>({{B(0xAE00, 1)}, kKmdBoth})},
        // HDR fixes the gain words whatever the gain.
        {"hdr", {Option(NX_OPTION_CG, 2)},
         Join<Row>({{B(0xAE00, 2)}, KmdTime(843, 0), {S(0x08, 0x0763), S(0x07, 0x663A), kList}}), Match::Within},
        {"hdr gain 2200", {ExpoGain(2200)}, {S(0x08, 0x0763), S(0x07, 0x663A), kList}},
        {"caps", {Caps(0x30000023)}, {}},
        {"stop", {Stop()}, {B(0x0A00, 0)}}},
       Reader::Lists},
      // USB 2.0, mode 0, 8 bits, speed 3: B = 3600 under 2048 lines;
      // speed 0: B = 9000, 100 ms is 8427 lines: 9000 - 8427 + 2048 = 2621.
      {kKmdUsb2, Started(0),
       {{"exposure 10 ms", {ExpoTime(10000)}, KmdLines(843, 3600)},
        {"exposure 1 us", {ExpoTime(1)}, KmdLines(1, 3600)},
        // The speed alone writes the packets and no line.
        {"speed 0", {SetSpeed(0)}, Packets8(2048, 2048)},
        {"exposure 100 ms", {ExpoTime(100000)}, KmdLines(8427, 2621)},
        // 2048 lines: 9000 - 2048 + 2048.
        {"exposure 2048 lines", {ExpoTime(24300)}, KmdLines(2048, 9000)},
        // 11048 lines = 2048 + B: no blanking left.
        {"exposure 11048 lines", {ExpoTime(131102)}, KmdLines(11048, 0)}},
       Reader::Lists}}},
    {kSuite, "KmeSettings",
     {{kKme, Started(0),
       {{"exposure 10 ms", {ExpoTime(10000)}, KmeLines(383)},
        {"exposure 1 us", {ExpoTime(1)}, KmeLines(1)},
        {"gain 100", {ExpoGain(100)}, kKmeGain100},
        // Stage 7, odd: 0xAA69; ((0x930 + 7) << 2) + 3 = 0x24DF.
        {"gain 800", {ExpoGain(800)}, {S(0x0C, 0xAA69), S(0x0D, 0x24DF), kList}},
        // Stage 2, even: 0x2A69; ((0x930 + 2) << 2) + 1 = 0x24C9.
        {"gain 249", {ExpoGain(249)}, {S(0x0C, 0x2A69), S(0x0D, 0x24C9), kList}},
        {"sequencer exposure", {SequencerExpoTime(2, 10000)}, {B(0xEC52, 2), B(0xEC41, 0), B(0xEC42, 383), kList}},
        {"sequencer gain 100", {SequencerGain(1, 100)}, {B(0xEC52, 1), B(0xEC40, 2), kList}},
        {"sequencer gain 800", {SequencerGain(1, 800)}, {B(0xEC52, 1), B(0xEC40, 8), kList}},
        // HCG: the sensor's 0x48 and 0x4F, the gain, then exposure and gain.
        {"conversion gain 1", {Option(NX_OPTION_CG, 1)},
         Join<Row>({{B(0xAE00, 1), S(0x48, 0), S(0x4F, 0x0705)}, kKmeGainHcg, KmeTime(383), kKmeGainHcg}),
         Match::Within},
        {"gain 100 in hcg", {ExpoGain(100)}, {S(0x0C, 0xAA69), S(0x0D, 0x2004), kList}},
        {"conversion gain 0", {Option(NX_OPTION_CG, 0)},
         Join<Row>({{B(0xAE00, 0), S(0x48, 0x2A), S(0x4F, 0x0715)}, kKmeGain, kKmeBoth}), Match::Within},
        // Level 0 on a fast link: E = 1040, the line 1558: 10000 x 21 / 1558 + 0.5 = 135.3.
        {"speed 0", {SetSpeed(0)}, Join<Row>({Packets8(2048, 2048), {B(0x8800, 1558)}})},
        {"exposure at speed 0", {ExpoTime(10000)}, KmeLines(135)},
        {"caps", {Caps(0x30000023)}, {}},
        {"stop", {Stop()}, {B(0x0A00, 0)}}},
       Reader::Lists}}},
    {kSuite, "Triggers",
     {{kKmd, Started(0),
       {{"video start step", {StartStep()}, {}},
        {"software", {TriggerMode(1)}, Switch(Join<Row>({Release(0, kKmdBoth), OneShort(kKmdShort)}))},
        {"burst", {Trigger(5)}, Release(5, kKmdBoth)},
        {"re-arm", {Trigger(0)}, Rearm(kKmdBoth, kKmdShort)},
        // A refused hold of the frame memory ends the re-arm at its flush,
        // after the short frame, the stream left stopped.
        {"re-arm, flush refused",
         {FailWrites(0xE800, 1), Returns(kFailed, Trigger(0))},
         Join<Row>({{Legacy(0), P(10), B(0x7400, 0), B(0x7200, 1)}, kKmdBoth, {B(0x7400, 1), B(0x7200, 1)}, kKmdShort,
                    {P(5)}})},
        {"free run", {Trigger(0xFFFF)}, Join<Row>({Release(0xFFFF, kKmdBoth), kKmdBoth})},
        {"triggered start step", {StartStep()}, TriggeredStartStep(kKmdBoth, kKmdShort)},
        // External mode releases no short frame on this model.
        {"external", {TriggerMode(2)}, Switch(Join<Row>({Release(0, kKmdBoth), {B(0xEC29, 0)}}))},
        {"video", {TriggerMode(0)},
         Switch(Join<Row>({Release(0xFFFF, kKmdBoth), {B(0xEC29, 0), B(0xEC50, 0)}, kKmdBoth}))}},
       Reader::Lists},
      {kKme, Started(0),
       {// Video mode: the short exposure, 5 ms, the camera's own exposure and gain.
        {"video start step", {StartStep()}, Join<Row>({kKmeShort, {P(5)}, kKmeBoth})},
        {"software", {TriggerMode(1)}, Switch(Join<Row>({Release(0, kKmeBoth), OneShort(kKmeShort)}))},
        {"re-arm", {Trigger(0)}, Rearm(kKmeBoth, kKmeShort)},
        {"triggered start step", {StartStep()}, TriggeredStartStep(kKmeBoth, kKmeShort)},
        // External mode: the short frame too, then the stored source once more.
        {"external", {TriggerMode(2)},
         Switch(Join<Row>({Release(0, kKmeBoth), {B(0xEC29, 0)}, OneShort(kKmeShort), {B(0xEC01, 5)}}))},
        {"mixed", {TriggerParam(1), TriggerMode(2)},
         Switch(Join<Row>({Release(0, kKmeBoth), {B(0xEC29, 1)}, OneShort(kKmeShort), {B(0xEC01, 5)}}))},
        {"video", {TriggerMode(0)},
         Switch(Join<Row>({Release(0xFFFF, kKmeBoth), {B(0xEC29, 0), B(0xEC50, 0)}, kKmeBoth}))}},
       Reader::Lists},
      // A failing trigger source (a refused write is not in the transcript)
      // ends MTR3CMOS04190KMD's start step; the other goes on to its flush.
      {kKmd, {Open(), Size(0), Start(0), TriggerModeStored(1)},
       {{"start step", {FailWrites(0xEC01, 1), Returns(kFailed, StartStep())}, Release(0, kKmdBoth)}},
       Reader::Lists},
      {kKme, {Open(), Size(0), Start(0), TriggerModeStored(1)},
       {{"start step", {FailWrites(0xEC01, 1), StartStep()},
         Join<Row>({Release(0, kKmeBoth), {B(0x7400, 1), B(0x7200, 1)}, kKmeShort, {P(5)}, kFlush})}},
       Reader::Lists},
      // A failing flush fails the start step.
      {kKme, {Open(), Size(0), Start(0), TriggerModeStored(1)},
       {{"start step", {FailWrites(0xE800, 1), Returns(kFailed, StartStep())},
         Join<Row>({Release(0, kKmeBoth), OneShort(kKmeShort)})}}, Reader::Lists}}},
    {kSuite, "LineValues",
     Join<Camera>({
         // MTR3CMOS04190KMD's blanking base (fast: 5000 / 2000 / 1000 / 0), under 2048 lines.
         Lines({{kKmd, 0, k8, 0, 5000}, {kKmd, 1, k12, 1, 2000}, {kKmd, 0, k8, 2, 1000}, {kKmd, 0, k8, 4, 0},
                {kKmdUsb2, 0, k8, 1, 7000}, {kKmdUsb2, 0, k12, 2, 12000}, {kKmdUsb2, 1, k8, 3, 16},
                {kKmdUsb2, 1, k12, 0, 7936}}),
         // MTR3CMOS04190KME's whole line E + 518.
         Lines({{kKme, 0, k8, 1, 518 + 518}, {kKme, 1, k12, 2, 260 + 518}, {kKmeUsb2, 0, k8, 2, 3354 + 518},
                {kKmeUsb2, 0, k12, 0, 22716 + 518}, {kKmeUsb2, 1, k8, 3, 208 + 518},
                {kKmeUsb2, 1, k12, 1, 2386 + 518}}),
     })},
});

const bool kRegions = AddRegions({
    {kSuite, "RegionRules",
     {{kKmd, 1, {0, 0, 0, 0}, {0, 0, 1024, 1024}},
      {kKmd, 1, {1020, 5, 1024, 9}, {760, 4, 1024, 36}},
      {kKmd, 0, {0, 0, 0, 0}, {0, 0, 2048, 2048}},
      {kKmd, 0, {0, 0, 100, 100}, {0, 0, 264, 100}},
      // Edges to 8 columns and 4 rows, outward.
      {kKme, 0, {9, 5, 1001, 401}, {8, 4, 1008, 404}},
      {kKme, 1, {1020, 5, 1024, 9}, {760, 4, 1024, 36}}}},
});
// clang-format on

}  // namespace trained_board_44_writes_test
}  // namespace vantrel::test::cases
