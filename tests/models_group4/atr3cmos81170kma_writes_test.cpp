// ATR3CMOS81170KMA's writes read a second time from its documentation, apart
// from the model's code. Every write is a board register ('B'), in bulk
// lists ('K' ends one; a wait inside a list is its 'P'), a stream pause
// ('Z'), a FIFO reset ('R') or a pause. On a camera of the USB 3 row
// started in RAW8 at 100 % bandwidth (no frame-length bound), exposure
// 10,000 us, unless a case says otherwise. The exposure counts lines of 4937
// clocks at 15.625 MHz; the frame length is the lines less 9222, at least 2.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos81170kma_writes_test {

constexpr uint16_t kPid = 0x15CA;
const char kSuite[] = "Atr3cmos81170kmaWrites";

// The frame memory flushed.
const Rows kFlush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, {'B', 0xB200, 0}, {'P', 0, 1}};

// N lines and the frame length v from 202 on: v low, v high, then N in
// three words.
Rows Long(uint64_t n, uint32_t v) {
  return {{'B', 0x1F25, static_cast<uint16_t>(v & 0xFFFF)},
          {'B', 0x1F23, static_cast<uint16_t>(v >> 16)},
          {'B', 0x7A00, static_cast<uint16_t>(n & 0xFFFF)},
          {'B', 0x7F00, static_cast<uint16_t>((n >> 16) & 0xFFFF)},
          {'B', 0x7E00, static_cast<uint16_t>((n >> 32) & 0xFFFF)},
          {'K', 0, 0}};
}
// Below 202 the frame length goes to 210 first, the real one last.
Rows Short(uint64_t n, uint32_t v) {
  return {{'B', 0x1F25, 210},
          {'B', 0x1F23, 0},
          {'B', 0x7A00, static_cast<uint16_t>(n & 0xFFFF)},
          {'B', 0x7F00, static_cast<uint16_t>((n >> 16) & 0xFFFF)},
          {'B', 0x7E00, static_cast<uint16_t>((n >> 32) & 0xFFFF)},
          {'B', 0x1F25, static_cast<uint16_t>(v & 0xFFFF)},
          {'B', 0x1F23, static_cast<uint16_t>(v >> 16)},
          {'K', 0, 0}};
}
// 10,000 us: 156,250 / 4937 = 31 lines, frame length 2.
const Rows kExposure10ms = Short(31, 2);
// The pipeline sends the exposure again with the sequencer's entry 0:
// (10,000 - 8) x 50 = 499,600 = 7 x 65536 + 40848 ticks.
const Rows kExposureAgain =
    Join<Row>({kExposure10ms, {{'B', 0xEC52, 0}, {'B', 0xEC44, 7}, {'B', 0xEC46, 40848}, {'K', 0, 0}}});

// The trigger unit's reset pulse of every trigger-mode switch, then the
// stream paused.
const Rows kModePulse = {{'B', 0x1F24, 0}, {'P', 0, 1}, {'B', 0x1F24, 1}, {'P', 0, 1},
                         {'B', 0x1F24, 0}, {'K', 0, 0}, {'Z', 0, 1}};

// The whole frame: 8900 / 4 = 2225 wide from 0 / 4 + 8, 9120 rows from 92;
// then the flush.
const Rows kWholeWindow =
    Join<Row>({{{'B', 0x0800, 2225}, {'B', 0x0900, 9120}, {'B', 0x0A00, 8}, {'B', 0x0B00, 92}, {'K', 0, 0}}, kFlush});

std::vector<Step> Opened() { return {Open(), Size(0)}; }
// Started at the precise rate 4, the fastest at 100 % (the pipeline sends no
// exposure before a rate is set).
std::vector<Step> At4() { return Join<Step>({Started(), {Option(NX_OPTION_PRECISE_FRAMERATE, 4)}}); }

const bool kAdded = AddCases({
    // The start-up: 8-bit samples, 0x1900 cleared, the flush and the whole
    // window, 80 ms and the stream with the line length, the sensor on;
    // then the training flag is read (no write).
    {kSuite,
     "StartUp",
     {{kPid,
       Opened(),
       {{"start",
         {Start(0)},
         Join<Row>({{{'B', 0x0200, 8}, {'B', 0x1900, 0}},
                    kFlush,
                    kWholeWindow,
                    {{'P', 0, 80}, {'B', 0xEE00, 1}, {'B', 0x0700, 4937}, {'K', 0, 0}, {'B', 0x0100, 1}}}),
         Match::Within}},
       Reader::SonyMarkedPairs},
      // Every format but RAW8 is 16 bits.
      {kPid,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16)},
       {{"start raw16", {Start(0)}, {{'B', 0x0200, 16}, {'B', 0x1900, 0}}, Match::Within}},
       Reader::SonyMarkedPairs}}},
    {kSuite,
     "Exposure",
     {{kPid,
       At4(),
       {
           {"10 ms", {ExpoTime(10000)}, kExposure10ms},
           // 46,875,000 / 4937 = 9494 lines, 272 from 202 on.
           {"3 s", {ExpoTime(3000000)}, Long(9494, 272)},
           // 1,562,500,000 / 4937 = 316,487 = 0x4D447 lines; 307,265 =
           // 0x4B041: 0xB041 and 4.
           {"100 s", {ExpoTime(100000000)}, Long(316487, 307265)},
           // 6,329,754 = 0x60959A lines, 6,320,532 = 0x607194.
           {"2000 s", {ExpoTime(2000000000)}, Long(6329754, 6320532)},
           // Under one line counts as one.
           {"1 us", {ExpoTime(1)}, Short(1, 2)},
       },
       Reader::SonyMarkedPairs}}},
    // The bandwidth bounds the frame length: q = percent / 25, the bound
    // trunc(31648.77 / q) - 9222, at least 2; each change sends the
    // exposure again. Below 25 % q stays 1 (no division by zero).
    {kSuite,
     "Bandwidth",
     {{kPid,
       At4(),
       {
           // 15824 - 9222 = 6602: the 10 ms frame length 2 is raised.
           {"50 %", {Option(NX_OPTION_BANDWIDTH, 50)}, Long(31, 6602), Match::Leading},
           // Under the bound a long exposure keeps its own length.
           {"100 s at 50 %", {ExpoTime(100000000)}, Long(316487, 307265)},
           {"3 s at 50 %", {ExpoTime(3000000)}, Long(9494, 6602)},
           // 10549 - 9222 = 1327.
           {"75 %", {Option(NX_OPTION_BANDWIDTH, 75), ExpoTime(10000)}, Long(31, 1327), Match::Ending},
           // 31648 - 9222 = 22426.
           {"25 %", {Option(NX_OPTION_BANDWIDTH, 25), ExpoTime(10000)}, Long(31, 22426), Match::Ending},
           {"10 %", {Option(NX_OPTION_BANDWIDTH, 10), ExpoTime(10000)}, Long(31, 22426), Match::Ending},
           // 7912 - 9222 is below 2: no bound.
           {"100 %", {Option(NX_OPTION_BANDWIDTH, 100), ExpoTime(10000)}, kExposure10ms, Match::Ending},
           // The fastest rate is the bandwidth / 25.
           {"fastest rate", {MaxFrameRate(4)}, {}},
       },
       Reader::SonyMarkedPairs}}},
    {kSuite,
     "Settings",
     {{kPid,
       At4(),
       {
           // 100 & 0x1F = 4: 0x1204 + 32; (100 >> 5) & 1 = 1.
           {"gain 100", {ExpoGain(100)}, {{'B', 0x1000, 0x1224}, {'B', 0x1000, 0x13FB}, {'K', 0, 0}}},
           // 3000 & 0x1F = 24: 0x1204 + 192; (3000 >> 5) & 1 = 1.
           {"gain 3000", {ExpoGain(3000)}, {{'B', 0x1000, 0x12C4}, {'B', 0x1000, 0x13FB}, {'K', 0, 0}}},
           // 31 & 0x1F = 31: 0x1204 + 248; bit 5 clear.
           {"gain 31", {ExpoGain(31)}, {{'B', 0x1000, 0x12FC}, {'B', 0x1000, 0x13FA}, {'K', 0, 0}}},
           // A 100 x 10 window at 16, 8: 100 / 4 = 25, 16 / 4 + 8 = 12, 8 + 92.
           {"window",
            {WriteRoi(16, 8, 116, 18)},
            Join<Row>(
                {{{'B', 0x0800, 25}, {'B', 0x0900, 10}, {'B', 0x0A00, 12}, {'B', 0x0B00, 100}, {'K', 0, 0}}, kFlush})},
           {"whole window", {WriteRoi(0, 0, 0, 0)}, kWholeWindow},
           {"real time on", {Realtime(1)}, Join<Row>({{{'B', 0xB000, 1}}, kFlush})},
           {"real time off", {Realtime(0)}, Join<Row>({{{'B', 0xB000, 0}}, kFlush})},
           {"flush", {DdrFlush()}, kFlush},
           // The sample width with the frame memory held (8 bits in RAW8),
           // the bound and exposure again, then released.
           {"bit depth",
            {HighBitDepth(1)},
            Join<Row>({{{'Z', 0, 1}, {'B', 0xB200, 1}, {'B', 0x0200, 8}, {'K', 0, 0}},
                       kExposureAgain,
                       {{'P', 0, 1}, {'B', 0xB200, 0}, {'Z', 0, 0}}})},
           {"sequencer on", {SequencerMode(1)}, {{'B', 0xEC50, 1}}},
           // Off: exposure and gain again.
           {"sequencer off", {SequencerMode(0)}, Join<Row>({{{'B', 0xEC50, 0}}, kExposure10ms}), Match::Leading},
           // (1000 - 8) x 50 = 49,600 ticks.
           {"sequencer exposure",
            {SequencerExpoTime(2, 1000)},
            {{'B', 0xEC52, 2}, {'B', 0xEC44, 0}, {'B', 0xEC46, 49600}, {'K', 0, 0}}},
           // (100,000 - 8) x 50 = 4,999,600 = 76 x 65536 + 18864.
           {"sequencer exposure 100 ms",
            {SequencerExpoTime(1, 100000)},
            {{'B', 0xEC52, 1}, {'B', 0xEC44, 76}, {'B', 0xEC46, 18864}, {'K', 0, 0}}},
           // 200 x log10(2) = 60.2, plus 1; 200 x log10(1) = 0, plus 1.
           {"sequencer gain 200", {SequencerGain(1, 200)}, {{'B', 0xEC52, 1}, {'B', 0xEC43, 61}, {'K', 0, 0}}},
           {"sequencer gain 100", {SequencerGain(3, 100)}, {{'B', 0xEC52, 3}, {'B', 0xEC43, 1}, {'K', 0, 0}}},
       },
       Reader::SonyMarkedPairs}}},
    {kSuite,
     "Cooling",
     {{kPid,
       At4(),
       {
           {"heat 0", {Heat(0)}, {{'B', 0x4D00, 0}}},
           {"heat 1", {Heat(1)}, {{'B', 0x4E00, 450}, {'B', 0x4D00, 1}}},
           {"heat 2", {Heat(2)}, {{'B', 0x4E00, 350}, {'B', 0x4D00, 1}}},
           {"heat 3", {Heat(3)}, {{'B', 0x4E00, 250}, {'B', 0x4D00, 1}}},
           {"heat 4", {Heat(4)}, {{'B', 0x4E00, 150}, {'B', 0x4D00, 1}}},
           {"heat 7", {Heat(7)}, {{'B', 0x4E00, 450}, {'B', 0x4D00, 1}}},
           {"fan 1", {Fan(1)}, {{'P', 0, 20}, {'B', 0x4900, 0}, {'B', 0x4C00, 350}}},
           {"fan 2", {Fan(2)}, {{'P', 0, 20}, {'B', 0x4900, 0}, {'B', 0x4C00, 250}}},
           {"fan 3", {Fan(3)}, {{'P', 0, 20}, {'B', 0x4900, 0}, {'B', 0x4C00, 150}}},
           {"fan 4", {Fan(4)}, {{'P', 0, 20}, {'B', 0x4900, 0}, {'B', 0x4C00, 0}}},
           {"fan 6", {Fan(6)}, {{'P', 0, 20}, {'B', 0x4900, 0}, {'B', 0x4C00, 0}}},
           {"fan 0",
            {Fan(0)},
            {{'P', 0, 20}, {'B', 0x4200, 0}, {'P', 0, 20}, {'B', 0x4A00, 0}, {'P', 0, 20}, {'B', 0x4500, 0}}},
           // -5.0 degrees in 16 bits: 65536 - 50.
           {"target -50", {TecTarget(-50)}, {{'P', 0, 20}, {'B', 0x4300, 65486}}},
           {"cooler off", {Tec(0)}, {{'B', 0x4200, 0}, {'B', 0x4500, 0}}},
           {"cooler on",
            {Tec(1)},
            {{'B', 0x4200, 0}, {'B', 0x4900, 0}, {'P', 0, 5}, {'B', 0x4400, 0}, {'B', 0x4800, 0x30}, {'B', 0x4200, 1}}},
       },
       Reader::SonyMarkedPairs},
      // The stop powers the cooler down as the fan's 0 does.
      {kPid,
       Started(),
       {{"stop",
         {Stop()},
         {{'P', 0, 20}, {'B', 0x4200, 0}, {'P', 0, 20}, {'B', 0x4A00, 0}, {'P', 0, 20}, {'B', 0x4500, 0}},
         Match::Leading}},
       Reader::SonyMarkedPairs}}},
    {kSuite,
     "Trigger",
     {{kPid,
       At4(),
       {
           // Video mode, the software source: continuous, a pulse and the
           // start in one request.
           {"loop",
            {Trigger(0xFFFF)},
            {{'B', 0xEC03, 0xFFFF},
             {'B', 0xEC0A, 0},
             {'B', 0xEC0A, 1},
             {'B', 0xEC0A, 0},
             {'B', 0x7D00, 0xFFFF},
             {'B', 0x7500, 1},
             {'K', 0, 0}}},
           {"burst 3", {Trigger(3)}, {{'B', 0xEC03, 3}, {'B', 0x7D00, 3}, {'B', 0x7500, 1}, {'K', 0, 0}}},
           {"burst 0", {Returns(NX_E_INVALIDARG, BurstCounter(0))}, {}},
           {"re-arm",
            {Trigger(0)},
            Join<Row>({{{'Z', 0, 1}, {'P', 0, 10}, {'B', 0xEC00, 0}, {'P', 0, 10}, {'B', 0xEC00, 1}, {'K', 0, 0}},
                       kFlush,
                       {{'Z', 0, 0}, {'P', 0, 10}}})},
           {"start step in video",
            {StartStep()},
            Join<Row>({{{'B', 0x7D00, 0xFFFF}, {'B', 0x7500, 1}, {'B', 0xEC00, 0}, {'B', 0xEE00, 1}}, kFlush})},
           // Software trigger: on, the software source, on again after 10
           // ms, the exposure again, the flush.
           {"software trigger mode",
            {TriggerMode(1)},
            Join<Row>({kModePulse,
                       {{'B', 0xEC00, 1}, {'B', 0xEC01, 5}, {'P', 0, 10}, {'B', 0xEC00, 1}, {'K', 0, 0}},
                       kExposureAgain,
                       kFlush,
                       {{'P', 0, 10}, {'Z', 0, 0}}})},
           // In trigger mode: the bandwidth (the exposure), the trigger on,
           // the source; then the stream and the flush.
           {"start step triggered",
            {StartStep()},
            Join<Row>({kExposureAgain, {{'B', 0xEC00, 1}, {'B', 0xEC01, 5}, {'B', 0xEE00, 1}}, kFlush})},
           // External: on, no mixing, source 5, two frames pre-triggered
           // with a pulse, the count back (none stored: 3 from the burst).
           {"external trigger mode",
            {TriggerMode(2)},
            Join<Row>({kModePulse,
                       {{'B', 0xEC00, 1},
                        {'B', 0xEC29, 0},
                        {'B', 0xEC01, 5},
                        {'B', 0xEC03, 2},
                        {'B', 0xEC0A, 0},
                        {'B', 0xEC0A, 1},
                        {'B', 0xEC0A, 0},
                        {'B', 0xEC03, 3},
                        {'K', 0, 0}},
                       kExposureAgain,
                       {{'B', 0xEC01, 5}},
                       kFlush,
                       {{'P', 0, 10}, {'Z', 0, 0}}})},
           // Video: flush, stream on, no mixing, sequencer and trigger off,
           // continuous from the start, then the exposure again.
           {"video mode",
            {TriggerMode(0)},
            Join<Row>({kModePulse,
                       kFlush,
                       {{'Z', 0, 0},
                        {'B', 0xEC29, 0},
                        {'B', 0xEC50, 0},
                        {'B', 0xEC00, 0},
                        {'B', 0x7D00, 0xFFFF},
                        {'B', 0x7500, 1}},
                       kExposure10ms}),
            Match::Leading},
       },
       Reader::SonyMarkedPairs}}},
    // Timed triggers: the count (its enable and its mirror), and each
    // entry's date as the camera object hands it on: 2026-12-17
    // 12:00:00.123456789 UTC is year 26, month 12, day 17, 12:00:00, 123
    // ms, 456 us. The timed trigger is offered once a location receiver
    // answered at the start.
    {kSuite,
     "TimedTrigger",
     {{kPid,
       {Open(), SetRegister(0x6F00, 1), Size(0), Start(0)},
       {
           {"count 3",
            {Option(NX_OPTION_TIMED_TRIGGER_NUM, 3)},
            {{'B', 0x7D00, 3}, {'B', 0x1F80, 1}, {'B', 0x1F78, 3}}},
           {"date",
            {Option(NX_OPTION_TIMED_TRIGGER_LOW + 1,
                    static_cast<int32_t>(static_cast<uint32_t>(1797508800123456789ull & 0xFFFFFFFFu))),
             Option(NX_OPTION_TIMED_TRIGGER_HIGH + 1, static_cast<int32_t>(1797508800123456789ull >> 32))},
            {{'B', 0x1F79, 1},
             {'B', 0x1F77, 26},
             {'B', 0x1F76, 12},
             {'B', 0x1F75, 17},
             {'B', 0x1F70, 12},
             {'B', 0x1F71, 0},
             {'B', 0x1F72, 0},
             {'B', 0x1F73, 123},
             {'B', 0x1F74, 456},
             {'K', 0, 0}}},
           {"count 0",
            {Option(NX_OPTION_TIMED_TRIGGER_NUM, 0)},
            {{'B', 0x7D00, 0}, {'B', 0x1F80, 0}, {'B', 0x1F78, 0}}},
       },
       Reader::SonyMarkedPairs}}},
});

// Windows: top and bottom to 4 rows, left and right to 16 columns, all zero
// the whole frame, at least 256 x 32 grown toward the wider margin.
const bool kRegions = AddRegions({{kSuite,
                                   "Windows",
                                   {
                                       {kPid, 0, {0, 0, 0, 0}, {0, 0, 8900, 9120}},
                                       {kPid, 0, {100, 100, 200, 110}, {96, 100, 352, 132}},
                                       {kPid, 0, {8640, 9100, 8704, 9110}, {8448, 9080, 8704, 9112}},
                                       {kPid, 0, {17, 3, 1001, 1002}, {16, 0, 1008, 1004}},
                                   }}});

}  // namespace atr3cmos81170kma_writes_test
}  // namespace vantrel::test::cases
