// MTR3SWIR03150KMA's writes read a second time from its documentation, apart
// from the model's code. The sensor of ATR3SWIR03150KMA on the later board:
// its lists go out as bulk records ('B' rows, 'K' at a list's end), its
// window registers are 0x0800 to 0x0B00, and with the overclock on at 8 bits
// its sensor runs at 95.7825 MHz instead of 74.25. 'Q' is a register read,
// 'R' the FIFO reset, 'Z' the stream pause. On a started camera of the USB 3
// row (fast link: a line of 489 clocks at resolution 0 and 8 bits, made
// even: 490).
#include "models_group4/swir_sony_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3swir03150kma_writes_test {

constexpr uint16_t kPid = 0x1562;
const char kSuite[] = "Mtr3swir03150kmaWrites";

using swirrows::B;
using swirrows::kHold;
using swirrows::kRelease;
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row Z(uint16_t on) { return {'Z', 0, on}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kRecords = {'K', 0, 0};

const Rows kFlush = {B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0)};

// The start-up at resolution 0, 8 bits, no overclock: 10 ms, standby, the
// faster clock off, the four rows with their 10 ms record, the set-up
// table, the readout (region mask 3, no binning, board 0x0400 = 0), the
// window (crop left (0 >> 2) + 4), the frame memory (format 3; 3,149,824
// bytes, 161 frames of 507,121,664 bytes = 0x1E3A1000; u = p / 16 + 4 =
// 196,612: 0x0400, 3072, 0), the flush and the start table.
const Rows kStartUp = Join<Row>({
    {B(0x0200, 0), B(0x1002, 0x0001), B(0x1F02, 0)},
    swirrows::kPrelude,
    {kRecords},
    swirrows::kSetUp,
    {kRecords},
    {B(0x1003, 0x0403), B(0x1002, 0x3C00), B(0x0400, 0), kRecords},
    {kHold, B(0x1003, 0x2000), B(0x1003, 0x2100), B(0x1003, 0x2200), B(0x1003, 0x2300), B(0x1003, 0x24A0),
     B(0x1003, 0x250A), B(0x1003, 0x2608), B(0x1003, 0x2706), kRelease, B(0x0800, 512), B(0x0900, 1536), B(0x0A00, 4),
     B(0x0B00, 24), kRecords},
    {B(0xEF00, 3), B(0xB600, 161), B(0xB800, 0x1000), B(0xBA00, 0x30), B(0xBC00, 0x1000), B(0xBE00, 0x1E3A), kRecords,
     B(0x5A00, 0x0400), B(0x5C00, 3072), B(0x5E00, 0)},
    kFlush,
    swirrows::kStart,
    {kRecords},
});

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kPid, {Open(), Size(0)}, {{"start-up", {Start(0)}, kStartUp, Match::Within}}, Reader::Lists}}},
    {kSuite,
     "Settings",
     {{kPid,
       Started(0),
       {
           {"capabilities", {Caps(0x30020843)}, {}},
           {"gain 1500", {ExpoGain(1500)}, {kHold, B(0x1007, 0x14EB), B(0x1007, 0x1500), kRelease, kRecords}},
           {"black level 6", {BlackLevel(6)}, {B(0x1007, 0xC060), B(0x1007, 0xC100)}},
           {"high conversion gain", {ConversionGain(1)}, {B(0x1007, 0x1001)}},
           // (1008 - 8) x 50 = 50,000 ticks.
           {"sequencer exposure",
            {SequencerExpoTime(2, 1008)},
            {B(0xEC52, 2), B(0xEC44, 0), B(0xEC46, 50000), kRecords}},
           {"sequencer gain", {SequencerGain(3, 1500)}, {B(0xEC52, 3), B(0xEC43, 236), kRecords}},
           // -7.0 degrees from 0x1490/0x1491, nothing written back.
           {"temperature",
            {SetRegister(0x1490, 0xC8), SetRegister(0x1491, 0x0F), Temperature(-70)},
            {B(0x1007, 0x8832), B(0x1007, 0x8833), Q(0x1490), Q(0x1490), Q(0x1491), Q(0x1491)}},
           {"no tec", {Returns(NX_E_NOTIMPL, Tec(1))}, {}},
           {"no sharpening", {Returns(NX_E_NOTIMPL, Sharpen(30))}, {}},
           {"io switch", {IoSwitch(1, 1)}, {B(0xEC70, 1)}},
           {"burst of 3", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kRecords}},
           {"restart",
            {Trigger(0)},
            Join<Row>({{Z(1)}, kFlush, {P(10), P(10), B(0xEC00, 0), P(20), B(0xEC00, 1), kRecords}, kFlush, {Z(0)}})},
           // A mode the board does not know: the stream let go again, nothing else.
           {"unknown mode", {TriggerMode(7)}, {Z(1), P(10), Z(0)}},
           {"video mode",
            {TriggerMode(0)},
            Join<Row>({{Z(1), P(10)}, kFlush, {Z(0), B(0xEC29, 0), B(0xEC50, 0)}}),
            Match::Leading},
           {"video mode's end",
            {TriggerMode(0)},
            {B(0x1002, 0x0C01), B(0x1002, 0x0001), B(0x1006, 0), B(0x1004, 0x3029), B(0x1002, 0x0000), B(0xEC00, 0),
             B(0x1002, 0x0C00), kRecords},
            Match::Ending},
           // The window's crop left is (x >> 2) + 4 at resolution 0.
           {"window",
            {WriteRoi(0, 100, 256, 164)},
            {kHold, B(0x1003, 0x2000), B(0x1003, 0x2100), B(0x1003, 0x2264), B(0x1003, 0x2300), B(0x1003, 0x24A0),
             B(0x1003, 0x250A), B(0x1003, 0x2648), B(0x1003, 0x2700), kRelease, B(0x0800, 64), B(0x0900, 64),
             B(0x0A00, 4), B(0x0B00, 24), kRecords},
            Match::Leading},
           // The regions as a pair list, the board's window on its own registers.
           {"two regions",
            {WriteRoiN(2, 128, 16, 32)},
            swirrows::TwoRegions({0x0800, 0x0900, 0x0A00, 0x0B00}),
            Match::Leading},
           {"stop", {Stop()}, {B(0x1002, 0x0001)}, Match::Within},
       },
       Reader::Lists}}},
    // With the overclock on at 8 bits the sensor counts 95.7825 MHz.
    {kSuite,
     "Overclock",
     {{kPid,
       Started(0),
       {
           {"overclock on", {Option(NX_OPTION_OVERCLOCK, 1)}, {B(0x1F02, 1)}, Match::Leading},
           // 957,825,000 / (1628 x 490) = 1200.
           {"fastest rate", {MaxFrameRate(1200)}, {}},
           // F = 1195: V = 957,825,000 / (490 x 1195) = 1635, made even 1636;
           // d = 4996: v = 4996 x 95.7825 / 490 + 0.5 = 977; S = 659, made even
           // 660; o = 249,800; k = 490 x 50 x 1628 / 95.7825 = 416,422; r = 50 x
           // (10,000,000 / 1195 = 8368) = 418,400; the readout's high word in 0xEC0C.
           {"exposure at 95.7825 MHz",
            {Option(NX_OPTION_PRECISE_FRAMERATE, 1195), Clear(), ExpoTime(5004)},
            {kHold, B(0x1004, 0x4094), B(0x1004, 0x4102), B(0x1004, 0x4200), B(0x1002, 0xD464), B(0x1002, 0xD506),
             B(0x1002, 0xD600), kRelease, B(0xEC05, 3), B(0xEC06, 0xCFC8), B(0xEC26, 400), B(0xEC0C, 6),
             B(0xEC25, 0x5AA6), B(0xEC35, 6), B(0xEC36, 0x6260), kRecords}},
       },
       Reader::Lists}}},
    // Packed 12 bits with the overclock asked for: the faster clock stays
    // off, the line is 598 (0x0256) on the fast link; 4,718,592 + 4096 =
    // 4,722,688 bytes (0x481000), 107 frames (505,327,616 = 0x1E1EB000); q =
    // 12p = 37,748,736: ((q >> 7) + 4) & 0x3F = 4, (q + 512) >> 13 = 4608.
    {kSuite,
     "Packed12",
     {{kPid,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12PACK), Option(NX_OPTION_OVERCLOCK, 1)},
       {{"start-up", {Start(0)}, {B(0x0200, 1), B(0x1002, 0x0001), B(0x1F02, 0)}, Match::Within},
        {"frame memory",
         {WriteRoi(0, 0, 0, 0)},
         Join<Row>({{B(0xEF00, 1), B(0xB600, 107), B(0xB800, 0x1000), B(0xBA00, 0x48), B(0xBC00, 0xB000),
                     B(0xBE00, 0x1E1E), kRecords, B(0x5A00, 0x0400), B(0x5C00, 4608), B(0x5E00, 0)},
                    kFlush,
                    {B(0xEF00, 1)}}),
         Match::Within},
        // 742,500,000 / (1628 x 598) = 762: the line is 598.
        {"fastest packed rate", {MaxFrameRate(762)}, {}}},
       Reader::Lists}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Normalise",
                                   {{kPid, 0, {0, 0, 0, 0}, {0, 0, 2048, 1536}},
                                    // Edges on 16 pixels: 10 down to 0, 300 up to 304.
                                    {kPid, 0, {10, 0, 300, 100}, {0, 0, 304, 100}},
                                    {kPid, 0, {1940, 0, 2040, 100}, {1920, 0, 2048, 100}}}}});

}  // namespace mtr3swir03150kma_writes_test
}  // namespace vantrel::test::cases
