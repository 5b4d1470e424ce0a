// ATR3SWIR03150KMA's writes read a second time from its documentation, apart
// from the model's code. Its sensor sits behind the board's bridge (board
// register 0x1000 | page takes register << 8 | data), written singly or in
// pair lists ('B' rows, 'L' at a list's end); 'Q' is a register read, 'R'
// the FIFO reset, 'I' a step of the legacy initialisation. On a started
// camera of the USB 3 row (fast link: a line of 489 clocks of 74.25 MHz at
// resolution 0 and 8 bits until a bandwidth makes it even), 93.0 frames a
// second.
#include "models_group4/swir_sony_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3swir03150kma_writes_test {

constexpr uint16_t kPid = 0x155E, kPidUsb2 = 0x155F;
const char kSuite[] = "Atr3swir03150kmaWrites";
constexpr HRESULT kChipTimeout = static_cast<HRESULT>(0x8007001Fu);

using swirrows::B;
using swirrows::kHold;
using swirrows::kRelease;
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kList = {'L', 0, 0};

const Rows kFlush = {B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0)};

// The sensor (0x0600) and the board's enable (0xEC00) into trigger mode b
// inside a setting sequence (0x020C), standby around the switch.
Rows Arm(uint16_t b) {
  return {B(0x1002, 0x0C01), B(0x1002, 0x0001), B(0x1006, b), B(0x1004, 0x3029 + 2 * b),
          B(0x1002, 0x0000), B(0xEC00, b),      kList,        P(5),
          B(0x1002, 0x0C00)};
}

// The whole 2048 x 1536 window at resolution 0: sensor region 0 (row 0,
// 1536 + 8 rows = 0x0608) held, the crop 2048 / 4 wide, 24 rows down; then
// 3,145,728 + 4104 = 3,149,832 bytes a frame (0x301008), 512,000,000 / that
// - 1 = 161 frames (507,122,952 bytes, 0x1E3A1508); q = p + 64 = 3,145,792:
// 393,224 mod 64 = 8, q / 512 = 6144.
const Rows kWholeWindow = Join<Row>({
    {kHold, B(0x1003, 0x2000), B(0x1003, 0x2100), B(0x1003, 0x2200), B(0x1003, 0x2300), B(0x1003, 0x24A0),
     B(0x1003, 0x250A), B(0x1003, 0x2608), B(0x1003, 0x2706), kRelease, B(0xA200, 512), B(0xA400, 1536), B(0xA600, 0),
     B(0xA800, 24), kList},
    {B(0xB600, 161), B(0xB800, 0x1008), B(0xBA00, 0x30), B(0xBC00, 0x1508), B(0xBE00, 0x1E3A), kList, B(0x5A00, 8),
     B(0x5C00, 6144), B(0x5E00, 0)},
    kFlush,
});

// The start-up at resolution 0 and 8 bits: standby, the four rows and
// 10 ms, the set-up table (its known first five and last three rows), the
// region mask 3 and no binning (board 0x8000 = 0), the window, the start
// table with its 80 ms, then the stream.
const Rows kStartUp = Join<Row>({
    {B(0x0200, 0), B(0x1002, 0x0001)},
    swirrows::kPrelude,
    {kList, P(10)},
    swirrows::kSetUp,
    {kList},
    {B(0x1003, 0x0403), B(0x1002, 0x3C00), B(0x8000, 0)},
    kWholeWindow,
    swirrows::kStart,
});

// Shutter S and frame length V held (sensor 0x0440 and 0x02D4, low byte
// first), then the exposure o, the fixed 8 us (400 ticks), the readout k and
// the frame period r in ticks of 50 MHz, high word first.
Rows Exposure(uint32_t s, uint32_t v, uint32_t o, uint32_t k, uint32_t r) {
  return {kHold,
          B(0x1004, 0x4000 | (s & 0xFF)),
          B(0x1004, 0x4100 | ((s >> 8) & 0xFF)),
          B(0x1004, 0x4200 | ((s >> 16) & 0xFF)),
          B(0x1002, 0xD400 | (v & 0xFF)),
          B(0x1002, 0xD500 | ((v >> 8) & 0xFF)),
          B(0x1002, 0xD600 | ((v >> 16) & 0xFF)),
          kRelease,
          B(0xEC05, o >> 16),
          B(0xEC06, o),
          B(0xEC26, 400),
          B(0xEC24, k >> 16),
          B(0xEC25, k),
          B(0xEC35, r >> 16),
          B(0xEC36, r),
          kList};
}
// The readout of 1536 + 92 rows of 489 clocks: 489 x 50 x 1628 / 74.25 =
// 536,088 ticks; the frame period 50 x (10,000,000 / 930 = 10752) = 537,600.
constexpr uint32_t kReadout = 536088, kPeriod = 537600;

// The line length H held in sensor 0x02D8/0x02D9.
Rows Line(uint16_t h) { return {kHold, B(0x1002, 0xD800 | (h & 0xFF)), B(0x1002, 0xD900 | (h >> 8)), kRelease, kList}; }

const std::vector<Step> kSetUp = Join<Step>({Started(0), {Option(NX_OPTION_PRECISE_FRAMERATE, 930)}});

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kPid, {Open(), Size(0)}, {{"start-up", {Start(0)}, kStartUp, Match::Within}}, Reader::Lists}}},
    // The sensor's identity in 0x1815/0x1816 (0x3E1 in ten bits) ends the
    // start-up, after the default black level (96 x 16 = 0x0600), once the
    // firmware word is 0x0101 or more; below, it is not read.
    {kSuite,
     "SensorCheck",
     {{kPid,
       {Open(), Size(0), SetRegister(0x1816, 0)},
       {{"wrong identity",
         {Returns(kChipTimeout, Start(0))},
         {B(0x1007, 0xC000), B(0x1007, 0xC106), Q(0x1815), Q(0x1815), Q(0x1816), Q(0x1816)},
         Match::Ending}},
       Reader::Lists},
      {kPid,
       {Open(), FpgaVersion(0x0100), Size(0), SetRegister(0x1816, 0)},
       {{"older firmware", {Start(0)}, {B(0x1007, 0xC000), B(0x1007, 0xC106)}, Match::Ending}},
       Reader::Lists}}},
    {kSuite,
     "Settings",
     {{kPid,
       kSetUp,
       {
           // d = 9992: v = 9992 x 74.25 / 489 + 0.5 = 1517; V = 742,500,000 /
           // (489 x 930) = 1632 (at least 1628); S = 1632 - 1517 = 115; o = 499,600.
           {"exposure 10 ms", {ExpoTime(10000)}, Exposure(115, 1632, 499600, kReadout, kPeriod)},
           // v = 151,839 passes V - 52: V = v + 52 = 151,891, S = 52; o = 49,999,600.
           {"exposure 1 s", {ExpoTime(1000000)}, Exposure(52, 151891, 49999600, kReadout, kPeriod)},
           // v = 18,220,858 is 0xFFFFCB or more: V = 0xFFFFFF.
           {"exposure past 24 bits",
            {ExpoTime(120000000)},
            {kHold, B(0x1004, 0x4034), B(0x1004, 0x4100), B(0x1004, 0x4200), B(0x1002, 0xD4FF), B(0x1002, 0xD5FF),
             B(0x1002, 0xD6FF), kRelease},
            Match::Leading},
           // trunc(log10(15) x 200) = 235.
           {"gain 1500", {ExpoGain(1500)}, {kHold, B(0x1007, 0x14EB), B(0x1007, 0x1500), kRelease, kList}},
           {"gain 100", {ExpoGain(100)}, {kHold, B(0x1007, 0x1400), B(0x1007, 0x1500), kRelease, kList}},
           // No bandwidth asked for yet: the initial shortest frame of 1528
           // lines, 742,500,000 / (1528 x 489) = 993; the slowest 742,500,000 /
           // (489 x 16,777,214) + 1 = 1.
           {"fastest rate", {MaxFrameRate(993)}, {}},
           {"slowest rate", {MinFrameRate(1)}, {}},
           // 489 x 100 / 50 = 978 (0x03D2), even already.
           {"bandwidth 50", {Bandwidth(50, 0)}, Line(978), Match::Ending},
           // 6 x 16 at 8 bits = 96.
           {"black level 6", {BlackLevel(6)}, {B(0x1007, 0xC060), B(0x1007, 0xC100)}},
           {"high conversion gain", {ConversionGain(1)}, {B(0x1007, 0x1001)}},
           {"low conversion gain", {ConversionGain(0)}, {B(0x1007, 0x1000)}},
           // 0xFC8 is -56 eighths: -7.0 degrees, -70 tenths (0xFFBA) told twice.
           {"temperature",
            {SetRegister(0x1A90, 0xC8), SetRegister(0x1A91, 0x0F), Temperature(-70)},
            {B(0x1007, 0x8832), B(0x1007, 0x8833), Q(0x1A90), Q(0x1A90), Q(0x1A91), Q(0x1A91), B(0x8800, 0xFFBA),
             B(0x8800, 0xFFBA)}},
           // A refused latch ends the read before the count; a refused first
           // telling ends it before the second. The failure is the result.
           {"temperature, latch refused", {FailWrites(0x1007, 1), Temperature(int64_t{1} << 32 | 0x8007001Fu)}, {}},
           {"temperature, telling refused",
            {SetRegister(0x1A90, 0xC8), SetRegister(0x1A91, 0x0F), FailWrites(0x8800, 1),
             Temperature(int64_t{1} << 32 | 0x8007001Fu)},
            {B(0x1007, 0x8832), B(0x1007, 0x8833), Q(0x1A90), Q(0x1A90), Q(0x1A91), Q(0x1A91)}},
           {"tec on",
            {Tec(1)},
            {B(0x4000, 0), P(20), B(0xD200, 0), P(20), B(0xD000, 0), P(20), B(0xA000, 50), P(20), B(0x4000, 1)}},
           {"tec off", {Tec(0)}, {B(0x4000, 0), P(20), B(0xF000, 0)}},
           {"fan off", {Fan(0)}, {B(0x4000, 0), P(20), B(0xE000, 0), P(20), B(0xF000, 0)}},
           {"fan on", {Fan(1)}, {B(0xD200, 0)}},
           {"tec target -10.0", {TecTarget(-100)}, {B(0x4600, 0xFF9C)}},
           {"sharpen 30", {Sharpen(30)}, {B(0x7800, 10), B(0x4200, 10)}},
           // The I/O switch on the board's own register, not the I/O part's 0xEC70.
           {"io switch", {IoSwitch(1, 1)}, {B(0x7F00, 1)}},
           // (1008 - 8) x 50 = 50,000 ticks.
           {"sequencer exposure", {SequencerExpoTime(2, 1008)}, {B(0xEC52, 2), B(0xEC41, 0), B(0xEC42, 50000), kList}},
           {"sequencer gain", {SequencerGain(3, 1500)}, {B(0xEC52, 3), B(0xEC40, 236), kList}},
           {"sequencer off", {SequencerMode(0)}, {B(0xEC50, 0)}, Match::Leading},
           {"real time", {Realtime(1)}, {B(0xB600, 0)}},
           {"capabilities", {Caps(0x3002086B)}, {}},
           // The software source (5) accepts software triggers: a pulse follows.
           {"cancel", {Trigger(0xFFFF)}, {B(0xEC03, 0xFFFF), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
           {"burst of 3", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
           {"restart", {Trigger(0)}, Join<Row>({{I(0), P(10), B(0xEC00, 0), P(10), B(0xEC00, 1)}, kFlush, {I(3)}})},
       },
       Reader::Lists}}},
    {kSuite,
     "TriggerModes",
     {{kPid,
       Join<Step>({kSetUp, {BurstCounter(4)}}),
       {
           {"software trigger", {TriggerMode(1)}, Join<Row>({{I(0), P(10)}, Arm(1), {B(0xEC01, 5)}}), Match::Leading},
           // Two frames released by a pulse at 50 us, then the burst count back.
           {"software trigger's burst",
            {TriggerMode(1)},
            {B(0xEC03, 2), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), B(0xEC03, 4), kList},
            Match::Within},
           {"software trigger's end", {TriggerMode(1)}, {B(0xB200, 1), {'R', 0, 0}, B(0xB200, 0), I(3)}, Match::Ending},
           {"start step in trigger mode", {StartStep()}, Join<Row>({Arm(1), {B(0xEC01, 5)}}), Match::Leading},
           {"video mode",
            {TriggerMode(0)},
            Join<Row>({{I(0), P(10)}, kFlush, {I(3), B(0xEC29, 0), B(0xEC50, 0)}}),
            Match::Leading},
           {"video mode's end",
            {TriggerMode(0)},
            {B(0x1002, 0x0C01), B(0x1002, 0x0001), B(0x1006, 0), B(0x1004, 0x3029), B(0x1002, 0x0000), B(0xEC00, 0),
             kList, B(0x1002, 0x0C00)},
            Match::Ending},
           // A mode the board does not know: the stream let go again, nothing else.
           {"unknown mode", {TriggerMode(7)}, {I(0), P(10), I(3)}},
       },
       Reader::Lists}}},
    {kSuite,
     "Windows",
     {{kPid,
       Started(0),
       {{"window",
         {WriteRoi(0, 100, 256, 164)},
         {kHold, B(0x1003, 0x2000), B(0x1003, 0x2100), B(0x1003, 0x2264), B(0x1003, 0x2300), B(0x1003, 0x24A0),
          B(0x1003, 0x250A), B(0x1003, 0x2648), B(0x1003, 0x2700), kRelease, B(0xA200, 64), B(0xA400, 64), B(0xA600, 0),
          B(0xA800, 24), kList},
         Match::Leading}},
       Reader::Lists},
      // Binned: the board's crop alone, its top 24 rows down.
      {kPid,
       Started(1),
       {{"binned window",
         {WriteRoi(64, 100, 320, 164)},
         {B(0xA200, 64), B(0xA400, 64), B(0xA600, 16), B(0xA800, 124), kList},
         Match::Leading}},
       Reader::Lists}}},
    // Two regions of 128 x 16, 32 rows apart: mask 0xF; each region's left +
    // 96, its bottom from row 2048, width and height (the last 8 rows
    // taller); the board's window their 128 x 48 rectangle. Its frame memory:
    // 6144 + 4104 = 10,248 bytes, 49,959 frames (511,979,832 = 0x1E843138);
    // q = 6208: 776 mod 64 = 8, 6208 / 512 = 12.
    {kSuite,
     "Regions",
     {{kPid,
       Started(0),
       {{"two regions",
         {WriteRoiN(2, 128, 16, 32)},
         Join<Row>({swirrows::TwoRegions({0xA200, 0xA400, 0xA600, 0xA800}),
                    {B(0xB600, 49959), B(0xB800, 0x2808), B(0xBA00, 0), B(0xBC00, 0x3138), B(0xBE00, 0x1E84), kList,
                     B(0x5A00, 8), B(0x5C00, 12), B(0x5E00, 0)}}),
         Match::Leading},
        {"eight regions",
         {WriteRoiN(8, 128, 8, 8)},
         {B(0x1002, 0x0C01), B(0x1002, 0x0001), kHold, B(0x1003, 0x04FF), B(0x1003, 0x05FF)},
         Match::Leading},
        // No regions: the whole window again, and its frame memory stays the
        // whole window's rather than an empty rectangle's.
        {"no regions", {WriteRoiN(0, 0, 0, 0)}, kWholeWindow, Match::Leading},
        {"no regions' frame memory", {WriteRoiN(0, 0, 0, 0)}, {B(0xB600, 161)}, Match::Last}},
       Reader::Lists}}},
    // USB 2.0 (slow link), binned: 2762 x 100 / 50 = 5524 (0x1594).
    {kSuite,
     "SlowLink",
     {{kPidUsb2, Started(1), {{"bandwidth 50", {Bandwidth(50, 0)}, Line(5524), Match::Ending}}, Reader::Lists}}},
    {kSuite,
     "Stop",
     {{kPid,
       Started(0),
       {{"stop",
         {Stop()},
         {B(0x1002, 0x0001), P(20), B(0x4000, 0), P(20), B(0xE000, 0), P(20), B(0xF000, 0)},
         Match::Within}},
       Reader::Lists}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Normalise",
                                   {{kPid, 0, {0, 0, 0, 0}, {0, 0, 2048, 1536}},
                                    // 100 wide near the right edge grows leftward to 128.
                                    {kPid, 0, {1940, 0, 2040, 100}, {1912, 0, 2040, 100}},
                                    // Too narrow and too low near the corner: right and down.
                                    {kPid, 0, {10, 10, 50, 14}, {8, 10, 136, 18}},
                                    // Four rows at the bottom grow upward to 8.
                                    {kPid, 0, {0, 1530, 256, 1534}, {0, 1526, 256, 1534}},
                                    {kPid, 1, {0, 0, 0, 0}, {0, 0, 1024, 768}}}}});

}  // namespace atr3swir03150kma_writes_test
}  // namespace vantrel::test::cases
