// MTR3SWIR01310KMA's writes read a second time from its documentation, apart
// from the model's code: ATR3SWIR01310KMB's 1280 x 1024 short-wave-infrared
// Sony sensor (the same program, the same arithmetic) on the later board,
// which takes its lists as bulk records ('B' rows, 'K' at a list's end, a
// pause record as 'P'), keeps its window at 0x0800 to 0x0B00, its
// anti-shutter flag at 0x1F01 and its overclock at 0x1F02 (123.255 MHz), has
// a mechanical shutter (0x3900) and no cooler. 'Q' is a register read, 'R'
// the FIFO reset, 'Z' the stream pause, 'L' the end of a pair list. Cameras
// of the USB 3 row (fast link) unless a case says otherwise, 8-bit samples.
#include "models_group13/swir_cooled_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3swir01310kma_writes_test {

constexpr uint16_t kPid = 0x14E9, kPidUsb2 = 0x14EA;
const char kSuite[] = "Mtr3swir01310kmaWrites";
constexpr HRESULT kChipTimeout = static_cast<HRESULT>(0x8007001Fu);

using swircooledrows::kFlush;
using swircooledrows::kHold;
using swircooledrows::kRecords;
using swircooledrows::kRelease;
using swircooledrows::NoPauses;
using swircooledrows::P;
using swircooledrows::Q;
using swircooledrows::Z;
using swirrows::B;
constexpr Row kPairs = swircooledrows::kList;
Rows Arm(uint16_t b) { return swircooledrows::RecordArm(b); }

// The whole 1280 x 1024 window at resolution 0: sensor region 0 at row 0,
// 0x566 wide and 1024 + 8 = 0x408 rows, held; the board's crop 1280 / 4 =
// 320 wide, (0 >> 2) + 26 from the left, 18 rows down. Its frame memory:
// 1,310,720 + 4096 = 1,314,816 bytes (0x141000), 512,000,000 / that - 1 =
// 388 frames (510,148,608 = 0x1E684000); n = p >> 4 + 4 = 81,924: (n & 0x3F)
// << 8 = 0x0400, n >> 6 = 1280.
const Rows kWholeWindow = Join<Row>({
    {kHold, B(0x1003, 0x2000), B(0x1003, 0x2100), B(0x1003, 0x2200), B(0x1003, 0x2300), B(0x1003, 0x2466),
     B(0x1003, 0x2505), B(0x1003, 0x2608), B(0x1003, 0x2704), kRelease, B(0x0800, 320), B(0x0900, 1024), B(0x0A00, 26),
     B(0x0B00, 18), kRecords},
    {B(0xB600, 388), B(0xB800, 0x1000), B(0xBA00, 0x14), B(0xBC00, 0x4000), B(0xBE00, 0x1E68), kRecords,
     B(0x5A00, 0x0400), B(0x5C00, 1280)},
    kFlush,
});

// The tail of the start table: sixteen sensor rows, its 80 ms as a pause
// record, 0x8000 = 0, then the stream.
const Rows kTail = {B(0x1002, 0xDC00),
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
                    B(0x1002, 0x0000),
                    B(0x1002, 0x0C00),
                    P(80),
                    B(0x8000, 0),
                    B(0xEE00, 1),
                    kRecords};

// The start-up at resolution 0 and 8 bits: (15 ms,) narrow samples, standby,
// no overclock (single writes); the four rows and a 10 ms pause record; the
// sensor program (its known first and last four records); region mask 3, no
// binning (board 0x0400 = 0); the window; the 8-bit set as six records;
// the tail; then the sensor's model number read back.
const Rows kStartUp = Join<Row>({
    {B(0x0200, 0), B(0x1002, 0x0001), B(0x1F02, 0)},
    {B(0x1004, 0x2050), B(0x1004, 0x2116), B(0x1004, 0x2450), B(0x1004, 0x2516), P(10), kRecords},
    {B(0x1002, 0x0680),
     B(0x1002, 0x0701),
     B(0x1002, 0x4002),
     B(0x1002, 0x5411),
     {'U', 0, 0},
     B(0x1019, 0x8B01),
     B(0x1019, 0x980A),
     B(0x1019, 0xB845),
     B(0x1019, 0xC246),
     kRecords},
    {B(0x1003, 0x0403), B(0x1002, 0x3C00), B(0x0400, 0), kRecords},
    kWholeWindow,
    {B(0x1004, 0x0045), B(0x1006, 0x3002), B(0x1012, 0x6A70), B(0x1012, 0x6CBA), B(0x1019, 0x783E), B(0x1007, 0xC010),
     kRecords},
    kTail,
    {Q(0x1316), Q(0x1316), Q(0x1317), Q(0x1317)},
});

// The exposure's sixteen records: the anti-shutter's fit flag in 0x1F01,
// the readout's high word in 0xEC0C.
Rows Exposure(uint32_t s, uint32_t v, uint16_t f, uint32_t o, uint32_t k, uint32_t r) {
  return swircooledrows::Exposure(s, v, f, o, k, r, {0x1F01, 0xEC0C, kRecords});
}
// The readout of 1024 + 46 rows of 656 clocks: 656 x 50 x 1070 / 74.25 =
// 472,673 ticks; the frame period 50 x (10,000,000 / 300 = 33,333) = 1,666,650.
constexpr uint32_t kReadout = 472673, kPeriod = 1666650;

// The line length H held in sensor 0x02D8/0x02D9, four records.
Rows Line(uint16_t h) { return swircooledrows::Line(h, kRecords); }

// The priming list at a line of 516 (the base at full bandwidth) and 1070
// readout lines: the line at its base and the frame at its shortest (1070,
// 0x42E), 50 ticks of exposure, the readout 516 x 50 x 1070 / 74.25 =
// 371,797 (0x5AC55) ticks; two frames released by one pulse, the burst
// count (4) back, 15 ms, then the line again.
const Rows kPriming = {kHold,
                       B(0x1002, 0xD804),
                       B(0x1002, 0xD902),
                       B(0x1002, 0xD42E),
                       B(0x1002, 0xD504),
                       B(0x1002, 0xD600),
                       B(0xEC05, 0),
                       B(0xEC06, 50),
                       B(0xEC0C, 5),
                       B(0xEC25, 0xAC55),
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

const std::vector<Step> kSetUp = Join<Step>({Started(0), {Option(NX_OPTION_PRECISE_FRAMERATE, 300)}});
const std::vector<Step> kFullBandwidth = Join<Step>({kSetUp, {Bandwidth(100, 0)}});

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kPid, {Open(), Size(0)}, {{"start-up", {Start(0)}, kStartUp, Match::Within}}, Reader::Lists},
      // The overclock asked for before the start: 0x1F02 = 1 among the first writes.
      {kPid,
       {Open(), Size(0), Option(NX_OPTION_OVERCLOCK, 1)},
       {{"overclocked start-up", {Start(0)}, {B(0x0200, 0), B(0x1002, 0x0001), B(0x1F02, 1)}, Match::Within}},
       Reader::Lists}}},
    // The sensor's model number ((0x1317 & 0x7F) << 3) + (0x1316 >> 5 & 7)
    // must be 990 once the version word is 0x0101 or more; below, the start
    // ends with a flush instead.
    {kSuite,
     "SensorCheck",
     {{kPid,
       {Open(), Size(0), SetRegister(0x1317, 0)},
       {{"wrong model number",
         {Returns(kChipTimeout, Start(0))},
         {B(0xEE00, 1), kRecords, Q(0x1316), Q(0x1316), Q(0x1317), Q(0x1317)},
         Match::Ending}},
       Reader::Lists},
      {kPid,
       {Open(), FpgaVersion(0x0100), Size(0), SetRegister(0x1317, 0)},
       {{"older board", {Start(0)}, Join<Row>({{B(0x8000, 0), B(0xEE00, 1), kRecords}, kFlush}), Match::Within}},
       Reader::Lists}}},
    // The mechanical shutter's capability from version word 0x0A00 on (the
    // version byte 56 adds 0x20000).
    {kSuite,
     "Caps",
     {{kPid,
       {Open()},
       {{"newer board", {FpgaVersion(0x0A00), Caps(0x32020963)}, {}},
        {"older board", {FpgaVersion(0x09FF), Caps(0x30020963)}, {}}},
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
           // d = 0: no line counts as one, S = 3772 - 1 = 3771; it fits.
           {"exposure 8 us",
            {Option(NX_OPTION_ANTI_SHUTTER, 1), ExpoTime(8)},
            Exposure(3771, 3772, 1, 0, kReadout, kPeriod),
            Match::Ending},
           // trunc(log10(15) x 200) = 235.
           {"gain 1500", {ExpoGain(1500)}, {kHold, B(0x1007, 0x14EB), B(0x1007, 0x1500), kRelease, kRecords}},
           // 742,500,000 / (1024 x 656) = 1105; the slowest 1.
           {"fastest rate", {MaxFrameRate(1105)}, {}},
           {"slowest rate", {MinFrameRate(1)}, {}},
           // The fast link's base 516 x 100 / 50 = 1032 (0x0408).
           {"bandwidth 50", {Bandwidth(50, 0)}, Line(1032), Match::Ending},
           // 6 + 10 at 8 bits.
           {"black level 6", {BlackLevel(6)}, {B(0x1007, 0xC010), B(0x1007, 0xC100)}},
           // lo 0xCC, hi 0: 204 eighths = 25.5 degrees, from 0x1490/0x1491,
           // nothing written back.
           {"temperature",
            {SetRegister(0x1490, 0xCC), SetRegister(0x1491, 0), Temperature(255)},
            {Q(0x1490), Q(0x1490), Q(0x1491), Q(0x1491)}},
           {"no tec", {Returns(NX_E_NOTIMPL, Tec(1))}, {}},
           {"no tec target", {Returns(NX_E_NOTIMPL, TecTarget(-100))}, {}},
           {"no sharpening", {Returns(NX_E_NOTIMPL, Sharpen(30))}, {}},
           {"io switch", {IoSwitch(1, 1)}, {B(0xEC70, 1)}},
           // The shutter's register takes the value's low byte.
           {"shutter open", {MechanicalShutter(0x101)}, {B(0x3900, 1)}},
           {"shutter closed", {MechanicalShutter(0)}, {B(0x3900, 0)}},
           // (1008 - 8) x 50 = 50,000 ticks; v = 1000 x 74.25 / 656 + 0.5 =
           // 113 below 3772 - 15: fits (0x1F01).
           {"sequencer exposure",
            {SequencerExpoTime(2, 1008)},
            {B(0xEC52, 2), B(0xEC44, 0), B(0xEC46, 50000), B(0x1F01, 1), kRecords}},
           // 1 s: 50,000,000 ticks (0x2FAF080); v = 113,185 does not fit.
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
           // The sensor out of trigger mode and back 50 ms later, the frame
           // memory flushed, the stream let go.
           {"restart", {Trigger(0)}, Join<Row>({{Z(1)}, Arm(0), {P(50)}, Arm(1), kFlush, {Z(0)}})},
           // The stream's pause refused (index 1): the rest still runs, so the
           // stream is let go, and the refusal is what the restart returns.
           {"restart, the pause refused",
            {FailWrites(1, 1), Returns(kChipTimeout, Trigger(0))},
            NoPauses(Join<Row>({Arm(1), kFlush, {Z(0)}})),
            Match::Ending},
       },
       Reader::Lists}}},
    // The overclock switch (0x1F02), then the line again: 123.255 MHz.
    {kSuite,
     "Overclock",
     {{kPid,
       kFullBandwidth,
       {
           // 742,500,000 / (1070 x 516) = 1344; overclocked 1,232,550,000 / (1070 x 516) = 2232.
           {"fastest at the sensor's clock", {MaxFrameRate(1344)}, {}},
           {"overclock on", {Option(NX_OPTION_OVERCLOCK, 1)}, {B(0x1F02, 1), B(0xB600, 388)}, Match::Leading},
           {"fastest overclocked", {MaxFrameRate(2232)}, {}},
           // v = 992 x 123.255 / 516 + 0.5 = 237; V = 1,232,550,000 / (516 x
           // 300) = 7962; S = 7725; k = 516 x 50 x 1070 / 123.255 = 223,974.
           {"exposure overclocked",
            {Option(NX_OPTION_OVERCLOCK, 1), ExpoTime(1000)},
            Exposure(7725, 7962, 0, 49600, 223974, kPeriod),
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
         {kHold, B(0x1003, 0x2000), B(0x1003, 0x2100), B(0x1003, 0x2264), B(0x1003, 0x2300), B(0x1003, 0x2466),
          B(0x1003, 0x2505), B(0x1003, 0x2648), B(0x1003, 0x2700), kRelease, B(0x0800, 64), B(0x0900, 64),
          B(0x0A00, 26), B(0x0B00, 18), kRecords},
         Match::Leading},
        // 256 x 64: 16,384 + 4096 = 20,480 bytes (0x5000), 24,999 frames
        // (511,979,520 = 0x1E843000); n = 1024 + 4 = 1028: 0x0400, 16.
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
    // each region's left, its bottom from row 1024 (1008 = 0x3F0, 976 =
    // 0x3D0), width and height (the last 100 columns wider and 8 rows
    // taller: 228, 24); the board's window their 128 x 48 rectangle, 24 from
    // the left, 22 rows down. Its frame memory: 6144 + 4096 = 10,240 bytes,
    // 49,999 frames (511,989,760 = 0x1E845800); n = 384 + 4 = 388: 0x0400, 6.
    {kSuite,
     "Regions",
     {{kPid,
       Started(0),
       {{"two regions",
         {WriteRoiN(2, 128, 16, 32)},
         Join<Row>({{B(0x1002, 0x0C01),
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
        {"eight regions",
         {WriteRoiN(8, 128, 8, 16)},
         {B(0x1002, 0x0C01), B(0x1002, 0x0001), kHold, B(0x1003, 0x04FF), B(0x1003, 0x05FF)},
         Match::Leading},
        {"no regions", {WriteRoiN(0, 0, 0, 0)}, kWholeWindow, Match::Leading}},
       Reader::Lists}}},
    // Wide samples: one list of eleven records with the frame memory held
    // (the sensor's wide set between standby and operate), then the frame
    // memory for 16-bit samples: 2,621,440 + 4096 = 2,625,536 bytes
    // (0x281000), 194 frames (509,353,984 = 0x1E5C2000); n = p >> 3 + 4 =
    // 163,844: 0x0400, 2560; then the fast link's wide line 970 (0x03CA).
    {kSuite,
     "WideSamples",
     {{kPid,
       Started(0),
       {{"12 bits",
         {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
         Join<Row>({{B(0xB200, 1),      B(0x1002, 0x0001), B(0x1004, 0x0025), B(0x1006, 0x3001), B(0x1012, 0x6A40),
                     B(0x1012, 0x6C82), B(0x1019, 0x7826), B(0x1007, 0xC090), B(0x0200, 1),      B(0x1002, 0x0000),
                     B(0xB200, 0),      kRecords,          B(0xB600, 194),    B(0xB800, 0x1000), B(0xBA00, 0x28),
                     B(0xBC00, 0x2000), B(0xBE00, 0x1E5C), kRecords,          B(0x5A00, 0x0400), B(0x5C00, 2560)},
                    Line(970)}),
         Match::Leading}},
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
    // Standby, 5 ms; no cooler to power down.
    {kSuite, "Stop", {{kPid, Started(0), {{"stop", {Stop()}, {B(0x1002, 0x0001)}, Match::Ending}}, Reader::Lists}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Normalise",
                                   {{kPid, 0, {0, 0, 0, 0}, {0, 0, 1280, 1024}},
                                    // Edges on 16 pixels: 3 down to 0, 10 up to 16, then 128 wide.
                                    {kPid, 0, {3, 3, 10, 6}, {0, 3, 128, 11}},
                                    // 0 to 100: right 112, then widened to 128.
                                    {kPid, 0, {0, 0, 100, 100}, {0, 0, 128, 100}},
                                    // 100 wide near the right edge grows leftward to 128.
                                    {kPid, 0, {1168, 0, 1268, 100}, {1152, 0, 1280, 100}},
                                    {kPid, 1, {0, 0, 0, 0}, {0, 0, 640, 512}}}}});

}  // namespace mtr3swir01310kma_writes_test
}  // namespace vantrel::test::cases
