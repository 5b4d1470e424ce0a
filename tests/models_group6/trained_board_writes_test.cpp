// The second-revision board's cameras' writes read from their
// documentation, apart from the models' code: on a started camera of
// MTR3CMOS04190KMA's second form, its USB 3 row (board version 1024: a
// 25 MHz clock, 8-bit samples, speed 3, so the line extra E is 0 and a line
// 560 clocks; the default 10,000 us is trunc(10000 x 25 / 560 + 0.5) = 446
// lines), video mode, the full resolution, unless a case says otherwise.
// 'B' a board register however it came (single write, register table or
// pair list), 'L' the end of a pair list, 'Q' a transfer of a register read
// (two a read), 'R' the FIFO reset, 'I' a step of the stream's legacy
// initialisation, 'V' the sensor interface's start request, 'P' a pause.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace trained_board_writes_test {

constexpr uint16_t kKma = 0x12AF, kKmaUsb2 = 0x12B0;  // the first form: no regions, variant A
constexpr uint16_t kRow = 0x12D6, kRowUsb2 = 0x12D7;  // the second form
constexpr uint16_t kKmb = 0x12FA, kKmbUsb2 = 0x12FB;  // five modes, bin or skip codes, 50 MHz
constexpr uint16_t kKmc = 0x12F4, kKmcUsb2 = 0x12F5;  // 16-bit samples
const char kSuite[] = "TrainedBoardWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);  // a refused write

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return B(static_cast<uint16_t>(0x1000 + reg), value); }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kList = {'L', 0, 0};
constexpr Row kRead = {'Q', 0x7E00, 0};
constexpr Row kFifoReset = {'R', 0, 0};
constexpr Row kVenReq91 = {'V', 0x0101, 0x0683};
constexpr Row Legacy(uint16_t step) { return {'I', 0, step}; }

// The exposure in lines: one pair list, the high word first.
Rows Lines(uint32_t n) { return {B(0x7C00, n >> 16), B(0x7600, n & 0xFFFF), kList}; }
// Gain 100 %: s = 0, k = 1: 0xB000 | 1 << 4, 1 >> 2, (1 & 3) << 14 | 0x019E, d 0x89F1.
const Rows kGain100 = {S(0x0B, 0xB010), S(0x0A, 0), S(0x09, 0x419E), S(0x07, 0x89F1), kList};
// Exposure and gain as the camera object re-applies them: each followed by
// the sequencer's entry 0 (the board announces a sequencer): its lines in a
// table of three, its gain 100 % (a = 2, written 3; x = 34) in one of four.
Rows Time(uint32_t n) { return Join<Row>({Lines(n), {B(0xEC52, 0), B(0xEC41, n >> 16), B(0xEC42, n & 0xFFFF)}}); }
const Rows kGain = Join<Row>({kGain100, {B(0xEC52, 0), B(0xEC40, 3), P(1), B(0xEC43, 34)}});
// Exposure and gain re-applied (time first) at 446 lines.
const Rows kBoth = Join<Row>({Time(446), kGain});
// The frame memory flushed: held, the FIFO reset, released.
const Rows kFlush = {B(0xE800, 1), P(1), kFifoReset, P(30), B(0xE800, 0), P(1)};

// The training's attempt that succeeds at its second read (the board reads
// 1, then 3): the strobe `s`, its wait, the state, the sensor's 0x41.
Rows Training(uint16_t s, uint16_t waitMs) {
  return {B(0x7000, s), P(waitMs), kRead, kRead, S(0x41, 0x3B32), P(2), kRead, kRead};
}

// The packets of a w x h window at 8 bits: ((w mod 512) / 8) << 8 | w / 512,
// rows of w / 512 packets, one more from 8 bytes of rest.
Rows Packets8(uint32_t w, uint32_t h) {
  const uint32_t p = w / 512 + (w % 512 >= 8 ? 1 : 0);
  return {B(0x5A00, ((w % 512) / 8) << 8 | (w / 512)), B(0x5C00, h * p & 0xFFFF), B(0x5E00, h * p >> 16)};
}

// A window of the second form (and of MTR3CMOS04190KMC) at the bin factor
// f: the table of six, the speed again (packets, the line extra), the
// exposure it re-applies, 100 ms, the commit, exposure and gain.
Rows Window(uint32_t w, uint32_t h, uint32_t x, uint32_t y, uint32_t f, uint16_t extra, uint32_t lines) {
  return Join<Row>(
      {{B(0xA800, y), B(0xA400, f * h), B(0xA600, x), B(0xA200, w), B(0x8000, f * y), B(0x6200, f * h + 12)},
       Packets8(w, h),
       {B(0x8800, extra)},
       Time(lines),
       {P(100), B(0x7200, 1)},
       Time(lines),
       kGain});
}

// The start-up of the second form at resolution `res` with 8-bit samples:
// the sample width, the training strobed and committed with 0, the window,
// the readout, the board's processor off, the conversion gain, the
// interface, 10 ms and the stream.
Rows StartUp(uint32_t res) {
  const uint32_t w = res ? 1024 : 2048;
  return Join<Row>({{B(0x0200, 0)},
                    Training(0, 2),
                    {B(0x7200, 0)},
                    Window(w, w, 0, 0, res ? 2 : 1, 0, 446),
                    {B(0x8200, res), B(0x8400, 0), B(0xF800, 0), B(0xAE00, 0), kVenReq91, P(10), B(0xEE00, 1)}});
}

// The first form's start-up at resolution `res`: the strobe and commit the
// sample-width flag `high`, its own whole window (0xA800 the binned flag,
// frame rows 8 beyond), the readout inside it.
Rows KmaStartUp(uint32_t res, uint16_t high) {
  const uint32_t w = res ? 1024 : 2048, rows = res ? 2 * w : w;
  // 12-bit samples at level 3 on a fast link: E = 0 as well; the packets of
  // 256 two-byte samples.
  const Rows packets =
      high ? Rows{B(0x5A00, ((w % 256) / 4) << 8 | (w / 256)), B(0x5C00, w * (w / 256)), B(0x5E00, 0)} : Packets8(w, w);
  return Join<Row>({{B(0x0200, high)},
                    Training(high, 2),
                    {B(0x7200, high), B(0xA800, res ? 1 : 0), B(0xA400, rows), B(0xA600, 0), B(0xA200, w), B(0x8000, 0),
                     B(0x6200, rows + 8)},
                    packets,
                    {B(0x8800, 0)},
                    Time(446),
                    {P(100), B(0x7200, 1)},
                    kBoth,
                    {B(0x8200, res), B(0x8400, 0), B(0xF800, 0), B(0xAE00, 0), kVenReq91, P(10), B(0xEE00, 1)}});
}

// Frames released: the count, the commit, exposure and gain.
Rows Release(uint16_t frames) { return Join<Row>({{B(0x7400, frames), B(0x7200, 1)}, kBoth}); }

// The trigger switches of variant B (the second form): the stream stopped,
// the mode's writes, the memory flushed, 50 ms before the stream starts.
Rows SwitchB(const Rows& mode) { return Join<Row>({{Legacy(0)}, mode, kFlush, {P(50), Legacy(3)}}); }
const Rows kToSoftware = Join<Row>({Release(0), {B(0xEC01, 5)}});
const Rows kToVideo = Join<Row>({Release(0xFFFF), {B(0xEC29, 0), B(0xEC50, 0)}, kBoth});
const Rows kToExternal = Join<Row>({Release(0), {B(0xEC29, 0)}});
const Rows kToMixed = Join<Row>({Release(0), {B(0xEC29, 1)}});
// Variant A (the first form): 10 ms after the stop, the stream started again
// before 10 ms.
Rows SwitchA(const Rows& mode) { return Join<Row>({{Legacy(0), P(10)}, mode, kFlush, {Legacy(3), P(10)}}); }

// The re-arm of Trigger(0): stopped, released none, flushed, started.
const Rows kRearm =
    Join<Row>({{Legacy(0), P(10), B(0x7400, 0), B(0x7200, 1)}, kBoth, kFlush, {Legacy(3), P(10)}, kBoth});

// The line extra each row's speed writes last, on a camera of its own.
struct ExtraRow {
  uint16_t product;
  int64_t res, format, level;
  uint16_t extra;
};
std::vector<Camera> Extras(std::initializer_list<ExtraRow> rows) {
  std::vector<Camera> out;
  for (const ExtraRow& r : rows)
    out.push_back({r.product,
                   {Open(), Size(r.res), Option(NX_OPTION_PIXEL_FORMAT, r.format), Start(r.res)},
                   {{"line extra", {SetSpeed(r.level)}, {B(0x8800, r.extra)}, Match::Last}},
                   Reader::Lists});
  return out;
}
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12, k16 = NX_PIXELFORMAT_RAW16;

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUps",
     {{kRow, {Open(), Size(0)}, {{"start-up", {Start(0)}, StartUp(0), Match::FromFirst}}, Reader::Lists},
      {kRow, {Open(), Size(1)}, {{"start-up", {Start(1)}, StartUp(1), Match::FromFirst}}, Reader::Lists},
      {kKma, {Open(), Size(1)}, {{"start-up", {Start(1)}, KmaStartUp(1, 0), Match::FromFirst}}, Reader::Lists},
      {kKma, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12)},
       {{"start-up", {Start(0)}, KmaStartUp(0, 1), Match::FromFirst}}, Reader::Lists},
      // MTR3CMOS04190KMB skips by default: resolution 3 (bin 4) reads 0x8200 = 1, 0x8400 = 2;
      // its training strobes 1, waits 100 ms, and its start writes sensor 0x4D first.
      {kKmb, {Open(), Size(3)},
       {{"start-up", {Start(3)},
         Join<Row>({{B(0x0200, 0), S(0x4D, 0xE2BF)}, Training(1, 100), {B(0x7200, 1)}}), Match::Within},
        {"binning", {Mode(0)}, {B(0x8400, 6)}, Match::Within}}, Reader::Lists}}},
    {kSuite, "WindowsAndReadouts",
     {{kRow, Started(0),
       {{"window", {WriteRoi(256, 128, 768, 384)}, Window(512, 256, 256, 128, 1, 0, 446), Match::Within}},
       Reader::Lists},
      // MTR3CMOS04190KMB's 512 x 512 at resolution 3 (bin 4): 0xA800 takes the height, the sensor
      // reads 4 x 512 rows, 12 beyond.
      {kKmb, Started(3),
       {{"window", {WriteRoi(0, 0, 0, 0)},
         {B(0xA800, 512), B(0xA400, 2048), B(0xA600, 0), B(0xA200, 512), B(0x8000, 0), B(0x6200, 2060)},
         Match::Within}}, Reader::Lists}}},
    {kSuite, "Settings",
     {{kRow, Join<Step>({Started(0), std::vector<Step>{SetSpeed(0)}}),
       {// E = 1000 at level 0: 10000 x 25 / 1560 + 0.5 = 160.76.
        {"exposure 10 ms", {ExpoTime(10000)}, Lines(160)},
        {"exposure 1 us", {ExpoTime(1)}, Lines(1)},
        {"gain 100", {ExpoGain(100)}, kGain100},
        // s = 31: k = 31.
        {"gain 1699", {ExpoGain(1699)}, {S(0x0B, 0xB1F0), S(0x0A, 7), S(0x09, 0xC19E), S(0x07, 0x89F1), kList}},
        // s = 33: d = 0x400 x 33 + 0x9F1.
        {"gain 1750", {ExpoGain(1750)}, {S(0x0B, 0xB1F0), S(0x0A, 7), S(0x09, 0xC19E), S(0x07, 0x8DF1), kList}},
        {"gain 2100", {ExpoGain(2100)}, {S(0x0B, 0xB1F0), S(0x0A, 7), S(0x09, 0xC19E), S(0x07, 0xA9F1), kList}},
        // HDR fixes the code words; exposure and gain follow the mode.
        {"hdr", {Option(NX_OPTION_CG, 2)},
         Join<Row>({{B(0xAE00, 2)}, Time(160), {S(0x0B, 0xB010), S(0x0A, 4), S(0x09, 0xC19E), S(0x07, 0x89F1), kList}}),
         Match::Within},
        {"hdr gain 2100", {ExpoGain(2100)}, {S(0x0B, 0xB010), S(0x0A, 4), S(0x09, 0xC19E), S(0x07, 0xA9F1), kList}},
        {"sequencer exposure", {SequencerExpoTime(2, 10000)}, {B(0xEC52, 2), B(0xEC41, 0), B(0xEC42, 160)}},
        {"sequencer gain 100", {SequencerGain(1, 100)}, {B(0xEC52, 1), B(0xEC40, 3), P(1), B(0xEC43, 34)}},
        {"sequencer gain 2100", {SequencerGain(1, 2100)}, {B(0xEC52, 1), B(0xEC40, 63), P(1), B(0xEC43, 42)}},
        {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        {"reset in video mode", {ResetTrigger()}, {B(0xE400, 0)}},
        {"flush", {DdrFlush()}, kFlush},
        {"denoise off", {Denoise(0)},
         {B(0xA000, 15), B(0xB200, 0), B(0xB400, 0), B(0xB600, 0), B(0xB800, 0), B(0xBA00, 0), B(0xBC00, 0),
          B(0xBE00, 0), B(0xC000, 0), B(0xC200, 0), B(0xC400, 0), B(0xC600, 0), B(0xC800, 0), B(0xCA00, 0),
          B(0xCC00, 0), B(0xCE00, 0), B(0xD000, 0), B(0xD200, 0), B(0xD400, 0), B(0xD600, 0), B(0xD800, 0),
          B(0xDA00, 0), B(0xDC00, 15), B(0xDE00, 0), B(0xF000, 0), B(0xF200, 0), B(0xF400, 0), B(0xF600, 0),
          kList}},
        {"caps at version 1024", {Caps(0x30000003)}, {}},
        {"stop", {Stop()}, {B(0x0A00, 0)}}},
       Reader::Lists},
      // The first form's conversion gain re-applies the gain alone.
      {kKma, Started(0), {{"conversion gain", {ConversionGain(1)}, Join<Row>({{B(0xAE00, 1)}, kGain})}},
       Reader::Lists}}},
    {kSuite, "Triggers",
     {{kRow, Started(0),
       {{"software", {TriggerMode(1)}, SwitchB(kToSoftware)},
        {"reset in trigger mode", {ResetTrigger()}, {B(0xE400, 0), B(0xE400, 1)}},
        {"burst", {Trigger(5)}, Release(5)},
        {"re-arm", {Trigger(0)}, kRearm},
        {"free run", {Trigger(0xFFFF)}, Join<Row>({Release(0xFFFF), kBoth})},
        // A refused release ends the re-arm there: the stream stays stopped,
        // nothing flushed, no exposure sent again.
        {"re-arm, release refused", {FailWrites(0x7400, 1), Returns(kFailed, Trigger(0))}, {Legacy(0), P(10)}},
        // A refused commit ends a burst before exposure and gain go again.
        {"burst, commit refused", {FailWrites(0x7200, 1), Returns(kFailed, Trigger(5))}, {B(0x7400, 5)}},
        {"external", {TriggerMode(2)}, SwitchB(kToExternal)},
        {"mixed", {TriggerParam(1), TriggerMode(2)}, SwitchB(kToMixed)},
        {"video", {TriggerMode(0)}, SwitchB(kToVideo)}},
       Reader::Lists},
      {kKma, Started(0), {{"software", {TriggerMode(1)}, SwitchA(kToSoftware)}}, Reader::Lists},
      // A start in trigger mode re-arms before the stream.
      {kRow, {Open(), Size(0), TriggerModeStored(1)},
       {{"start-up", {Start(0)}, Join<Row>({kRearm, {P(10), B(0xEE00, 1)}}), Match::Within}}, Reader::Lists}}},
    {kSuite, "LineExtras",
     Join<Camera>({
         // Fast link: 1000 / 500 / 100 / 0 by level, 3 and above alike.
         Extras({{kRow, 0, k8, 0, 1000}, {kRow, 1, k12, 1, 500}, {kRow, 0, k8, 2, 100}, {kKmc, 0, k16, 3, 0}}),
         // USB 2.0: by mode and sample width.
         Extras({{kRowUsb2, 0, k8, 0, 9000}, {kRowUsb2, 0, k12, 1, 15000}, {kRowUsb2, 1, k8, 2, 992},
                 {kRowUsb2, 1, k12, 3, 992}, {kKmcUsb2, 0, k16, 3, 9000}, {kKmcUsb2, 1, k8, 3, 16}}),
         Extras({{kKma, 0, k8, 0, 1000}, {kKmaUsb2, 0, k8, 3, 996}, {kKmaUsb2, 0, k12, 0, 11920},
                 {kKmaUsb2, 1, k8, 3, 16}, {kKmaUsb2, 1, k12, 2, 350}}),
         // MTR3CMOS04190KMB: its fast row, then by each of its five modes.
         Extras({{kKmb, 0, k8, 1, 406}, {kKmbUsb2, 0, k12, 2, 6244}, {kKmbUsb2, 1, k12, 0, 3462},
                 {kKmbUsb2, 2, k8, 1, 406}, {kKmbUsb2, 2, k12, 3, 134}, {kKmbUsb2, 4, k12, 1, 406}}),
     })},
});
// clang-format on

// The board has no real-time switch of its own: the family's, 0xB000 =
// the flag.
const bool kRealtimeAdded = AddCases({
    {kSuite,
     "Realtime",
     {{kKma,
       Started(0),
       {{"on", {Realtime(1)}, {B(0xB000, 1)}}, {"off", {Realtime(0)}, {B(0xB000, 0)}}},
       Reader::Lists},
      {kKmc, Started(0), {{"16-bit form", {Realtime(1)}, {B(0xB000, 1)}}}, Reader::Lists}}},
});

}  // namespace trained_board_writes_test
}  // namespace vantrel::test::cases
