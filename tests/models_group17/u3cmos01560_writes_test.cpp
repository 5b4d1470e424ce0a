// The writes of the 1440 x 1080 bridged-sensor cameras read from their
// documentation, apart from the models' code: U3CMOS01560KMA (monochrome)
// and U3CMOS01560KPA (colour), chip 0x273A, their rows as bridged_rows.h
// names them. Cameras of the USB 3 row, 8-bit samples, the board of FPGA
// version 0x500, unless a case says otherwise.
#include "models_group17/bridged_rows.h"

namespace vantrel::test::cases {
namespace u3cmos01560_writes_test {

using namespace bridgedio;

constexpr uint16_t kMono = 0x120B, kMonoUsb2 = 0x120C, kColour = 0x1209, kColourUsb2 = 0x120A;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "U3cmos01560Writes";

constexpr uint16_t kPace = 900, kPaceUsb2 = 9000;

// Standby, the sample width, the clock rows and 10 ms.
const Rows kHead = {B(0x1002, 0x0001), B(0x0200, 0), S(0x0289, 0xB0), S(0x028A, 0x0F), S(0x028B, 0xB0),
                    S(0x028C, 0x0C),   P(10)};
// The monochrome main programme, 30 rows; the colour one leaves 0x0382 out
// and differs in 0x120E, 0x1241, 0x0365, 0x0369, 0x036A and 0x12A2.
Rows Main(bool mono) {
  return Join({{S(0x0C00, 0x80),
                S(0x120E, mono ? 0x48 : 0x58),
                S(0x1214, 0x1C),
                S(0x041A, 0x00),
                S(0x0426, 0x02),
                S(0x0A32, 0xF5),
                S(0x0A33, 0x00),
                S(0x1241, mono ? 0x28 : 0x2A),
                S(0x0F48, 0xA3),
                S(0x0F49, 0x00),
                S(0x0F4A, 0x85),
                S(0x0F4B, 0x00),
                S(0x0958, 0xA3),
                S(0x0959, 0x00),
                S(0x095A, 0x85),
                S(0x095B, 0x00),
                S(0x0365, mono ? 0x60 : 0x00),
                S(0x0369, mono ? 0xB0 : 0x10),
                S(0x036A, mono ? 0x01 : 0x02),
                S(0x0279, 0x08)},
               mono ? Rows{S(0x0382, 0x04)} : Rows{},
               {S(0x0AA2, 0xF6), S(0x12A2, mono ? 0x0A : 0x06), S(0x0AA3, 0x00), S(0x02AF, 0x0D), S(0x12C1, 0xF6),
                S(0x12C7, 0x0F), S(0x12C8, 0x00), S(0x03C8, 0xF3), S(0x03D0, 0xF4)}});
}
// The output format (the monochrome sensor's 0x020C and 0x0216 1 at deeper
// samples, else 2; the colour one's 0), then the rows both set.
Rows Setup(uint8_t format) {
  return {S(0x0205, 0x01), S(0x020C, format), S(0x020E, 0x01), S(0x0216, format), S(0x021B, 0x00), S(0x021C, 0x10),
          S(0x02B0, 0x00), S(0x0222, 0xF0),   S(0x0454, 0x10), S(0x0455, 0x00),   S(0x0412, 0x08), S(0x0236, 0xC0)};
}
// The colour sensor reads whole lines, 1456 = 0x5B0 from column 0; the
// board cuts the window (x + 8) >> 2 in, 10 rows down.
Rows ColourWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {S(0x0510, 0),      S(0x0511, 0),    S(0x0512, y & 0xFF),       S(0x0513, (y >> 8) & 0x0F),
          S(0x0514, 0xB0),   S(0x0515, 0x05), S(0x0516, (h + 8) & 0xFF), S(0x0517, ((h + 8) >> 8) & 0x0F),
          B(0xA200, w >> 2), B(0xA400, h),    B(0xA600, (x + 8) >> 2),   B(0xA800, 10)};
}
// The whole 1440 x 1080 frame: 1456 x 1088 on the sensor, 360 crop units;
// (1440 >> 3) & 63 = 52, 1440 >> 9 = 2: 3 packets a row, 3240 a frame.
const Rows kWholeMono = Join({Window(1440, 1080, 0, 0, 4, 12), Packets(1440, 1080)});
const Rows kWholeColour = Join({ColourWindow(1440, 1080, 0, 0), Packets(1440, 1080)});
const Rows kRunMono = {S(0x0222, 0xF0), S(0x0200, 0), P(25), S(0x020A, 0), B(0xEE00, 1)};
const Rows kRunColour = {S(0x0200, 0), P(30), S(0x020A, 0)};
// The monochrome sensor bins with 0x22, the colour one with 0x11.
Rows Binned(uint8_t code) { return {B(0x2000, 1), S(0x0500, 0x00), S(0x020D, code)}; }

// The exposure list with the I/O times of a 48.001 MHz clock: the 14 us
// offset as 672 ticks.
Rows ExposureOlder(uint32_t shs, uint32_t vmax, uint32_t ticks, uint32_t period) {
  Rows r = Exposure(shs, vmax, ticks, period);
  r[10] = B(0xEC26, 672);
  return r;
}

// A started camera at the precise rate of 30 fps and the full bandwidth.
std::vector<Step> Started(int64_t res = 0) {
  return {Open(), Size(res), Start(res), Option(NX_OPTION_PRECISE_FRAMERATE, 300), Bandwidth(100, 0)};
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {
         {kMono,
          {Open(), Size(0)},
          {{"monochrome", {Start(0)}, Join({kHead, Main(true), Setup(2), kFull, kWholeMono, kRunMono}), Match::Within},
           {"stop: the sensor to standby", {Clear(), Stop()}, {B(0x1002, 0x0001)}, Match::Within}},
          Reader::Lists},
         {kColour,
          {Open(), Size(0)},
          {{"colour: the board's colour processing before the stream",
            {Start(0)},
            Join({kHead, Main(false), Setup(0), kFull, kWholeColour, kRunColour, kIsp, {B(0xEE00, 1)}}),
            Match::Within}},
          Reader::Lists},
         // 12-bit samples: the sensor's output format 1.
         {kMono,
          {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)},
          {{"monochrome, 12-bit samples",
            {Start(0)},
            {S(0x0205, 0x01), S(0x020C, 1), S(0x020E, 0x01), S(0x0216, 1), S(0x021B, 0x00)},
            Match::Within}},
          Reader::Lists},
         // Binned 720 x 540: the board's crop alone, 180 units, (0 + 8) >> 2 = 2
         // columns in, 12 rows down; (720 >> 3) & 63 = 26, 2 packets a row.
         {kMono,
          {Open(), Size(1)},
          {{"monochrome, binned",
            {Start(1)},
            Join({Binned(0x22),
                  {B(0xA200, 180), B(0xA400, 540), B(0xA600, 2), B(0xA800, 12)},
                  Packets(720, 540),
                  kRunMono}),
            Match::Within},
           // The monochrome camera's mode rows go one by one past a failure.
           {"a failed mode row, the rest written",
            {Stop(), FailWrites(0x2000, 1), Clear(), Start(1)},
            {S(0x0500, 0x00), S(0x020D, 0x22), B(0xA200, 180)},
            Match::Within}},
          Reader::Lists},
         {kColour,
          {Open(), Size(1)},
          {{"colour, binned: 4 columns in, 10 rows down",
            {Start(1)},
            Join({Binned(0x11), {B(0xA200, 180), B(0xA400, 540), B(0xA600, 1), B(0xA800, 10)}, Packets(720, 540)}),
            Match::Within},
           // The colour camera's mode rows are a table a failure ends.
           {"a failed mode row ends the mode rows",
            {Stop(), FailWrites(0x2000, 1), Clear(), Start(1)},
            {B(0xA200, 180)},
            Match::Within},
           // A failed colour set-up ends the start-up before the stream.
           {"a failed colour set-up",
            {Stop(), FailWrites(0xF200, 1), Clear(), Returns(kWriteFailed, Start(1))},
            {B(0xEE00, 0)},
            Match::Last}},
          Reader::Lists},
         // In trigger mode: the sensor's switch, the stored source, 5 ms, the
         // FIFO reset and 30 ms. The monochrome camera fails with a failed
         // switch; the colour one goes on.
         {kMono,
          {Open(), Size(0), TriggerModeStored(1)},
          {{"in trigger mode", {Start(0)}, Ends(Join({SensorTrigger(1), {B(0xEC01, 5), P(5), kFifo}})), Match::Ending},
           {"monochrome: a failed switch fails the start-up",
            {Stop(), FailWrites(0xEC00, 1), Returns(kWriteFailed, Start(0))},
            {},
            Match::Leading}},
          Reader::Lists},
         {kColour,
          {Open(), Size(0), TriggerModeStored(1)},
          {{"colour: a failed switch is not the start-up's",
            {FailWrites(0xEC00, 1), Start(0)},
            Rows{B(0xEC01, 5), kFifo},
            Match::Ending}},
          Reader::Lists},
     }},
    {kSuite,
     "ExposureAndGain",
     {{kMono,
       Started(),
       {// t = 1000: 986 x 74.25 / 290 + 0.5 = 252 lines; frame 742,500,000 / (290 x 300) = 8534, shutter 8282;
        // ticks 986 x 50 = 49,300; readout 290 x 50 x 1142 / 74.25 = 223,016.
        {"within the frame", {ExpoTime(1000)}, Exposure(8282, 8534, 49300, 223016)},
        // 50 ms: 49,986 x 74.25 / 290 + 0.5 = 12,798 lines, past the frame: 12,813 lines, shutter 15.
        {"50 ms: the frame stretched", {ExpoTime(50000)}, Exposure(15, 12813, 2499300, 223016)},
        // 8 s: 2,048,272 lines pass 0xFFFF0: the longest frame 0xFFFFF, shutter 15.
        {"8 s", {ExpoTime(8000000)}, Exposure(15, 0xFFFFF, 399999300, 223016)},
        // 200 x log10(2) = 60 (0x3C) tenths of a dB; 100 % is 0.
        {"gain 200 %", {ExpoGain(200)}, Gain(0x3C, kList)},
        {"gain 100 %", {ExpoGain(100)}, Gain(0, kList)}},
       Reader::Lists},
      // Binned: line 250, frame 742,500,000 / (250 x 300) = 9900; 986 x 74.25 / 250 + 0.5 = 293 lines, shutter
      // 9607; readout over 598 lines: 250 x 50 x 598 / 74.25 = 100,673.
      {kMono, Started(1), {{"binned", {ExpoTime(1000)}, Exposure(9607, 9900, 49300, 100673)}}, Reader::Lists},
      // Below FPGA version 0x300 the I/O clock is 48.001 MHz: 986 x 48.001 = 47,328 ticks, readout
      // 290 x 48.001 x 1142 / 74.25 = 214,100.
      OnBoard(0x200, {kMono,
                      Started(),
                      {{"older board", {ExpoTime(1000)}, ExposureOlder(8282, 8534, 47328, 214100)}},
                      Reader::Lists})}},
    {kSuite,
     "LineAndWindow",
     {{kMono,
       Started(),
       {// 290 = 0x122: 0x0214 = 0x22, 0x0215 = 0x01.
        {"full bandwidth: 290", {Bandwidth(100, 0)}, Join({Packets(1440, 1080), Line(290, kPace)}), Match::Leading},
        // 290 x 100 / 60 = 483, odd: 484 (0x1E4).
        {"60 %: raised to even", {Bandwidth(60, 0)}, Join({Packets(1440, 1080), Line(0x1E4, kPace)}), Match::Leading},
        // (0, 540)-(720, 1080) ends at the bottom edge: sensor line 0; 736 x 548 on the sensor.
        {"a region at the bottom",
         {WriteRoi(0, 540, 720, 1080)},
         Join({Window(720, 540, 0, 0, 4, 12), Packets(720, 540), Packets(720, 540), Line(290, kPace)}),
         Match::Leading},
        // (64, 0)-(704, 512): sensor line 1080 - 512 = 568 (0x238).
        {"a region at the top", {WriteRoi(64, 0, 704, 512)}, Window(640, 512, 64, 568, 4, 12), Match::Leading}},
       Reader::Lists},
      {kMono,
       {Open(), Size(0), Start(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Clear()},
       {{"the sample width in standby, then the line of 12-bit samples",
         {HighBitDepth(1)},
         // (1440 >> 2) & 63 = 40, 1440 >> 8 = 5: 6 packets a row, 6480 a frame; 580 = 0x244.
         Join({{B(0x1002, 0x0001), B(0x0200, 1), S(0x020C, 1), S(0x0216, 1), B(0x1002, 0x0000)},
               {B(0x5C00, 0x2805), B(0x5E00, 6480)},
               Line(0x244, kPace)}),
         Match::Within}},
       Reader::Lists},
      {kColour,
       Started(),
       {// The colour camera's window: whole lines, (64 + 8) >> 2 = 18 columns in on the board; 520 = 0x208.
        {"colour, a region at the top", {WriteRoi(64, 0, 704, 512)}, ColourWindow(640, 512, 64, 568), Match::Leading}},
       Reader::Lists},
      {kColour,
       {Open(), Size(0), Start(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW10), Clear()},
       {{"colour, the sample width alone",
         {HighBitDepth(1)},
         Join({{B(0x0200, 1), B(0x5C00, 0x2805), B(0x5E00, 6480)}, Line(0x244, kPace)}),
         Match::Within}},
       Reader::Lists},
      // Binned (16, 8)-(528, 264): the monochrome camera (16 + 8) >> 2 = 6 columns in, 8 + 12 rows down; the
      // colour one (16 + 4) >> 2 = 5, 8 + 10.
      {kMono,
       Started(1),
       {{"binned region, monochrome",
         {WriteRoi(16, 8, 528, 264)},
         Join({{B(0xA200, 128), B(0xA400, 256), B(0xA600, 6), B(0xA800, 20)}, Packets(512, 256)}),
         Match::Leading}},
       Reader::Lists},
      {kColour,
       Started(1),
       {{"binned region, colour",
         {WriteRoi(16, 8, 528, 264)},
         {B(0xA200, 128), B(0xA400, 256), B(0xA600, 5), B(0xA800, 18)},
         Match::Leading}},
       Reader::Lists},
      {kMonoUsb2,
       {Open(), Size(0), Start(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Clear()},
       {// 3216 doubled at 12 bits: 6432 (0x1920), the board's word 9000.
        {"USB 2.0, 12-bit samples", {Bandwidth(100, 0)}, Line(0x1920, kPaceUsb2), Match::Within},
        // 6432 x 100 / 9 = 71,466: the longest line 0xFFFE.
        {"a quotient past the register", {Bandwidth(9, 0)}, Line(0xFFFE, kPaceUsb2), Match::Within}},
       Reader::Lists},
      // Binned on USB 2.0: 1583, odd: 1584 (0x630).
      {kColourUsb2,
       Started(1),
       {{"colour, binned, USB 2.0", {Bandwidth(100, 0)}, Line(0x630, kPaceUsb2), Match::Within}},
       Reader::Lists},
      // From FPGA version 0x300 to 0x401 the full frame's crop starts 14 rows down.
      OnBoard(0x400, {kMono,
                      {Open(), Size(0)},
                      {{"full crop before 0x402", {Start(0)}, Window(1440, 1080, 0, 0, 4, 14), Match::Within}},
                      Reader::Lists}),
      // Before FPGA version 0x300: the monochrome camera crops in units of 8, no packet layout; binned (16 + 8) >> 3
      // = 3 columns in. The colour camera keeps its units of 4.
      OnBoard(0x200,
              {kMono,
               {Open(), Size(0)},
               {{"older board", {Start(0)}, Join({kFull, Window(1440, 1080, 0, 0, 8, 14), kRunMono}), Match::Within}},
               Reader::Lists}),
      OnBoard(0x200, {kMono,
                      Started(1),
                      {{"older board, binned",
                        {WriteRoi(16, 8, 528, 264)},
                        {B(0xA200, 64), B(0xA400, 256), B(0xA600, 3), B(0xA800, 20), B(0x1002, 0x0801)},
                        Match::Leading}},
                      Reader::Lists}),
      OnBoard(0x200, {kColour,
                      Started(1),
                      {{"older board, binned, colour",
                        {WriteRoi(16, 8, 528, 264)},
                        {B(0xA200, 128), B(0xA400, 256), B(0xA600, 5), B(0xA800, 18), B(0x1002, 0x0801)},
                        Match::Leading}},
                      Reader::Lists})}},
    {kSuite,
     "TriggerAndSequencer",
     {{kMono,
       Started(),
       {{"into software trigger",
         {TriggerMode(1)},
         Join({{kHalt, P(10)}, SensorTrigger(1), {B(0xEC01, 5), kFifo, P(30)}, kFlush, {kResume, P(10)}}),
         Match::Leading},
        {"a burst of 3 released by the software pulse",
         {Trigger(3)},
         {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}},
        {"a refused pulse", {FailWrites(0xEC0A, 1), Returns(kWriteFailed, Trigger(3))}, {B(0xEC03, 3)}},
        {"re-armed",
         {Trigger(0)},
         Join({{kHalt, P(10)}, SensorTrigger(0), {P(1)}, SensorTrigger(1), {kFifo, P(30)}, kFlush, {kResume, P(10)}})},
        // A failed switch on the way: the stream is started again all the same, then the failure returned.
        {"re-arm with a failed switch",
         {FailWrites(0xEC00, 1), Returns(kWriteFailed, Trigger(0))},
         {kResume},
         Match::Ending},
        // The monochrome camera's re-arm does not look at the frame memory's flush.
        {"re-arm with a failed flush", {FailWrites(0xB200, 1), Trigger(0)}, {kResume}, Match::Ending},
        {"cancelled", {Trigger(0xFFFF)}, SensorTrigger(0)},
        {"back to video",
         {TriggerMode(0)},
         Join({{kHalt, P(10)}, SensorTrigger(0), {B(0xEC29, 0), B(0xEC50, 0)}}),
         Match::Leading},
        // 1014 us: 1000 x 50 ticks; below the 14 us offset none.
        {"sequencer exposure", {SequencerExpoTime(2, 1014)}, {B(0xEC52, 2), B(0xEC41, 0), B(0xEC42, 50000)}},
        {"sequencer exposure below the offset", {SequencerExpoTime(2, 3)}, {B(0xEC52, 2), B(0xEC41, 0), B(0xEC42, 0)}},
        {"sequencer gain 200 %: 61", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(0xEC40, 61)}}},
       Reader::Lists},
      // The colour camera's re-arm returns a failed flush once the stream runs again.
      {kColour,
       Started(),
       {{"colour re-arm with a failed flush",
         {FailWrites(0xB200, 1), Returns(kWriteFailed, Trigger(0))},
         {kResume},
         Match::Ending}},
       Reader::Lists}}},
    {kSuite,
     "Limits",
     {{kMono,
       Started(),
       {// 742,500,000 / ((1080 + 46) x 290) = 2273; 742,500,000 / (290 x 0xFFFFE) + 1 = 3.
        {"fastest rate", {MaxFrameRate(2273)}, {}},
        {"slowest rate", {MinFrameRate(3)}, {}},
        {"capabilities from FPGA version 0x500", {Caps(0x30000003)}, {}}},
       Reader::Lists},
      // A board answering the version byte 56 adds the ISP's black level.
      {kColour, Started(), {{"capabilities of version byte 56", {Caps(0x30020003)}, {}}}, Reader::Lists},
      OnBoard(0x4FF, {kMono, Started(), {{"capabilities before 0x500", {Caps(0)}, {}}}, Reader::Lists})}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Normalise",
                                   {{kMono, 0, {0, 0, 0, 0}, {0, 0, 1440, 1080}},
                                    // 40 wide at the left edge grows to 64 to the right, at the right edge to the left.
                                    {kMono, 0, {0, 0, 40, 100}, {0, 0, 64, 100}},
                                    {kColour, 0, {1400, 0, 1440, 100}, {1376, 0, 1440, 100}},
                                    // 10 rows high grows to 32 down; right aligned up to 304.
                                    {kMono, 0, {0, 0, 300, 10}, {0, 0, 304, 32}},
                                    // At the bottom edge it grows up: top 1070 aligned to 1068, then 1080 - 32.
                                    {kColour, 0, {0, 1070, 304, 1080}, {0, 1048, 304, 1080}},
                                    // Binned: aligned only; all zero stays all zero.
                                    {kMono, 1, {3, 5, 50, 9}, {0, 4, 56, 12}},
                                    {kColour, 1, {0, 0, 0, 0}, {0, 0, 0, 0}}}}});

}  // namespace u3cmos01560_writes_test
}  // namespace vantrel::test::cases
