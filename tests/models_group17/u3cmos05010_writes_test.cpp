// The writes of the 2448 x 2048 bridged-sensor cameras read from their
// documentation, apart from the models' code: U3CMOS05010KMA and
// U3CMOS05010KPA (chip 0x250A, the first programme), U3CMOS05010KMB and
// U3CMOS05010KPB (chip 0x264A, the second), their rows as bridged_rows.h
// names them. Cameras of the USB 3 row, 8-bit samples, the board of FPGA
// version 0x500, unless a case says otherwise.
#include <gtest/gtest.h>

#include "base/trace.h"
#include "models/sonycmos/sony_bridge.h"
#include "models_group17/bridged_rows.h"
#include "support/cmos_camera.h"
#include "vantrel_sim.h"

namespace vantrel::test::cases {
namespace u3cmos05010_writes_test {

using namespace bridgedio;

constexpr uint16_t kMonoA = 0x10CA, kMonoAUsb2 = 0x10D7, kColourA = 0x123D, kColourAUsb2 = 0x123E;
constexpr uint16_t kMonoB = 0x125E, kColourB = 0x1262, kColourBUsb2 = 0x1263;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "U3cmos05010Writes";

// The board's word beside the line length: 900 on USB 3, 9000 on USB 2.0.
constexpr uint16_t kPace = 900, kPaceUsb2 = 9000;

// Standby, the sample width, the clock rows and 10 ms.
const Rows kHead = {B(0x1002, 0x0001), B(0x0200, 0), S(0x0289, 0x16), S(0x028A, 0x00), S(0x028B, 0x16),
                    S(0x028C, 0x00),   P(10)};
// The known rows of the main programmes (the rest never sent): the first
// programme's three first and three last rows; the second's monochrome
// camera changes the first and adds 0x1203 after 0x0F02, its colour camera
// adds 0x0202 after the first too.
const Rows kTail = {S(0x0FE6, 0xAE), S(0x0FE7, 0x01), S(0x03EA, 0x00)};
const Rows kMainA = Join({{S(0x0201, 0xC0), S(0x0F02, 0x6E), S(0x0F04, 0xE3)}, kTail});
const Rows kMainMonoB = Join({{S(0x0201, 0xD0), S(0x0F02, 0x6E), S(0x1203, 0x55), S(0x0F04, 0xE3)}, kTail});
const Rows kMainColourB =
    Join({{S(0x0201, 0xD0), S(0x0202, 0xAA), S(0x0F02, 0x6E), S(0x1203, 0x55), S(0x0F04, 0xE3)}, kTail});
// The first programme's set-up, in its order; the colour camera leaves
// 0x0222 out.
Rows SetupA(bool mono) {
  Rows r = {S(0x0205, 0x10), S(0x020B, 0x00), S(0x020D, 0x00), S(0x020C, 0x01),
            S(0x0216, 0x01), S(0x020E, 0x01), S(0x0219, 0x00), S(0x021B, 0x00)};
  if (mono) r.push_back(S(0x0222, 0xF0));
  return Join({r,
               {S(0x021C, 0x10), S(0x029E, 0x0A), S(0x02A0, 0x08), S(0x0454, 0x10), S(0x0455, 0x00), S(0x0412, 0x08),
                S(0x0236, 0xC0), S(0x02AF, 0x0E)}});
}
const Rows kSetupB = {S(0x020B, 0x00), S(0x020D, 0x00), S(0x020E, 0x01), S(0x0219, 0x00),
                      S(0x029E, 0x08), S(0x02A0, 0x04), S(0x0454, 0x10), S(0x0455, 0x00),
                      S(0x0412, 0x08), S(0x0236, 0xC0), S(0x02AF, 0x0E)};
// The whole 2448 x 2048 window: 2464 = 0x9A0, 2056 = 0x808; 612 crop units;
// (2448 >> 3) & 63 = 50, 2448 >> 9 = 4: 5 packets a row, 10,240 a frame.
const Rows kWhole = Join({Window(2448, 2048, 0, 0), Packets(2448, 2048)});
const Rows kWholeMonoB = Join({Window(2448, 2048, 0, 0, 4, 12), Packets(2448, 2048)});

// The frame memory of the colour second-programme camera from FPGA version
// 0x600 for a w x h frame of 8-bit samples: F = w x h + 4104 bytes a slot,
// 512,000,000 / F - 1 slots, then the frame in 512-byte packets and the
// 8-byte units left over.
Rows Memory(uint32_t w, uint32_t h) {
  const uint32_t p = w * h, f = p + 4104, slots = 512000000 / f - 1, total = f * slots;
  const uint32_t packets = (p + 64) / 512, rest = ((p + 64) % 512) / 8;
  return {B(0xB600, slots),       B(0xB800, f & 0xFFF8), B(0xBA00, f >> 16),          B(0xBC00, total & 0xFFFF),
          B(0xBE00, total >> 16), B(0x5A00, rest),       B(0x5C00, packets & 0xFFFF), B(0x5E00, packets >> 16)};
}

// A started camera at the precise rate of 30 fps and the full bandwidth.
std::vector<Step> Started() {
  return {Open(), Size(0), Start(0), Option(NX_OPTION_PRECISE_FRAMERATE, 300), Bandwidth(100, 0)};
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {
         {kMonoA,
          {Open(), Size(0)},
          {{"first programme, monochrome",
            {Start(0)},
            Join({kHead,
                  kMainA,
                  SetupA(true),
                  kFull,
                  kWhole,
                  {S(0x0200, 0), P(5), S(0x020A, 0), S(0x0720, 0x1F), S(0x0740, 0x00), B(0xEE00, 1)}}),
            Match::Within}},
          Reader::Lists},
         // The colour camera sets up the board's colour processing once the
         // stream runs.
         {kColourA,
          {Open(), Size(0)},
          {{"first programme, colour",
            {Start(0)},
            Join({kMainA, SetupA(false), kFull, kWhole, {S(0x0200, 0), P(5), S(0x020A, 0), B(0xEE00, 1)}, kIsp}),
            Match::Within}},
          Reader::Lists},
         // The monochrome second programme waits 25 ms and crops 12 rows down.
         {kMonoB,
          {Open(), Size(0)},
          {{"second programme, monochrome",
            {Start(0)},
            Join({kMainMonoB, kSetupB, kFull, kWholeMonoB, {S(0x0200, 0), P(25), S(0x020A, 0), B(0xEE00, 1)}}),
            Match::Within}},
          Reader::Lists},
         // The colour second programme's mode and run rows go one by one past a
         // failure; its colour processing before the stream.
         {kColourB,
          {Open(), Size(0)},
          {{"second programme, colour",
            {Start(0)},
            Join({kMainColourB, kSetupB, kFull, kWhole, {S(0x0200, 0), P(25), S(0x020A, 0)}, kIsp, {B(0xEE00, 1)}}),
            Match::Within},
           {"a failed mode row, the rest written",
            {Stop(), FailWrites(0x2000, 1), Clear(), Start(0)},
            Rows{S(0x0500, 0x03), S(0x020D, 0x00), S(0x0510, 0)},
            Match::Within}},
          Reader::Lists},
         // From FPGA version 0x600 the colour second programme lays out its
         // frame memory, flushes it after the window and once more at the end.
         OnBoard(0x600, {kColourB,
                         {Open(), Size(0)},
                         {{"frame memory after the window",
                           {Start(0)},
                           Join({Window(2448, 2048, 0, 0), Memory(2448, 2048), kFlush, {S(0x0200, 0)}}),
                           Match::Within},
                          {"flushed at the end",
                           {Stop(), Clear(), Start(0)},
                           Ends(Join({kIsp, {B(0xEE00, 1)}, kFlush})),
                           Match::Ending}},
                         Reader::Lists}),
         {kMonoB,
          {Open(), Size(0), TriggerModeStored(1)},
          {{"in trigger mode: the source, 5 ms, the frame memory flushed",
            {Start(0)},
            Ends(Join({SensorTrigger(1), {B(0xEC01, 5), P(5)}, kFlush})),
            Match::Ending}},
          Reader::Lists},
         {kMonoA,
          {Open(), Size(0), TriggerModeStored(1)},
          {{"first programme in trigger mode: the FIFO reset",
            {Start(0)},
            Ends(Join({SensorTrigger(1), {B(0xEC01, 5), P(5), kFifo}})),
            Match::Ending}},
          Reader::Lists},
         {kMonoA,
          {Open(), Size(0)},
          {{"a failed standby ends the start",
            {FailWrites(0x1002, 1), Returns(kWriteFailed, Start(0))},
            {},
            Match::Leading},
           {"a failed sample width ends it too",
            {FailWrites(0x0200, 1), Returns(kWriteFailed, Start(0))},
            {B(0x1002, 0x0001)}},
           {"stop: the sensor to standby", {Start(0), Clear(), Stop()}, {B(0x1002, 0x0001)}, Match::Within}},
          Reader::Lists},
     }},
    {kSuite,
     "ExposureAndGain",
     {{kMonoA,
       Started(),
       {// t = 10000: 9986 x 74.25 / 500 + 0.5 = 1483 lines; frame 742,500,000 / (300 x 500) = 4950; shutter
        // 3467; ticks 9986 x 50 = 499,300; readout 500 x 50 x 2110 / 74.25 = 710,437.
        {"within the frame", {ExpoTime(10000)}, Exposure(3467, 4950, 499300, 710437)},
        // 15 us: 74.25 / 500 + 0.5 rounds to no line: written as one, shutter 4949.
        {"15 us", {ExpoTime(15)}, Exposure(4949, 4950, 50, 710437)},
        // 8 s: 1,187,998 lines pass 0xFFFF0: the longest frame 0xFFFFF, shutter 15.
        {"8 s", {ExpoTime(8000000)}, Exposure(15, 0xFFFFF, 399999300, 710437)},
        // 200 x log10(2) = 60 (0x3C) tenths of a dB.
        {"gain 200 %", {ExpoGain(200)}, Gain(0x3C, kList)},
        {"gain 100 %", {ExpoGain(100)}, Gain(0, kList)}},
       Reader::Lists},
      {kMonoA,
       {Open(), Size(1), Start(1), Option(NX_OPTION_PRECISE_FRAMERATE, 300), Bandwidth(100, 0)},
       // Binned: line 396, frame 742,500,000 / (300 x 396) = 6250; 9986 x 74.25 / 396 + 0.5 = 1872 lines;
       // readout 396 x 50 x 1082 / 74.25 = 288,533.
       {{"binned", {ExpoTime(10000)}, Exposure(4378, 6250, 499300, 288533)}},
       Reader::Lists},
      {kMonoB,
       Started(),
       {// 9986 x 74.25 / 996 + 0.5 = 744 lines; frame 742,500,000 / (300 x 996) = 2484, shutter 1740;
        // readout over the window's 2048 rows + 60: 996 x 50 x 2108 / 74.25 = 1,413,850.
        {"second programme", {ExpoTime(10000)}, Exposure(1740, 2484, 499300, 1413850)},
        // 8 s: 596,384 lines, past the frame: the frame 15 lines beyond (596,399 = 0x919AF), shutter 10.
        {"second programme, 8 s", {ExpoTime(8000000)}, Exposure(10, 0x919AF, 399999300, 1413850)},
        // A window of 512 rows reads out 572 lines: 996 x 50 x 572 / 74.25 = 383,644.
        {"readout follows the window",
         {WriteRoi(0, 1536, 512, 2048), Clear(), ExpoTime(10000)},
         Exposure(1740, 2484, 499300, 383644)}},
       Reader::Lists}}},
    {kSuite,
     "LineAndWindow",
     {{kMonoA,
       Started(),
       {{"full bandwidth: 500", {Bandwidth(100, 0)}, Join({Packets(2448, 2048), Line(500, kPace)}), Match::Leading},
        // 500 x 100 / 60 = 833, odd: 834 (0x342).
        {"60 %: raised to even", {Bandwidth(60, 0)}, Join({Packets(2448, 2048), Line(0x342, kPace)}), Match::Leading},
        // (0, 1536)-(512, 2048) ends at the bottom edge: sensor line 0; 528 = 0x210, 520 = 0x208; one
        // packet a row.
        {"a region at the bottom",
         {WriteRoi(0, 1536, 512, 2048)},
         Join({Window(512, 512, 0, 0), Packets(512, 512), Packets(512, 512), Line(500, kPace)}),
         Match::Leading}},
       Reader::Lists},
      {kMonoB,
       Started(),
       // The second programme's monochrome camera crops 12 rows down; 512 rows from the top edge start at
       // sensor line 2048 - 512 = 1536 (0x600).
       {{"second programme, a region at the top",
         {WriteRoi(0, 0, 512, 512)},
         Join({Window(512, 512, 0, 1536, 4, 12), Packets(512, 512)}),
         Match::Leading}},
       Reader::Lists},
      {kMonoAUsb2,
       {Open(), Size(0), Start(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Clear()},
       // 12-bit samples on USB 2.0: 10,940 (0x2ABC); packets in 256-byte units: (2448 >> 2) & 63 = 36,
       // 2448 >> 8 = 9, 10 a row, 20,480 a frame.
       {{"USB 2.0, 12-bit samples",
         {Bandwidth(100, 0)},
         {B(0x5C00, 0x2409), B(0x5E00, 20480), B(0x1002, 0x0801), B(0x1002, 0x14BC), B(0x1002, 0x152A),
          B(0x1002, 0x0800), B(0xEC28, 9000)},
         Match::Leading}},
       Reader::Lists},
      {kColourAUsb2,
       {Open(), Size(0), Start(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Clear()},
       // The colour camera's USB 2.0 base 5200 doubled: 10,400 (0x28A0).
       {{"colour, USB 2.0, 12-bit samples", {Bandwidth(100, 0)}, Line(0x28A0, kPaceUsb2), Match::Within}},
       Reader::Lists},
      {kColourBUsb2,
       {Open(), Size(1), Start(1), Clear()},
       // Binned on USB 2.0 at 8 bits: 2600 (0xA28).
       {{"second programme, binned, USB 2.0", {Bandwidth(100, 0)}, Line(0xA28, kPaceUsb2), Match::Within}},
       Reader::Lists},
      {kMonoB,
       {Open(), Size(0), Start(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Clear()},
       // The second programme's fast link ignores the sample width: 996 (0x3E4).
       {{"second programme, 12-bit samples", {Bandwidth(100, 0)}, Line(0x3E4, kPace), Match::Within}},
       Reader::Lists},
      // Binned, (16, 8)-(528, 264): the board's crop alone. The first programme's monochrome camera starts
      // (x + 4) >> 2 = 5 columns in, the others (x + 8) >> 2 = 6; 8 + 10 rows down.
      {kMonoA,
       {Open(), Size(1), Start(1)},
       {{"binned region, first programme, monochrome",
         {WriteRoi(16, 8, 528, 264)},
         Join({{B(0xA200, 128), B(0xA400, 256), B(0xA600, 5), B(0xA800, 18)}, Packets(512, 256)}),
         Match::Leading}},
       Reader::Lists},
      {kColourA,
       {Open(), Size(1), Start(1)},
       {{"binned region, first programme, colour",
         {WriteRoi(16, 8, 528, 264)},
         {B(0xA200, 128), B(0xA400, 256), B(0xA600, 6), B(0xA800, 18)},
         Match::Leading}},
       Reader::Lists},
      {kMonoB,
       {Open(), Size(1), Start(1)},
       {{"binned region, second programme",
         {WriteRoi(16, 8, 528, 264)},
         {B(0xA200, 128), B(0xA400, 256), B(0xA600, 6), B(0xA800, 18)},
         Match::Leading}},
       Reader::Lists},
      // Below FPGA version 0x402 the monochrome cameras start their binned crop 12 rows down; the colour
      // ones go by board generation alone.
      OnBoard(0x400, {kMonoA,
                      {Open(), Size(1), Start(1)},
                      {{"early crop top",
                        {WriteRoi(16, 8, 528, 264)},
                        {B(0xA200, 128), B(0xA400, 256), B(0xA600, 5), B(0xA800, 20)},
                        Match::Leading}},
                      Reader::Lists}),
      OnBoard(0x400, {kColourB,
                      {Open(), Size(1), Start(1)},
                      {{"crop top by generation",
                        {WriteRoi(16, 8, 528, 264)},
                        {B(0xA200, 128), B(0xA400, 256), B(0xA600, 6), B(0xA800, 18)},
                        Match::Leading}},
                      Reader::Lists}),
      // Before FPGA version 0x300: the first programme crops in units of 8, (16 + 8) >> 3 = 3 columns in,
      // 12 rows down, no packet layout; the second programme's colour camera keeps its units of 4.
      OnBoard(0x200, {kColourA,
                      {Open(), Size(1), Start(1)},
                      {{"older board, binned",
                        {WriteRoi(16, 8, 528, 264)},
                        {B(0xA200, 64), B(0xA400, 256), B(0xA600, 3), B(0xA800, 20), B(0x1002, 0x0801)},
                        Match::Leading}},
                      Reader::Lists}),
      OnBoard(0x200,
              {kMonoA,
               {Open(), Size(0)},
               {{"older board", {Start(0)}, Join({kFull, Window(2448, 2048, 0, 0, 8), {S(0x0200, 0)}}), Match::Within}},
               Reader::Lists}),
      OnBoard(0x200, {kColourB,
                      {Open(), Size(1), Start(1)},
                      {{"older board, second programme",
                        {WriteRoi(16, 8, 528, 264)},
                        {B(0xA200, 128), B(0xA400, 256), B(0xA600, 6), B(0xA800, 20), B(0x1002, 0x0801)},
                        Match::Leading}},
                      Reader::Lists}),
      // From FPGA version 0x600: a region of 512 x 512 lays out 266,248-byte slots (0x41008), 1922 of them
      // (511,728,656 bytes = 7808 << 16 | 23,568), 512 packets and 8 units; then the memory flushed.
      OnBoard(0x600, {kColourB,
                      Started(),
                      {{"frame memory of a region",
                        {WriteRoi(0, 1536, 512, 512 + 1536)},
                        Join({Window(512, 512, 0, 0),
                              {B(0xB600, 1922), B(0xB800, 0x1008), B(0xBA00, 4), B(0xBC00, 23568), B(0xBE00, 7808),
                               B(0x5A00, 8), B(0x5C00, 512), B(0x5E00, 0)},
                              kFlush}),
                        Match::Leading},
                       {"the sample width switched with the memory held",
                        {HighBitDepth(0)},
                        {B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 0)},
                        Match::Leading},
                       {"and let go", {HighBitDepth(0)}, {B(0xB200, 0)}, Match::Last},
                       {"real time: no slots kept", {Realtime(1)}, {B(0xB600, 0)}},
                       {"not real time: the slots of the region", {Realtime(0)}, {B(0xB600, 1922)}}},
                      Reader::Lists}),
      {kColourB,
       Started(),
       {{"the sample width switched plainly before 0x600", {HighBitDepth(0)}, {B(0x0200, 0)}, Match::Leading}},
       Reader::Lists},
      {kMonoA, Started(), {{"real time on the board's switch", {Realtime(1)}, {B(0xB000, 1)}}}, Reader::Lists}}},
    {kSuite,
     "TriggerAndSequencer",
     {{kMonoA,
       Started(),
       {{"into software trigger",
         {TriggerMode(1)},
         Join({{kHalt, P(10)}, SensorTrigger(1), {B(0xEC01, 5), kFifo, P(30)}, kFlush, {kResume, P(10)}}),
         Match::Leading},
        {"a burst of 3 released by the software pulse",
         {Trigger(3)},
         {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}},
        // The pulse is a table: its first failure ends it and is returned.
        {"a refused pulse", {FailWrites(0xEC0A, 1), Returns(kWriteFailed, Trigger(3))}, {B(0xEC03, 3)}},
        {"re-armed",
         {Trigger(0)},
         Join({{kHalt, P(10)}, SensorTrigger(0), {P(1)}, SensorTrigger(1), {kFifo, P(30)}, kFlush, {kResume, P(10)}})},
        // A failed switch on the way: the stream is started again all the same, then the failure returned.
        {"re-arm with a failed switch",
         {FailWrites(0xEC00, 1), Returns(kWriteFailed, Trigger(0))},
         {kResume},
         Match::Ending},
        {"back to video",
         {TriggerMode(0)},
         Join({{kHalt, P(10)}, SensorTrigger(0), {B(0xEC29, 0), B(0xEC50, 0)}}),
         Match::Leading},
        // Below the 14 us offset no time at all, not the wrapped difference.
        {"sequencer exposure below the offset", {SequencerExpoTime(2, 3)}, {B(0xEC52, 2), B(0xEC41, 0), B(0xEC42, 0)}},
        {"sequencer gain 200 %: 61", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(0xEC40, 61)}}},
       Reader::Lists}}},
    {kSuite,
     "Limits",
     {{kMonoA,
       Started(),
       {// 742,500,000 / ((2048 + 46) x 500) = 709; 742,500,000 / (500 x 0xFFFFE) + 1 = 2.
        {"fastest rate", {MaxFrameRate(709)}, {}},
        {"slowest rate", {MinFrameRate(2)}, {}},
        {"capabilities from FPGA version 0x500", {Caps(0x30000003)}, {}}},
       Reader::Lists}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Normalise",
                                   {{kMonoA, 0, {0, 0, 0, 0}, {0, 0, 2448, 2048}},
                                    // 100 wide at the left edge grows to the right, at the right edge to the left.
                                    {kMonoA, 0, {0, 0, 100, 100}, {0, 0, 256, 100}},
                                    {kColourB, 0, {2348, 0, 2448, 100}, {2192, 0, 2448, 100}},
                                    // 10 rows high grows to 32 down; right aligned up to 304.
                                    {kMonoB, 0, {0, 0, 300, 10}, {0, 0, 304, 32}},
                                    // Binned: aligned only; all zero stays all zero.
                                    {kColourA, 1, {3, 5, 50, 9}, {0, 4, 56, 12}},
                                    {kMonoA, 1, {0, 0, 0, 0}, {0, 0, 0, 0}}}}});

// The colour second programme's board must answer 0x1111 in its register
// 0x1600 beside its chip in the same pass; the bare-open flag excuses only
// the chip, so without the value the open gives up after more than 2 s.
uint16_t g_checkValue = 0;
void CheckValue(VsimConfig& c) {
  for (int i = 0; i < 2; ++i) c.presetValues[i] = g_checkValue;
}

TEST(U3cmos05010kpbOpen, BoardCheckValue) {
  const struct {
    const char* name;
    uint16_t value;
    bool bare;
    HRESULT open;
  } cases[] = {
      {"answered", 0x1111, false, S_OK},
      {"another value", 0x1110, false, kChipTimeout},
      {"another value, bare open", 0x1110, true, kChipTimeout},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_checkValue = c.value;
    const uint32_t flags = DllgetPrivateFlag();
    if (c.bare) DllputPrivateFlag(kFlagBareOpen, kFlagBareOpen);
    const uint64_t before = vsim_clock_us();
    CmosCamera cam(kColourB, CheckValue);
    DllputPrivateFlag(flags, kFlagBareOpen);
    ASSERT_NE(nullptr, cam.handle);
    EXPECT_EQ(c.open, cam.Impl()->EnsureOpen());
    if (c.open != S_OK) {
      EXPECT_GT(vsim_clock_us() - before, 2000000u);
    }
  }
}

}  // namespace u3cmos05010_writes_test
}  // namespace vantrel::test::cases
