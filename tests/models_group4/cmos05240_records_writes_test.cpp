// ATR3CMOS05240KMA's and MTR3CMOS05240KMA's writes read a second time from
// their documentation, apart from the models' code: the 2560 x 2048 sensor
// on the board that takes its lists as bulk records ('B' rows, 'K' at a
// list's end), its window at 0x0800 to 0x0B00; 'Q' is a register read, 'R'
// the FIFO reset, 'Z' the stream pause. ATR3CMOS05240KMA has a TEC block at
// 0x4000 and the 70-row set-up table; MTR3CMOS05240KMA the 87-row table and
// a sensor overclocked to 86.13 MHz at 8 bits. On a started camera of the
// USB 3 row at a bandwidth of 100 and 60.0 frames a second.
#include "models_group4/swir_sony_2560_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace cmos05240_records_writes_test {

using swir2560::Exposure;
using swir2560::kFlush;
using swir2560::kRecords;
using swir2560::Lengths;
using swir2560::Line;
using swir2560::P;
using swir2560::Q;
using swirrows::B;
using swirrows::kHold;
using swirrows::kRelease;
constexpr Row Z(uint16_t on) { return {'Z', 0, on}; }
constexpr uint16_t kCrop[4] = {0x0800, 0x0900, 0x0A00, 0x0B00};
Rows Arm(uint16_t b) { return swir2560::Arm(b, true); }

// The whole window's frame memory at 8 bits: 5,242,880 + 4096 = 5,246,976
// bytes (0x501000), 96 frames of 503,709,696 bytes (0x1E060000); p / 16 +
// 4 = 327,684: (4 << 8), 327,684 >> 6 = 5120, no third word.
const Rows kWholeMemory = {B(0xB600, 96),     B(0xB800, 0x1000), B(0xBA00, 0x50),   B(0xBC00, 0),
                           B(0xBE00, 0x1E06), kRecords,          B(0x5A00, 0x0400), B(0x5C00, 5120)};

// What the two models do otherwise.
struct Board {
  const char* suite;
  uint16_t pid, pidUsb2;
  bool shortTable;       // the 70-row set-up table
  bool overclock;        // the faster clock's switch (0x1F02) and 0x8000 = 8 after the start table
  uint16_t line;         // the full-resolution line at 8 bits
  uint16_t cropLeft[2];  // the crop's left units at resolution 0 and binned
  Rows tenMs;            // 10 ms at 60.0 frames a second
  uint32_t burstFrame;   // the frame length of the 10 us burst
  uint32_t fastest;      // the fastest precise rate
  bool cooled;           // the TEC block and the temperature told to 0x4000
};

// ATR3CMOS05240KMA's line of 560: v = 9992 x 74.25 / 560 + 0.5 = 1325, V = 742,500,000
// / (560 x 600) = 2209 made even 2210, S = 885 made even 886; readout 560 x
// 50 x 2140 / 74.25 = 807,003 ticks. MTR3CMOS05240KMA's line of 550: v = 1349, V =
// 2250, S = 901 made even 902; readout 550 x 50 x 2140 / 74.25 = 792,592.
// The period 50 x 16,666 = 833,300; the exposure 499,600.
const Board kBoards[] = {
    {"Atr3cmos05240kmaWrites",
     0x1548,
     0x1549,
     true,
     false,
     560,
     {2, 2},
     Exposure(886, 2210, 499600, 807003, 833300, 0xEC0C, kRecords),
     2210,
     619,
     true},
    {"Mtr3cmos05240kmaWrites",
     0x1535,
     0x1536,
     false,
     true,
     550,
     {4, 1},
     Exposure(902, 2250, 499600, 792592, 833300, 0xEC0C, kRecords),
     2250,
     630,
     false},
};

std::vector<Case> CasesOf(const Board& b) {
  const std::vector<Step> setUp =
      Join<Step>({Started(0), {Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, 600), BurstCounter(4)}});
  // The start-up at resolution 0 and 8 bits: standby (the faster
  // clock off), the four rows and their 10 ms record, the set-up table, the
  // readout (region mask 3, no binning, board 0x0400 = 0), the window, its
  // frame memory and flush, the start table, the black level (96 x 16).
  const Rows startUp = Join<Row>({
      {B(0x0200, 0), B(0x1002, 0x0001)},
      b.overclock ? Rows{B(0x1F02, 0)} : Rows{},
      swirrows::kPrelude,
      {kRecords},
      b.shortTable ? swir2560::kSetUpShort : swir2560::kSetUp,
      {kRecords},
      {B(0x1003, 0x0403), B(0x1002, 0x3C00), B(0x0400, 0), kRecords},
      swir2560::WholeWindow(kCrop, b.cropLeft[0]),
      {kRecords},
      kWholeMemory,
      kFlush,
      swirrows::kStart,
      b.overclock ? Rows{B(0x8000, 8), kRecords} : Rows{kRecords},
      {B(0x1007, 0xC000), B(0x1007, 0xC106)},
  });
  const Rows temperature =
      Join<Row>({{B(0x1007, 0x8832), B(0x1007, 0x8833), Q(0x1490), Q(0x1490), Q(0x1491), Q(0x1491)},
                 b.cooled ? Rows{B(0x4000, 0xFFFB)} : Rows{}});
  std::vector<Check> cooling;
  if (b.cooled) {
    cooling = {
        {"tec on",
         {Tec(1)},
         {B(0x4000, 0), P(20), B(0x4900, 0), P(20), B(0x4400, 0), P(20), B(0x4800, 50), P(20), B(0x4000, 1)}},
        {"tec off", {Tec(0)}, {B(0x4000, 0), P(20), B(0x4500, 0)}},
        {"fan off", {Fan(0)}, {B(0x4000, 0), P(20), B(0x4A00, 0), P(20), B(0x4500, 0)}},
        {"fan on", {Fan(1)}, {B(0x4900, 0)}},
        {"tec target -10.0", {TecTarget(-100)}, {B(0x4300, 0xFF9C)}},
    };
  } else {
    cooling = {{"no tec", {Returns(NX_E_NOTIMPL, Tec(1))}, {}}};
  }
  std::vector<Check> settings = {
      {"exposure 10 ms", {ExpoTime(10000)}, b.tenMs},
      {"gain 1500", {ExpoGain(1500)}, {kHold, B(0x1007, 0x14EB), B(0x1007, 0x1500), kRelease, kRecords}},
      {"fastest rate", {MaxFrameRate(b.fastest)}, {}},
      {"slowest rate", {MinFrameRate(1)}, {}},
      // 0x10 x 16 = 0x100 at 8 bits.
      {"black level 0x10", {BlackLevel(0x10)}, {B(0x1007, 0xC000), B(0x1007, 0xC101)}},
      {"high conversion gain", {ConversionGain(1)}, {B(0x1007, 0x1001)}},
      // 0xFFC is -4 eighths: -0.5 degrees, -5 tenths (0xFFFB).
      {"temperature", {SetRegister(0x1490, 0xFC), SetRegister(0x1491, 0x0F), Temperature(-5)}, temperature},
      {"no sharpening", {Returns(NX_E_NOTIMPL, Sharpen(30))}, {}},
      {"io switch", {IoSwitch(1, 1)}, {B(0xEC70, 1)}},
      // (1008 - 8) x 50 = 50,000 ticks; trunc(log10(15) x 200) + 1 = 236.
      {"sequencer exposure", {SequencerExpoTime(2, 1008)}, {B(0xEC52, 2), B(0xEC44, 0), B(0xEC46, 50000), kRecords}},
      {"sequencer gain", {SequencerGain(3, 1500)}, {B(0xEC52, 3), B(0xEC43, 236), kRecords}},
      {"real time", {Realtime(1)}, {B(0xB600, 0)}},
      {"capabilities", {Caps(0x30020863)}, {}},
      // The wide samples' switch with the frame memory held (the faster clock
      // off for them), the line after it.
      {"wide samples' switch",
       {HighBitDepth(1)},
       b.overclock ? Rows{B(0xB200, 1), B(0x0200, 1), kRecords, B(0x1F02, 0)}
                   : Rows{B(0xB200, 1), B(0x0200, 1), kRecords},
       Match::Leading},
      {"wide samples' switch's end", {HighBitDepth(1)}, {B(0xB200, 0)}, Match::Last},
      {"burst of 3", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kRecords}},
      // Trigger 0: the enable off and on in one list, the flush after it;
      // the overclocked model flushes first too and keeps the enable off 20 ms.
      {"restart",
       {Trigger(0)},
       b.overclock
           ? Join<Row>({{Z(1)}, kFlush, {P(10), P(10), B(0xEC00, 0), P(20), B(0xEC00, 1), kRecords}, kFlush, {Z(0)}})
           : Join<Row>({{Z(1), P(10), B(0xEC00, 0), P(10), B(0xEC00, 1), kRecords}, kFlush, {Z(0)}})},
  };
  for (Check& c : cooling) settings.push_back(std::move(c));

  const Rows burst = b.overclock
                         ? Rows{B(0xEC03, 2), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), P(30), B(0xEC03, 4), kRecords}
                         : Rows{B(0xEC03, 2), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), B(0xEC03, 4), kRecords};
  // The start step sends exposure and gain again right after the burst, or
  // once the kept source (5) is back.
  const Rows startBurst =
      b.overclock ? Rows{B(0xEC03, 4), kRecords, B(0xEC01, 5), P(10), kHold} : Rows{B(0xEC03, 4), kRecords, kHold};
  const std::vector<Step> raw12 = {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)};
  return {
      {b.suite,
       "StartUp",
       {{b.pid, {Open(), Size(0)}, {{"start-up", {Start(0)}, startUp, Match::Within}}, Reader::Lists}}},
      // Failing single writes of the standby steps or of the black level
      // leave the start-up going on to the sensor's identity.
      {b.suite,
       "StartUpFailures",
       {{b.pid,
         {Open(), Size(0)},
         {{"sample width", {FailWrites(0x0200, 1), Start(0)}, swirrows::kStart, Match::Within}},
         Reader::Lists},
        {b.pid,
         {Open(), Size(0)},
         {{"black level",
           {FailWrites(0x1007, 2), Start(0)},
           {Q(0x1315), Q(0x1315), Q(0x1316), Q(0x1316)},
           Match::Ending}},
         Reader::Lists}}},
      {b.suite, "Settings", {{b.pid, setUp, settings, Reader::Lists}}},
      {b.suite,
       "TriggerModes",
       {{b.pid,
         setUp,
         {
             {"software trigger", {TriggerMode(1)}, Join<Row>({{Z(1), P(10)}, Arm(1), {B(0xEC01, 5)}}), Match::Leading},
             // 10 us: no lines, the shutter 52.
             {"software trigger's burst exposure", {TriggerMode(1)}, Lengths(52, b.burstFrame), Match::Within},
             {"software trigger's burst", {TriggerMode(1)}, burst, Match::Within},
             {"software trigger's end",
              {TriggerMode(1)},
              b.overclock ? Join<Row>({kFlush, {Z(0)}}) : Join<Row>({kFlush, {P(11), Z(0)}}),
              Match::Within},
             {"start step's burst", {StartStep()}, startBurst, Match::Within},
             {"external trigger",
              {TriggerMode(2)},
              Join<Row>({{Z(1), P(10)}, Arm(1), {B(0xEC29, 0), B(0xEC01, 5)}}),
              Match::Leading},
             {"video mode",
              {TriggerMode(0)},
              Join<Row>({{Z(1), P(10)}, kFlush, {Z(0), B(0xEC29, 0), B(0xEC50, 0)}}),
              Match::Leading},
         },
         Reader::Lists}}},
      {b.suite,
       "Windows",
       {{b.pid,
         Started(0),
         {{"window",
           {WriteRoi(0, 100, 256, 164)},
           {kHold, B(0x1003, 0x2000), B(0x1003, 0x2100), B(0x1003, 0x2264), B(0x1003, 0x2300), B(0x1003, 0x24A0),
            B(0x1003, 0x250A), B(0x1003, 0x2648), B(0x1003, 0x2700), kRelease, B(0x0800, 64), B(0x0900, 64),
            B(0x0A00, b.cropLeft[0]), B(0x0B00, 24), kRecords},
           Match::Leading},
          // Two regions of 128 x 16, 32 rows apart, as a pair list; 6144 +
          // 4096 = 10,240 bytes a frame, 49,999 frames (511,989,760 =
          // 0x1E845800); 6144 / 16 + 4 = 388: (4 << 8), 6.
          {"two regions",
           {WriteRoiN(2, 128, 16, 32)},
           Join<Row>({swirrows::TwoRegions(kCrop),
                      {B(0xB600, 49999), B(0xB800, 0x2800), B(0xBA00, 0), B(0xBC00, 0x5800), B(0xBE00, 0x1E84),
                       kRecords, B(0x5A00, 0x0400), B(0x5C00, 6)}}),
           Match::Leading},
          {"no regions",
           {WriteRoiN(0, 0, 0, 0)},
           Join<Row>({swir2560::WholeWindow(kCrop, b.cropLeft[0]), {kRecords}, kWholeMemory}),
           Match::Leading}},
         Reader::Lists},
        // Binned: the board's crop alone, (64 >> 2) + the binned offset.
        {b.pid,
         Started(1),
         {{"binned window",
           {WriteRoi(64, 100, 320, 164)},
           {B(0x0800, 64), B(0x0900, 64), B(0x0A00, 16 + b.cropLeft[1]), B(0x0B00, 124), kRecords},
           Match::Leading},
          // 489 binned on the fast link, raised to even.
          {"binned line", {Bandwidth(100, 0)}, Line(490, kRecords), Match::Ending}},
         Reader::Lists}}},
      // Wide samples' line 964 (0x03C4), 1928 at 50; on the USB 2.0 row 5774
      // doubled = 11,548.
      {b.suite,
       "Lines",
       {{b.pid,
         raw12,
         {{"wide samples", {Bandwidth(100, 0)}, Line(964, kRecords), Match::Ending},
          {"wide samples at 50", {Bandwidth(50, 0)}, Line(1928, kRecords), Match::Ending}},
         Reader::Lists},
        {b.pidUsb2, raw12, {{"slow link", {Bandwidth(100, 0)}, Line(11548, kRecords), Match::Ending}}, Reader::Lists},
        {b.pid,
         Started(0),
         {{"narrow samples", {Bandwidth(100, 0)}, Line(b.line, kRecords), Match::Ending}},
         Reader::Lists}}},
      {b.suite, "Stop", {{b.pid, Started(0), {{"stop", {Stop()}, {B(0x1002, 0x0001)}, Match::Within}}, Reader::Lists}}},
  };
}

std::vector<Case> AllCases() {
  std::vector<Case> all;
  for (const Board& b : kBoards)
    for (Case& c : CasesOf(b)) all.push_back(std::move(c));
  // The overclock at 8 bits: 86.13 MHz. 861,300,000 / (2140 x 550) = 731;
  // 10 ms: v = 9992 x 86.13 / 550 + 0.5 = 1565, V = 861,300,000 / (550 x
  // 600) = 2610, S = 1045 made even 1046; readout 550 x 50 x 2140 / 86.13 =
  // 683,269.
  all.push_back(
      {"Mtr3cmos05240kmaWrites",
       "Overclock",
       {{0x1535,
         Join<Step>({Started(0), {Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, 600)}}),
         {{"overclock on", {Option(NX_OPTION_OVERCLOCK, 1)}, {B(0x1F02, 1)}, Match::Leading},
          {"fastest rate", {MaxFrameRate(731)}, {}},
          {"exposure at 86.13 MHz",
           {Clear(), ExpoTime(10000)},
           Exposure(1046, 2610, 499600, 683269, 833300, 0xEC0C, kRecords)}},
         Reader::Lists},
        // At 12 bits the overclock leaves the clock alone.
        {0x1535,
         {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Option(NX_OPTION_OVERCLOCK, 1)},
         {{"start-up", {Start(0)}, {B(0x0200, 1), B(0x1002, 0x0001), B(0x1F02, 0)}, Match::Within},
          {"overclock at 12 bits",
           {Option(NX_OPTION_OVERCLOCK, 0), Option(NX_OPTION_OVERCLOCK, 1)},
           {B(0x1F02, 0)},
           Match::Last}},
         Reader::Lists}}});
  return all;
}
const bool kAdded = AddCases(AllCases());

// Edges on 16 pixels, at least 128 x 8, grown away from the nearer edge.
const bool kRegions = AddRegions({{"Atr3cmos05240kmaWrites",
                                   "Normalise",
                                   {{0x1548, 0, {0, 0, 0, 0}, {0, 0, 2560, 2048}},
                                    // 64 x 4 at (100, 10): left 96, right 224, bottom 18.
                                    {0x1548, 0, {100, 10, 164, 14}, {96, 10, 224, 18}},
                                    {0x1535, 0, {10, 0, 300, 100}, {0, 0, 304, 100}},
                                    {0x1535, 1, {0, 0, 0, 0}, {0, 0, 1280, 1024}}}}});

}  // namespace cmos05240_records_writes_test
}  // namespace vantrel::test::cases
