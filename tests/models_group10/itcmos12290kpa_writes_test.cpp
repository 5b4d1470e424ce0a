// ITCMOS12290KPA's writes read from its documentation, apart from the
// model's code. Its sensor sits behind the board's bridge, so every sensor
// row is a board write (board 0x1000 + chip = address << 8 | data); the
// waits inside a bulk list are the board's and not seen here. On a started
// camera of the USB 3 row: the full 4096 x 3000 mode, speed 9 (100 %, line
// 842 clocks of 74.25 MHz), 8-bit samples, video mode, the board's colour
// processing on, board version 0x300 (the frame memory's packets counted
// over the frame, the reduced modes' crop 2 rows lower), unless a case says
// otherwise. The strobe delays are 0.
#include "models_group10/later_4096_rows.h"
#include "models_group8/colour_4096_rows.h"

namespace vantrel::test::cases {
namespace itcmos12290kpa_writes_test {

using namespace iodesign;
using namespace iodesign::colour4096;
using iodesign::colour4096::FullWindow;
using iodesign::colour4096::kReadout;

constexpr uint16_t kPid = 0x135B, kPidUsb2 = 0x135C;
constexpr uint16_t kEarlierBoard = 0x02FF;
const char kSuite[] = "Itcmos12290kpaWrites";
constexpr HRESULT kNotImplemented = static_cast<HRESULT>(0x80004001u);

const bool kCases = AddCases({
    {kSuite,
     "StartUpByMode",
     {// Full: (3000 + 47) in eights is 3040 rows; the line 842; n = 4096 x
      // 3000 / 16 + 4 = 768,004 units: 0x5A00 = 4 << 8, 0x5C00 = 12,000.
      StartUp(kPid, ColourStartUpRows(ModeList(0), FullWindow(0, 0, 4096, 3000), UnitFrameMemory(4096, 3000), 842)),
      // 2 x 2: the board crops 2048 x 1500 from row 0 + 36; the line 454.
      StartUp(kPid,
              ColourStartUpRows(ModeList(1), ReducedWindow(1, 0, 0, 2048, 1500, 2), UnitFrameMemory(2048, 1500), 454),
              1),
      // 4 x 4 on the USB 2.0 row: the board's window twice the output, its
      // top (0 + 17) x 2 + 2 = 36; the line 4404.
      StartUp(kPidUsb2,
              ColourStartUpRows(ModeList(2), ReducedWindow(2, 0, 0, 1024, 750, 2), UnitFrameMemory(1024, 750), 4404),
              2),
      // Below version 0x300 the packets are counted by row and the crop's
      // top is (0 + 17) x 2 = 34.
      OnBoard(
          kEarlierBoard,
          StartUp(kPid, ColourStartUpRows(ModeList(2), ReducedWindow(2, 0, 0, 1024, 750), FrameMemory(1024, 750), 454),
                  2))}},
    {kSuite,
     "ExposureWithStrobe",
     {{kPid,
       AtPrecise100(),
       {// 2000 us: SHS 8818 - 176 = 8642; the strobe delay 0 counts back from
        // the exposure's start, K = trunc((8642 + 4) x 842 / 74.25) = 98,046.
        {"2000 us", {ExpoTime(2000)}, StrobedExposure(8642, 8818, 99850, 150, kReadout, kPeriod, 98046 * 50, 0)}}},
      {kPid,
       Join<Step>({AtPrecise100(1), {TriggerMode(1)}}),
       {// Triggered in the reduced modes 8 lines' worth: trunc(454 x 8 /
        // 74.25 + 2.53) = 51 us; trunc(1949 x 74.25 / 454 + 0.5) = 319
        // lines; the delays go as set, 0.
        {"2 x 2 triggered",
         {ExpoTime(2000)},
         StrobedExposure(16354 - 319, 16354, 97450, 2550, kReducedReadout, kPeriod, 0, 0)}}}}},
    {kSuite,
     "FrameMemoryBySampleWidth",
     {// 16 bits: n = 4096 x 3000 / 8 + 4 = 1,536,004 units: 0x5A00 = 4 << 8,
      // 0x5C00 = 24,000; 19 slots of 24,580,096 bytes.
      {kPid,
       Join<Step>({{Open(), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)}, Started()}),
       {{"16-bit samples", {HighBitDepth(1)}, Join<Row>({UnitFrameMemory(4096, 3000, 2), Line(1584)}), Match::Within}}},
      // Below version 0x300 the row's 1024-byte packets: 8 a row, 0x5C00 =
      // 8 x 3000.
      OnBoard(kEarlierBoard, {kPid,
                              Join<Step>({{Open(), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)}, Started()}),
                              {{"16-bit samples on the earlier board",
                                {HighBitDepth(1)},
                                Join<Row>({FrameMemory(4096, 3000, 2), Line(1584)}),
                                Match::Within}}})}},
    {kSuite,
     "Windows",
     {// Full: the sensor keeps its whole width; 256 columns at 992: the board
      // 64 units at 992 / 4 + 2 = 250, the top 0x43 whatever the version.
      WindowWrites(kPid, 0, {992, 8, 1248, 40}, FullWindow(992, 8, 256, 32)),
      // 2 x 2: the board's left 96 / 4 + 2 = 26, top 8 + 36.
      WindowWrites(kPid, 1, {96, 8, 352, 40}, ReducedWindow(1, 96, 8, 256, 32, 2)),
      // 4 x 4: 128 units x 64 rows at 96 / 2 + 2 = 50 and (8 + 17) x 2 + 2
      // = 52; 50 below version 0x300.
      WindowWrites(kPid, 2, {96, 8, 352, 40}, ReducedWindow(2, 96, 8, 256, 32, 2)),
      OnBoard(kEarlierBoard, WindowWrites(kPid, 2, {96, 8, 352, 40}, ReducedWindow(2, 96, 8, 256, 32)))}},
    {kSuite, "NoBinSkipChoice", {{kPid, Started(2), {{"put_Mode", {Returns(kNotImplemented, Mode(0))}, {}}}}}},
    {kSuite,
     "StillSwitch",
     {{kPid,
       Started(),
       {// Into the 4 x 4 mode: standby, the mode list with its whole window.
        {"into 4 x 4",
         {StillResolution(2, 1, 1)},
         Join<Row>({{Br(0x0200, 1), P(10)}, ModeList(2), ReducedWindow(2, 0, 0, 1024, 750, 2)}),
         Match::Within},
        // A raw still: the board's processor off until the switch back.
        {"raw still ends", {StillResolution(2, 1, 1)}, StillEnd(false), Match::FromFirst},
        {"back to the preview", {StillResolution(2, 0, 0)}, StillEnd(true), Match::FromFirst}}}}},
    {kSuite, "StopIsStandby", {StopWrites(kPid, {Br(0x0200, 1), P(10)})}},
    {kSuite, "Capabilities", {{kPid, {Open()}, {{"caps", {Caps(0x30000043)}, {}}}}}},
});

}  // namespace itcmos12290kpa_writes_test
}  // namespace vantrel::test::cases
