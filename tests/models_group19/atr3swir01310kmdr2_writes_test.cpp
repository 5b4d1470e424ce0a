// ATR3SWIR01310KMD's second revision, its writes read a second time from
// its documentation, apart from the model's code: the cooled 1280 x 1024
// short-wave-infrared Sony sensor behind the board's bridge (board register
// 0x1000 | page takes register << 8 | data), written singly or in pair
// lists ('B' rows, 'L' at a list's end); 'Q' is a register read, 'R' the
// FIFO reset, 'I' a step of the legacy initialisation. Cameras of the USB 3
// row (fast link) on the board's firmware 0x0308 unless a case says
// otherwise, 8-bit samples.
#include "models_group13/swir_cooled_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3swir01310kmdr2_writes_test {

using namespace swircooledrows;  // NOLINT: the shared rows

constexpr uint16_t kPid = 0x138A, kPidUsb2 = 0x138B;
const char kSuite[] = "Atr3swir01310kmdr2Writes";
constexpr HRESULT kDeviceFault = static_cast<HRESULT>(0x8007001Fu);

// The frame memory of a 1280 x 1024 window at 8 bits: P = 1,310,720, F =
// P + 4104 = 1,314,824 (0x141008); 512,000,000 / F - 1 = 388 frames, 388 x
// F = 510,151,712 (0x1E684C20); T = P + 64 = 1,310,784: T >> 3 & 0x3F = 8,
// T >> 9 = 2560, T >> 25 = 0.
const Rows kWholeMemory = {B(0xB600, 388), B(0xB800, 0x1008), B(0xBA00, 0x14), B(0xBC00, 0x4C20), B(0xBE00, 0x1E68),
                           kList,          B(0x5A00, 8),      B(0x5C00, 2560), B(0x5E00, 0)};

// The whole window at resolution 0: sensor rows 0x0320 to 0x0327 held (x 0,
// y 0, width 0x566, height 1024 + 8 = 0x408), then the board's crop 1280 / 4
// wide, 1024 high, 24 units from the left, 22 rows down; its frame memory
// and the flush.
const Rows kWholeWindow = Join<Row>({
    {kHold, B(0x1003, 0x2000), B(0x1003, 0x2100), B(0x1003, 0x2200), B(0x1003, 0x2300), B(0x1003, 0x2466),
     B(0x1003, 0x2505), B(0x1003, 0x2608), B(0x1003, 0x2704), kRelease, B(0xA200, 320), B(0xA400, 1024), B(0xA600, 24),
     B(0xA800, 22), kList},
    kWholeMemory,
    kFlush,
});

// The start-up at resolution 0, 8 bits, low noise on (the row's default),
// no overclock: board 0x0200 = 0, sensor standby, 0x7C00 = 0, 0x7D00 = 1;
// the four rows and 10 ms; the 281-pair program (its twelve first and three
// last pairs known); region mask 3, no binning, board 0x8000 = 0; the
// window; the low-noise set (firmware 0x0308 with low noise) one write at a
// time; the closing table with its 80 ms and the stream; the black level
// (the row's 48, + 10 at 8 bits); the sensor's model number read.
const Rows kStartUp = Join<Row>({
    {B(0x0200, 0), B(0x1002, 0x0001), B(0x7C00, 0), B(0x7D00, 1)},
    {B(0x1004, 0x2050), B(0x1004, 0x2116), B(0x1004, 0x2450), B(0x1004, 0x2516), kList, P(10)},
    {B(0x1002, 0x0680),
     B(0x1002, 0x0701),
     B(0x1002, 0x4002),
     B(0x1002, 0x5411),
     B(0x1002, 0x561B),
     B(0x1002, 0x5821),
     B(0x1002, 0xD0F0),
     B(0x1002, 0xD102),
     B(0x1002, 0xD2F0),
     B(0x1002, 0xD302),
     B(0x1002, 0xD42C),
     B(0x1002, 0xD504),
     {'U', 0, 0},
     B(0x1019, 0x980A),
     B(0x1019, 0xB845),
     B(0x1019, 0xC246),
     kList},
    {B(0x1003, 0x0403), B(0x1002, 0x3C00), B(0x8000, 0)},
    kWholeWindow,
    {B(0x1004, 0x0025), B(0x1006, 0x3001), B(0x1012, 0x6A40), B(0x1012, 0x6C82), B(0x1019, 0x7826)},
    {B(0x1002, 0xDC00), B(0x1002, 0xE206), B(0x1002, 0xE304), B(0x1004, 0x0402), B(0x1004, 0x2693), B(0x1004, 0x3011),
     B(0x1004, 0x3100), B(0x1006, 0x0000), B(0x1006, 0x3CC0), B(0x1006, 0x4402), B(0x1006, 0x4503), B(0x1002, 0x0C00),
     B(0x1007, 0x8831), B(0x1002, 0x0000), B(0x1002, 0x0C00), P(80), B(0xEE00, 1)},
    {B(0x1007, 0xC03A), B(0x1007, 0xC100)},
    {Q(0x1816), Q(0x1816), Q(0x1817), Q(0x1817)},
});

// The settings' camera: low noise off, the whole bandwidth (a line of 516
// clocks of 74.25 MHz, a shortest frame of 1024 + 46 = 1070 lines), 30.0
// frames/s. The readout 516 x 50 x 1070 / 74.25 = 371,797 ticks; the frame
// period 50 x (10,000,000 / 300 = 33,333) = 1,666,650.
const std::vector<Step> kSetUp = Join<Step>(
    {Started(0), {Option(NX_OPTION_LOW_NOISE, 0), Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, 300)}});
constexpr uint32_t kReadout = 371797, kPeriod = 1666650;

// The readout-mode set in standby with the board's word w beside it, the
// frame memory held: one pair list.
Rows Switched(const Rows& set, Row w) { return Join<Row>({{B(0xB200, 1), kStandby}, set, {w, kRun, kList}}); }

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kPid, {Open(), Size(0)}, {{"start-up", {Start(0)}, kStartUp, Match::Within}}, Reader::Lists},
      // The sensor's model number ((0x1817 & 0x7F) << 3) + (0x1816 >> 5 & 7)
      // must be 990; below firmware 0x0308 the start-up takes the 8-bit set
      // whatever low noise says.
      {kPid,
       {Open(), Size(0), SetRegister(0x1817, 0)},
       {{"wrong model number",
         {Returns(kDeviceFault, Start(0))},
         {B(0xEE00, 1), B(0x1007, 0xC03A), B(0x1007, 0xC100), Q(0x1816), Q(0x1816), Q(0x1817), Q(0x1817)},
         Match::Ending}},
       Reader::Lists},
      {kPid,
       {Open(), FpgaVersion(0x0303), Size(0), SetRegister(0x1817, 0)},
       {{"older firmware",
         {Start(0)},
         {B(0x1004, 0x0045), B(0x1006, 0x3002), B(0x1012, 0x6A70), B(0x1012, 0x6CBA), B(0x1019, 0x783E),
          B(0x1002, 0xDC00)},
         Match::Within}},
       Reader::Lists}}},
    {kSuite,
     "Settings",
     {{kPid,
       kSetUp,
       {
           // d = 992 us: E = 49,600 ticks; L = 992 x 74.25 / 516 + 0.5 = 143;
           // V = 742,500,000 / (516 x 300) = 4796 (at least 1070); S = 4796 -
           // 143 = 4653, short frame.
           {"exposure 1 ms", {ExpoTime(1000)}, Exposure(4653, 4796, 0, 49600, kReadout, kPeriod), Match::Leading},
           {"exposure 1 ms, anti-shutter",
            {Option(NX_OPTION_ANTI_SHUTTER, 1), ExpoTime(1000)},
            Exposure(4653, 4796, 1, 49600, kReadout, kPeriod),
            Match::Ending},
           // L = 999,992 x 74.25 / 516 + 0.5 = 143,894 passes V - 15: V = L +
           // 15 = 143,909, S = 15, no short frame whatever the anti-shutter.
           {"exposure 1 s", {ExpoTime(1000000)}, Exposure(15, 143909, 0, 49999600, kReadout, kPeriod), Match::Leading},
           // trunc(200 x log10(15)) = 235.
           {"gain 1500", {ExpoGain(1500)}, {kHold, B(0x1007, 0x14EB), B(0x1007, 0x1500), kRelease, kList}},
           // 742,500,000 / (1070 x 516) = 1344.
           {"fastest rate", {MaxFrameRate(1344)}, {}},
           // 6 + 10 at 8 bits.
           {"black level 6", {BlackLevel(6)}, {B(0x1007, 0xC010), B(0x1007, 0xC100)}},
           // The simulated sensor at 25.0 degrees, told to the board twice.
           {"temperature",
            {Temperature(250)},
            {Q(0x1A90), Q(0x1A90), Q(0x1A91), Q(0x1A91), B(0x8800, 250), B(0x8800, 250)}},
           {"tec on",
            {Tec(1)},
            {B(0x4000, 0), P(20), B(0xD200, 0), P(20), B(0xD000, 0), P(20), B(0xA000, 50), P(20), B(0x4000, 1)}},
           {"tec off", {Tec(0)}, {B(0x4000, 0), P(20), B(0xF000, 0)}},
           // A failing set-up write is the switch's result and the cooler
           // stays unpowered.
           {"tec on, drive fails", {FailWrites(0xD000, 1), Returns(kDeviceFault, Tec(1))}, {B(0x4000, 0)}, Match::Last},
           {"fan on", {Fan(1)}, {B(0xD200, 0)}},
           {"fan off", {Fan(0)}, {B(0x4000, 0), P(20), B(0xE000, 0), P(20), B(0xF000, 0)}},
           // -50.0 degrees: -500 + 65536.
           {"tec target -50.0", {TecTarget(-500)}, {B(0x4600, 0xFE0C)}},
           {"sharpen 30", {Sharpen(30)}, {B(0x7800, 10), B(0x4200, 10)}},
           {"io switch", {IoSwitch(1, 1)}, {B(0x7F00, 1)}},
           // Strength 0: 15 in 0x6000 and 0xDC00, 8 in 0xF800, the rest 0.
           {"denoise 0", {Denoise(0)}, {B(0x6000, 15), B(0x6200, 0), B(0x6400, 0),  B(0x6600, 0), B(0x6800, 0),
                                        B(0x6A00, 0),  B(0x6C00, 0), B(0x6E00, 0),  B(0x7000, 0), B(0xC200, 0),
                                        B(0xC400, 0),  B(0xC600, 0), B(0xC800, 0),  B(0xCA00, 0), B(0xCC00, 0),
                                        B(0xCE00, 0),  B(0x7200, 0), B(0x7400, 0),  B(0xD400, 0), B(0xD600, 0),
                                        B(0xD800, 0),  B(0xDA00, 0), B(0xDC00, 15), B(0xDE00, 0), B(0x7600, 0),
                                        B(0xF200, 0),  B(0xF400, 0), B(0xF600, 0),  B(0xF800, 8), kList}},
           // (1008 - 8) x 50 = 50,000 ticks; L = 1000 x 74.25 / 516 + 0.5 =
           // 144 below 4796 - 15.
           {"sequencer exposure",
            {SequencerExpoTime(2, 1008)},
            {B(0xEC52, 2), B(0xEC41, 0), B(0xEC42, 50000), B(0xEC43, 1), kList}},
           {"sequencer gain", {SequencerGain(3, 1500)}, {B(0xEC52, 3), B(0xEC40, 236), kList}},
           {"sequencer off", {SequencerMode(0)}, {B(0xEC50, 0)}, Match::Leading},
           {"capabilities", {Caps(0x3002096B)}, {}},
           {"cancel", {Trigger(0xFFFF)}, {B(0xEC03, 0xFFFF), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
           {"burst of 3", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
           {"restart", {Trigger(0)}, Join<Row>({{I(0), P(10), B(0xEC00, 0), P(10), B(0xEC00, 1)}, kFlush, {I(3)}})},
       },
       Reader::Lists}}},
    // The line at a bandwidth: lineBase x 100 / percent, made even, at most
    // 0xFFFE; 516 on the fast link at 8 bits without low noise, 970 with it
    // (firmware 0x0308) or with wide samples, 2786 on the slow link (5572
    // wide).
    {kSuite,
     "Lines",
     {{kPid,
       kSetUp,
       {{"100 percent", {Bandwidth(100, 1)}, Line(516), Match::Within},
        {"1 percent", {Bandwidth(1, 1)}, Line(51600), Match::Within},
        // Low noise on: the set in standby with the switch, then 970 x 100 /
        // 3 = 32,333, made even.
        {"low noise on",
         {Option(NX_OPTION_LOW_NOISE, 1)},
         Switched({B(0x1004, 0x0025), B(0x1006, 0x3001), B(0x1012, 0x6A40), B(0x1012, 0x6C82), B(0x1019, 0x7826),
                   B(0x1007, 0xC090)},
                  B(0x7D00, 1)),
         Match::Leading},
        {"3 percent, low noise", {Bandwidth(3, 1)}, Line(32334), Match::Within},
        {"low noise off",
         {Option(NX_OPTION_LOW_NOISE, 0)},
         Switched({B(0x1004, 0x0045), B(0x1006, 0x3002), B(0x1012, 0x6A70), B(0x1012, 0x6CBA), B(0x1019, 0x783E),
                   B(0x1007, 0xC010)},
                  B(0x7D00, 0)),
         Match::Leading},
        // Wide samples: the low-noise set with board 0x0200 = 1; the black
        // level as asked.
        {"wide samples",
         {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
         Switched({B(0x1004, 0x0025), B(0x1006, 0x3001), B(0x1012, 0x6A40), B(0x1012, 0x6C82), B(0x1019, 0x7826),
                   B(0x1007, 0xC090)},
                  B(0x0200, 1)),
         Match::Within},
        {"black level 6, wide", {BlackLevel(6)}, {B(0x1007, 0xC006), B(0x1007, 0xC100)}},
        // With wide samples the switch alone.
        {"low noise on, wide", {Option(NX_OPTION_LOW_NOISE, 1)}, {B(0x7D00, 1)}}},
       Reader::Lists},
      {kPidUsb2,
       Started(0),
       {{"slow link", {Bandwidth(100, 1)}, Line(2786), Match::Within},
        {"slow link, wide, 1 percent",
         {PixelFormat(NX_PIXELFORMAT_RAW12), Bandwidth(1, 1)},
         Line(0xFFFE),
         Match::Within}},
       Reader::Lists},
      // Before firmware 0x0308 the low-noise switch does nothing.
      {kPid,
       {Open(), FpgaVersion(0x0307), Size(0), Start(0)},
       {{"low noise", {Option(NX_OPTION_LOW_NOISE, 0)}, {}}},
       Reader::Lists}}},
    // The overclock switch (0x7C00), then the line again: 115.0875 MHz.
    {kSuite,
     "Overclock",
     {{kPid,
       kSetUp,
       {
           {"overclock on", {Option(NX_OPTION_OVERCLOCK, 1)}, {B(0x7C00, 1), B(0xB600, 388)}, Match::Leading},
           // 1,150,875,000 / (1070 x 516) = 2084.
           {"fastest overclocked", {MaxFrameRate(2084)}, {}},
           // L = 992 x 115.0875 / 516 + 0.5 = 221; V = 1,150,875,000 / (516 x
           // 300) = 7434; S = 7213; the readout 516 x 50 x 1070 / 115.0875 =
           // 239,869 ticks.
           {"exposure overclocked", {ExpoTime(1000)}, Exposure(7213, 7434, 0, 49600, 239869, kPeriod), Match::Leading},
       },
       Reader::Lists}}},
    // An exposure reached before the first start has no frame rate yet: it
    // is timed at the fastest rate, in a trigger mode trunc(10^7 / (1070 x
    // 656 / 74.25 + 1)) = 1057 with the line of 656 clocks of the camera
    // not yet started. At 50 us: E = 2100; L = 42 x 74.25 / 656 + 0.5 = 5;
    // V = 742,500,000 / (656 x 1057) = 1070 (at least 1024); S = 1065; the
    // readout 656 x 50 x 1070 / 74.25 = 472,673 ticks; the period 50 x
    // (10,000,000 / 1057 = 9460) = 473,000.
    {kSuite,
     "RateNotYetSet",
     {{kPid,
       {Open(), Size(0)},
       {{"software trigger before the start",
         {TriggerMode(1)},
         Exposure(1065, 1070, 0, 2100, 472673, 473000),
         Match::Within}},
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
        // Two regions of 128 x 16, 32 rows apart: mask 0xF; each region's
        // left, its bottom from row 1024 (1008 = 0x3F0, 976 = 0x3D0), width
        // and height (the last 100 columns wider and 8 rows taller: 228,
        // 24); the board's window their 128 x 48 rectangle. Its frame
        // memory: 6144 + 4104 = 10,248 bytes (0x2808), 49,959 frames
        // (511,979,832 = 0x1E843138); T = 6208: 776 & 0x3F = 8, 6208 >> 9 = 12.
        {"two regions",
         {WriteRoiN(2, 128, 16, 32)},
         {B(0x1002, 0x0C01),
          kStandby,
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
          kRun,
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
        {"eight regions",
         {WriteRoiN(8, 128, 8, 16)},
         {B(0x1002, 0x0C01), kStandby, kHold, B(0x1003, 0x04FF), B(0x1003, 0x05FF)},
         Match::Leading},
        {"no regions", {WriteRoiN(0, 0, 0, 0)}, kWholeWindow, Match::Leading}},
       Reader::Lists},
      // Binned: the board's crop alone, 14 units from the left, 18 rows down.
      {kPid,
       Started(1),
       {{"binned window",
         {WriteRoi(64, 100, 320, 164)},
         {B(0xA200, 64), B(0xA400, 64), B(0xA600, 30), B(0xA800, 118), kList},
         Match::Leading}},
       Reader::Lists}}},
    // Sensor standby, 20 ms, then the cooler's and the fan's power off.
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
                                   {{kPid, 0, {0, 0, 0, 0}, {0, 0, 1280, 1024}},
                                    {kPid, 0, {3, 3, 10, 6}, {0, 3, 128, 11}},
                                    // 100 wide at the right edge grows leftward to 128.
                                    {kPid, 0, {1172, 0, 1272, 100}, {1144, 0, 1272, 100}},
                                    {kPid, 1, {0, 0, 0, 0}, {0, 0, 640, 512}}}}});

}  // namespace atr3swir01310kmdr2_writes_test
}  // namespace vantrel::test::cases
