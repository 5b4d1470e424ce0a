// ATR3CMOS02300KMC's and ATR3CMOS02300KPC's writes read from their
// documentation, apart from the models' code. Sensor registers ('S') come
// as single I2C writes or as records of target 0x0160 in a bulk list, board
// registers ('B') as single writes or board records; 'K' ends a list. The
// USB 3 row, 8-bit samples, low conversion gain, bandwidth 100 % (line 2108
// units of 324 MHz), the default exposure of 10 ms and a precise rate of
// 10.0 unless a case says otherwise (the catalogue starts the camera in high
// gain: the cases switch to low gain first).
#include <cstdint>

#include "models_group9/sensor_2110_io_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos02300kmc_writes_test {

using namespace sensor2110io;

constexpr uint16_t kMono = 0x1505, kMonoUsb2 = 0x1506, kColour = 0x1503;
const char kSuite[] = "Atr3cmos02300kmcWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

// 10 ms at line 2108, precise 10.0: f = 270,000 clocks; G = 3.24e9 / 100 /
// 2108 - 30 / 6.506 - 4 = 15361 lines, above the shortest (1256) and the
// exposure's n = 10,000 / 6.506 = 1537 lines; C = 2108 x 15365 x 27 / 324 =
// 2,699,118; A = 2108 x 4 / 12 = 702; e = 768; C - f = 2,429,118.
const Rows kExposure10ms = Exposure(1054, 15361, 768, 2699118, 702, 270000, 2429118);

// The frame memory of w x h: D = w h (twice above 8 bits) + 4096, K =
// 512,000,000 / D - 1 slots, then U = w h / 16 (/ 8 above 8 bits) + 4.
// 1920 x 1200: D = 2,308,096, K = 220, K D = 0x1E442000, U = 144,004.
const Rows kMemoryFull = Memory(220, 2308096, 0x1E442000, 144004);
// 960 x 600: D = 580,096, K = 881, K D = 0x1E763A00, U = 36,004.
const Rows kMemoryBinned = Memory(881, 580096, 0x1E763A00, 36004);

const Step kPrecise10 = Option(NX_OPTION_PRECISE_FRAMERATE, 100);
const std::vector<Step> kStarted = {Open(), Size(0), Start(0), Option(NX_OPTION_CG, 0), kPrecise10};

const bool kAdded = AddCases({
    {kSuite,
     "Exposure",
     {{kMono,
       kStarted,
       {{"10 ms", {ExpoTime(10000)}, kExposure10ms},
        // 5 s: u = 64,275 x 10^6 / 324e6 = 198, d = 2108 x 198.38 = 418,184
        // us held: the line grows by (5e6 - d) / u + 1 = 23,141 to 25,249,
        // raised to 25,250 (o = 12,625); n = 5e6 / 77.93 = 64,158 (the
        // frame); C = 25,250 x 64,162 / 12 = 135,007,541, A = 8416, e =
        // 32,079, C - f = 7541.
        {"5 s stretches the line",
         {ExpoTime(5000000)},
         Exposure(12625, 64158, 32079, 135007541, 8416, 135000000, 7541)},
        // At bandwidth 99 the line is 2108 x 100 / 99 = 2129, raised to 2130:
        // d = 2130 x 198.38 = 422,548.6, truncated; 422,944 us is 396 us
        // longer: the line grows by 396 / 198 + 1 = 3 to 2133, raised to 2134
        // (o = 1067).
        {"truncated line", {Bandwidth(99, 1), ExpoTime(422944)}, {S(0x320D, 0x2B)}, Match::Last}},
       Reader::Lists},
      // 1 ms at the fastest precise rate, 119.2 (120.0 is above it and
      // refused): G = 3.24e9 / 1192 / 2108 - 4.61 - 4 = 1280 lines, above
      // the shortest 1256; n = 153, e = 76; C = 2108 x 1284 / 12 = 225,556,
      // f = 27,000, C - f = 198,556.
      {kMono,
       Join<Step>({kStarted, {Option(NX_OPTION_PRECISE_FRAMERATE, 1192)}}),
       {{"fastest precise", {ExpoTime(1000)}, Exposure(1054, 1280, 76, 225556, 702, 27000, 198556)}},
       Reader::Lists},
      // The colour model truncates the same way.
      {kColour,
       kStarted,
       {{"truncated line", {Bandwidth(99, 1), ExpoTime(422944)}, {S(0x320D, 0x2B)}, Match::Last}},
       Reader::Lists},
      // HDR counts as high gain on the monochrome model: line 3162 (o =
      // 1581); at a precise 50.0 the rate's frame, 3.24e9 / 500 / 3162 - 30
      // / 9.759 - 4 = 2042, is shorter than the high gain's shortest, 2556.
      {kMono,
       {Open(), Size(0), Start(0), Option(NX_OPTION_CG, 2), Option(NX_OPTION_PRECISE_FRAMERATE, 500)},
       {{"hdr's shortest frame",
         {ExpoTime(10000)},
         {S(0x320C, 0x06), S(0x320D, 0x2D), S(0x322E, 0x09), S(0x322F, 0xFC)},
         Match::Leading}},
       Reader::Lists},
      // In trigger mode the sensor goes to standby before the list.
      {kMono,
       Join<Step>({kStarted, {TriggerModeStored(1)}}),
       {{"standby first", {ExpoTime(10000)}, Join<Row>({{S(0x0100, 0)}, kExposure10ms})}},
       Reader::Lists},
      // The USB 2.0 row's line of 21,080 (o = 10,540); at high bit depth
      // 42,160, at 40 % 105,400, clamped to 0xFFFE (o = 0x7FFF).
      {kMonoUsb2,
       kStarted,
       {{"usb2 line", {ExpoTime(10000)}, {S(0x320C, 0x29), S(0x320D, 0x2C)}, Match::Leading},
        {"usb2 wide clamped",
         {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(1), Bandwidth(40, 1)},
         {S(0x320C, 0x7F), S(0x320D, 0xFF)},
         Match::Within}},
       Reader::Lists}}},
    // The gain: s = (g - 100) / 40, the coarse code of s / 63 and the fine
    // 0x40 + s % 63.
    {kSuite,
     "Gain",
     {{kMono,
       kStarted,
       {{"unity", {ExpoGain(100)}, Gain(kBandLow, 0x03, 0x40)},
        // s = 21 either side of the first band edge.
        {"949", {ExpoGain(949)}, Gain(kBandLow, 0x03, 0x55)},
        {"950", {ExpoGain(950)}, Gain(kBandMiddle, 0x03, 0x55)},
        // s = 44 below the second, 45 on it.
        {"1899", {ExpoGain(1899)}, Gain(kBandMiddle, 0x03, 0x6C)},
        {"1900", {ExpoGain(1900)}, Gain(kBandHigh, 0x03, 0x6D)},
        // s = 63: coarse 1, fine 0.
        {"2620", {ExpoGain(2620)}, Gain(kBandHigh, 0x07, 0x40)},
        // s = 122: coarse 1, fine 59.
        {"5000", {ExpoGain(5000)}, Gain(kBandHigh, 0x07, 0x7B)}},
       Reader::Lists}}},
    // The bandwidth writes only the frame memory; applied, the exposure
    // follows the new line: 2108 x 100 / 50 = 4216, o = 2108.
    {kSuite,
     "Bandwidth",
     {{kMono,
       kStarted,
       {{"memory only", {Bandwidth(50, 0)}, kMemoryFull},
        {"applied", {Bandwidth(50, 1)}, Join<Row>({kMemoryFull, {S(0x320C, 8), S(0x320D, 0x3C)}}), Match::Leading}},
       Reader::Lists}}},
    // The fastest rate: q = (2108 + 1620) / 3240 = 1, k = 30 + 1259; 3.24e9 /
    // (1289 x 2108) = 119.2 frames a second, binned k = 670: 229.4. The
    // slowest, 3.24e9 / (2108 x 65535) = 2.3. On the USB 2.0 row (21,080):
    // q = 7, k = 4 + 1259, 12.1; the slowest 0.2.
    {kSuite,
     "FrameRates",
     {{kMono, kStarted, {{"full", {MaxFrameRate(1192), MinFrameRate(23)}, {}}}, Reader::Lists},
      {kMono,
       {Open(), Size(1), Start(1), Option(NX_OPTION_CG, 0), kPrecise10},
       {{"binned", {MaxFrameRate(2294)}, {}}},
       Reader::Lists},
      {kMonoUsb2, kStarted, {{"usb2", {MaxFrameRate(121), MinFrameRate(2)}, {}}}, Reader::Lists}}},
    // The model bits: HDR's K/B and threshold on the monochrome model only
    // (no catalogue bit 56, a version byte below 56).
    {kSuite,
     "Caps",
     {{kMono, kStarted, {{"mono", {Caps(0x30004803)}, {}}}, Reader::Lists},
      {kColour, kStarted, {{"colour", {Caps(0x30000803)}, {}}}, Reader::Lists}}},
    // 256 x 64 from (16, 232): the board's crop in units of 4, the
    // resolution, the memory (D = 20,480, K = 24,999, K D = 0x1E843000, U =
    // 1028), then the exposure again.
    {kSuite,
     "Window",
     {{kMono,
       kStarted,
       {{"region",
         {WriteRoi(16, 232, 272, 296)},
         Join<Row>({{B(0x0800, 64), B(0x0900, 64), B(0x0A00, 4), B(0x0B00, 232), K(), B(0x0400, 0)},
                    Memory(24999, 20480, 0x1E843000, 1028),
                    {S(0x320C, 4)}}),
         Match::Leading}},
       Reader::Lists}}},
    {kSuite,
     "Switches",
     {{kMono,
       kStarted,
       // The flush, the high gain's program, the trigger wait off, standby,
       // the whole window ... the exposure again, then the board's code.
       {{"hcg",
         {Option(NX_OPTION_CG, 1)},
         Join<Row>({kFlush, kModeList, {S(0x3222, 0), S(0x0100, 0), B(0x0800, 480), B(0x0900, 1200)}}),
         Match::Leading},
        {"lcg code", {Option(NX_OPTION_CG, 0)}, {B(0x0C00, 0)}, Match::Last},
        {"hcg code", {Option(NX_OPTION_CG, 1)}, {B(0x0C00, 1)}, Match::Last},
        {"hdr code", {Option(NX_OPTION_CG, 2)}, {B(0x0C00, 2)}, Match::Last},
        // Stopped, the depth, the mode's program, standby.
        {"wide",
         {HighBitDepth(1)},
         Join<Row>({{B(0x0100, 0), P(1), B(0x0200, 1)}, kModeList, {S(0x3222, 0), S(0x0100, 0)}}),
         Match::Leading},
        {"wide ends", {HighBitDepth(1)}, Join<Row>({kFlush, {B(0x0100, 0xFFFF), P(1)}}), Match::Within}},
       Reader::Lists},
      {kMono,
       kStarted,
       // The binned resolution while streaming: stopped, the binned
       // program, standby, the whole binned window with its memory and the
       // exposure (the sequencer's entries follow it), the flush, running
       // on.
       {{"still binned",
         {StillResolution(1, 0, 0)},
         Join<Row>({{B(0x0100, 0), P(1)},
                    kModeList,
                    {S(0x3222, 0), S(0x0100, 0), B(0x0800, 240), B(0x0900, 600), B(0x0A00, 0), B(0x0B00, 0), K(),
                     B(0x0400, 1)},
                    kMemoryBinned,
                    kExposure10ms,
                    {U()},
                    kFlush,
                    {B(0x0100, 0xFFFF), P(1)}}),
         Match::Leading},
        {"stop", {Stop()}, {S(0x0100, 0)}}},
       Reader::Lists},
      {kColour, kStarted, {{"hcg code", {Option(NX_OPTION_CG, 1)}, {B(0x0C00, 1)}, Match::Last}}, Reader::Lists}}},
    // The start in video mode: 8-bit samples, the whole window with its
    // memory and exposure, the restart (the program, the trigger wait
    // off, the bandwidth again, the trigger off, the flush, running on, the
    // sensor restarted after 30 ms), the board's stream on.
    {kSuite,
     "Start",
     {{kMono,
       {Open(), Size(0), Option(NX_OPTION_CG, 0)},
       {{"video",
         {Start(0)},
         Join<Row>({{B(0x0200, 0), B(0x0800, 480), B(0x0900, 1200), B(0x0A00, 0), B(0x0B00, 0), K(), B(0x0400, 0)},
                    kMemoryFull}),
         Match::Within},
        {"video ends",
         {Start(0)},
         Join<Row>({{B(0xEC00, 0)}, kFlush, {B(0x0100, 0xFFFF), S(0x0100, 0), P(30), S(0x0100, 1), B(0xEE00, 1)}}),
         Match::Within}},
       Reader::Lists}}},
    {kSuite,
     "TriggerMode",
     {{kMono,
       kStarted,
       // Software: the board stopped, the program with the trigger wait,
       // the bandwidth (memory, exposure with the sensor in standby first)
       // ... armed, source 5, the flush, the legacy step 3, 10 ms.
       {{"software starts",
         {TriggerMode(1)},
         Join<Row>({{B(0x0100, 0)}, kModeList, {S(0x3222, 2)}, kMemoryFull, {S(0x0100, 0), S(0x320C, 4)}}),
         Match::Leading},
        {"software ends",
         {TriggerMode(1)},
         Join<Row>(
             {{S(0x3222, 2), U(), B(0x0100, 0)}, kFlush, {B(0xEC00, 1), B(0xEC01, 5)}, kFlush, {{'I', 0, 3}, P(10)}}),
         Match::Within},
        // Video: the trigger off, the flush, the board run on, the sensor
        // restarted after 30 ms, mixed trigger and sequencer off.
        {"video ends",
         {TriggerMode(0)},
         Join<Row>({{B(0xEC00, 0)},
                    kFlush,
                    {B(0x0100, 0xFFFF), S(0x0100, 0), P(30), S(0x0100, 1), B(0xEC29, 0), B(0xEC50, 0)}}),
         Match::Within}},
       Reader::Lists}}},
    // A burst with software triggers: the count, the sensor restarted after
    // 5 ms, the pulse as one list; 0 re-arms with the stream paused; 0xFFFF
    // restarts the free run and leaves the trigger mode as it was (the
    // program still ends with the trigger wait).
    {kSuite,
     "Trigger",
     {{kMono,
       Join<Step>({kStarted, {TriggerModeStored(1)}}),
       {{"burst",
         {Trigger(2)},
         {B(0xEC03, 2), S(0x0100, 0), P(5), S(0x0100, 1), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), K()}},
        {"burst failing", {FailWrites(0xEC03, 1), Returns(kFailed, Trigger(2))}, {}},
        {"re-arm", {Trigger(0)}, Join<Row>({{B(0xEC00, 1), P(1)}, kFlush, {Z(0), P(10)}}), Match::Within},
        {"cancel starts", {Trigger(0xFFFF)}, Join<Row>({{B(0x0100, 0)}, kModeList, {S(0x3222, 2)}}), Match::Leading},
        {"cancel ends",
         {Trigger(0xFFFF)},
         Join<Row>({{B(0xEC00, 0)}, kFlush, {B(0x0100, 0xFFFF), S(0x0100, 0), P(30), S(0x0100, 1)}}),
         Match::Within}},
       Reader::Lists}}},
    // Entry 2 at 10 ms as the exposure above, in one register table: F =
    // 2,699,118 = 0x292F6E, E = 270,000 = 0x41EB0; its gain's codes at
    // 2620 %; the sequencer off brings the exposure back.
    {kSuite,
     "Sequencer",
     {{kMono,
       kStarted,
       {{"entry exposure",
         {SequencerExpoTime(2, 10000)},
         {B(0xEC52, 2), B(0xEC62, 1054), B(0xEC63, 15361), B(0xEC64, 4), B(0xEC67, 15365), B(0xEC66, 768), B(0xEC65, 0),
          B(0xEC49, 0x29), B(0xEC4A, 0x2F6E), B(0xEC44, 0), B(0xEC45, 4), B(0xEC46, 0x1EB0)}},
        {"entry gain", {SequencerGain(1, 2620)}, {B(0xEC52, 1), B(0xEC42, 0x07), B(0xEC43, 0x40)}},
        {"on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        {"off", {SequencerMode(0)}, Join<Row>({{B(0xEC50, 0)}, kExposure10ms}), Match::Leading}},
       Reader::Lists}}},
    // The cooling on board registers: the target after two waits; the TEC
    // on and off; the fan off also powers the TEC down; heater levels 1 to
    // 4 are 350, 250, 150 and 0, a higher one 350.
    {kSuite,
     "Cooling",
     {{kMono,
       kStarted,
       {{"target -10.0", {TecTarget(-100)}, {P(20), P(20), B(0x4300, 0xFF9C)}},
        {"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 0x30), B(0x4200, 1)}},
        {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
        {"fan on", {Fan(1)}, {B(0x4900, 0)}},
        {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
        {"heater off", {Heat(0)}, {B(0x4D00, 0)}},
        {"heater 4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}},
        {"heater 7", {Heat(7)}, {B(0x4E00, 350), B(0x4D00, 1)}}},
       Reader::Lists}}},
});

// {left, top, right, bottom}: rows to 4, columns to 16, at least 256 wide
// and 32 high, grown away from the nearer edge.
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kMono, 0, {0, 0, 0, 0}, {0, 0, 1920, 1200}},
      {kMono, 0, {8, 5, 50, 30}, {0, 4, 256, 36}},
      {kMono, 0, {1800, 1190, 1920, 1200}, {1664, 1168, 1920, 1200}},
      {kMono, 1, {0, 0, 0, 0}, {0, 0, 960, 600}},
      {kMono, 1, {0, 590, 100, 600}, {0, 568, 256, 600}}}},
});

}  // namespace atr3cmos02300kmc_writes_test
}  // namespace vantrel::test::cases
