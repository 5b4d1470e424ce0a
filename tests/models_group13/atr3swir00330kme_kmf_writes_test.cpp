// ATR3SWIR00330KME's and ATR3SWIR00330KMF's writes read a second time from
// their documentation, apart from the models' code: the cooled 640 x 512
// short-wave-infrared Sony sensor (model number 991) behind the board's
// bridge (board register 0x1000 | page takes register << 8 | data), written
// singly or in pair lists ('B' rows, 'L' at a list's end); 'Q' is a register
// read, 'R' the FIFO reset, 'I' a step of the legacy initialisation. USB 3
// rows (fast link) unless a case says otherwise, 8-bit samples, no bandwidth
// asked for: a line of 516 clocks of 74.25 MHz and a shortest frame of 562
// lines. The KME's simulated board reports firmware word 0x0308, on which
// its low-noise mode (on by default) picks the sensor's wide readout set.
#include "models_group13/swir_cooled_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3swir00330kme_kmf_writes_test {

constexpr uint16_t kKme = 0x13BF, kKmeUsb2 = 0x13C0, kKmf = 0x144B, kKmfUsb2 = 0x144C;
const char kSuite[] = "Atr3swir00330kmeKmfWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu), kNotImpl = static_cast<HRESULT>(0x80004001u);

using namespace swircooledrows;

Rows FirstFive(const Rows& set) { return Rows(set.begin(), set.begin() + 5); }

// The whole 640 x 512 window at resolution 0: sensor region 0 at row 0,
// 0x2E6 wide and 512 + 8 = 0x208 rows, held; the board's crop 640 / 4 wide,
// 24 units from the left and 22 rows down. Its frame memory: 327,680 + 4104
// = 331,784 bytes (0x51008), 512,000,000 / that - 1 = 1542 frames
// (511,610,928 = 0x1E7E9030); q = 327,680 + 64 = 327,744: q >> 3 & 0x3F =
// 8, q >> 9 = 640.
const Rows kWholeWindow = Join<Row>({
    {kHold, B(0x1003, 0x2000), B(0x1003, 0x2100), B(0x1003, 0x2200), B(0x1003, 0x2300), B(0x1003, 0x24E6),
     B(0x1003, 0x2502), B(0x1003, 0x2608), B(0x1003, 0x2702), kRelease, B(0xA200, 160), B(0xA400, 512), B(0xA600, 24),
     B(0xA800, 22), kList},
    {B(0xB600, 1542), B(0xB800, 0x1008), B(0xBA00, 5), B(0xBC00, 0x9030), B(0xBE00, 0x1E7E), kList, B(0x5A00, 8),
     B(0x5C00, 640), B(0x5E00, 0)},
    kFlush,
});

// The four rows and 10 ms; the 285-pair sensor program (its known first
// eight and last seven pairs); region mask 3, no binning (board 0x8000 = 0).
const Rows kProgram = Join<Row>({
    {B(0x1004, 0x2050), B(0x1004, 0x2116), B(0x1004, 0x2450), B(0x1004, 0x2516), kList, P(10)},
    {B(0x1002, 0x0680),
     B(0x1002, 0x0701),
     B(0x1002, 0x4002),
     B(0x1002, 0x5411),
     B(0x1002, 0x561B),
     B(0x1002, 0x5821),
     B(0x1002, 0xD0F0),
     B(0x1002, 0xD102),
     {'U', 0, 0},
     B(0x1019, 0x88B6),
     B(0x1019, 0x8900),
     B(0x1019, 0x8A2B),
     B(0x1019, 0x8B01),
     B(0x1019, 0x980A),
     B(0x1019, 0xB845),
     B(0x1019, 0xC246),
     kList},
});
const Rows kFullMode = {B(0x1003, 0x0403), B(0x1002, 0x3C00), B(0x8000, 0)};

// The start list: the KMF's sets the black level's high byte (sensor
// 0x07C1 = 0) after sensor 0x0645; then the 80 ms and the stream.
Rows StartList(bool highByte) {
  Rows r = {B(0x1002, 0xDC00), B(0x1002, 0xE206), B(0x1002, 0xE304), B(0x1004, 0x0402),
            B(0x1004, 0x2693), B(0x1004, 0x3011), B(0x1004, 0x3100), B(0x1006, 0x0000),
            B(0x1006, 0x3CC0), B(0x1006, 0x4402), B(0x1006, 0x4503)};
  if (highByte) r.push_back(B(0x1007, 0xC100));
  for (const Row& x : {B(0x1002, 0x0C00), B(0x1007, 0x8831), kRun, B(0x1002, 0x0C00), P(80), B(0xEE00, 1)})
    r.push_back(x);
  return r;
}

// KME at 8 bits with low noise on a 0x0308 board: the low-noise switch at
// the start, the first five rows of set A; the stored black level (48) + 10
// after the stream; then the model number read back.
const Rows kKmeStartUp = Join<Row>({
    {B(0x0200, 0), kStandby, B(0x7C00, 0), B(0x7D00, 1)},
    kProgram,
    kFullMode,
    kWholeWindow,
    FirstFive(kSetA),
    StartList(false),
    {B(0x1007, 0xC03A), B(0x1007, 0xC100), Q(0x1816), Q(0x1816), Q(0x1817), Q(0x1817)},
});
// KMF: no low-noise switch, all six rows of set B, no black level.
const Rows kKmfStartUp = Join<Row>({
    {B(0x0200, 0), kStandby, B(0x7C00, 0)},
    kProgram,
    kFullMode,
    kWholeWindow,
    kSetB,
    StartList(true),
    {Q(0x1816), Q(0x1816), Q(0x1817), Q(0x1817)},
});

// Binned (resolution 1): sensor 0x0304 = 0, binning 0x023C = 0x11, board
// 0x8000 = 1; the window on the board's crop alone, 14 units from the left,
// 18 rows down. Its frame memory: 81,920 + 4104 = 86,024 bytes (0x15008),
// 5950 frames (511,842,800 = 0x1E8219F0).
const Rows kBinnedStart = {B(0x1003, 0x0400), B(0x1002, 0x3C11), B(0x8000, 1),  B(0xA200, 80),
                           B(0xA400, 256),    B(0xA600, 14),     B(0xA800, 18), kList,
                           B(0xB600, 5950),   B(0xB800, 0x5008), B(0xBA00, 1),  B(0xBC00, 0x19F0),
                           B(0xBE00, 0x1E82)};

// The readout of 512 + 46 rows of 516 clocks: 516 x 50 x 558 / 74.25 =
// 193,890 ticks; the frame period 50 x (10,000,000 / 300 = 33,333) = 1,666,650.
constexpr uint32_t kReadout = 193890, kPeriod = 1666650;

// The readout-mode set written in standby with the frame memory held, the
// last board pair `tail` (sample width or low-noise switch) before the
// sensor runs again.
Rows HeldSet(const Rows& set, Row tail) { return Join<Row>({{B(0xB200, 1), kStandby}, set, {tail, kRun, kList}}); }

const std::vector<Step> kSetUp = Join<Step>({Started(0), {Option(NX_OPTION_PRECISE_FRAMERATE, 300)}});

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kKme, {Open(), Size(0)}, {{"kme", {Start(0)}, kKmeStartUp, Match::Within}}, Reader::Lists},
      {kKmf, {Open(), Size(0)}, {{"kmf", {Start(0)}, kKmfStartUp, Match::Within}}, Reader::Lists},
      {kKmf, {Open(), Size(1)}, {{"kmf binned", {Start(1)}, kBinnedStart, Match::Within}}, Reader::Lists},
      // Below firmware 0x0308 low noise leaves the 8-bit set alone.
      {kKme,
       {Open(), FpgaVersion(0x0307), Size(0)},
       {{"kme, older firmware", {Start(0)}, Join<Row>({kFullMode, kWholeWindow, FirstFive(kSetB)}), Match::Within}},
       Reader::Lists}}},
    // The model number ((0x1817 & 0x7F) << 3) + (0x1816 >> 5 & 7) must be
    // 991 once the firmware word is 0x0304 or more; below, it is not read.
    {kSuite,
     "SensorCheck",
     {{kKmf,
       {Open(), Size(0), SetRegister(0x1817, 0)},
       {{"wrong model number",
         {Returns(kFailed, Start(0))},
         {B(0xEE00, 1), Q(0x1816), Q(0x1816), Q(0x1817), Q(0x1817)},
         Match::Ending}},
       Reader::Lists},
      {kKme,
       {Open(), FpgaVersion(0x0303), Size(0), SetRegister(0x1817, 0)},
       {{"older firmware", {Start(0)}, {B(0xEE00, 1), B(0x1007, 0xC03A), B(0x1007, 0xC100)}, Match::Ending}},
       Reader::Lists}}},
    {kSuite,
     "Settings",
     {{kKmf,
       kSetUp,
       {
           // d = 992: v = 992 x 74.25 / 516 + 0.5 = 143; V = 742,500,000 /
           // (516 x 300) = 4796 (at least 562); S = 4796 - 143 = 4653, fits.
           {"exposure 1 ms", {ExpoTime(1000)}, Exposure(4653, 4796, 0, 49600, kReadout, kPeriod)},
           {"exposure 1 ms, anti-shutter",
            {Option(NX_OPTION_ANTI_SHUTTER, 1), ExpoTime(1000)},
            Exposure(4653, 4796, 1, 49600, kReadout, kPeriod),
            Match::Ending},
           // v = 999,992 x 74.25 / 516 + 0.5 = 143,894 passes V - 15: V =
           // 143,909, S = 15, the gate shut even with anti-shutter on.
           {"exposure 1 s",
            {Option(NX_OPTION_ANTI_SHUTTER, 1), ExpoTime(1000000)},
            Exposure(15, 143909, 0, 49999600, kReadout, kPeriod),
            Match::Ending},
           // trunc(log10(15) x 200) = 235.
           {"gain 1500", {ExpoGain(1500)}, {kHold, B(0x1007, 0x14EB), B(0x1007, 0x1500), kRelease, kList}},
           // Before any line is set the shortest frame is 562 lines:
           // 742,500,000 / (562 x 516) = 2560.
           {"fastest rate", {MaxFrameRate(2560)}, {}},
           {"slowest rate", {MinFrameRate(1)}, {}},
           // 516 x 100 / 1 = 51,600 (0xC990).
           {"bandwidth 1", {Bandwidth(1, 0)}, Line(51600), Match::Ending},
           {"bandwidth 100", {Bandwidth(100, 0)}, Line(516), Match::Ending},
           // 6 + 10 at 8 bits.
           {"black level 6", {BlackLevel(6)}, {B(0x1007, 0xC010), B(0x1007, 0xC100)}},
           {"tec on",
            {Tec(1)},
            {B(0x4000, 0), P(20), B(0xD200, 0), P(20), B(0xD000, 0), P(20), B(0xA000, 50), P(20), B(0x4000, 1)}},
           {"tec off", {Tec(0)}, {B(0x4000, 0), P(20), B(0xF000, 0)}},
           // A refused write of the TEC's set-up is the result; the block
           // stays unpowered.
           {"tec on refused", {FailWrites(0xD000, 1), Returns(kFailed, Tec(1))}, {B(0x4000, 0), P(20), B(0xD200, 0)}},
           {"tec off refused", {FailWrites(0xF000, 1), Returns(kFailed, Tec(0))}, {B(0x4000, 0)}},
           {"fan off", {Fan(0)}, {B(0x4000, 0), P(20), B(0xE000, 0), P(20), B(0xF000, 0)}},
           {"fan on", {Fan(1)}, {B(0xD200, 0)}},
           {"tec target -10.0", {TecTarget(-100)}, {B(0x4600, 0xFF9C)}},
           {"sharpen 30", {Sharpen(30)}, {B(0x7800, 10), B(0x4200, 10)}},
           {"io switch", {IoSwitch(1, 1)}, {B(0x7F00, 1)}},
           // (1008 - 8) x 50 = 50,000 ticks; v = 1000 x 74.25 / 516 + 0.5 =
           // 144 below 4796 - 15: fits.
           {"sequencer exposure",
            {SequencerExpoTime(2, 1008)},
            {B(0xEC52, 2), B(0xEC41, 0), B(0xEC42, 50000), B(0xEC43, 1), kList}},
           {"sequencer exposure too long",
            {SequencerExpoTime(1, 1000008)},
            {B(0xEC52, 1), B(0xEC41, 762), B(0xEC42, 61568), B(0xEC43, 0), kList}},
           {"sequencer gain", {SequencerGain(3, 1500)}, {B(0xEC52, 3), B(0xEC40, 236), kList}},
           {"real time", {Realtime(1)}, {B(0xB600, 0)}},
           {"capabilities", {Caps(0x3002096B)}, {}},
           {"cancel", {Trigger(0xFFFF)}, {B(0xEC03, 0xFFFF), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
           {"burst of 3", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
           {"re-arm", {Trigger(0)}, Join<Row>({{I(0), P(10), B(0xEC00, 0), P(10), B(0xEC00, 1)}, kFlush, {I(3)}})},
           // A refused write inside the re-arm ends it, yet the stream is
           // started again (step 3) and the failure is the result.
           {"re-arm refused at the stop", {FailWrites(15, 1), Returns(kFailed, Trigger(0))}, {I(0), I(3)}},
           {"re-arm refused at the gate", {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))}, {I(0), P(10), I(3)}},
           {"re-arm refused at the flush",
            {FailWrites(0xB200, 1), Returns(kFailed, Trigger(0))},
            {I(0), P(10), B(0xEC00, 0), P(10), B(0xEC00, 1), I(3)}},
       },
       Reader::Lists}}},
    // KME's low noise on a 0x0308 board: the readout-mode set in standby
    // with the frame memory held and the switch (0x7D00), then the line for
    // it (base 970 under set A, else 516) and the exposure again, 1 ms and
    // the memory let go.
    {kSuite,
     "LowNoise",
     {{kKme,
       kSetUp,
       {
           {"low noise off",
            {Option(NX_OPTION_LOW_NOISE, 0)},
            Join<Row>({HeldSet(kSetB, B(0x7D00, 0)), {B(0xB600, 1542)}}),
            Match::Leading},
           {"low noise on's line", {Option(NX_OPTION_LOW_NOISE, 1)}, Line(970), Match::Within},
           {"low noise off's line", {Option(NX_OPTION_LOW_NOISE, 0)}, Line(516), Match::Within},
           {"low noise on", {Option(NX_OPTION_LOW_NOISE, 1)}, HeldSet(kSetA, B(0x7D00, 1)), Match::Leading},
           // 8-bit samples with low noise still take set A.
           {"narrow samples, low noise", {HighBitDepth(0)}, HeldSet(kSetA, B(0x0200, 0)), Match::Leading},
           // 742,500,000 / (558 x 970) = 1371.
           {"fastest rate at 970", {MaxFrameRate(1371)}, {}},
           // The set's list refused (and its retry): the failure is the
           // result, and the memory is let go all the same.
           {"low noise refused",
            {FailWrites(0, 2), Returns(kFailed, Option(NX_OPTION_LOW_NOISE, 0))},
            {B(0xB200, 0)},
            Match::Ending},
       },
       Reader::Lists},
      // Below 0x0308 nothing is written.
      {kKme,
       {Open(), FpgaVersion(0x0307), Size(0), Start(0)},
       {{"older firmware", {Option(NX_OPTION_LOW_NOISE, 1)}, {}}},
       Reader::Lists},
      {kKmf, Started(0), {{"kmf has none", {Returns(kNotImpl, Option(NX_OPTION_LOW_NOISE, 1))}, {}}}, Reader::Lists}}},
    {kSuite,
     "BitDepth",
     {{kKmf,
       Started(0),
       {{"wide samples", {HighBitDepth(1)}, HeldSet(kSetA, B(0x0200, 1)), Match::Leading},
        {"narrow samples", {HighBitDepth(0)}, HeldSet(kSetB, B(0x0200, 0)), Match::Leading}},
       Reader::Lists},
      // 12 bits: 655,360 + 4104 = 659,464 bytes (0xA1008), 775 frames
      // (511,084,600 = 0x1E768838); q = 655,360 + 64: 8, 1280.
      {kKmf,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)},
       {{"wide frame memory",
         {WriteRoi(0, 0, 640, 512)},
         {B(0xB600, 775), B(0xB800, 0x1008), B(0xBA00, 0xA), B(0xBC00, 0x8838), B(0xBE00, 0x1E76), kList, B(0x5A00, 8),
          B(0x5C00, 1280), B(0x5E00, 0)},
         Match::Within},
        // 970 x 100 / 100 at wide samples on the fast link.
        {"wide line", {Bandwidth(100, 0)}, Line(970), Match::Ending}},
       Reader::Lists}}},
    // The overclock switch (0x7C00), then the line again: 115.0875 MHz.
    {kSuite,
     "Overclock",
     {{kKmf,
       Join<Step>({kSetUp, {Bandwidth(100, 0)}}),
       {
           {"overclock on", {Option(NX_OPTION_OVERCLOCK, 1)}, {B(0x7C00, 1), B(0xB600, 1542)}, Match::Leading},
           // 1,150,875,000 / (558 x 516) = 3997.
           {"fastest overclocked", {MaxFrameRate(3997)}, {}},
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
     {{kKme,
       Join<Step>({kSetUp, {BurstCounter(4)}}),
       {
           {"software trigger",
            {TriggerMode(1)},
            {I(0), P(10), B(0x1002, 0x0C01), kStandby, B(0x1006, 1), B(0x1004, 0x3013), kRun, B(0xEC00, 1), kList,
             P(10), B(0x1002, 0x0C00), B(0xEC01, 5)},
            Match::Leading},
           // Two frames released by a pulse at 50 us, then the burst count back.
           {"software trigger's burst",
            {TriggerMode(1)},
            {B(0xEC03, 2), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), B(0xEC03, 4), kList},
            Match::Within},
           {"software trigger's end", {TriggerMode(1)}, {B(0xB200, 1), {'R', 0, 0}, B(0xB200, 0), I(3)}, Match::Ending},
           {"video mode",
            {TriggerMode(0)},
            Join<Row>({{I(0), P(10)}, kFlush, {I(3), B(0xEC29, 0), B(0xEC50, 0)}}),
            Match::Leading},
       },
       Reader::Lists}}},
    {kSuite,
     "Windows",
     {{kKme,
       Started(0),
       {{"window",
         {WriteRoi(0, 100, 256, 164)},
         {kHold, B(0x1003, 0x2000), B(0x1003, 0x2100), B(0x1003, 0x2264), B(0x1003, 0x2300), B(0x1003, 0x24E6),
          B(0x1003, 0x2502), B(0x1003, 0x2648), B(0x1003, 0x2700), kRelease, B(0xA200, 64), B(0xA400, 64),
          B(0xA600, 24), B(0xA800, 22), kList},
         Match::Leading}},
       Reader::Lists},
      {kKmf,
       Started(1),
       {{"binned window",
         {WriteRoi(64, 100, 320, 164)},
         {B(0xA200, 64), B(0xA400, 64), B(0xA600, 30), B(0xA800, 118), kList},
         Match::Leading}},
       Reader::Lists}}},
    // Two regions of 128 x 16, 32 rows apart: mask 0xF; each region's left
    // (KMF: 13 more), its bottom from row 512 (496 = 0x1F0, 464 = 0x1D0),
    // width and height (the last 100 columns wider and 8 rows taller: 228,
    // 24); the board's window their 128 x 48 rectangle. Its frame memory:
    // 6144 + 4104 = 10,248 bytes, 49,959 frames (511,979,832 = 0x1E843138);
    // q = 6208: 776 & 0x3F = 8, 6208 >> 9 = 12.
    {kSuite,
     "Regions",
     {{kKme,
       Started(0),
       {{"two regions",
         {WriteRoiN(2, 128, 16, 32)},
         {B(0x1002, 0x0C01),
          kStandby,
          kHold,
          B(0x1003, 0x040F),
          B(0x1003, 0x0500),
          B(0x1003, 0x2000),
          B(0x1003, 0x2100),
          B(0x1003, 0x22F0),
          B(0x1003, 0x2301),
          B(0x1003, 0x2480),
          B(0x1003, 0x2500),
          B(0x1003, 0x2610),
          B(0x1003, 0x2700),
          B(0x1003, 0x2800),
          B(0x1003, 0x2900),
          B(0x1003, 0x2AD0),
          B(0x1003, 0x2B01),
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
      {kKmf,
       Started(0),
       {{"two regions, left edges 13 on",
         {WriteRoiN(2, 128, 16, 32)},
         {B(0x1003, 0x200D), B(0x1003, 0x2100), B(0x1003, 0x22F0), B(0x1003, 0x2301), B(0x1003, 0x2480),
          B(0x1003, 0x2500), B(0x1003, 0x2610), B(0x1003, 0x2700), B(0x1003, 0x280D)},
         Match::Within}},
       Reader::Lists}}},
    // USB 2.0 (slow link): 1363 x 100 / 100 raised to the even 1364 at 8
    // bits; 2726 at wide samples.
    {kSuite,
     "SlowLink",
     {{kKmeUsb2, Started(0), {{"bandwidth 100", {Bandwidth(100, 0)}, Line(1364), Match::Ending}}, Reader::Lists},
      {kKmfUsb2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)},
       {{"wide samples", {Bandwidth(100, 0)}, Line(2726), Match::Ending}},
       Reader::Lists}}},
    // Standby, 20 ms, then the cooler powered down.
    {kSuite,
     "Stop",
     {{kKme,
       Started(0),
       {{"stop", {Stop()}, {kStandby, P(20), B(0x4000, 0), P(20), B(0xE000, 0), P(20), B(0xF000, 0)}, Match::Within}},
       Reader::Lists}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Normalise",
                                   {{kKme, 0, {0, 0, 0, 0}, {0, 0, 640, 512}},
                                    // Right up to 640; 104 wide at the right edge grows leftward.
                                    {kKme, 0, {536, 0, 636, 512}, {512, 0, 640, 512}},
                                    {kKmf, 0, {3, 3, 10, 6}, {0, 3, 128, 11}},
                                    {kKmf, 1, {0, 0, 0, 0}, {0, 0, 320, 256}}}}});

}  // namespace atr3swir00330kme_kmf_writes_test
}  // namespace vantrel::test::cases
