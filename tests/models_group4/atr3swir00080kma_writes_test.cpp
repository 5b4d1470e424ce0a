// ATR3SWIR00080KMA's writes read a second time from its documentation, apart
// from the model's code. The board runs the sensor: every write is a board
// register ('B'), a bulk list ('K' ends one), a FIFO reset ('R'), a stream
// pause ('Z') or a pause ('P'). On a camera of the USB 3 row (320 x 256),
// started in RAW14 (the row's default format) at the precise rate 1000
// unless a case says otherwise; the exposure is the row's default, 2000 us.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3swir00080kma_writes_test {

constexpr uint16_t kPid = 0x15AA;
const char kSuite[] = "Atr3swir00080kmaWrites";

// The frame memory's flush: 0xB200 = 1, 1 ms, the FIFO reset, 30 ms,
// 0xB200 = 0 (1 ms more follows it).
const Rows kFlush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, {'B', 0xB200, 0}};
Rows FlushThen(Rows next) { return Join<Row>({kFlush, {{'P', 0, 1}}, next}); }
// The same without its pauses, for the last rows of a transcript.
const Rows kFlushWrites = {{'B', 0xB200, 1}, {'R', 0, 0}, {'B', 0xB200, 0}};

// The whole window, x = y = 0.
const Rows kWindow = {{'B', 0x0800, 320}, {'B', 0x0900, 256}, {'B', 0x0A00, 0}, {'B', 0x0B00, 0}, {'K', 0, 0}};

// RAW14, 320 x 256: b = 2 x 81,920 + 4096 = 167,936 (0x29000), s =
// 256,000,000 / b - 1 = 1523; s x b = 255,766,528 = 3902 x 65536 + 45056;
// k = 81,952 / 512 = 160, r = (81,952 mod 512) / 16 = 2.
const Rows kMemory14 = {{'B', 0xB600, 1523}, {'B', 0xB800, 36864}, {'B', 0xBA00, 2}, {'B', 0xBC00, 45056},
                        {'B', 0xBE00, 3902}, {'K', 0, 0},          {'B', 0x5A00, 2}, {'B', 0x5C00, 160},
                        {'B', 0x5E00, 0},    {'K', 0, 0}};
// RAW8: b = 86,016, s = 2975, s x b = 3904 x 65536 + 45056; k = 81,984 /
// 1024 = 80, r = (81,984 mod 1024) / 32 = 2.
const Rows kMemory8 = {{'B', 0xB600, 2975}, {'B', 0xB800, 20480}, {'B', 0xBA00, 1}, {'B', 0xBC00, 45056},
                       {'B', 0xBE00, 3904}, {'K', 0, 0},          {'B', 0x5A00, 2}, {'B', 0x5C00, 80},
                       {'B', 0x5E00, 0},    {'K', 0, 0}};

// The exposure t at the precise rate 1000: 0x5100 + 0 = 1000, then the
// low and high words of t.
Rows Exposure(uint32_t t) {
  return {{'B', 0x5100, 1000},
          {'B', 0x5300, static_cast<uint16_t>(t & 0xFFFF)},
          {'B', 0x5200, static_cast<uint16_t>(t >> 16)}};
}

const Rows kPulse = {{'B', 0xEC0A, 0}, {'B', 0xEC0A, 1}, {'B', 0xEC0A, 0}, {'K', 0, 0}};

std::vector<Step> At1000(int64_t format = NX_PIXELFORMAT_RAW14) {
  return {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format), Start(0), Option(NX_OPTION_PRECISE_FRAMERATE, 1000)};
}

const bool kAdded = AddCases({
    // The start: the sample form, the window with its frame memory and
    // flush, a flush, the trigger unit off (0xEC00 = 0, a flush, the
    // exposure again), then the stream switch.
    {kSuite,
     "StartUp",
     {{kPid,
       {Open(), Size(0)},
       {{"raw14",
         {Start(0)},
         Join<Row>({{{'B', 0x0200, 1}, {'B', 0x1F02, 2}},
                    kWindow,
                    kMemory14,
                    FlushThen(kFlush),
                    {{'P', 0, 1}, {'B', 0xEC00, 0}},
                    FlushThen({})}),
         Match::Within}}},
      {kPid, {Open(), Size(0)}, {{"stream switch last", {Start(0)}, {{'B', 0xEE00, 1}}, Match::Ending}}},
      {kPid,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW8)},
       {{"raw8", {Start(0)}, Join<Row>({{{'B', 0x0200, 0}, {'B', 0x1F02, 1}}, kWindow, kMemory8}), Match::Within}}},
      // Packed samples are wide (0x0200 = 1) but not 14-bit (0x1F02 = 1).
      {kPid,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12PACK)},
       {{"raw12pack", {Start(0)}, {{'B', 0x0200, 1}, {'B', 0x1F02, 1}}, Match::Within}}}}},
    {kSuite,
     "Settings",
     {{kPid,
       At1000(),
       {
           {"exposure 100 ms", {ExpoTime(100000)}, Exposure(100000)},
           {"conversion gain 2", {ConversionGain(2)}, {{'B', 0x5000, 2}}},
           {"conversion gain low byte", {ConversionGain(0x101)}, {{'B', 0x5000, 1}}},
           // 50 x 0.15 = 7.5, truncated; the level's low byte: 255 x 0.15 = 38.25.
           {"cds 50", {Cds(50)}, {{'B', 0x2F04, 1}, {'B', 0x2F02, 7}}},
           {"cds low byte", {Cds(0x1FF)}, {{'B', 0x2F04, 1}, {'B', 0x2F02, 38}}},
           {"cds 0", {Cds(0)}, {{'B', 0x2F04, 0}}},
           {"anti-shutter", {AntiShutter(1)}, {{'B', 0x5400, 1}}},
           {"defect correction", {HwDefect(1)}, {{'B', 0x5800, 1}}},
           {"fpnc take", {FpncHw(-3)}, {{'B', 0x5500, 1}}},
           {"fpnc off", {FpncHw(-2)}, {{'B', 0x5400, 0}}},
           {"fpnc own table", {FpncHw(-1)}, {{'B', 0x5600, 1}, {'B', 0x5400, 1}}},
           {"fpnc table 7", {FpncHw(7)}, {{'B', 0x5700, 7}, {'B', 0x5600, 0}, {'B', 0x5400, 1}}},
           {"sequencer on", {SequencerMode(1)}, {{'B', 0xEC50, 1}}},
           // Off sends the exposure again (the pipeline's own writes follow).
           {"sequencer off", {SequencerMode(0)}, Join<Row>({{{'B', 0xEC50, 0}}, Exposure(2000)}), Match::Leading},
           // 70,000 us: 1 x 65536 + 4464.
           {"sequencer exposure",
            {SequencerExpoTime(3, 70000)},
            {{'B', 0xEC52, 3}, {'B', 0xEC45, 1}, {'B', 0xEC46, 4464}, {'K', 0, 0}}},
           {"sequencer gain", {SequencerGain(2, 300)}, {}},
           {"real time on", {Realtime(1)}, {{'B', 0xB600, 0}}},
           {"real time off", {Realtime(0)}, {{'B', 0xB600, 1523}}},
           {"trigger reset", {ResetTrigger()}, {{'B', 0xB400, 0}}},
           {"slowest rate", {MinFrameRate(10)}, {}},
           // 0x3011A163 below FPGA version 56, 0x3013A163 from it on.
           {"caps below version 56", {FpgaVersion(55), Caps(0x3011A163)}, {}},
           {"caps from version 56", {FpgaVersion(56), Caps(0x3013A163)}, {}},
       }}}},
    {kSuite,
     "Cooling",
     {{kPid,
       At1000(),
       {
           {"cooler off", {Tec(0)}, {{'B', 0x4200, 0}, {'B', 0x4500, 0}}},
           // The TEC off: the temperature is latched by two writes first.
           {"temperature latched",
            {{Op::Temperature, 0, 0, 0, 0, Want::Any}},
            {{'B', 0x4000, 0}, {'P', 0, 1}, {'B', 0x4000, 0}},
            Match::Leading},
           {"cooler on",
            {Tec(1)},
            {{'B', 0x4200, 0}, {'B', 0x4900, 0}, {'P', 0, 5}, {'B', 0x4400, 0}, {'B', 0x4800, 48}, {'B', 0x4200, 1}}},
           {"temperature, cooler on", {NotNegative(SetRegister(0x4000, 0xFF38)), Temperature(-200)}, {}},
           // -273.0 degrees is no reading.
           {"temperature at absolute zero",
            {NotNegative(SetRegister(0x4000, 0xF556)), Temperature(int64_t{1} << 32 | 0x80004005u)},
            {}},
           // -10.0 degrees in 16 bits: 65536 - 100.
           {"target -100", {TecTarget(-100)}, {{'P', 0, 20}, {'B', 0x4300, 0xFF9C}}},
           {"fan on", {Fan(1)}, {{'P', 0, 20}, {'B', 0x4900, 0}}},
           {"fan off",
            {Fan(0)},
            {{'P', 0, 20}, {'B', 0x4200, 0}, {'P', 0, 20}, {'B', 0x4A00, 0}, {'P', 0, 20}, {'B', 0x4500, 0}}},
           // The fan off cleared the TEC's state: the reading latches again.
           {"temperature after fan off",
            {{Op::Temperature, 0, 0, 0, 0, Want::Any}},
            {{'B', 0x4000, 0}, {'P', 0, 1}, {'B', 0x4000, 0}},
            Match::Leading},
       }}}},
    {kSuite,
     "Trigger",
     {{kPid,
       At1000(),
       {
           // The software source: the count, then a pulse.
           {"cancel", {Trigger(0xFFFF)}, Join<Row>({{{'B', 0xEC03, 0xFFFF}}, kPulse})},
           {"burst 3", {Trigger(3)}, Join<Row>({{{'B', 0xEC03, 3}}, kPulse})},
           {"re-arm",
            {Trigger(0)},
            Join<Row>({{{'Z', 0, 1}, {'B', 0xEC00, 0}}, FlushThen(Exposure(2000))}),
            Match::Leading},
           {"re-arm ends",
            {Trigger(0)},
            Join<Row>({kFlushWrites, {{'B', 0xEC00, 1}}, kFlushWrites, {{'Z', 0, 0}}}),
            Match::Ending},
           {"software trigger mode",
            {TriggerMode(1)},
            Join<Row>(
                {{{'Z', 0, 1}}, FlushThen({{'B', 0xEC00, 1}, {'B', 0xEC01, 5}}), kFlush, {{'P', 0, 51}, {'Z', 0, 0}}})},
           {"trigger reset in trigger mode", {ResetTrigger()}, {{'B', 0xB400, 0}, {'B', 0xB400, 1}}},
           // Software triggers taken in external mode.
           {"external trigger mode",
            {TriggerParam(1), TriggerMode(2)},
            Join<Row>({{{'Z', 0, 1}},
                       FlushThen({{'B', 0xEC00, 1}, {'B', 0xEC29, 1}, {'B', 0xEC01, 5}}),
                       kFlush,
                       {{'P', 0, 51}, {'Z', 0, 0}}})},
           // Video: off, the flush, the exposure again (the pipeline's
           // own writes follow); the sequencer off twice, the exposure
           // again, then the closing flush.
           {"video mode",
            {TriggerParam(0), TriggerMode(0)},
            Join<Row>({{{'Z', 0, 1}, {'B', 0xEC00, 0}}, FlushThen(Exposure(2000))}),
            Match::Leading},
           {"video mode sequencer off twice",
            {TriggerMode(0)},
            Join<Row>({{{'B', 0xEC29, 0}, {'B', 0xEC50, 0}, {'B', 0xEC50, 0}}, Exposure(2000)}),
            Match::Within},
           {"video mode ends", {TriggerMode(0)}, Join<Row>({kFlushWrites, {{'Z', 0, 0}}}), Match::Ending},
       }}}},
    // The window {left, top, right, bottom}: the four records, the frame
    // memory for 64 x 64 in RAW8 (b = 8192, s = 31,249, s x b = 3906 x
    // 65536 + 8192; k = 4160 / 1024 = 4, r = 64 / 32 = 2), the flush.
    {kSuite,
     "Window",
     {WindowWrites(kPid, 0, {32, 16, 96, 80},
                   Join<Row>({{{'B', 0x0800, 64}, {'B', 0x0900, 64}, {'B', 0x0A00, 32}, {'B', 0x0B00, 16}, {'K', 0, 0}},
                              {{'B', 0xB600, 31249},
                               {'B', 0xB800, 8192},
                               {'B', 0xBA00, 0},
                               {'B', 0xBC00, 8192},
                               {'B', 0xBE00, 3906},
                               {'K', 0, 0},
                               {'B', 0x5A00, 2},
                               {'B', 0x5C00, 4},
                               {'B', 0x5E00, 0},
                               {'K', 0, 0}},
                              kFlush}),
                   NX_PIXELFORMAT_RAW8)}},
    // The frame-rate limit: min(3,800,000,000 / (w x h), 480,000,000 /
    // (h x (w / 4 + 39) + 650)) x bandwidth / 100.
    {kSuite,
     "FrameRate",
     {// RAW8: min(46,386, 480,000,000 / 31,114 = 15,427); half the
      // bandwidth 7713.
      {kPid,
       At1000(NX_PIXELFORMAT_RAW8),
       {{"raw8", {MaxFrameRate(15427)}, {}}, {"bandwidth 50", {Bandwidth(50, 0), MaxFrameRate(7713)}, {}}}},
      // A 32 x 32 window: d = 3,710,937, halved for RAW14 1,855,468; e =
      // 480,000,000 / (32 x 47 + 650) = 222,841.
      {kPid, At1000(), {{"raw14 32 x 32", {WriteRoi(0, 0, 32, 32), MaxFrameRate(222841)}, {}, Match::Leading}}},
      // 320 x 16 packed: d = 742,187, two thirds 494,791; e = 480,000,000 /
      // (16 x 119 + 650) = 187,940. 32 x 16 packed: d two thirds of
      // 7,421,875 = 4,947,916, e = 480,000,000 / (16 x 47 + 650) = 339,943.
      {kPid,
       At1000(NX_PIXELFORMAT_RAW12PACK),
       {{"packed 320 x 16", {WriteRoi(0, 0, 320, 16), MaxFrameRate(187940)}, {}, Match::Leading}}}}},
});

// Windows: top down and bottom up to even rows, left down to 16 columns
// (at most W - 32), the width up to 32 columns, all zero the whole sensor,
// fewer than 1024 pixels grown to 32, 16 or 8 rows toward the wider margin.
const bool kRegions = AddRegions({{kSuite,
                                   "Windows",
                                   {
                                       {kPid, 0, {0, 0, 0, 0}, {0, 0, 320, 256}},
                                       {kPid, 0, {0, 0, 40, 100}, {0, 0, 64, 100}},
                                       {kPid, 0, {0, 0, 32, 8}, {0, 0, 32, 32}},
                                       {kPid, 0, {0, 0, 16, 16}, {0, 0, 32, 32}},
                                       {kPid, 0, {0, 250, 32, 256}, {0, 224, 32, 256}},
                                       {kPid, 0, {0, 0, 100, 6}, {0, 0, 128, 8}},
                                       {kPid, 0, {0, 0, 70, 4}, {0, 0, 96, 16}},
                                       {kPid, 0, {0, 3, 320, 9}, {0, 2, 320, 10}},
                                       {kPid, 0, {300, 0, 330, 100}, {256, 0, 320, 100}},
                                       {kPid, 0, {310, 0, 320, 100}, {288, 0, 320, 100}},
                                   }}});

}  // namespace atr3swir00080kma_writes_test
}  // namespace vantrel::test::cases
