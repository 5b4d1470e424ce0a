// MTR3SWIR00330KMA's writes read from its documentation, apart from the
// model's code: the 640 x 512 short-wave-infrared Sony sensor (model number
// 991, the cooled cameras' program and arithmetic) on the later board, which
// takes its lists as bulk records ('B' rows, 'K' at a list's end, a pause
// record as 'P'), keeps its window at 0x0800 to 0x0B00, its anti-shutter
// flag at 0x1F01 and its overclock at 0x1F02 (123.255 MHz, which the
// trailer's ticks count), and has no cooler, fan, shutter or low noise.
// 'Q' is a register read, 'R' the FIFO reset, 'Z' the stream pause, 'L' the
// end of a pair list. Cameras of the USB 3 row (fast link) unless a case
// says otherwise, 8-bit samples: a line of 516 clocks of 74.25 MHz and a
// shortest frame of 562 lines before any bandwidth is asked for.
#include "models_group13/swir_cooled_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3swir00330kma_writes_test {

constexpr uint16_t kPid = 0x14E7, kPidUsb2 = 0x14E8;
const char kSuite[] = "Mtr3swir00330kmaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu), kNotImpl = static_cast<HRESULT>(0x80004001u);

using swircooledrows::kFlush;
using swircooledrows::kHold;
using swircooledrows::kRecords;
using swircooledrows::kRelease;
using swircooledrows::kRun;
using swircooledrows::kSetA;
using swircooledrows::kSetB;
using swircooledrows::kStandby;
using swircooledrows::NoPauses;
using swircooledrows::P;
using swircooledrows::Q;
using swircooledrows::Z;
using swirrows::B;
constexpr Row kPairs = swircooledrows::kList;
Rows Arm(uint16_t b) { return swircooledrows::RecordArm(b); }

// The whole 640 x 512 window at resolution 0: sensor region 0 at row 0,
// 0x2E6 wide and 512 + 8 = 0x208 rows, held; the board's crop 640 / 4 =
// 160 wide, (0 >> 2) + 26 from the left, 18 rows down. Its frame memory:
// 327,680 + 4096 = 331,776 bytes (0x51000), 512,000,000 / that - 1 = 1542
// frames (511,598,592 = 0x1E7E6000); q = 327,680 / 16 + 4 = 20,484: (q &
// 0x3F) << 8 = 0x0400, q >> 6 = 320.
const Rows kWholeWindow = Join<Row>({
    {kHold, B(0x1003, 0x2000), B(0x1003, 0x2100), B(0x1003, 0x2200), B(0x1003, 0x2300), B(0x1003, 0x24E6),
     B(0x1003, 0x2502), B(0x1003, 0x2608), B(0x1003, 0x2702), kRelease, B(0x0800, 160), B(0x0900, 512), B(0x0A00, 26),
     B(0x0B00, 18), kRecords},
    {B(0xB600, 1542), B(0xB800, 0x1000), B(0xBA00, 5), B(0xBC00, 0x6000), B(0xBE00, 0x1E7E), kRecords,
     B(0x5A00, 0x0400), B(0x5C00, 320)},
    kFlush,
});

// The start list: sixteen sensor rows (the black level's high byte 0x07C1
// = 0 after 0x0645), its 80 ms as a pause record, 0x8000 = 0, the stream.
const Rows kStartList = {B(0x1002, 0xDC00),
                         B(0x1002, 0xE206),
                         B(0x1002, 0xE304),
                         B(0x1004, 0x0402),
                         B(0x1004, 0x2693),
                         B(0x1004, 0x3011),
                         B(0x1004, 0x3100),
                         B(0x1006, 0x0000),
                         B(0x1006, 0x3CC0),
                         B(0x1006, 0x4402),
                         B(0x1006, 0x4503),
                         B(0x1007, 0xC100),
                         B(0x1002, 0x0C00),
                         B(0x1007, 0x8831),
                         kRun,
                         B(0x1002, 0x0C00),
                         P(80),
                         B(0x8000, 0),
                         B(0xEE00, 1),
                         kRecords};

// The start-up at resolution 0 and 8 bits: one list of (a 15 ms pause
// record,) narrow samples, standby and no overclock; the four rows and a 10 ms pause
// record; the 285-record sensor program (its known first eight and last
// seven records); region mask 3, no binning (board 0x0400 = 0); the window;
// all six rows of set B; the start list; then the model number read back.
const Rows kStartUp = Join<Row>({
    {B(0x0200, 0), kStandby, B(0x1F02, 0), kRecords},
    {B(0x1004, 0x2050), B(0x1004, 0x2116), B(0x1004, 0x2450), B(0x1004, 0x2516), P(10), kRecords},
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
     kRecords},
    {B(0x1003, 0x0403), B(0x1002, 0x3C00), B(0x0400, 0), kRecords},
    kWholeWindow,
    kSetB,
    {kRecords},
    kStartList,
    {Q(0x1316), Q(0x1316), Q(0x1317), Q(0x1317)},
});

// Binned (resolution 1): sensor 0x0304 = 0, binning 0x023C = 0x11, board
// 0x0400 = 1; the window on the board's crop alone, (0 >> 2) + 13 from the
// left, 0 + 18 rows down. Its frame memory: 81,920 + 4096 = 86,016 bytes
// (0x15000), 5951 frames (511,881,216 = 0x1E82B000); q = 5120 + 4 = 5124:
// 0x0400, 80.
const Rows kBinnedStart = {B(0x1003, 0x0400), B(0x1002, 0x3C11), B(0x0400, 1),      kRecords,          B(0x0800, 80),
                           B(0x0900, 256),    B(0x0A00, 13),     B(0x0B00, 18),     kRecords,          B(0xB600, 5951),
                           B(0xB800, 0x5000), B(0xBA00, 1),      B(0xBC00, 0xB000), B(0xBE00, 0x1E82), kRecords,
                           B(0x5A00, 0x0400), B(0x5C00, 80)};

// The exposure's sixteen records: the anti-shutter's fit flag in 0x1F01,
// the readout's high word in 0xEC0C.
Rows Exposure(uint32_t s, uint32_t v, uint16_t f, uint32_t o, uint32_t k, uint32_t r) {
  return swircooledrows::Exposure(s, v, f, o, k, r, {0x1F01, 0xEC0C, kRecords});
}
// The readout of 512 + 46 rows of 516 clocks: 516 x 50 x 558 / 74.25 =
// 193,890 ticks; the frame period 50 x (10,000,000 / 300 = 33,333) = 1,666,650.
constexpr uint32_t kReadout = 193890, kPeriod = 1666650;

// The line length H held in sensor 0x02D8/0x02D9, four records.
Rows Line(uint16_t h) { return swircooledrows::Line(h, kRecords); }

// The priming list at a line of 516 (the base at full bandwidth) and 558
// readout lines: the line at its base and the frame at its shortest (558,
// 0x22E), 50 ticks of exposure, the readout 193,890 (0x2F562) ticks; two
// frames released by one pulse, the burst count (4) back, 15 ms, then the
// line again.
const Rows kPriming = {kHold,
                       B(0x1002, 0xD804),
                       B(0x1002, 0xD902),
                       B(0x1002, 0xD42E),
                       B(0x1002, 0xD502),
                       B(0x1002, 0xD600),
                       B(0xEC05, 0),
                       B(0xEC06, 50),
                       B(0xEC0C, 2),
                       B(0xEC25, 0xF562),
                       kRelease,
                       B(0xEC03, 2),
                       B(0xEC0A, 0),
                       B(0xEC0A, 1),
                       B(0xEC0A, 0),
                       B(0xEC03, 4),
                       P(15),
                       kHold,
                       B(0x1002, 0xD804),
                       B(0x1002, 0xD902),
                       kRelease,
                       kRecords};

// The re-arm of trigger 0: the stream paused, the board's enable off and
// on 10 ms apart in one list, the frame memory flushed, the stream let go.
const Rows kRearm = Join<Row>({{Z(1), P(10), B(0xEC00, 0), P(10), B(0xEC00, 1), kRecords}, kFlush, {Z(0)}});

const std::vector<Step> kSetUp = Join<Step>({Started(0), {Option(NX_OPTION_PRECISE_FRAMERATE, 300)}});
const std::vector<Step> kFullBandwidth = Join<Step>({kSetUp, {Bandwidth(100, 0)}});

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kPid, {Open(), Size(0)}, {{"start-up", {Start(0)}, kStartUp, Match::Within}}, Reader::Lists},
      {kPid, {Open(), Size(1)}, {{"binned start-up", {Start(1)}, kBinnedStart, Match::Within}}, Reader::Lists},
      // Wide samples: 0x0200 = 1 in the first list, set A.
      {kPid,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)},
       {{"wide start-up", {Start(0)}, {B(0x0200, 1), kStandby, B(0x1F02, 0), kRecords}, Match::Within},
        {"wide start-up's set", {Start(0)}, Join<Row>({{B(0x5C00, 640)}, kFlush, kSetA, {kRecords}}), Match::Within}},
       Reader::Lists},
      // The overclock asked for before the start: 0x1F02 = 1 in the first list.
      {kPid,
       {Open(), Size(0), Option(NX_OPTION_OVERCLOCK, 1)},
       {{"overclocked start-up", {Start(0)}, {B(0x0200, 0), kStandby, B(0x1F02, 1), kRecords}, Match::Within}},
       Reader::Lists}}},
    // The sensor's model number ((0x1317 & 0x7F) << 3) + (0x1316 >> 5 & 7)
    // must be 991, except on boards of version word 0x0F00 or more and of
    // exactly 0x0100, which start without reading it.
    {kSuite,
     "SensorCheck",
     {{kPid,
       {Open(), Size(0), SetRegister(0x1317, 0)},
       {{"wrong model number",
         {Returns(kFailed, Start(0))},
         {B(0xEE00, 1), kRecords, Q(0x1316), Q(0x1316), Q(0x1317), Q(0x1317)},
         Match::Ending}},
       Reader::Lists},
      {kPid,
       {Open(), FpgaVersion(0x0EFF), Size(0), SetRegister(0x1317, 0)},
       {{"below 0x0F00", {Returns(kFailed, Start(0))}, {Q(0x1317), Q(0x1317)}, Match::Ending}},
       Reader::Lists},
      {kPid,
       {Open(), FpgaVersion(0x0101), Size(0), SetRegister(0x1317, 0)},
       {{"at 0x0101", {Returns(kFailed, Start(0))}, {Q(0x1317), Q(0x1317)}, Match::Ending}},
       Reader::Lists},
      {kPid,
       {Open(), FpgaVersion(0x0F00), Size(0), SetRegister(0x1317, 0)},
       {{"at 0x0F00", {Start(0)}, {B(0x8000, 0), B(0xEE00, 1), kRecords}, Match::Ending}},
       Reader::Lists},
      {kPid,
       {Open(), FpgaVersion(0x0100), Size(0), SetRegister(0x1317, 0)},
       {{"at 0x0100", {Start(0)}, {B(0x8000, 0), B(0xEE00, 1), kRecords}, Match::Ending}},
       Reader::Lists}}},
    // No shutter's capability on any board; the version byte 56 adds 0x20000.
    {kSuite,
     "Caps",
     {{kPid,
       {Open()},
       {{"newer board", {FpgaVersion(0x0A00), Caps(0x30020963)}, {}},
        {"older board", {FpgaVersion(0x0100), Caps(0x30020963)}, {}}},
       Reader::Lists}}},
    {kSuite,
     "Settings",
     {{kPid,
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
           // 143,909, S = 15, the flag cleared even with anti-shutter on.
           {"exposure 1 s",
            {Option(NX_OPTION_ANTI_SHUTTER, 1), ExpoTime(1000000)},
            Exposure(15, 143909, 0, 49999600, kReadout, kPeriod),
            Match::Ending},
           // d = 0: no line counts as one, S = 4796 - 1 = 4795; it fits.
           {"exposure 8 us",
            {Option(NX_OPTION_ANTI_SHUTTER, 1), ExpoTime(8)},
            Exposure(4795, 4796, 1, 0, kReadout, kPeriod),
            Match::Ending},
           // trunc(log10(15) x 200) = 235.
           {"gain 1500", {ExpoGain(1500)}, {kHold, B(0x1007, 0x14EB), B(0x1007, 0x1500), kRelease, kRecords}},
           // Before any line is set the shortest frame is 562 lines:
           // 742,500,000 / (562 x 516) = 2560; the slowest 1.
           {"fastest rate", {MaxFrameRate(2560)}, {}},
           {"slowest rate", {MinFrameRate(1)}, {}},
           // The fast link's base 516 x 100 / 50 = 1032; at 1 percent 51,600.
           {"bandwidth 50", {Bandwidth(50, 0)}, Line(1032), Match::Ending},
           {"bandwidth 1", {Bandwidth(1, 0)}, Line(51600), Match::Ending},
           // 6 + 10 at 8 bits, two single writes.
           {"black level 6", {BlackLevel(6)}, {B(0x1007, 0xC010), B(0x1007, 0xC100)}},
           // lo 0xCC, hi 0: 204 eighths = 25.5 degrees, from 0x1490/0x1491,
           // nothing written back.
           {"temperature",
            {SetRegister(0x1490, 0xCC), SetRegister(0x1491, 0), Temperature(255)},
            {Q(0x1490), Q(0x1490), Q(0x1491), Q(0x1491)}},
           {"no tec", {Returns(kNotImpl, Tec(1))}, {}},
           {"no tec target", {Returns(kNotImpl, TecTarget(-100))}, {}},
           {"no sharpening", {Returns(kNotImpl, Sharpen(30))}, {}},
           {"no low noise", {Returns(kNotImpl, Option(NX_OPTION_LOW_NOISE, 1))}, {}},
           {"no shutter", {Returns(kNotImpl, MechanicalShutter(1))}, {}},
           {"io switch", {IoSwitch(1, 1)}, {B(0xEC70, 1)}},
           // (1008 - 8) x 50 = 50,000 ticks; v = 1000 x 74.25 / 516 + 0.5 =
           // 144 below 4796 - 15: fits (0x1F01).
           {"sequencer exposure",
            {SequencerExpoTime(2, 1008)},
            {B(0xEC52, 2), B(0xEC44, 0), B(0xEC46, 50000), B(0x1F01, 1), kRecords}},
           // 1 s: 50,000,000 ticks (0x2FAF080); v = 143,895 does not fit.
           {"sequencer exposure too long",
            {SequencerExpoTime(1, 1000008)},
            {B(0xEC52, 1), B(0xEC44, 762), B(0xEC46, 61568), B(0x1F01, 0), kRecords}},
           {"sequencer gain", {SequencerGain(3, 1500)}, {B(0xEC52, 3), B(0xEC43, 236), kRecords}},
           {"sequencer off", {SequencerMode(0)}, {B(0xEC50, 0)}, Match::Leading},
           {"real time", {Realtime(1)}, {B(0xB600, 0)}},
           // Strength 0 ends with the bypass in 0x8000, after 0x9C00.
           {"denoise off", {Denoise(0)}, {B(0x8000, 8), kRecords}, Match::Ending},
           {"cancel", {Trigger(0xFFFF)}, {B(0xEC03, 0xFFFF), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kRecords}},
           {"burst of 3", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kRecords}},
           {"re-arm", {Trigger(0)}, kRearm},
           // The stream's pause refused (index 1): nothing else is sent.
           {"re-arm, the pause refused", {FailWrites(1, 1), Returns(kFailed, Trigger(0))}, {Z(1)}},
           // The flush refused: the stream is let go all the same, and the
           // refusal is what the re-arm returns.
           {"re-arm, the flush refused",
            {FailWrites(0xB200, 1), Returns(kFailed, Trigger(0))},
            NoPauses({B(0xEC00, 1), kRecords, Z(0)}),
            Match::Ending},
       },
       Reader::Lists}}},
    // The overclock switch (0x1F02), then the line again: 123.255 MHz.
    {kSuite,
     "Overclock",
     {{kPid,
       kFullBandwidth,
       {
           // 742,500,000 / (558 x 516) = 2578; overclocked 1,232,550,000 /
           // (558 x 516) = 4280.
           {"fastest at the sensor's clock", {MaxFrameRate(2578)}, {}},
           {"overclock on", {Option(NX_OPTION_OVERCLOCK, 1)}, {B(0x1F02, 1), B(0xB600, 1542)}, Match::Leading},
           {"fastest overclocked", {MaxFrameRate(4280)}, {}},
           // v = 992 x 123.255 / 516 + 0.5 = 237; V = 1,232,550,000 / (516 x
           // 300) = 7962; S = 7725; k = 516 x 50 x 558 / 123.255 = 116,801.
           {"exposure overclocked",
            {Option(NX_OPTION_OVERCLOCK, 1), ExpoTime(1000)},
            Exposure(7725, 7962, 0, 49600, 116801, kPeriod),
            Match::Within},
       },
       Reader::Lists}}},
    {kSuite,
     "TriggerModes",
     {{kPid,
       Join<Step>({kFullBandwidth, {BurstCounter(4)}}),
       {
           {"software from video",
            {TriggerMode(1)},
            Join<Row>({{Z(1), P(10)}, Arm(1), {B(0xEC01, 5)}, kPriming}),
            Match::Leading},
           {"software's end", {TriggerMode(1)}, NoPauses(Join<Row>({kFlush, {Z(0)}})), Match::Ending},
           // From a trigger mode the sensor stays armed.
           {"external from software",
            {TriggerMode(2)},
            Join<Row>({{Z(1), P(10), B(0xEC29, 0), B(0xEC01, 5)}, kPriming}),
            Match::Leading},
           {"external's end", {TriggerMode(2)}, NoPauses(Join<Row>({{B(0xEC01, 5)}, kFlush, {Z(0)}})), Match::Ending},
           {"start step in trigger mode", {StartStep()}, Join<Row>({Arm(1), {B(0xEC01, 5)}, kPriming}), Match::Leading},
           {"start step's end", {StartStep()}, NoPauses(Join<Row>({{B(0xEC01, 5)}, kFlush})), Match::Ending},
           {"video mode",
            {TriggerMode(0)},
            Join<Row>({{Z(1), P(10)}, kFlush, {Z(0), B(0xEC29, 0), B(0xEC50, 0)}}),
            Match::Leading},
           {"video mode's end", {TriggerMode(0)}, NoPauses(Arm(0)), Match::Ending},
       },
       Reader::Lists}}},
    {kSuite,
     "Windows",
     {{kPid,
       Started(0),
       {{"window",
         {WriteRoi(0, 100, 256, 164)},
         {kHold, B(0x1003, 0x2000), B(0x1003, 0x2100), B(0x1003, 0x2264), B(0x1003, 0x2300), B(0x1003, 0x24E6),
          B(0x1003, 0x2502), B(0x1003, 0x2648), B(0x1003, 0x2700), kRelease, B(0x0800, 64), B(0x0900, 64),
          B(0x0A00, 26), B(0x0B00, 18), kRecords},
         Match::Leading},
        // 256 x 64: 16,384 + 4096 = 20,480 bytes (0x5000), 24,999 frames
        // (511,979,520 = 0x1E843000); q = 1024 + 4 = 1028: 0x0400, 16.
        {"window's frame memory",
         {WriteRoi(0, 100, 256, 164)},
         Join<Row>({{B(0xB600, 24999), B(0xB800, 0x5000), B(0xBA00, 0), B(0xBC00, 0x3000), B(0xBE00, 0x1E84), kRecords,
                     B(0x5A00, 0x0400), B(0x5C00, 16)},
                    kFlush}),
         Match::Within}},
       Reader::Lists},
      // Binned: the board's crop alone, (64 >> 2) + 13 = 29 from the left,
      // 100 + 18 rows down.
      {kPid,
       Started(1),
       {{"binned window",
         {WriteRoi(64, 100, 320, 164)},
         {B(0x0800, 64), B(0x0900, 64), B(0x0A00, 29), B(0x0B00, 118), kRecords},
         Match::Leading}},
       Reader::Lists}}},
    // Two regions of 128 x 16, 32 rows apart, as one pair list: mask 0xF;
    // each region's left 13 on, its bottom from row 512 (496 = 0x1F0, 464 =
    // 0x1D0), width and height (the last 100 columns wider and 8 rows
    // taller: 228, 24); the board's window their 128 x 48 rectangle, 24
    // from the left, 22 rows down. Its frame memory: 6144 + 4096 = 10,240
    // bytes, 49,999 frames (511,989,760 = 0x1E845800); q = 384 + 4 = 388:
    // 0x0400, 6.
    {kSuite,
     "Regions",
     {{kPid,
       Started(0),
       {{"two regions",
         {WriteRoiN(2, 128, 16, 32)},
         Join<Row>({{B(0x1002, 0x0C01),
                     kStandby,
                     kHold,
                     B(0x1003, 0x040F),
                     B(0x1003, 0x0500),
                     B(0x1003, 0x200D),
                     B(0x1003, 0x2100),
                     B(0x1003, 0x22F0),
                     B(0x1003, 0x2301),
                     B(0x1003, 0x2480),
                     B(0x1003, 0x2500),
                     B(0x1003, 0x2610),
                     B(0x1003, 0x2700),
                     B(0x1003, 0x280D),
                     B(0x1003, 0x2900),
                     B(0x1003, 0x2AD0),
                     B(0x1003, 0x2B01),
                     B(0x1003, 0x2CE4),
                     B(0x1003, 0x2D00),
                     B(0x1003, 0x2E18),
                     B(0x1003, 0x2F00),
                     kRelease,
                     kRun,
                     B(0x0800, 32),
                     B(0x0900, 48),
                     B(0x0A00, 24),
                     B(0x0B00, 22),
                     B(0x1002, 0x0C00),
                     kPairs,
                     B(0xB600, 49999),
                     B(0xB800, 0x2800),
                     B(0xBA00, 0),
                     B(0xBC00, 0x5800),
                     B(0xBE00, 0x1E84),
                     kRecords,
                     B(0x5A00, 0x0400),
                     B(0x5C00, 6)},
                    kFlush}),
         Match::Leading},
        // Eight regions: every mask bit set.
        {"eight regions",
         {WriteRoiN(8, 128, 8, 16)},
         {B(0x1002, 0x0C01), kStandby, kHold, B(0x1003, 0x04FF), B(0x1003, 0x05FF)},
         Match::Leading},
        {"no regions", {WriteRoiN(0, 0, 0, 0)}, kWholeWindow, Match::Leading}},
       Reader::Lists}}},
    // Wide samples: one list of eleven records with the frame memory held
    // (set A between standby and operate), then the frame memory for 16-bit
    // samples: 655,360 + 4096 = 659,456 bytes (0xA1000), 775 frames
    // (511,078,400 = 0x1E767000); q = 655,360 / 16 + 4 = 40,964: 0x0400,
    // 640; then the fast link's wide line 970 (0x03CA).
    {kSuite,
     "WideSamples",
     {{kPid,
       Started(0),
       {{"12 bits",
         {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
         Join<Row>({{B(0xB200, 1), kStandby},
                    kSetA,
                    {B(0x0200, 1), kRun, B(0xB200, 0), kRecords, B(0xB600, 775), B(0xB800, 0x1000), B(0xBA00, 0xA),
                     B(0xBC00, 0x7000), B(0xBE00, 0x1E76), kRecords, B(0x5A00, 0x0400), B(0x5C00, 640)},
                    Line(970)}),
         Match::Leading},
        {"8 bits",
         {PixelFormat(NX_PIXELFORMAT_RAW8), HighBitDepth(0)},
         Join<Row>({{B(0xB200, 1), kStandby}, kSetB, {B(0x0200, 0), kRun, B(0xB200, 0), kRecords}}),
         Match::Leading}},
       Reader::Lists}}},
    // USB 2.0 (slow link): 1363 x 100 / 100 raised to the even 1364 at 8
    // bits, 4130 at 33 percent; 2726 at wide samples.
    {kSuite,
     "SlowLink",
     {{kPidUsb2,
       Started(0),
       {{"bandwidth 100", {Bandwidth(100, 0)}, Line(1364), Match::Ending},
        {"bandwidth 33", {Bandwidth(33, 0)}, Line(4130), Match::Ending}},
       Reader::Lists},
      {kPidUsb2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)},
       {{"wide samples", {Bandwidth(100, 0)}, Line(2726), Match::Ending}},
       Reader::Lists}}},
    // Standby, 5 ms; no cooler to power down.
    {kSuite, "Stop", {{kPid, Started(0), {{"stop", {Stop()}, {kStandby}, Match::Ending}}, Reader::Lists}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Normalise",
                                   {{kPid, 0, {0, 0, 0, 0}, {0, 0, 640, 512}},
                                    // Edges on 16 pixels: 3 down to 0, 10 up to 16, then 128 wide.
                                    {kPid, 0, {3, 3, 10, 6}, {0, 3, 128, 11}},
                                    // 0 to 100: right 112 (not 104), then widened to 128.
                                    {kPid, 0, {0, 0, 100, 100}, {0, 0, 128, 100}},
                                    // 100 wide near the right edge grows leftward to 128.
                                    {kPid, 0, {528, 0, 628, 100}, {512, 0, 640, 100}},
                                    {kPid, 1, {0, 0, 0, 0}, {0, 0, 320, 256}}}}});

}  // namespace mtr3swir00330kma_writes_test
}  // namespace vantrel::test::cases
