// ATR3SWIR01310KMB's writes read a second time from its documentation, apart
// from the model's code: the cooled 1280 x 1024 short-wave-infrared Sony
// sensor behind the board's bridge (board register 0x1000 | page takes
// register << 8 | data), written singly or in pair lists ('B' rows, 'L' at a
// list's end); 'Q' is a register read, 'R' the FIFO reset, 'I' a step of the
// legacy initialisation. Cameras of the USB 3 row (fast link) unless a case
// says otherwise, 8-bit samples, no bandwidth asked for: a line of 656
// clocks of 74.25 MHz and a shortest frame of 1024 lines.
#include "models_group13/swir_cooled_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3swir01310kmb_writes_test {

using namespace swircooledrows;

constexpr uint16_t kPid = 0x13F8, kPidUsb2 = 0x13F9;
const char kSuite[] = "Atr3swir01310kmbWrites";
constexpr HRESULT kChipTimeout = static_cast<HRESULT>(0x8007001Fu);

// The sensor (0x0600) and the board's enable (0xEC00) into trigger mode b
// inside a setting sequence (0x020C), standby around the switch; 10 ms.
Rows Arm(uint16_t b) {
  return {B(0x1002, 0x0C01), B(0x1002, 0x0001), B(0x1006, b), B(0x1004, 0x3011 + 2 * b),
          B(0x1002, 0x0000), B(0xEC00, b),      kList,        P(10),
          B(0x1002, 0x0C00)};
}

// The whole 1280 x 1024 window at resolution 0: sensor region 0 at row 0,
// 0x566 wide and 1024 + 8 = 0x408 rows, held; the board's crop 1280 / 4
// wide, 24 units from the left and 22 rows down. Its frame memory:
// 1,310,720 + 4104 = 1,314,824 bytes (0x141008), 512,000,000 / that - 1 =
// 388 frames (510,151,712 = 0x1E684C20); n = p + 64 = 1,310,784: n >> 3 &
// 0x3F = 8, n >> 9 = 2560.
const Rows kWholeWindow = Join<Row>({
    {kHold, B(0x1003, 0x2000), B(0x1003, 0x2100), B(0x1003, 0x2200), B(0x1003, 0x2300), B(0x1003, 0x2466),
     B(0x1003, 0x2505), B(0x1003, 0x2608), B(0x1003, 0x2704), kRelease, B(0xA200, 320), B(0xA400, 1024), B(0xA600, 24),
     B(0xA800, 22), kList},
    {B(0xB600, 388), B(0xB800, 0x1008), B(0xBA00, 0x14), B(0xBC00, 0x4C20), B(0xBE00, 0x1E68), kList, B(0x5A00, 8),
     B(0x5C00, 2560), B(0x5E00, 0)},
    kFlush,
});

// The start-up at resolution 0 and 8 bits: narrow samples, standby, no
// overclock; the four rows and 10 ms; the sensor program (its known first
// and last four pairs); region mask 3, no binning (board 0x8000 = 0); the
// window; the 8-bit set one write at a time; the tail with its 80 ms, then
// the stream.
const Rows kStartUp = Join<Row>({
    {B(0x0200, 0), B(0x1002, 0x0001), B(0x7C00, 0)},
    {B(0x1004, 0x2050), B(0x1004, 0x2116), B(0x1004, 0x2450), B(0x1004, 0x2516), kList, P(10)},
    {B(0x1002, 0x0680),
     B(0x1002, 0x0701),
     B(0x1002, 0x4002),
     B(0x1002, 0x5411),
     {'U', 0, 0},
     B(0x1019, 0x8B01),
     B(0x1019, 0x980A),
     B(0x1019, 0xB845),
     B(0x1019, 0xC246),
     kList},
    {B(0x1003, 0x0403), B(0x1002, 0x3C00), B(0x8000, 0)},
    kWholeWindow,
    {B(0x1004, 0x0045), B(0x1006, 0x3002), B(0x1012, 0x6A70), B(0x1012, 0x6CBA), B(0x1019, 0x783E), B(0x1007, 0xC010)},
    {B(0x1002, 0xDC00), B(0x1002, 0xE206), B(0x1002, 0xE304), B(0x1004, 0x0402), B(0x1004, 0x2693), B(0x1004, 0x3011),
     B(0x1004, 0x3100), B(0x1006, 0x0000), B(0x1006, 0x3CC0), B(0x1006, 0x4402), B(0x1006, 0x4503), B(0x1007, 0xC100),
     B(0x1002, 0x0C00), B(0x1007, 0x8831), B(0x1002, 0x0000), B(0x1002, 0x0C00), P(80), B(0xEE00, 1)},
});

// The readout of 1024 + 46 rows of 656 clocks: 656 x 50 x 1070 / 74.25 =
// 472,673 ticks; the frame period 50 x (10,000,000 / 300 = 33,333) = 1,666,650.
constexpr uint32_t kReadout = 472673, kPeriod = 1666650;

const std::vector<Step> kSetUp = Join<Step>({Started(0), {Option(NX_OPTION_PRECISE_FRAMERATE, 300)}});

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kPid, {Open(), Size(0)}, {{"start-up", {Start(0)}, kStartUp, Match::Within}}, Reader::Lists}}},
    // The sensor's model number ((0x1817 & 0x7F) << 3) + (0x1816 >> 5 & 7)
    // must be 990 once the firmware word is 0x0304 or more; below, it is
    // not read.
    {kSuite,
     "SensorCheck",
     {{kPid,
       {Open(), Size(0), SetRegister(0x1817, 0)},
       {{"wrong model number",
         {Returns(kChipTimeout, Start(0))},
         {B(0xEE00, 1), Q(0x1816), Q(0x1816), Q(0x1817), Q(0x1817)},
         Match::Ending}},
       Reader::Lists},
      {kPid,
       {Open(), FpgaVersion(0x0303), Size(0), SetRegister(0x1817, 0)},
       {{"older firmware", {Start(0)}, {B(0x1002, 0x0C00), B(0xEE00, 1)}, Match::Ending}},
       Reader::Lists}}},
    {kSuite,
     "Settings",
     {{kPid,
       kSetUp,
       {
           // d = 992: v = 992 x 74.25 / 656 + 0.5 = 112; V = 742,500,000 /
           // (656 x 300) = 3772 (at least 1024); S = 3772 - 112 = 3660, fits.
           {"exposure 1 ms", {ExpoTime(1000)}, Exposure(3660, 3772, 0, 49600, kReadout, kPeriod)},
           {"exposure 1 ms, anti-shutter",
            {Option(NX_OPTION_ANTI_SHUTTER, 1), ExpoTime(1000)},
            Exposure(3660, 3772, 1, 49600, kReadout, kPeriod),
            Match::Ending},
           // v = 113,185 passes V - 15: V = v + 15 = 113,200, S = 15, no fit.
           {"exposure 1 s",
            {Option(NX_OPTION_ANTI_SHUTTER, 1), ExpoTime(1000000)},
            Exposure(15, 113200, 0, 49999600, kReadout, kPeriod),
            Match::Ending},
           // trunc(log10(15) x 200) = 235.
           {"gain 1500", {ExpoGain(1500)}, {kHold, B(0x1007, 0x14EB), B(0x1007, 0x1500), kRelease, kList}},
           // 742,500,000 / (1024 x 656) = 1105; the slowest 1.
           {"fastest rate", {MaxFrameRate(1105)}, {}},
           {"slowest rate", {MinFrameRate(1)}, {}},
           // The fast link's base 516 x 100 / 50 = 1032 (0x0408).
           {"bandwidth 50", {Bandwidth(50, 0)}, Line(1032), Match::Ending},
           // 6 + 10 at 8 bits.
           {"black level 6", {BlackLevel(6)}, {B(0x1007, 0xC010), B(0x1007, 0xC100)}},
           // The simulated sensor at the ambient 25.0 degrees (lo 0xC8, hi 0),
           // read without a latch and told to the board twice.
           {"temperature",
            {Temperature(250)},
            {Q(0x1A90), Q(0x1A90), Q(0x1A91), Q(0x1A91), B(0x8800, 250), B(0x8800, 250)}},
           {"tec on",
            {Tec(1)},
            {B(0x4000, 0), P(20), B(0xD200, 0), P(20), B(0xD000, 0), P(20), B(0xA000, 50), P(20), B(0x4000, 1)}},
           {"tec off", {Tec(0)}, {B(0x4000, 0), P(20), B(0xF000, 0)}},
           {"fan off", {Fan(0)}, {B(0x4000, 0), P(20), B(0xE000, 0), P(20), B(0xF000, 0)}},
           {"fan on", {Fan(1)}, {B(0xD200, 0)}},
           {"tec target -10.0", {TecTarget(-100)}, {B(0x4600, 0xFF9C)}},
           {"sharpen 30", {Sharpen(30)}, {B(0x7800, 10), B(0x4200, 10)}},
           {"io switch", {IoSwitch(1, 1)}, {B(0x7F00, 1)}},
           // (1008 - 8) x 50 = 50,000 ticks; v = 1000 x 74.25 / 656 + 0.5 =
           // 113 below 3772 - 15: fits.
           {"sequencer exposure",
            {SequencerExpoTime(2, 1008)},
            {B(0xEC52, 2), B(0xEC41, 0), B(0xEC42, 50000), B(0xEC43, 1), kList}},
           // 1 s: v = 113,185 does not fit a frame of 3772 lines.
           {"sequencer exposure too long",
            {SequencerExpoTime(1, 1000008)},
            {B(0xEC52, 1), B(0xEC41, 762), B(0xEC42, 61568), B(0xEC43, 0), kList}},
           {"sequencer gain", {SequencerGain(3, 1500)}, {B(0xEC52, 3), B(0xEC40, 236), kList}},
           {"sequencer off", {SequencerMode(0)}, {B(0xEC50, 0)}, Match::Leading},
           {"real time", {Realtime(1)}, {B(0xB600, 0)}},
           {"capabilities", {Caps(0x3002096B)}, {}},
           {"cancel", {Trigger(0xFFFF)}, {B(0xEC03, 0xFFFF), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
           {"burst of 3", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
           {"restart", {Trigger(0)}, Join<Row>({{I(0), P(10), B(0xEC00, 0), P(10), B(0xEC00, 1)}, kFlush, {I(3)}})},
       },
       Reader::Lists}}},
    // The overclock switch (0x7C00), then the line again: 115.0875 MHz.
    {kSuite,
     "Overclock",
     {{kPid,
       Join<Step>({kSetUp, {Bandwidth(100, 0)}}),
       {
           // 742,500,000 / (1070 x 516) = 1344; overclocked 1,150,875,000 / (1070 x 516) = 2084.
           {"fastest at the sensor's clock", {MaxFrameRate(1344)}, {}},
           // The switch, then the frame memory and line for the window again.
           {"overclock on", {Option(NX_OPTION_OVERCLOCK, 1)}, {B(0x7C00, 1), B(0xB600, 388)}, Match::Leading},
           {"fastest overclocked", {MaxFrameRate(2084)}, {}},
           // v = 992 x 115.0875 / 516 + 0.5 = 221; V = 1,150,875,000 / (516 x
           // 300) = 7434; S = 7213 (0x1C2D), V 0x1D0A.
           {"exposure overclocked",
            {Option(NX_OPTION_OVERCLOCK, 1), ExpoTime(1000)},
            {kHold, B(0x1004, 0x402D), B(0x1004, 0x411C), B(0x1004, 0x4200), B(0x1002, 0xD40A), B(0x1002, 0xD51D),
             B(0x1002, 0xD600), kRelease},
            Match::Within},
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
            {B(0x1002, 0x0C01), B(0x1002, 0x0001), B(0x1006, 0), B(0x1004, 0x3011), B(0x1002, 0x0000), B(0xEC00, 0),
             kList, B(0x1002, 0x0C00)},
            Match::Ending},
       },
       Reader::Lists}}},
    {kSuite,
     "Windows",
     {{kPid,
       Started(0),
       {{"window",
         {WriteRoi(0, 100, 256, 164)},
         {kHold, B(0x1003, 0x2000), B(0x1003, 0x2100), B(0x1003, 0x2264), B(0x1003, 0x2300), B(0x1003, 0x2466),
          B(0x1003, 0x2505), B(0x1003, 0x2648), B(0x1003, 0x2700), kRelease, B(0xA200, 64), B(0xA400, 64),
          B(0xA600, 24), B(0xA800, 22), kList},
         Match::Leading},
        // 128 x 8: 1024 + 4104 = 5128 bytes, 512,000,000 / 5128 - 1 = 99,842
        // slots, past the 16-bit count: held at 0xFFFF (336,063,480 =
        // 0x1407EBF8 bytes in all) rather than wrapped to 34,306.
        {"smallest window's frame memory",
         {WriteRoi(0, 0, 128, 8)},
         {B(0xB600, 0xFFFF), B(0xB800, 0x1408), B(0xBA00, 0), B(0xBC00, 0xEBF8), B(0xBE00, 0x1407), kList},
         Match::Within}},
       Reader::Lists},
      // Binned: the board's crop alone, 14 units from the left, 18 rows down.
      {kPid,
       Started(1),
       {{"binned window",
         {WriteRoi(64, 100, 320, 164)},
         {B(0xA200, 64), B(0xA400, 64), B(0xA600, 30), B(0xA800, 118), kList},
         Match::Leading}},
       Reader::Lists}}},
    // Two regions of 128 x 16, 32 rows apart: mask 0xF; each region's left,
    // its bottom from row 1024 (1008 = 0x3F0, 976 = 0x3D0), width and height
    // (the last 100 columns wider and 8 rows taller: 228, 24); the board's
    // window their 128 x 48 rectangle. Its frame memory: 6144 + 4104 =
    // 10,248 bytes, 49,959 frames (511,979,832 = 0x1E843138); n = 6208:
    // 776 & 0x3F = 8, 6208 >> 9 = 12.
    {kSuite,
     "Regions",
     {{kPid,
       Started(0),
       {{"two regions",
         {WriteRoiN(2, 128, 16, 32)},
         {B(0x1002, 0x0C01),
          B(0x1002, 0x0001),
          kHold,
          B(0x1003, 0x040F),
          B(0x1003, 0x0500),
          B(0x1003, 0x2000),
          B(0x1003, 0x2100),
          B(0x1003, 0x22F0),
          B(0x1003, 0x2303),
          B(0x1003, 0x2480),
          B(0x1003, 0x2500),
          B(0x1003, 0x2610),
          B(0x1003, 0x2700),
          B(0x1003, 0x2800),
          B(0x1003, 0x2900),
          B(0x1003, 0x2AD0),
          B(0x1003, 0x2B03),
          B(0x1003, 0x2CE4),
          B(0x1003, 0x2D00),
          B(0x1003, 0x2E18),
          B(0x1003, 0x2F00),
          kRelease,
          B(0x1002, 0x0000),
          B(0xA200, 32),
          B(0xA400, 48),
          B(0xA600, 24),
          B(0xA800, 22),
          B(0x1002, 0x0C00),
          kList,
          B(0xB600, 49959),
          B(0xB800, 0x2808),
          B(0xBA00, 0),
          B(0xBC00, 0x3138),
          B(0xBE00, 0x1E84),
          kList,
          B(0x5A00, 8),
          B(0x5C00, 12),
          B(0x5E00, 0)},
         Match::Leading},
        {"four regions",
         {WriteRoiN(4, 128, 8, 16)},
         {B(0x1002, 0x0C01), B(0x1002, 0x0001), kHold, B(0x1003, 0x04FF), B(0x1003, 0x0500)},
         Match::Leading},
        {"eight regions",
         {WriteRoiN(8, 128, 8, 16)},
         {B(0x1002, 0x0C01), B(0x1002, 0x0001), kHold, B(0x1003, 0x04FF), B(0x1003, 0x05FF)},
         Match::Leading},
        {"no regions", {WriteRoiN(0, 0, 0, 0)}, kWholeWindow, Match::Leading}},
       Reader::Lists}}},
    // USB 2.0 (slow link), 8 bits: 2786 x 100 / 100 = 2786 (0x0AE2), at 33
    // percent 8442 (0x20FA).
    {kSuite,
     "SlowLink",
     {{kPidUsb2,
       Started(0),
       {{"bandwidth 100", {Bandwidth(100, 0)}, Line(2786), Match::Ending},
        {"bandwidth 33", {Bandwidth(33, 0)}, Line(8442), Match::Ending}},
       Reader::Lists}}},
    // Standby, 20 ms, then the cooler powered down as the fan's level 0.
    {kSuite,
     "Stop",
     {{kPid,
       Started(0),
       {{"stop",
         {Stop()},
         {B(0x1002, 0x0001), P(20), P(20), B(0x4000, 0), P(20), B(0xE000, 0), P(20), B(0xF000, 0)},
         Match::Within}},
       Reader::Lists}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Normalise",
                                   {{kPid, 0, {0, 0, 0, 0}, {0, 0, 1280, 1024}},
                                    {kPid, 0, {3, 3, 10, 6}, {0, 3, 128, 11}},
                                    // 100 wide near the right edge grows leftward to 128.
                                    {kPid, 0, {1172, 0, 1272, 100}, {1144, 0, 1272, 100}},
                                    // Four rows at the bottom grow upward to 8.
                                    {kPid, 0, {0, 1018, 256, 1022}, {0, 1014, 256, 1022}},
                                    {kPid, 1, {0, 0, 0, 0}, {0, 0, 640, 512}}}}});

}  // namespace atr3swir01310kmb_writes_test
}  // namespace vantrel::test::cases
