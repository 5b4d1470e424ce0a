// ATR3CMOS16780KMA's writes read a second time from its documentation, apart
// from the model's code. The board times the sensor itself: every write is a
// board register ('B'), a bulk list ('K' ends one), the board pairs of the
// HDR factors ('D'), a stream pause ('Z'), a FIFO reset ('R') or a pause.
// On a camera of the USB 3 row without the location receiver, started at
// resolution 0 (4096 x 4096) in RAW8 at the precise rate 50 (5 frames a
// second) unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos16780kma_writes_test {

constexpr uint16_t kPid = 0x14FD;     // USB 3, no location receiver
constexpr uint16_t kGpsPid = 0x159A;  // USB 3, hardware variant 2
const char kSuite[] = "Atr3cmos16780kmaWrites";

// Exposure t us at the precise rate p: t >> 16, t & 0xFFFF, p.
Rows Exposure(uint32_t t, uint16_t precise) {
  return {{'B', 0x1F05, static_cast<uint16_t>(t >> 16)},
          {'B', 0x1F06, static_cast<uint16_t>(t & 0xFFFF)},
          {'B', 0x5100, precise},
          {'K', 0, 0}};
}

// The software pulse: one list of 0xEC0A = 0, 1, 0.
const Rows kPulse = {{'B', 0xEC0A, 0}, {'B', 0xEC0A, 1}, {'B', 0xEC0A, 0}, {'K', 0, 0}};

// The trigger unit armed (0x1F04 = 0, then 0xEC00 = 1) or off (0xFFFF, 0).
const Rows kArm = {{'B', 0x1F04, 0}, {'B', 0xEC00, 1}};
const Rows kDisarm = {{'B', 0x1F04, 0xFFFF}, {'B', 0xEC00, 0}};

// The base flush of the frame memory.
const Rows kFlush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, {'B', 0xB200, 0}};

// The HDR factors K = 1899, B = 1285 (the row's defaults) at index 0:
// trunc(1899 x 1.28) = 2430.
const Rows kHdrDefault0 = {{'D', 0x1F0C, 2430}, {'D', 0x1F0D, 1285}};

std::vector<Step> At50(int64_t res = 0) {
  return Join<Step>({Started(res), {Option(NX_OPTION_PRECISE_FRAMERATE, 50)}});
}

const bool kAdded = AddCases({
    // Start-up: RAW8 is 8 bits, denoise off (8), conversion gain 0, the
    // resolution, then the HDR factors.
    {kSuite,
     "StartUp",
     {{kPid,
       {Open(), Size(0)},
       {{"start",
         {Start(0)},
         Join<Row>({{{'B', 0x0200, 8}, {'B', 0x8000, 8}, {'B', 0x0C00, 0}, {'B', 0x0400, 0}}, kHdrDefault0}),
         Match::Within}},
       Reader::SonyMarkedPairs},
      // RAW12 samples are 12 bits; at index 1 the factors take their
      // offsets: trunc((1899 + 1768) x 1.28) = 4693, 1285 + 207 = 1492.
      {kPid,
       {Open(), Size(1), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)},
       {{"start",
         {Start(1)},
         {{'B', 0x0200, 12},
          {'B', 0x8000, 8},
          {'B', 0x0C00, 0},
          {'B', 0x0400, 1},
          {'D', 0x1F0C, 4693},
          {'D', 0x1F0D, 1492}},
         Match::Within}},
       Reader::SonyMarkedPairs}}},
    {kSuite,
     "Settings",
     {{kPid,
       At50(),
       {
           {"exposure 100 ms", {ExpoTime(100000)}, Exposure(100000, 50)},
           // 3,600,000,000 us: 54931 x 65536 + 41984.
           {"exposure 3600 s", {ExpoTime(3600000000)}, Exposure(3600000000u, 50)},
           {"gain 1650", {ExpoGain(1650)}, {{'B', 0x5000, 1650}}},
           {"conversion gain 1", {ConversionGain(1)}, {{'B', 0x0C00, 1}}},
           {"sharpen 40", {Sharpen(40)}, {{'B', 0x2A00, 40}, {'B', 0x2B00, 40}, {'K', 0, 0}}},
           {"denoise 0", {Denoise(0)}, {{'B', 0x8000, 8}, {'B', 0x9F00, 0}, {'K', 0, 0}}},
           {"denoise 35", {Denoise(35)}, {{'B', 0x8000, 0}, {'B', 0x9F00, 3}, {'K', 0, 0}}},
           {"global reset on", {GlobalReset(1)}, {{'B', 0xEC69, 1}}},
           {"global reset off", {GlobalReset(0)}, {{'B', 0xEC69, 0}}},
           {"sequencer on", {SequencerMode(1)}, {{'B', 0xEC50, 1}}},
           // Off sends the current exposure again (10,000 us by default);
           // the pipeline's own writes follow.
           {"sequencer off", {SequencerMode(0)}, Join<Row>({{{'B', 0xEC50, 0}}, Exposure(10000, 50)}), Match::Leading},
           // 70,000 us: 1 x 65536 + 4464.
           {"sequencer exposure",
            {SequencerExpoTime(3, 70000)},
            {{'B', 0xEC52, 3}, {'B', 0xEC44, 1}, {'B', 0xEC46, 4464}, {'K', 0, 0}}},
           {"sequencer gain", {SequencerGain(2, 300)}, {{'B', 0xEC52, 2}, {'B', 0xEC43, 300}}},
           {"hdr factors 100, 10", {HdrKb(100, 10)}, {{'D', 0x1F0C, 128}, {'D', 0x1F0D, 10}}},
           {"slowest rate", {MinFrameRate(10)}, {}},
       },
       Reader::SonyMarkedPairs},
      // At index 1: trunc(1868 x 1.28) = 2391, 10 + 207 = 217.
      {kPid,
       At50(1),
       {{"hdr factors 100, 10", {HdrKb(100, 10)}, {{'D', 0x1F0C, 2391}, {'D', 0x1F0D, 217}}}},
       Reader::SonyMarkedPairs}}},
    {kSuite,
     "Cooling",
     {{kPid,
       At50(),
       {
           {"heat 0", {Heat(0)}, {{'B', 0x4D00, 0}}},
           {"heat 1", {Heat(1)}, {{'B', 0x4E00, 350}, {'B', 0x4D00, 1}}},
           {"heat 2", {Heat(2)}, {{'B', 0x4E00, 250}, {'B', 0x4D00, 1}}},
           {"heat 3", {Heat(3)}, {{'B', 0x4E00, 150}, {'B', 0x4D00, 1}}},
           {"heat 4", {Heat(4)}, {{'B', 0x4E00, 0}, {'B', 0x4D00, 1}}},
           {"heat 9", {Heat(9)}, {{'B', 0x4E00, 350}, {'B', 0x4D00, 1}}},
           {"cooler off", {Tec(0)}, {{'B', 0x4200, 0}, {'B', 0x4500, 0}}},
           // The TEC off: the temperature is latched by two writes first.
           {"temperature latched",
            {NotNegative(SetRegister(0x4000, 0)), {Op::Temperature, 0, 0, 0, 0, Want::Any}},
            {{'B', 0x4000, 0}, {'P', 0, 1}, {'B', 0x4000, 0}},
            Match::Leading},
           {"cooler on",
            {Tec(1)},
            {{'B', 0x4200, 0}, {'B', 0x4900, 0}, {'P', 0, 5}, {'B', 0x4400, 0}, {'B', 0x4800, 0x30}, {'B', 0x4200, 1}}},
           // The TEC on: no latch.
           {"temperature", {{Op::Temperature, 0, 0, 0, 0, Want::Any}}, {}},
           // -5.0 degrees in 16 bits: 65536 - 50.
           {"target -50", {TecTarget(-50)}, {{'P', 0, 20}, {'B', 0x4300, 65486}}},
           {"target 100", {TecTarget(100)}, {{'P', 0, 20}, {'B', 0x4300, 100}}},
           {"fan 1", {Fan(1)}, {{'P', 0, 20}, {'B', 0x4900, 0}, {'B', 0x4C00, 450}}},
           {"fan 2", {Fan(2)}, {{'P', 0, 20}, {'B', 0x4900, 0}, {'B', 0x4C00, 300}}},
           {"fan 3", {Fan(3)}, {{'P', 0, 20}, {'B', 0x4900, 0}, {'B', 0x4C00, 150}}},
           {"fan 4", {Fan(4)}, {{'P', 0, 20}, {'B', 0x4900, 0}, {'B', 0x4C00, 0}}},
           {"fan 5", {Fan(5)}, {{'P', 0, 20}, {'B', 0x4900, 0}, {'B', 0x4C00, 150}}},
           // Off: the power switch (20 ms before, 100 ms after its write),
           // then the fan and the TEC's drive, 20 ms apart.
           {"fan 0",
            {Fan(0)},
            {{'P', 0, 40}, {'B', 0x4200, 0}, {'P', 0, 120}, {'B', 0x4A00, 0}, {'P', 0, 20}, {'B', 0x4500, 0}}},
           // The power switch off again: the next reading latches.
           {"temperature after fan off",
            {{Op::Temperature, 0, 0, 0, 0, Want::Any}},
            {{'B', 0x4000, 0}, {'P', 0, 1}, {'B', 0x4000, 0}}},
       },
       Reader::SonyMarkedPairs}}},
    {kSuite,
     "Trigger",
     {{kPid,
       At50(),
       {
           // Video mode, the software source: the loop trigger, then a pulse.
           {"loop", {Trigger(0xFFFF)}, Join<Row>({{{'B', 0xEC03, 0xFFFF}}, kPulse})},
           {"burst 3 in video", {Trigger(3)}, Join<Row>({{{'B', 0xEC03, 3}}, kPulse})},
           {"re-arm",
            {Trigger(0)},
            Join<Row>({{{'Z', 0, 1}}, kDisarm, {{'P', 0, 10}}, kArm, {{'Z', 0, 0}, {'P', 0, 10}}})},
           {"software trigger mode",
            {TriggerMode(1)},
            Join<Row>({{{'Z', 0, 1}, {'P', 0, 10}}, kArm, {{'B', 0xEC01, 5}, {'Z', 0, 0}, {'P', 0, 10}}})},
           // In trigger mode a burst reaches the trigger unit too.
           {"burst 3 triggered", {Trigger(3)}, Join<Row>({{{'B', 0xEC03, 3}, {'B', 0x1F04, 3}}, kPulse})},
           {"burst counter 4", {BurstCounter(4)}, {{'B', 0xEC03, 4}, {'B', 0x1F04, 4}}},
           {"burst counter 0", {Returns(NX_E_INVALIDARG, BurstCounter(0))}, {}},
           // The start step armed with the count, the source, no mixing,
           // then the flush.
           {"start step",
            {StartStep()},
            Join<Row>({kArm, {{'B', 0xEC03, 4}, {'B', 0x1F04, 4}, {'B', 0xEC01, 5}, {'B', 0xEC29, 0}}, kFlush})},
           {"external trigger mode",
            {TriggerMode(2)},
            Join<Row>(
                {{{'Z', 0, 1}, {'P', 0, 10}}, kArm, {{'B', 0xEC29, 0}, {'B', 0xEC01, 5}, {'Z', 0, 0}, {'P', 0, 10}}})},
           // Video: off, no mixing, the sequencer off, the exposure again
           // (the pipeline's own writes follow, then the stream goes on).
           {"video mode",
            {TriggerMode(0)},
            Join<Row>(
                {{{'Z', 0, 1}, {'P', 0, 10}}, kDisarm, {{'B', 0xEC29, 0}, {'B', 0xEC50, 0}}, Exposure(10000, 50)}),
            Match::Leading},
           {"video mode ends", {TriggerMode(0)}, {{'Z', 0, 0}}, Match::Ending},
           {"start step in video", {StartStep()}, kFlush},
       },
       Reader::SonyMarkedPairs}}},
    // The frame-rate limits: (H + 17) x k / (w + 17) x bandwidth / 100.
    {kSuite,
     "FrameRate",
     {// RAW8 at index 0: 4113 x 200 / 4113 = 200; RAW12: 100; a window of
      // 1000 rows in RAW12: 411,300 / 1017 = 404.
      {kPid, At50(), {{"raw8", {MaxFrameRate(200)}, {}}}, Reader::SonyMarkedPairs},
      {kPid,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)},
       {{"raw12", {MaxFrameRate(100)}, {}},
        // The window: top, height, left, width, take; then the rate again
        // within the new limits (0x5100 keeps its value).
        {"window 1000 rows",
         {WriteRoi(0, 0, 4096, 1000)},
         {{'B', 0x0B00, 0}, {'B', 0x0900, 1000}, {'B', 0x0A00, 0}, {'B', 0x0800, 4096}, {'B', 0x1F03, 1}, {'K', 0, 0}},
         Match::Leading},
        {"raw12 1000 rows", {MaxFrameRate(404)}, {}},
        // Half the bandwidth: 404 x 50 = 20,200, result 202.
        {"bandwidth 50", {Bandwidth(50, 0), MaxFrameRate(202)}, {}}},
       Reader::SonyMarkedPairs},
      // Index 1 (2048 rows), RAW8: (1024 + 17) x 800 / (1024 + 17) = 800;
      // a window of 200 rows: 1041 x 800 / 117 = 7117, x 100 over 100.
      {kPid,
       At50(1),
       {{"index 1 raw8", {MaxFrameRate(800)}, {}},
        {"index 1 window", {WriteRoi(0, 0, 2048, 200), MaxFrameRate(7117)}, {}, Match::Leading}},
       Reader::SonyMarkedPairs}}},
    // The location receiver's row starts like the other one (the read of
    // 0x6F00 writes nothing).
    {kSuite,
     "LocationRow",
     {{kGpsPid,
       {Open(), Size(0)},
       {{"start",
         {Start(0)},
         Join<Row>({{{'B', 0x0200, 8}, {'B', 0x8000, 8}, {'B', 0x0C00, 0}, {'B', 0x0400, 0}}, kHdrDefault0}),
         Match::Within}},
       Reader::SonyMarkedPairs}}},
});

// Windows: top and bottom to 4 rows, left and right to 16 columns, all zero
// the whole frame, at least 128 x 16 grown toward the wider margin.
// The board computes its timing itself, but its frame memory keeps the
// family's real-time switch: 0xB000 = the flag.
const bool kRealtimeAdded = AddCases({
    {kSuite,
     "Realtime",
     {{kPid,
       At50(),
       {{"on", {Realtime(1)}, {{'B', 0xB000, 1}}}, {"off", {Realtime(0)}, {{'B', 0xB000, 0}}}},
       Reader::SonyMarkedPairs},
      {kGpsPid, At50(), {{"receiver variant", {Realtime(1)}, {{'B', 0xB000, 1}}}}, Reader::SonyMarkedPairs}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Windows",
                                   {
                                       {kPid, 0, {0, 0, 0, 0}, {0, 0, 4096, 4096}},
                                       {kPid, 0, {17, 3, 1001, 1002}, {16, 0, 1008, 1004}},
                                       {kPid, 0, {100, 100, 120, 104}, {96, 100, 224, 116}},
                                       {kPid, 0, {4000, 4090, 4096, 4096}, {3968, 4080, 4096, 4096}},
                                       {kPid, 1, {0, 0, 0, 0}, {0, 0, 2048, 2048}},
                                   }}});

}  // namespace atr3cmos16780kma_writes_test
}  // namespace vantrel::test::cases
