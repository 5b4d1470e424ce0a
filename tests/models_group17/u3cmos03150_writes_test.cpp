// The writes of the 2048 x 1536 bridged-sensor cameras read from their
// documentation, apart from the models' code: U3CMOS03150KMA and
// U3CMOS03150KPB (chip 0x250A, the first programme), U3CMOS03150KMB and
// U3CMOS03150KPC (chip 0x264A, the second), their rows as bridged_rows.h
// names them. Cameras of the USB 3 row,
// 8-bit samples, the board of FPGA version 0x500, unless a case says
// otherwise.
#include "models_group17/bridged_rows.h"

namespace vantrel::test::cases {
namespace u3cmos03150_writes_test {

using namespace bridgedio;

constexpr uint16_t kMonoC = 0x10C8, kMonoCUsb2 = 0x10D5, kColourC = 0x123F;
constexpr uint16_t kMonoD = 0x125C, kColourD = 0x1260, kColourDUsb2 = 0x1261;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "U3cmos03150Writes";

// The board's word beside the line length on USB 3.
constexpr uint16_t kPace = 800;

// Standby, the sample width, the clock rows and 10 ms, the first
// programme's known main rows (the 182 between them never sent).
const Rows kHeadC = {B(0x1002, 0x0001), B(0x0200, 0),    S(0x0289, 0x16), S(0x028A, 0x00), S(0x028B, 0x16),
                     S(0x028C, 0x00),   P(10),           S(0x0201, 0xC0), S(0x0F02, 0x6E), S(0x0F04, 0xE3),
                     S(0x0FE6, 0xAE),   S(0x0FE7, 0x01), S(0x03EA, 0x00)};
const Rows kSetupC = {S(0x0205, 0x10), S(0x020B, 0x00), S(0x020D, 0x00), S(0x020C, 0x01),
                      S(0x020E, 0x01), S(0x0216, 0x01), S(0x0219, 0x00), S(0x021B, 0x00),
                      S(0x021C, 0x10), S(0x029E, 0x0A), S(0x02A0, 0x08), S(0x0454, 0x10),
                      S(0x0455, 0x00), S(0x0412, 0x08), S(0x0236, 0xC0), S(0x02AF, 0x0E)};
const Rows kSetupD = {S(0x020B, 0x00), S(0x020D, 0x00), S(0x020E, 0x01), S(0x0219, 0x00),
                      S(0x029E, 0x08), S(0x02A0, 0x04), S(0x0454, 0x10), S(0x0455, 0x00),
                      S(0x0412, 0x08), S(0x0236, 0xC0), S(0x02AF, 0x0E)};
// The whole 2048 x 1536 window: 2064 = 0x810, 1544 = 0x608; 2048 / 4 = 512
// crop units, 4 packets a row, 6144 a frame.
const Rows kWhole = Join({Window(2048, 1536, 0, 0), Packets(2048, 1536)});
const Rows kRunC = {S(0x0200, 0), P(5), S(0x020A, 0), B(0xEE00, 1)};

// A started camera at the precise rate of 30 fps and the full bandwidth.
std::vector<Step> Started() {
  return {Open(), Size(0), Start(0), Option(NX_OPTION_PRECISE_FRAMERATE, 300), Bandwidth(100, 0)};
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kMonoC,
       {Open(), Size(0)},
       {{"first programme, monochrome",
         {Start(0)},
         Join({kHeadC, kSetupC, {S(0x0222, 0xF0)}, kFull, kWhole, kRunC}),
         Match::Within}},
       Reader::Lists},
      // The colour camera leaves the set-up's last row out and sets up the
      // board's colour processing once the stream runs.
      {kColourC,
       {Open(), Size(0)},
       {{"first programme, colour", {Start(0)}, Join({kSetupC, kFull, kWhole, kRunC, kIsp}), Match::Within}},
       Reader::Lists},
      // The second programme's first two known rows, its own set-up, then
      // 0x0222 and 25 ms before the sensor runs.
      {kMonoD,
       {Open(), Size(0)},
       {{"second programme, monochrome",
         {Start(0)},
         Join({{S(0x0201, 0xD0), S(0x0202, 0xAA)},
               kSetupD,
               kFull,
               kWhole,
               {S(0x0222, 0xF0), S(0x0200, 0), P(25), S(0x020A, 0), B(0xEE00, 1)}}),
         Match::Within}},
       Reader::Lists},
      // The colour camera of the second programme writes its mode and run
      // rows one by one and goes on past a failure; the ISP before the stream.
      {kColourD,
       {Open(), Size(1)},
       {{"second programme, colour, binned: a failed mode row, the rest written",
         {FailWrites(0x2000, 1), Start(1)},
         Rows{S(0x0500, 0x00), S(0x020D, 0x11), B(0xA200, 256), B(0xA400, 768)},
         Match::Within},
        {"its run rows",
         {Stop(), Clear(), Start(1)},
         Join({{S(0x0200, 0), P(25), S(0x020A, 0)}, kIsp, {B(0xEE00, 1)}}),
         Match::Within}},
       Reader::Lists},
      {kMonoC,
       {Open(), Size(0), TriggerModeStored(1)},
       {{"in trigger mode: the sensor switched, the source, 5 ms, the FIFO reset, 30 ms",
         {Start(0)},
         Join({SensorTrigger(1), {B(0xEC01, 5), P(5), kFifo, P(30)}}),
         Match::Within}},
       Reader::Lists},
      {kMonoC,
       {Open(), Size(0)},
       {{"a failed standby ends the start",
         {FailWrites(0x1002, 1), Returns(kWriteFailed, Start(0))},
         {},
         Match::Leading},
        {"stop: the sensor to standby", {Start(0), Clear(), Stop()}, {B(0x1002, 0x0001)}, Match::Within}},
       Reader::Lists}}},
    {kSuite,
     "ExposureAndGain",
     {{kMonoC,
       Started(),
       {// t = 10000: 9986 x 74.25 / 424 + 0.5 = 1749 lines; frame 742,500,000 / (300 x 424) = 5837 (0x16CD);
        // shutter 4088 (0xFF8); ticks 9986 x 50 = 499,300; period 424 x 50 x 1582 / 74.25 = 451,695.
        {"within the frame", {ExpoTime(10000)}, Exposure(0xFF8, 0x16CD, 499300, 451695)},
        // 14 us is no line at all: written as one, shutter 5836.
        {"14 us", {ExpoTime(14)}, Exposure(5836, 0x16CD, 0, 451695)},
        // 8 s: 1,400,941 lines pass 0xFFFF0: the longest frame 0xFFFFF, shutter 15.
        {"8 s", {ExpoTime(8000000)}, Exposure(15, 0xFFFFF, 399999300, 451695)},
        // The precise rate is a divisor: a rate of 0 never reaches it.
        {"a precise rate of 0",
         {{Op::Option, NX_OPTION_PRECISE_FRAMERATE, 0, 0, 0, Want::Any}, Clear(), ExpoTime(10000)},
         Exposure(0xFF8, 0x16CD, 499300, 451695)},
        // 200 x log10(2) = 60 (0x3C) tenths of a dB.
        {"gain 200 %", {ExpoGain(200)}, Gain(0x3C, kList)},
        {"gain 100 %", {ExpoGain(100)}, Gain(0, kList)}},
       Reader::Lists},
      {kMonoD,
       Started(),
       {// 9986 x 74.25 / 846 + 0.5 = 876 lines; frame 742,500,000 / (300 x 846) = 2925 (0xB6D), shutter 2049;
        // period 846 x 50 x 1596 / 74.25 = 909,236.
        {"second programme", {ExpoTime(10000)}, Exposure(2049, 0xB6D, 499300, 909236)},
        // 8 s: 702,126 lines, past the frame: the frame 15 lines beyond (702,141 = 0xAB6BD), the second
        // programme's shutter 10.
        {"second programme, 8 s", {ExpoTime(8000000)}, Exposure(10, 0xAB6BD, 399999300, 909236)}},
       Reader::Lists}}},
    {kSuite,
     "LineAndWindow",
     {{kMonoC,
       Started(),
       {{"half the bandwidth: 848", {Bandwidth(50, 0)}, Join({Packets(2048, 1536), Line(848, kPace)}), Match::Leading},
        // 424 x 100 / 70 = 605, odd: 606 (0x25E).
        {"70 %: raised to even", {Bandwidth(70, 0)}, Join({Packets(2048, 1536), Line(0x25E, kPace)}), Match::Leading},
        // (0, 1024)-(512, 1536) ends at the bottom edge: sensor line 0; 528 = 0x210, 520 = 0x208; one packet
        // a row.
        {"a region at the bottom",
         {WriteRoi(0, 1024, 512, 1536)},
         Join({Window(512, 512, 0, 0), Packets(512, 512), Packets(512, 512), Line(424, kPace)}),
         Match::Leading}},
       Reader::Lists},
      {kMonoCUsb2,
       {Open(), Size(0), Start(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Clear()},
       // 12-bit samples on USB 2.0: 8540 (0x215C); packets in 256-byte units: 8 a row, 12,288 a frame.
       {{"USB 2.0, 12-bit samples",
         {Bandwidth(100, 0)},
         {B(0x5C00, 8), B(0x5E00, 12288), B(0x1002, 0x0801), B(0x1002, 0x145C), B(0x1002, 0x1521), B(0x1002, 0x0800),
          B(0xEC28, 8000)},
         Match::Leading}},
       Reader::Lists},
      {kColourDUsb2,
       {Open(), Size(0), Start(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Clear()},
       // 9384 x 100 / 10 = 93,840 passes 0xFFFE.
       {{"a line past its register",
         {Bandwidth(10, 0)},
         {B(0x1002, 0x0801), B(0x1002, 0x14FE), B(0x1002, 0x15FF)},
         Match::Within}},
       Reader::Lists},
      {kMonoD,
       {Open(), Size(0), Start(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Clear()},
       // The second programme's fast link ignores the sample width: 846 (0x34E).
       {{"second programme, 12-bit samples", {Bandwidth(100, 0)}, Line(0x34E, kPace), Match::Within}},
       Reader::Lists},
      // Binned, (16, 8)-(528, 264): the board's crop alone; first programme (x + 4) >> 2 = 5 and 8 + 10,
      // second (x + 8) >> 2 = 6.
      {kMonoC,
       {Open(), Size(1), Start(1)},
       {{"binned region, first programme",
         {WriteRoi(16, 8, 528, 264)},
         Join({{B(0xA200, 128), B(0xA400, 256), B(0xA600, 5), B(0xA800, 18)}, Packets(512, 256)}),
         Match::Leading},
        {"binned, all zero: the whole 1024 x 768 row",
         {WriteRoi(0, 0, 0, 0)},
         {B(0xA200, 256), B(0xA400, 768), B(0xA600, 1), B(0xA800, 10)},
         Match::Leading}},
       Reader::Lists},
      {kMonoD,
       {Open(), Size(1), Start(1)},
       {{"binned region, second programme",
         {WriteRoi(16, 8, 528, 264)},
         {B(0xA200, 128), B(0xA400, 256), B(0xA600, 6), B(0xA800, 18)},
         Match::Leading}},
       Reader::Lists},
      // FPGA version 0x400: extended I/O, but below 0x402 the monochrome second-programme camera starts its
      // binned crop 12 lines down; the colour one goes by extended I/O alone.
      OnBoard(0x400, {kMonoD,
                      {Open(), Size(1), Start(1)},
                      {{"early crop top",
                        {WriteRoi(16, 8, 528, 264)},
                        {B(0xA200, 128), B(0xA400, 256), B(0xA600, 6), B(0xA800, 20)},
                        Match::Leading}},
                      Reader::Lists}),
      OnBoard(0x400, {kColourD,
                      {Open(), Size(1), Start(1)},
                      {{"crop top by generation",
                        {WriteRoi(16, 8, 528, 264)},
                        {B(0xA200, 128), B(0xA400, 256), B(0xA600, 6), B(0xA800, 18)},
                        Match::Leading}},
                      Reader::Lists}),
      // Before FPGA version 0x300: the crop in units of 8, no packet layout.
      OnBoard(0x200, {kMonoC,
                      {Open(), Size(0)},
                      {{"older board", {Start(0)}, Join({kFull, Window(2048, 1536, 0, 0, 8), kRunC}), Match::Within}},
                      Reader::Lists})}},
    {kSuite,
     "TriggerAndSequencer",
     {{kMonoC,
       Started(),
       {{"into software trigger",
         {TriggerMode(1)},
         Join({{kHalt, P(10)}, SensorTrigger(1), {B(0xEC01, 5), kFifo, P(30)}}),
         Match::Leading},
        {"a burst of 3 released by the software pulse",
         {Trigger(3)},
         {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)},
         Match::Leading},
        // Every step's failure is the trigger's: a refused pulse ends it.
        {"a refused pulse", {FailWrites(0xEC0A, 1), Returns(kWriteFailed, Trigger(3))}, {B(0xEC03, 3)}},
        {"re-armed",
         {Trigger(0)},
         Join({{kHalt, P(10)}, SensorTrigger(0), {P(1)}, SensorTrigger(1), {kFifo, P(30)}}),
         Match::Leading},
        // A failed switch on the way: the stream is started again all the same, then the failure returned.
        {"re-arm with a failed switch",
         {FailWrites(0xEC00, 1), Returns(kWriteFailed, Trigger(0))},
         {kResume},
         Match::Ending},
        {"cancelled", {Trigger(0xFFFF)}, SensorTrigger(0)},
        {"back to video",
         {TriggerMode(0)},
         Join({{kHalt, P(10)}, SensorTrigger(0), {B(0xEC29, 0), B(0xEC50, 0)}}),
         Match::Leading},
        // 986 us x 50 = 49,300 ticks; below the 14 us offset no time at all, not the wrapped difference.
        {"sequencer exposure", {SequencerExpoTime(1, 1000)}, {B(0xEC52, 1), B(0xEC41, 0), B(0xEC42, 49300)}},
        {"sequencer exposure below the offset", {SequencerExpoTime(2, 3)}, {B(0xEC52, 2), B(0xEC41, 0), B(0xEC42, 0)}},
        {"sequencer gain 100 %: 1", {SequencerGain(2, 100)}, {B(0xEC52, 2), B(0xEC40, 1)}}},
       Reader::Lists}}},
    {kSuite,
     "Limits",
     {{kMonoC,
       Started(),
       {// 742,500,000 / ((1536 + 46) x 424) = 1106; 742,500,000 / (424 x 0xFFFFE) + 1 = 2.
        {"fastest rate", {MaxFrameRate(1106)}, {}},
        {"slowest rate", {MinFrameRate(2)}, {}},
        // raw 0x240 = 576: (246.312 - 576 x 0.304) x 10 = 712.
        {"temperature",
         {SetRegister(0x121E, 0x40), SetRegister(0x121F, 0x02), Clear(), Temperature(712)},
         {S(0x021D, 1), S(0x021D, 0)},
         Match::Within},
        {"capabilities from FPGA version 0x500", {Caps(0x30000003)}, {}}},
       Reader::Lists}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Normalise",
                                   {{kMonoC, 0, {0, 0, 0, 0}, {0, 0, 2048, 1536}},
                                    // 100 wide at the left edge grows to the right: 264, or 256 in colour.
                                    {kMonoC, 0, {0, 0, 100, 100}, {0, 0, 264, 100}},
                                    {kColourC, 0, {0, 0, 100, 100}, {0, 0, 256, 100}},
                                    {kColourD, 0, {0, 0, 100, 100}, {0, 0, 256, 100}},
                                    // At the right edge it grows to the left.
                                    {kMonoD, 0, {1948, 0, 2048, 100}, {1784, 0, 2048, 100}},
                                    // Binned: aligned only; all zero stays all zero.
                                    {kMonoC, 1, {3, 5, 50, 9}, {0, 4, 56, 12}},
                                    {kMonoC, 1, {0, 0, 0, 0}, {0, 0, 0, 0}}}}});

}  // namespace u3cmos03150_writes_test
}  // namespace vantrel::test::cases
