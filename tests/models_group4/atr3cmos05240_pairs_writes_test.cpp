// ATR3CMOS05240KMB's and ATR3CMOS05240KMC's writes read a second time from
// their documentation, apart from the models' code: the 2560 x 2048 sensor
// on the cooled board that takes pair lists ('B' rows, 'L' at a list's
// end) and single writes; 'Q' is a register read, 'R' the FIFO reset, 'I' a
// step of the legacy initialisation. The two differ in their open (chip
// 0x992A in 0xFFFF or 0x992B in 0xFF00), the sensor's identity (0x7E0 in
// eleven bits or 0x3E0 in ten), the wide samples' line (976 or 964), the
// even frame length (none or the frame's) and the burst's exposure when a
// trigger mode is entered (50 or 10 us). On a started camera of the USB 3
// row at a bandwidth of 100 (a line of 560 clocks at 8 bits).
#include "models_group4/swir_sony_2560_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos05240_pairs_writes_test {

constexpr HRESULT kChipTimeout = static_cast<HRESULT>(0x8007001Fu);

using swir2560::Exposure;
using swir2560::kFlush;
using swir2560::kList;
using swir2560::Lengths;
using swir2560::Line;
using swir2560::P;
using swir2560::Q;
using swirrows::B;
using swirrows::kHold;
using swirrows::kRelease;
constexpr Row I(uint16_t step) { return {'I', 0, step}; }
constexpr uint16_t kCrop[4] = {0xA200, 0xA400, 0xA600, 0xA800};
Rows Arm(uint16_t b) { return swir2560::Arm(b, false); }

// The whole window, then its frame memory: 5,242,880 + 4104 = 5,246,984
// bytes (0x501008), 512,000,000 / that - 1 = 96 frames of 503,710,464 bytes
// (0x1E060300); q = (p + 64) >> 3 = 655,368: 8, 10,240, 0.
const Rows kWholeWindow = Join<Row>({
    swir2560::WholeWindow(kCrop, 0),
    {kList, B(0xB600, 96), B(0xB800, 0x1008), B(0xBA00, 0x50), B(0xBC00, 0x0300), B(0xBE00, 0x1E06), kList,
     B(0x5A00, 8), B(0x5C00, 10240), B(0x5E00, 0)},
    kFlush,
});

// What the two models do otherwise.
struct Board {
  const char* suite;
  uint16_t pid, pidUsb2;
  bool pauseFirst;     // its 10 ms before the start-up, not after the four rows
  uint16_t wideLine;   // the fast link's full-resolution line above 8 bits
  bool evenFrame;      // the frame length made even
  uint16_t burstUs;    // the burst's exposure when a trigger mode is entered
  uint16_t idHigh[2];  // 0x1816 values of a wrong and of a right identity (0x1815 = 0xE0)
};
const Board kBoards[] = {
    {"Atr3cmos05240kmbWrites", 0x1531, 0x1532, false, 976, false, 50, {3, 0xF}},
    {"Atr3cmos05240kmcWrites", 0x1533, 0x1534, true, 964, true, 10, {0, 7}},
};

// 10 ms at 60.0 frames a second: d = 9992, v = 9992 x 74.25 / 560 + 0.5 =
// 1325; V = 742,500,000 / (560 x 600) = 2209 (2140 at least), made even
// 2210 where the board does; S = V - 1325.
Rows TenMs(const Board& b) {
  const uint32_t v = b.evenFrame ? 2210 : 2209;
  return Exposure(v - 1325, v, 499600, swir2560::kReadout560, swir2560::kPeriod600, 0xEC24, kList);
}
// A burst's exposure of t us: 10 us gives no lines (S = 52), 50 us
// 42 x 74.25 / 560 + 0.5 = 6 lines.
Rows BurstLengths(const Board& b, uint16_t us) {
  const uint32_t v = b.evenFrame ? 2210 : 2209;
  return Lengths(us == 10 ? 52 : v - 6, v);
}

std::vector<Case> CasesOf(const Board& b) {
  const std::vector<Step> setUp =
      Join<Step>({Started(0), {Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, 600), BurstCounter(4)}});
  // The start-up at resolution 0 and 8 bits: standby, the four rows, the
  // set-up table, the readout (region mask 3, no binning, board 0x8000 =
  // 0) one by one, the window, the start table, the black level (96 x 16 =
  // 0x0600).
  const Rows startUp = Join<Row>({
      {B(0x0200, 0), B(0x1002, 0x0001)},
      swirrows::kPrelude,
      b.pauseFirst ? Rows{kList} : Rows{kList, P(10)},
      swir2560::kSetUp,
      {kList},
      {B(0x1003, 0x0403), B(0x1002, 0x3C00), B(0x8000, 0)},
      kWholeWindow,
      swirrows::kStart,
      {B(0x1007, 0xC000), B(0x1007, 0xC106)},
  });
  const std::vector<Step> raw12 = {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)};
  return {
      {b.suite,
       "StartUp",
       {{b.pid, {Open(), Size(0)}, {{"start-up", {Start(0)}, startUp, Match::Within}}, Reader::Lists}}},
      // The identity in 0x1815/0x1816 ends the start-up.
      {b.suite,
       "SensorCheck",
       {{b.pid,
         {Open(), Size(0), SetRegister(0x1815, 0xE0), SetRegister(0x1816, b.idHigh[0])},
         {{"wrong identity",
           {Returns(kChipTimeout, Start(0))},
           {Q(0x1815), Q(0x1815), Q(0x1816), Q(0x1816)},
           Match::Ending}},
         Reader::Lists},
        {b.pid,
         {Open(), Size(0), SetRegister(0x1815, 0xE0), SetRegister(0x1816, b.idHigh[1])},
         {{"right identity", {Start(0)}, {Q(0x1815), Q(0x1815), Q(0x1816), Q(0x1816)}, Match::Ending}},
         Reader::Lists}}},
      // A failing single write of the standby steps leaves the start-up
      // going; one of the start table ends it (the stream never switched on).
      {b.suite,
       "StartUpFailures",
       {{b.pid,
         {Open(), Size(0)},
         {{"sample width", {FailWrites(0x0200, 1), Start(0)}, swirrows::kStart, Match::Within}},
         Reader::Lists},
        {b.pid,
         {Open(), Size(0)},
         {{"start table", {FailWrites(0x1006, 1), Returns(kChipTimeout, Start(0))}, {B(0xEE00, 0)}, Match::Last}},
         Reader::Lists}}},
      {b.suite,
       "Settings",
       {{b.pid,
         setUp,
         {
             {"exposure 10 ms", {ExpoTime(10000)}, TenMs(b)},
             // v = 999,992 x 74.25 / 560 + 0.5 = 132,588 passes V - 52: V =
             // 132,640, S = 52.
             {"exposure 1 s", {ExpoTime(1000000)}, Lengths(52, 132640), Match::Leading},
             {"gain 1500",
              {ExpoGain(1500)},
              {B(0x1002, 0x3409), B(0x1007, 0x14EB), B(0x1007, 0x1500), B(0x1002, 0x3408), kList}},
             // 742,500,000 / (2140 x 560) = 619; the slowest 1.
             {"fastest rate", {MaxFrameRate(619)}, {}},
             {"slowest rate", {MinFrameRate(1)}, {}},
             // 560 x 100 / 50 = 1120 (0x0460).
             {"bandwidth 50", {Bandwidth(50, 0)}, Line(1120, kList), Match::Ending},
             // 0x10 x 16 = 0x100 at 8 bits.
             {"black level 0x10", {BlackLevel(0x10)}, {B(0x1007, 0xC000), B(0x1007, 0xC101)}},
             {"high conversion gain", {ConversionGain(1)}, {B(0x1007, 0x1001)}},
             // 0xFFC is -4 eighths: -0.5 degrees, -5 tenths (0xFFFB) told twice.
             {"temperature",
              {SetRegister(0x1A90, 0xFC), SetRegister(0x1A91, 0x0F), Temperature(-5)},
              {B(0x1007, 0x8832), B(0x1007, 0x8833), Q(0x1A90), Q(0x1A90), Q(0x1A91), Q(0x1A91), B(0x8800, 0xFFFB),
               B(0x8800, 0xFFFB)}},
             {"tec on",
              {Tec(1)},
              {B(0x4000, 0), P(20), B(0xD200, 0), P(20), B(0xD000, 0), P(20), B(0xA000, 50), P(20), B(0x4000, 1)}},
             {"tec off", {Tec(0)}, {B(0x4000, 0), P(20), B(0xF000, 0)}},
             {"fan off", {Fan(0)}, {B(0x4000, 0), P(20), B(0xE000, 0), P(20), B(0xF000, 0)}},
             {"fan on", {Fan(1)}, {B(0xD200, 0)}},
             {"tec target -10.0", {TecTarget(-100)}, {B(0x4600, 0xFF9C)}},
             {"sharpen 30", {Sharpen(30)}, {B(0x7800, 10), B(0x4200, 10)}},
             {"io switch", {IoSwitch(1, 1)}, {B(0x7F00, 1)}},
             // (1008 - 8) x 50 = 50,000 ticks; trunc(log10(15) x 200) + 1 = 236.
             {"sequencer exposure",
              {SequencerExpoTime(2, 1008)},
              {B(0xEC52, 2), B(0xEC41, 0), B(0xEC42, 50000), kList}},
             {"sequencer gain", {SequencerGain(3, 1500)}, {B(0xEC52, 3), B(0xEC40, 236), kList}},
             {"real time", {Realtime(1)}, {B(0xB600, 0)}},
             {"capabilities", {Caps(0x3002086B)}, {}},
             {"burst of 3", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
             {"restart", {Trigger(0)}, Join<Row>({{I(0), P(10), B(0xEC00, 0), P(10), B(0xEC00, 1)}, kFlush, {I(3)}})},
         },
         Reader::Lists}}},
      {b.suite,
       "TriggerModes",
       {{b.pid,
         setUp,
         {
             {"software trigger", {TriggerMode(1)}, Join<Row>({{I(0), P(10)}, Arm(1), {B(0xEC01, 5)}}), Match::Leading},
             {"software trigger's burst exposure", {TriggerMode(1)}, BurstLengths(b, b.burstUs), Match::Within},
             {"software trigger's burst",
              {TriggerMode(1)},
              {B(0xEC03, 2), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), B(0xEC03, 4), kList},
              Match::Within},
             {"software trigger's end", {TriggerMode(1)}, Join<Row>({kFlush, {P(11), I(3)}}), Match::Within},
             // The start step's burst is 50 us on both boards.
             {"start step's burst exposure", {StartStep()}, BurstLengths(b, 50), Match::Within},
             {"external trigger",
              {TriggerMode(2)},
              Join<Row>({{I(0), P(10)}, Arm(1), {B(0xEC29, 0), B(0xEC01, 5)}}),
              Match::Leading},
             {"video mode",
              {TriggerMode(0)},
              Join<Row>({{I(0), P(10)}, kFlush, {P(1), I(3), B(0xEC29, 0), B(0xEC50, 0)}}),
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
            B(0x1003, 0x250A), B(0x1003, 0x2648), B(0x1003, 0x2700), kRelease, B(0xA200, 64), B(0xA400, 64),
            B(0xA600, 0), B(0xA800, 24), kList},
           Match::Leading},
          // Two regions of 128 x 16, 32 rows apart: mask 0xF, the last 8 rows
          // taller; the board's window their 128 x 48 rectangle; 6144 + 4104
          // = 10,248 bytes a frame, 49,959 frames (511,979,832 = 0x1E843138);
          // q = 776: 8, 12, 0.
          {"two regions",
           {WriteRoiN(2, 128, 16, 32)},
           Join<Row>({swirrows::TwoRegions(kCrop),
                      {B(0xB600, 49959), B(0xB800, 0x2808), B(0xBA00, 0), B(0xBC00, 0x3138), B(0xBE00, 0x1E84), kList,
                       B(0x5A00, 8), B(0x5C00, 12), B(0x5E00, 0)}}),
           Match::Leading},
          {"no regions", {WriteRoiN(0, 0, 0, 0)}, kWholeWindow, Match::Leading}},
         Reader::Lists},
        // Binned: the board's crop alone, its top 24 rows down.
        {b.pid,
         Started(1),
         {{"binned window",
           {WriteRoi(64, 100, 320, 164)},
           {B(0xA200, 64), B(0xA400, 64), B(0xA600, 16), B(0xA800, 124), kList},
           Match::Leading}},
         Reader::Lists}}},
      // The line at a bandwidth of 100 and 50 with wide samples; on the USB 2.0
      // row 5774 doubled = 11,548 (0x2D1C), binned 2762 x 100 / 50 = 5524.
      {b.suite,
       "Lines",
       {{b.pid,
         raw12,
         {{"wide samples", {Bandwidth(100, 0)}, Line(b.wideLine, kList), Match::Ending},
          {"wide samples at 50",
           {Bandwidth(50, 0)},
           Line(static_cast<uint16_t>(2 * b.wideLine), kList),
           Match::Ending}},
         Reader::Lists},
        {b.pidUsb2, raw12, {{"slow link", {Bandwidth(100, 0)}, Line(11548, kList), Match::Ending}}, Reader::Lists},
        {b.pidUsb2,
         Started(1),
         {{"slow link binned", {Bandwidth(50, 0)}, Line(5524, kList), Match::Ending}},
         Reader::Lists}}},
      {b.suite,
       "Stop",
       {{b.pid,
         Started(0),
         {{"stop",
           {Stop()},
           {B(0x1002, 0x0001), P(20), B(0x4000, 0), P(20), B(0xE000, 0), P(20), B(0xF000, 0)},
           Match::Within}},
         Reader::Lists}}},
  };
}

std::vector<Case> AllCases() {
  std::vector<Case> all;
  for (const Board& b : kBoards)
    for (Case& c : CasesOf(b)) all.push_back(std::move(c));
  return all;
}
const bool kAdded = AddCases(AllCases());

// Edges on 8 pixels, at least 128 x 8, grown away from the nearer edge.
const bool kRegions = AddRegions({{"Atr3cmos05240kmbWrites",
                                   "Normalise",
                                   {{0x1531, 0, {0, 0, 0, 0}, {0, 0, 2560, 2048}},
                                    {0x1531, 1, {0, 0, 0, 0}, {0, 0, 1280, 1024}},
                                    // Left 13 down to 8, right 300 up to 304.
                                    {0x1531, 0, {13, 0, 300, 100}, {8, 0, 304, 100}},
                                    // 104 wide near the right edge grows leftward to 128.
                                    {0x1531, 0, {2450, 0, 2550, 100}, {2424, 0, 2552, 100}},
                                    // Four rows at the bottom grow upward to 8.
                                    {0x1533, 0, {0, 2042, 256, 2046}, {0, 2038, 256, 2046}}}}});

}  // namespace atr3cmos05240_pairs_writes_test
}  // namespace vantrel::test::cases
