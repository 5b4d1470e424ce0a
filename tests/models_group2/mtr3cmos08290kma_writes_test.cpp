// MTR3CMOS08290KMA's writes read a second time from its documentation, apart
// from the model's code: on a started camera of the USB 3 row (full
// 3840 x 2160 mode, speed 9 = the whole bandwidth, line time 236, 8-bit
// samples, video mode).
#include "models_group2/sensor_3840_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos08290kma_writes_test {

constexpr uint16_t kFastRow = 0x15B4, kSlowRow = 0x15B5;
const char kSuite[] = "Mtr3cmos08290kmaWrites";

using sensor3840::GainCode;
using sensor3840::kDdrFull8;

// An exposure: frame V and shutter S lines, the I/O timing T (74.25 MHz
// counts), E = line x shutter and U = line x shortest frame.
Rows Exposure(uint32_t v, uint32_t s, uint32_t t, uint32_t e, uint64_t u) {
  return {{'S', 0x3001, 1},
          {'S', 0x3050, static_cast<uint16_t>(s & 0xFF)},
          {'S', 0x3051, static_cast<uint16_t>((s >> 8) & 0xFF)},
          {'S', 0x3052, static_cast<uint16_t>((s >> 16) & 0x0F)},
          {'S', 0x3001, 0},
          {'B', 0x0500, static_cast<uint16_t>(v >> 16)},
          {'B', 0x0600, static_cast<uint16_t>(v)},
          {'B', 0xEC06, static_cast<uint16_t>(t >> 16)},
          {'B', 0xEC10, static_cast<uint16_t>(t)},
          {'B', 0xEC30, static_cast<uint16_t>(e >> 16)},
          {'B', 0xEC31, static_cast<uint16_t>(e)},
          {'B', 0xEC24, static_cast<uint16_t>(u >> 32)},
          {'B', 0xEC0C, static_cast<uint16_t>(u >> 16)},
          {'B', 0xEC25, static_cast<uint16_t>(u)},
          {'K', 0, 0}};
}

// The sequencer's first entry, which the pipeline writes after every
// exposure: the same frame, shutter, timing and product.
Rows FirstEntry(uint32_t v, uint32_t s, uint32_t t, uint32_t e) {
  return {{'B', 0xEC52, 0},
          {'B', 0xEC44, static_cast<uint16_t>(t >> 16)},
          {'B', 0xEC46, static_cast<uint16_t>(t)},
          {'B', 0xEC48, static_cast<uint16_t>(s)},
          {'B', 0xEC49, static_cast<uint16_t>(v >> 16)},
          {'B', 0xEC4A, static_cast<uint16_t>(v)},
          {'B', 0xEC40, static_cast<uint16_t>(e >> 16)},
          {'B', 0xEC41, static_cast<uint16_t>(e)}};
}

// 10 ms at line 236 is 1017 lines of the 2250-line frame (2160 + 90).
const Rows kExposure10ms = Exposure(2250, 2250 - 1017, 742500, 236 * 1233, 236 * 2250);
const Rows kPipelineExposure10ms = Join<Row>({kExposure10ms, FirstEntry(2250, 1233, 742500, 236 * 1233)});

const Rows kFlush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, {'B', 0xB200, 0}};

const Rows kStartUp = Join<Row>({
    {{'B', 0x0100, 0}, {'S', 0x3000, 1}, {'B', 0x0200, 0}},
    sensor3840::kBringUpToFullWindow,
    kDdrFull8,
    {{'B', 0x0700, 236}},
    kPipelineExposure10ms,
    // The pipeline applies the exposure again as it settles the frame rate.
    {{'U', 0, 0}, {'S', 0x3000, 0}, {'P', 0, 10}, {'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1}},
});

// The speed level set through the export from another level, so that the
// level is a change.
std::vector<Step> FromAnotherLevel(int64_t speed) { return {Speed(speed == 0 ? 1 : 0), Clear(), Speed(speed)}; }

// A trigger-mode change: the stream paused, output halted (outside video
// mode), the frame memory flushed, the mode's board rows `board`, then
// flushed again and the stream resumed.
Rows TriggerModeChange(const Rows& board, bool halt = true) {
  return Join<Row>({{{'Z', 0, 1}, {'P', 0, 10}},
                    halt ? Rows{{'B', 0x0100, 0}} : Rows{},
                    kFlush,
                    {{'P', 0, 1}},
                    board,
                    kFlush,
                    {{'P', 0, 1}, {'Z', 0, 0}}});
}

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartUp(kFastRow, kStartUp)}},
    // The step after the start: in video mode a flush and free running; in
    // trigger mode the board's trigger on and its source set again.
    {kSuite,
     "StartStep",
     {{kFastRow,
       Started(),
       {{"video",
         {StartStep()},
         Join<Row>({kFlush, {{'P', 0, 1}, {'B', 0x0100, 0xFFFF}, {'B', 0xEC00, 0}, {'B', 0xEE00, 1}}})},
        {"trigger",
         {TriggerModeStored(1), StartStep()},
         Join<Row>(
             {{{'B', 0x0100, 0}}, kFlush, {{'P', 0, 1}, {'B', 0xEC00, 1}, {'B', 0xEC01, 5}, {'B', 0xEE00, 1}}})}}}}},
    {kSuite,
     "Settings",
     {{kFastRow,
       Started(),
       {
           {"exposure 10 ms", {ExpoTime(10000)}, kExposure10ms},
           {"exposure 100 us", {ExpoTime(100)}, Exposure(2250, 2250 - 10, 7425, 236 * 2240, 236 * 2250)},
           // 101,728 lines, past the frame: it grows to the lines + 8, shutter 8.
           {"exposure 1 s", {ExpoTime(1000000)}, Exposure(101728 + 8, 8, 74250000, 236 * 8, 236 * 2250)},
           {"gain 100", {ExpoGain(100)}, GainCode(0)},
           {"gain 15000", {ExpoGain(15000)}, GainCode(145)},
           {"black 1", {BlackLevel(1)}, {{'S', 0x30E2, 4}, {'S', 0x30E3, 0}, {'K', 0, 0}}},
           {"black 200", {BlackLevel(200)}, {{'S', 0x30E2, 0x20}, {'S', 0x30E3, 1}, {'K', 0, 0}}},
           {"conversion gain high", {ConversionGain(1)}, {{'S', 0x3030, 1}}},
           {"conversion gain low", {ConversionGain(0)}, {{'S', 0x3030, 0}}},
           {"free running",
            {Trigger(0xFFFF)},
            Join<Row>({kFlush, {{'P', 0, 1}, {'B', 0x0100, 0xFFFF}, {'B', 0xEC00, 0}}})},
           {"sequencer off",
            {SequencerMode(0)},
            Join<Row>({{{'B', 0xEC50, 0}}, kPipelineExposure10ms, GainCode(0), {{'B', 0xEC52, 0}, {'B', 0xEC43, 0}}})},
           {"slowest frame rate", {MinFrameRate(1)}, {}, Match::Leading},
       }}}},
    // A precise frame rate of 10 frames a second asks for 240,079,000 /
    // (236 x 100) = 10,172 lines, longer than the 2250 the window needs.
    {kSuite,
     "PreciseFrameRateLengthensTheFrame",
     {{kFastRow,
       Started(),
       {{"10 frames a second",
         {Option(NX_OPTION_PRECISE_FRAMERATE, 100)},
         Join<Row>({Exposure(10172, 10172 - 1017, 742500, 236 * 9155, 236 * 2250),
                    FirstEntry(10172, 9155, 742500, 236 * 9155)})}}}}},
    // Speed levels are shares of the bandwidth: the line time at the whole
    // of it, divided by the share, rounded up to even.
    {kSuite, "LineTimeOfEachBandwidth",
     LineTimes(
         {
             {kFastRow, 0, NX_PIXELFORMAT_RAW8, 9, 236},
             {kFastRow, 0, NX_PIXELFORMAT_RAW8, 0, 2350},
             {kFastRow, 0, NX_PIXELFORMAT_RAW8, 4, 470},
             {kFastRow, 0, NX_PIXELFORMAT_RAW12, 9, 450},
             {kFastRow, 1, NX_PIXELFORMAT_RAW8, 9, 150},
             {kSlowRow, 0, NX_PIXELFORMAT_RAW12, 9, 9000},
             {kSlowRow, 1, NX_PIXELFORMAT_RAW8, 9, 2350},
             {kSlowRow, 0, NX_PIXELFORMAT_RAW8, 0, 45000},
             // 4500 x 2 / 10 % is past the register: held at 0xFFFE.
             {kSlowRow, 0, NX_PIXELFORMAT_RAW12, 0, 0xFFFE},
         },
         FromAnotherLevel)},
    {kSuite,
     "TriggerModes",
     {{kFastRow,
       Started(),
       {// Software trigger: the board's trigger on and its source the
        // software one.
        {"trigger mode 1", {TriggerMode(1)}, TriggerModeChange({{'B', 0xEC00, 1}, {'B', 0xEC01, 5}})},
        // Two frames: the count, then a software pulse.
        {"trigger 2",
         {Trigger(2)},
         {{'B', 0xEC03, 2}, {'B', 0xEC0A, 0}, {'B', 0xEC0A, 1}, {'B', 0xEC0A, 0}, {'K', 0, 0}}},
        // External mixed with software (the camera's mode 2 with its mixed
        // flag): the board takes both.
        {"trigger mode 2 mixed",
         {TriggerParam(1), TriggerMode(2)},
         TriggerModeChange({{'B', 0xEC00, 1}, {'B', 0xEC29, 1}})},
        {"trigger mode 0",
         {TriggerParam(0), TriggerMode(0)},
         TriggerModeChange(Join<Row>({{{'B', 0x0100, 0xFFFF}, {'B', 0xEC00, 0}, {'B', 0xEC29, 0}, {'B', 0xEC50, 0}},
                                      kPipelineExposure10ms,
                                      GainCode(0),
                                      {{'B', 0xEC52, 0}, {'B', 0xEC43, 0}}}),
                           false)}}}}},
    // A window at y = 10 writes twice that to the sensor in the full mode;
    // the binned mode keeps the sensor's frame and crops on the board at
    // y + 20.
    {kSuite,
     "WindowOfARegion",
     {WindowWrites(kFastRow, 0, {32, 10, 352, 410},
                   {{'S', 0x3040, 32},
                    {'S', 0x3041, 0},
                    {'S', 0x3042, 0x58},
                    {'S', 0x3043, 1},
                    {'S', 0x3044, 20},
                    {'S', 0x3045, 0},
                    {'S', 0x3046, 0x60},
                    {'S', 0x3047, 3},
                    {'B', 0x0800, 80},
                    {'B', 0x0900, 400},
                    {'B', 0x0A00, 4},
                    {'B', 0x0B00, 42},
                    {'K', 0, 0}}),
      WindowWrites(kFastRow, 1, {32, 10, 352, 410},
                   {{'B', 0x0800, 80}, {'B', 0x0900, 400}, {'B', 0x0A00, 9}, {'B', 0x0B00, 30}, {'K', 0, 0}})}},
    {kSuite, "StopHaltsOutputAndSensor", {StopWrites(kFastRow, {{'B', 0x0100, 0}, {'S', 0x3000, 1}})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {{kFastRow, 0, {0, 0, 0, 0}, {0, 0, 3840, 2160}},
      {kFastRow, 0, {10, 10, 110, 110}, {0, 8, 304, 380}},
      {kFastRow, 1, {10, 10, 110, 110}, {0, 8, 112, 112}}}},
});

}  // namespace mtr3cmos08290kma_writes_test
}  // namespace vantrel::test::cases
