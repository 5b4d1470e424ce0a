// ITCMOS04190KMC's writes read from its documentation, apart from the
// model's code: the monochrome 2048 x 2048 sensor of 11 um pixels (chip
// 0x1200 at board register 0xFF00) on a board of ITCMOS04190KMB's line with
// one 21 MHz clock for its lines (518 clocks and the speed's extra) and its
// I/O block, gain stages and no frame memory. Single writes and pair lists
// ('L' ends one). On a started camera of the USB 3 row (8-bit samples,
// speed 3: a line extra of 30, lines of 548 clocks) unless a case says
// otherwise.
#include <gtest/gtest.h>

#include "device/frame_trailer.h"
#include "models_group15/trained_io_rows.h"
#include "support/sony_bulk_camera.h"
#include "support/trailer_fields.h"

namespace vantrel::test::cases {
namespace itcmos04190kmc_writes_test {

using namespace trainedio;

constexpr uint16_t kUsb3 = 0x1341, kUsb2 = 0x1342;
const char kSuite[] = "Itcmos04190kmcWrites";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

Rows Exposure(uint32_t t, uint32_t rows = 2048, uint32_t line = 548) {
  return trainedio::Exposure(t, line, rows, 21, 21);
}
// Stage k: 0x100C = 0x2A69 with 0x8000 for odd k, 0x100D = 4 (b + k) + k / 2
// with b = 0x930 in LCG, else 0x800.
Rows Gain(uint16_t odd, uint16_t count) { return {B(0x100C, odd), B(0x100D, count), kList}; }

// The row packets of a w-pixel row: r = (w >> 3) & 0x3F and q = w >> 9 at 8
// bits (>> 2 and >> 8 wider); 0x5A00 = 256 r + q, then p = q (+ 1 with a
// rest) packets a row for h rows.
Rows Packets(uint16_t tail, uint32_t packets) {
  return {B(0x5A00, tail), B(0x5C00, Lo(packets)), B(0x5E00, Hi(packets))};
}

// The sensor's five words in LCG.
const Rows kSensorWords = {B(0x0200, 0),      B(0x104F, 0x0715), B(0x1048, 42),
                           B(0x1049, 0xD000), B(0x104A, 0x383C), B(0x104C, 0x2A69)};
// The board and trigger unit out of trigger mode: the unit off, flushed,
// frames free-running from the commit, exposure and gain again.
const Rows kBoardFree = Join<Row>({{B(0xEC00, 0)}, kHeldFlush, {B(0x7400, 0), B(0x7400, 0xFFFF), B(0x7200, 1)}});
// ... and into it: none released, 1 ms, flushed, the unit on.
const Rows kBoardHeld = Join<Row>({{B(0x7400, 0), P(1)}, kHeldFlush, {B(0xEC00, 1)}});
// A re-arm's end: the board held, one 100 us frame from the software
// source, the stored source, 5 ms, flushed, started.
const Rows kRearmTail = Join<Row>({kBoardHeld,
                                   {B(0xEC01, 5)},
                                   Exposure(100),
                                   kPulseAndWait,
                                   kAnyRows,
                                   {B(0xEC01, 5), P(5)},
                                   kHeldFlush,
                                   {kGo, P(10)}});

std::vector<Step> Started(int64_t res = 0, int64_t format = k8) { return trainedio::Started(res, format); }

const bool kAdded = AddCases({
    // The sample width, the five sensor words, the link trained at once
    // (state 3, 2 ms, no word), committed, the full window (first row 4,
    // frame rows 2048 / 2 + 7); at the end resolution, 0x8400, the
    // conversion gain, the memory flushed, the stream.
    {kSuite,
     "StartUp",
     {Lists(kUsb3, {Open(), Size(0)},
            {{"training and window",
              {Start(0)},
              Join<Row>({kSensorWords,
                         {B(0x7000, 1), P(30), Q(0x7E00), Q(0x7E00), P(2), B(0x7200, 1), B(0xA800, 0), B(0xA400, 2048),
                          B(0xA600, 0), B(0xA200, 2048), B(0x8000, 4), B(0x6200, 1031)}}),
              Match::Within},
             {"end",
              {Stop(), Start(0)},
              Join<Row>({{B(0x8200, 0), B(0x8400, 0), B(0xAE00, 0)}, kHeldFlush, {B(0xEE00, 1)}}),
              Match::Within}}),
      Lists(kUsb3, {Open(), Size(0)},
            {{"never trained",
              {Returns(kFailed, Start(0))},
              Join<Row>({kSensorWords, TenTrainings(30, 0x6400, 10)}),
              Match::FromFirst}},
            kNever)}},
    {kSuite,
     "Exposure",
     {Lists(kUsb3, Started(),
            {
                // 21 x 21 / 548 = 0.8: one line.
                {"shortest", {ExpoTime(21)}, Exposure(21)},
                // 210,000 clocks / 548 = 383.2: 383 lines; frame 2049 x
                // 548 = 1,122,852; delay (2060 - 383) x 548 = 918,996.
                {"10 ms", {ExpoTime(10000)}, Exposure(10000)},
                // 38,321 lines, past 2060: a delay of one line.
                {"1 s", {ExpoTime(1000000)}, Exposure(1000000)},
                {"window of 32 rows", {WriteRoi(0, 0, 264, 32), Clear(), ExpoTime(10000)}, Exposure(10000, 32)},
            }),
      // The USB 2 row at speed 0, 8 bits: 518 + 11100 clocks.
      Lists(kUsb2, Join<Step>({Started(), {SetSpeed(0)}}),
            {{"slow line", {ExpoTime(10000)}, Exposure(10000, 2048, 11618)}})}},
    {kSuite,
     "Gain",
     {Lists(kUsb3, Started(),
            {
                {"100 %: stage 1", {ExpoGain(100)}, Gain(0xAA69, 0x24C4)},
                {"367 %: stage 2", {ExpoGain(367)}, Gain(0x2A69, 0x24C9)},
                {"368 %: stage 3", {ExpoGain(368)}, Gain(0xAA69, 0x24CD)},
                {"370 %: stage 5", {ExpoGain(370)}, Gain(0xAA69, 0x24D6)},
                {"800 %: stage 7", {ExpoGain(800)}, Gain(0xAA69, 0x24DF)},
                // HCG: 4 (0x800 + 1) = 0x2004.
                {"HCG 100 %", {Option(NX_OPTION_CG, 1), Clear(), ExpoGain(100)}, Gain(0xAA69, 0x2004)},
            })}},
    // The row packets, then the whole line 518 + E.
    {kSuite,
     "Speed",
     {// 2048 pixels at 8 bits: r 0, q 4; 4 x 2048 packets; 518 + 30.
      SpeedWrites(kUsb3, 0, k8, 3, Join<Row>({Packets(4, 8192), {B(0x8800, 548)}})),
      // At 12 bits: q 8, 16384 packets; the fast row's speed 0: 518 + 1040.
      SpeedWrites(kUsb3, 0, k12, 0, Join<Row>({Packets(8, 16384), {B(0x8800, 1558)}})),
      // 1024 pixels: q 2, 2048 packets; the slow row at resolution 1: 518 + 208.
      SpeedWrites(kUsb2, 1, k8, 3, Join<Row>({Packets(2, 2048), {B(0x8800, 726)}})),
      SpeedWrites(kUsb2, 0, k12, 0, Join<Row>({Packets(8, 16384), {B(0x8800, 23234)}}))}},
    // The window's rows and its sensor rows (first row + 4, frame rows half
    // the sensor's + 7), doubled at resolution 1 but for 0xA800; then its
    // packets: 264 pixels, r 33, q 0: one packet a row.
    {kSuite,
     "Window",
     {WindowWrites(kUsb3, 0, {0, 8, 264, 40},
                   Join<Row>({{B(0xA800, 8), B(0xA400, 32), B(0xA600, 0), B(0xA200, 264), B(0x8000, 12), B(0x6200, 23)},
                              Packets(33 * 256, 32)})),
      WindowWrites(kUsb3, 1, {0, 8, 264, 40},
                   Join<Row>({{B(0xA800, 8), B(0xA400, 64), B(0xA600, 0), B(0xA200, 264), B(0x8000, 20), B(0x6200, 39)},
                              Packets(33 * 256, 32)}))}},
    {kSuite,
     "Trigger",
     {Lists(
          kUsb3, Started(),
          {
              // Software trigger: the board held, the software source, one
              // 100 us frame; the memory flushed.
              {"software",
               {TriggerMode(1)},
               Join<Row>({{kHalt},
                          kBoardHeld,
                          {B(0xEC01, 5)},
                          Exposure(100),
                          kPulseAndWait,
                          kAnyRows,
                          kHeldFlush,
                          {P(50), kGo}})},
              {"three frames", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
              // The re-arm: stopped, freed, 100 ms, held, one frame from
              // the software source, the stored source, 5 ms, flushed,
              // started.
              {"re-arm", {Trigger(0)}, Join<Row>({{kHalt}, kBoardFree, kAnyRows, kRearmTail})},
              // A refused release still starts the stream again; its
              // failure is the result.
              {"re-arm refused",
               {FailWrites(0x7400, 1), Returns(kFailed, Trigger(0))},
               Join<Row>({{kHalt, B(0xEC00, 0)}, kHeldFlush, {P(100)}, kRearmTail})},
              {"free running", {Trigger(0xFFFF)}, kBoardFree, Match::Leading},
              {"video",
               {TriggerMode(0)},
               Join<Row>(
                   {{kHalt}, kBoardFree, kAnyRows, {B(0xEC29, 0), B(0xEC50, 0)}, kAnyRows, kHeldFlush, {P(50), kGo}})},
          }),
      // In video mode the start exposes 100 us first.
      Lists(kUsb3, Started(), {{"start step", {StartStep()}, Join<Row>({Exposure(100), {P(5)}}), Match::Leading}})}},
    {kSuite,
     "Sequencer",
     {Lists(kUsb3, Started(),
            {
                // 383 lines, delay 918,996, 210,000 clocks.
                {"entry 1 at 10 ms",
                 {SequencerExpoTime(1, 10000)},
                 {B(0xEC52, 1), B(0xEC38, Hi(918996)), B(0xEC39, Lo(918996)), B(0xEC41, 0), B(0xEC42, 383),
                  B(0xEC45, Hi(210000)), B(0xEC46, Lo(210000))}},
                {"gain 370 %: stage 5", {SequencerGain(2, 370)}, {B(0xEC52, 2), B(0xEC40, 6)}},
            })}},
    {kSuite,
     "Controls",
     {Lists(
          kUsb3, Started(),
          {
              // The mode, then the sensor's two words of HCG.
              {"conversion gain", {ConversionGain(1)}, {B(0xAE00, 1), B(0x1048, 0), B(0x104F, 0x0705)}, Match::Leading},
              {"capabilities", {Caps(0x30000023)}, {}},
          }),
      StopWrites(kUsb3, {B(0x0A00, 0)}, Reader::Lists)}},
});

// Columns to 8, rows to 4, at least 264 x 32.
// Without frame-memory slots the board takes the family's real-time
// switch: 0xB000 = the flag.
const bool kRealtimeAdded = AddCases({
    {kSuite,
     "Realtime",
     {{kUsb3,
       Started(),
       {{"on", {Realtime(1)}, {B(0xB000, 1)}}, {"off", {Realtime(0)}, {B(0xB000, 0)}}},
       Reader::Lists}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 2048, 2048}},
                                    {kUsb3, 0, {10, 10, 20, 20}, {8, 8, 272, 40}},
                                    {kUsb3, 0, {2040, 2040, 2048, 2048}, {1784, 2016, 2048, 2048}},
                                    {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 1024, 1024}}}}});

// The 2140-byte trailer after each frame: the frame number at its byte 48,
// the ticks of 50 MHz at byte 56.
TEST(Itcmos04190kmcTrailer, FrameNumberAndTicks) { ExpectFrameNumberAndTicks(kUsb3, 2140, kLongTrailer2140, 50.0, 9); }

// The level range's two counts over a metered area of N pixels: 0.6 % of
// it (truncated) and the rest.
TEST(Itcmos04190kmcLevelRange, CountsOfTheMeteredArea) {
  CmosCamera cam(kUsb3);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  const struct {
    RECT area;
    uint32_t first, second;
  } cases[] = {
      {{0, 0, 2048, 2048}, 25165, 4169139},  // 4,194,304 x 0.006 = 25,165.8
      {{100, 50, 364, 82}, 50, 8398},        // 264 x 32 = 8448
      {{0, 0, 10, 10}, 0, 100},
  };
  for (const auto& c : cases) {
    uint32_t first = 1, second = 1;
    cam.Dev().GetLevelRangeCounts(c.area, &first, &second);
    EXPECT_EQ(c.first, first);
    EXPECT_EQ(c.second, second);
  }
}

}  // namespace itcmos04190kmc_writes_test
}  // namespace vantrel::test::cases
