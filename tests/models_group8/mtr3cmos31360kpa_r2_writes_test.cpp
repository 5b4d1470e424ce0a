// MTR3CMOS31360KPA's second board, its writes read from its documentation,
// apart from the model's code: the colour sensor read as 5568 x 5568, on
// the USB 3 row (feature byte 56, FPGA version word 0x0607) with 8-bit
// samples at speed 2, the default exposure of 10 ms and gain 100, unless a
// case says otherwise. Its row packets are twice the first board's, its
// window offsets and crop values its own, its board sharpens and denoises.
#include "models_group8/square_5600_rows.h"

namespace vantrel::test::cases {
namespace mtr3cmos31360kpa_r2_writes_test {

using namespace square5600;

constexpr uint16_t kUsb3 = 0x1324, kUsb2 = 0x1325;
const char kSuite[] = "Mtr3cmos31360kpaR2Writes";
constexpr uint16_t kLineDone = 9000;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

// The full readout's 5568 x 5568: columns from 1304 to 5568 + 1392 = 6960,
// rows + 48 and + 16, the board's 10 and 31; packets of 1024: 5 and (5568
// mod 1024) / 16 = 28, 6 a row; line 1170: 462 lines of 5568 + 100.
const Rows kFullWindow = Join<Row>({Window({1304, 6960, 0, 0, 0x20, 5616, 5584, 5568, 5568, 10, 31}),
                                    Packets(0x1C05, 33408), Line(1170, kLineDone), FullUnity(), Exposure(5206, 5668)});
// Half resolution, 2784 x 2784: columns 648 to 2784 + 736 = 3520, first row
// 1, the board's 5 and 16; 2 packets and 46, 3 a row; 450 lines of 1392 +
// 100.
const Rows kHalfWindow =
    Join<Row>({Window({648, 3520, 1, 0, 0x08, 2838, 2830, 2784, 2784, 5, 16}), Packets(0x2E02, 8352),
               Line(1200, kLineDone), ReducedUnity(), Exposure(1042, 1492)});
// Quarter resolution, 1392 x 1392: columns 648 to 2 x 1392 + 736, row ends
// 2h + 54 and 2h + 46, the board's 1 and 8; 1 packet and 23, 2 a row.
const Rows kQuarterWindow =
    Join<Row>({Window({648, 3520, 1, 0, 0x08, 2838, 2830, 1392, 1392, 1, 8}), Packets(0x1701, 2784),
               Line(1200, kLineDone), ReducedUnity(), Exposure(1042, 1492)});

// The board processor at Bayer phase 2 and demosaic 8, then 0xBE00 = 14.
Rows Start(uint16_t mode, const Rows& list, const Rows& window) {
  return StartRows(mode, list, window, Join<Row>({Isp(2, 8), {B(0xBE00, 14)}}));
}

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartCamera(kUsb3, 0, Start(0, kFullList, kFullWindow)),
      StartCamera(kUsb3, 1, Start(1, kReducedList, kHalfWindow)),
      StartCamera(kUsb3, 2, Start(2, kReducedList, kQuarterWindow)),
      // A failed 0xBE00 ends the start: the stream register is not written.
      On(kUsb3, {Open(), Size(2)},
         {{"set-up code fails",
           {FailWrites(0xBE00, 1), Returns(kFailed, cases::Start(2))},
           {B(0xEE00, 0)},
           Match::Last}})}},
    {kSuite,
     "Speed",
     {SpeedAt(kUsb3, 0, k8, 0, 4000, kLineDone), SpeedAt(kUsb3, 2, k12, 1, 1596, kLineDone),
      SpeedAt(kUsb2, 1, k12, 0, 48000, kLineDone)}},
    {kSuite,
     "HighBitDepth",
     // Packets of 512: 10 and (5568 mod 512) / 8 = 56, 11 a row: 61248;
     // line 2340: 231 lines.
     {On(kUsb3, StartedAs(0, k12),
         {{"on",
           {HighBitDepth(1)},
           Join<Row>(
               {{B(0x0200, 1)}, Packets(0x380A, 61248), Line(2340, kLineDone), FullUnity(), Exposure(5437, 5668)})},
          PacketsCarryWindow()})}},
    {kSuite,
     "Window",
     {
         // 1152 x 800 ending 4320 columns before the right edge at row 100:
         // columns from 4320 + 1304 to 4320 + 1152 + 1392, (5568 - 800) / 8
         // out; 1 packet and 8, 2 a row; 462 lines of 900.
         WindowAt(kUsb3, 0, {96, 100, 1248, 900},
                  Join<Row>({Window({5624, 6864, 12, 596, 0x20, 848, 816, 1152, 800, 10, 31}), Packets(0x0801, 1600),
                             Line(1170, kLineDone), FullUnity(), Exposure(438, 900)})),
         // Quarter resolution, 480 x 256 ending 816 columns before the edge:
         // columns 2 x 816 + 648 to 2 x 1296 + 736, (1392 - 256) / 2 out; a
         // row short of a packet (30 in 64ths), 1 a row; 450 lines past 356.
         WindowAt(kUsb3, 2, {96, 8, 576, 264},
                  Join<Row>({Window({2280, 3328, 5, 568, 0x08, 566, 558, 480, 256, 1, 8}), Packets(0x1E00, 256),
                             Line(1200, kLineDone), ReducedUnity(), Exposure(8, 458)})),
     }},
    {kSuite,
     "Filters",
     {On(kUsb3, Started(2),
         {// A third of the strength in both registers.
          {"sharpen 500", {Sharpen(500)}, {B(0xBC00, 166), B(0xBD00, 166)}},
          {"sharpen 300", {Sharpen(300)}, {B(0xBC00, 100), B(0xBD00, 100)}},
          // Strength 0: 15 in the first entries of both tables, the rest 0.
          {"denoise 0", {Denoise(0)}, {D(0x3000, 15), D(0x9100, 0), D(0x9200, 0),  D(0x9300, 0), D(0x9400, 0),
                                       D(0x9500, 0),  D(0x9600, 0), D(0x9700, 0),  D(0x9800, 0), D(0x9900, 0),
                                       D(0x9A00, 0),  D(0x9B00, 0), D(0x9C00, 0),  D(0x9D00, 0), D(0x9E00, 0),
                                       D(0x9F00, 0),  D(0xC300, 0), D(0xC100, 0),  D(0xC200, 0), D(0xB300, 0),
                                       D(0xC400, 0),  D(0xB500, 0), D(0xC600, 15), D(0xB700, 0), D(0xB800, 0),
                                       D(0xB900, 0),  D(0xBA00, 0), D(0xBB00, 0),  D(0xC500, 0), L()}},
          // Strength 50: widths 6 and 2; A[i] = trunc(exp(-i^2 / 72) x 15) at
          // i = 0 to 10, 13, 16, ...; B[5j + k] = trunc(exp(-(j^2 + k^2) / 8)
          // x 15) at 0, 1, 6, 10, 11, 12; then the strength.
          {"denoise 50", {Denoise(50)}, {D(0x3000, 15), D(0x9100, 14), D(0x9200, 14), D(0x9300, 13), D(0x9400, 12),
                                         D(0x9500, 10), D(0x9600, 9),  D(0x9700, 7),  D(0x9800, 6),  D(0x9900, 4),
                                         D(0x9A00, 3),  D(0x9B00, 1),  D(0x9C00, 0),  D(0x9D00, 0),  D(0x9E00, 0),
                                         D(0x9F00, 0),  D(0xC300, 0),  D(0xC100, 0),  D(0xC200, 0),  D(0xB300, 0),
                                         D(0xC400, 0),  D(0xB500, 0),  D(0xC600, 15), D(0xB700, 13), D(0xB800, 11),
                                         D(0xB900, 9),  D(0xBA00, 8),  D(0xBB00, 5),  D(0xC500, 50), L()}}},
         Reader::SonyListsAndPairs)}},
    {kSuite,
     "Capabilities",
     // Feature byte 56: 0x20000; the board's sharpening and denoise (0x28)
     // from FPGA version 0x0600; no reload.
     {On(kUsb3, {Open()}, {{"0x0607", {Caps(0x20028)}, {}}}),
      OnBoard(0x0600, On(kUsb3, {Open()}, {{"0x0600", {Caps(0x20028)}, {}}})),
      OnBoard(0x05FF, On(kUsb3, {Open()}, {{"0x05FF", {Caps(0x20000)}, {}}}))}},
    {kSuite,
     "Still",
     {On(kUsb3, Started(2),
         {{"to half",
           {StillResolution(1, 1, 0)},
           Join<Row>({{S(0x3033, 0x30), P(50)}, Start(1, kReducedList, kHalfWindow)})}})}},
    {kSuite,
     "Board",
     {On(kUsb3, Started(2),
         {{"flush", {DdrFlush()}, {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0)}},
          {"temperature", {Temperature(250)}, {}},
          {"stop", {Stop()}, {S(0x3033, 0x30)}}})}},
});

// Columns in 96s, rows in 4s, at least 160 x 64 grown away from the nearer
// edge; all zero the mode's whole frame. A right edge rounded past the row's
// width stays on it.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 5568, 5568}},
                                    {kUsb3, 0, {0, 0, 50, 0}, {0, 0, 160, 64}},
                                    {kUsb3, 0, {0, 0, 100, 0}, {0, 0, 192, 64}},
                                    {kUsb3, 1, {2700, 0, 2784, 10}, {2624, 0, 2784, 64}},
                                    {kUsb3, 2, {100, 100, 1392, 1392}, {96, 100, 1392, 1392}}}}});

}  // namespace mtr3cmos31360kpa_r2_writes_test
}  // namespace vantrel::test::cases
