// ATR3CMOS02300KMB's and ATR3CMOS02300KPB's writes read from their
// documentation, apart from the models' code. Sensor registers ('S') come
// as single writes or as records of target 0x0160 in a bulk list, board
// registers ('B') as single writes or board records; 'K' ends a list. The
// USB 3 row, 8-bit samples, low conversion gain, bandwidth 100 % (line 2108
// units of 324 MHz) and a precise rate of 10.0 unless a case says
// otherwise (the catalogue starts the camera in high gain: the cases
// switch to low gain first).
#include <cstdint>

#include "models_group9/sensor_2110_io_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos02300kmb_writes_test {

using namespace sensor2110io;

constexpr uint16_t kMono = 0x14F7, kMonoUsb2 = 0x14F8, kColour = 0x14F5;
const char kSuite[] = "Atr3cmos02300kmbWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

// 10 ms at line 2108, precise 10.0: 270,000 clocks; the precise frame P =
// 3.24e9 / 100 / 2108 - 30 / 6.506 - 4 = 15361 lines, longer than the
// shortest (1256) and the exposure's 1537 lines; VTS 15365; F = 2108 x
// 15365 x 27 / 324 = 2,699,118; A = 702; E = 768; F - x = 2,429,118.
const Rows kExposure10ms = Exposure(1054, 15361, 768, 2699118, 702, 270000, 2429118);

// The frame memory of w x h: B = w h (twice above 8 bits) + 4096, slots
// N = 512,000,000 / B - 1, then q = w h / 16 + 4 in units of 64.
// 1920 x 1200: B = 2,308,096, N = 220, N B = 0x1E442000, q = 144,004.
const Rows kMemoryFull = Memory(220, 2308096, 0x1E442000, 144004);

const Step kPrecise10 = Option(NX_OPTION_PRECISE_FRAMERATE, 100);
const std::vector<Step> kStarted = {Open(), Size(0), Start(0), Option(NX_OPTION_CG, 0), kPrecise10};

const bool kAdded = AddCases({
    {kSuite,
     "Exposure",
     {{kMono,
       kStarted,
       {{"10 ms", {ExpoTime(10000)}, kExposure10ms},
        // 5 s: d = 2108 x 64,275 x 10^6 / 324e6 = 418,183 us held, q = 198 a
        // unit: the line grows by (5e6 - d) / q + 1 = 23,141 to 25,249, raised
        // to 25,250; lines = 64,158 (the frame), VTS 64,162; F = 135,007,541,
        // A = 8416, E = 32,079, F - x = 7541.
        {"5 s stretches the line",
         {ExpoTime(5000000)},
         Exposure(12625, 64158, 32079, 135007541, 8416, 135000000, 7541)},
        // At bandwidth 99 the line is 2108 x 100 / 99 = 2129, raised to 2130:
        // d = 2130 x 64,275 / 324 = 422,548.6, truncated 422,548; 422,944 us
        // is 2 q longer: the line grows by 3 to 2133, raised to 2134 (H 1067).
        {"truncated line", {Bandwidth(99, 1), ExpoTime(422944)}, {S(0x320D, 0x2B)}, Match::Last}},
       Reader::Lists},
      // Rounding, d = 422,549 and (t - d) / q + 1 = 2: line 2132 (H 1066).
      {kColour,
       kStarted,
       {{"rounded line", {Bandwidth(99, 1), ExpoTime(422944)}, {S(0x320D, 0x2A)}, Match::Last}},
       Reader::Lists},
      // High gain: line 3162 (H 1581); at a precise 50.0 the rate's frame,
      // 3.24e9 / 500 / 3162 - 30 / 9.759 - 4 = 2042, is shorter than the high
      // gain's shortest, 2556 (the exposure's 1024 lines shorter still).
      {kMono,
       {Open(), Size(0), Start(0), Option(NX_OPTION_CG, 1), Option(NX_OPTION_PRECISE_FRAMERATE, 500)},
       {{"high gain's shortest frame",
         {ExpoTime(10000)},
         {S(0x320C, 0x06), S(0x320D, 0x2D), S(0x322E, 0x09), S(0x322F, 0xFC)},
         Match::Leading}},
       Reader::Lists},
      // The USB 2.0 row's line of 21,080: H = 10,540.
      {kMonoUsb2,
       kStarted,
       {{"usb2 line", {ExpoTime(10000)}, {S(0x320C, 0x29), S(0x320D, 0x2C)}, Match::Leading}},
       Reader::Lists}}},
    {kSuite,
     "Gain",
     {{kMono,
       kStarted,
       {// The gain's band and codes: k = (g - 100) / 40, coarse by k / 63, fine
        // 0x40 + k % 63.
        {"unity", {ExpoGain(100)}, Gain(kBandLow, 0x03, 0x40)},
        // k = 22.
        {"1000", {ExpoGain(1000)}, Gain(kBandMiddle, 0x03, 0x56)},
        // k = 122: coarse stage 1, fine 0x40 + 59.
        {"5000", {ExpoGain(5000)}, Gain(kBandHigh, 0x07, 0x7B)}},
       Reader::Lists}}},
    // The bandwidth writes only the frame memory; applied, the exposure
    // follows the new line: 2108 x 100 / 50 = 4216, H = 2108.
    {kSuite,
     "Bandwidth",
     {{kMono,
       kStarted,
       {{"memory only", {Bandwidth(50, 0)}, kMemoryFull},
        {"applied", {Bandwidth(50, 1)}, Join<Row>({kMemoryFull, {S(0x320C, 8), S(0x320D, 0x3C)}}), Match::Leading}},
       Reader::Lists}}},
    // 256 x 64 from (16, 232): the board's crop in units of 4, the
    // resolution, the memory (B = 20,480, N = 24,999, N B = 0x1E843000, q =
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
       // The flush, the high gain's list, the trigger wait off, standby,
       // the whole window ... the exposure again, then the board's code.
       {{"hcg",
         {Option(NX_OPTION_CG, 1)},
         Join<Row>({kFlush, kModeList, {S(0x3222, 0), S(0x0100, 0), B(0x0800, 480), B(0x0900, 1200)}}),
         Match::Leading},
        {"lcg code", {Option(NX_OPTION_CG, 0)}, {B(0x0C00, 0)}, Match::Last},
        {"hcg code", {Option(NX_OPTION_CG, 1)}, {B(0x0C00, 1)}, Match::Last},
        // Stopped, the depth, the mode's list, standby.
        {"wide",
         {HighBitDepth(1)},
         Join<Row>({{B(0x0100, 0), P(1), B(0x0200, 1)}, kModeList, {S(0x3222, 0), S(0x0100, 0)}}),
         Match::Leading},
        {"stop", {Stop()}, {S(0x0100, 0)}}},
       Reader::Lists}}},
    {kSuite,
     "TriggerMode",
     {{kMono,
       kStarted,
       // Software: the board stopped, the mode's list with the trigger
       // wait, the bandwidth (memory, exposure with the sensor in standby
       // first) ... armed, source 5, the flush, the legacy step 3, 10 ms.
       {{"software starts",
         {TriggerMode(1)},
         Join<Row>({{B(0x0100, 0)}, kModeList, {S(0x3222, 2)}, kMemoryFull, {S(0x0100, 0), S(0x320C, 4)}}),
         Match::Leading},
        {"software ends",
         {TriggerMode(1)},
         Join<Row>({{B(0xEC00, 1), B(0xEC01, 5)}, kFlush, {{'I', 0, 3}}}),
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
    // 5 ms, the pulse as one list; 0 re-arms with the stream paused, and a
    // failing step still lets the stream go before its failure returns.
    {kSuite,
     "Trigger",
     {{kMono,
       Join<Step>({kStarted, {TriggerModeStored(1)}}),
       {{"burst",
         {Trigger(2)},
         {B(0xEC03, 2), S(0x0100, 0), P(5), S(0x0100, 1), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), K()}},
        {"burst failing", {FailWrites(0xEC03, 1), Returns(kFailed, Trigger(2))}, {}},
        {"re-arm", {Trigger(0)}, Join<Row>({{B(0xEC00, 1), P(1)}, kFlush, {Z(0)}}), Match::Within},
        // The video switch's 0xEC00 = 0 is not looked at; the arming's
        // 0xEC00 = 1 fails.
        {"re-arm failing", {FailWrites(0xEC00, 2), Returns(kFailed, Trigger(0))}, {Z(0)}, Match::Ending}},
       Reader::Lists}}},
    // Entry 2 at 10 ms as the exposure above, in one register table; its
    // gain's codes at 1000 %.
    {kSuite,
     "Sequencer",
     {{kMono,
       kStarted,
       {{"entry exposure",
         {SequencerExpoTime(2, 10000)},
         {B(0xEC52, 2), B(0xEC62, 1054), B(0xEC63, 15361), B(0xEC64, 4), B(0xEC67, 15365), B(0xEC66, 768), B(0xEC65, 0),
          B(0xEC49, 0x29), B(0xEC4A, 0x2F6E), B(0xEC44, 0), B(0xEC45, 4), B(0xEC46, 0x1EB0)}},
        {"entry gain", {SequencerGain(1, 1000)}, {B(0xEC52, 1), B(0xEC42, 0x03), B(0xEC43, 0x56)}},
        {"on", {SequencerMode(1)}, {B(0xEC50, 1)}}},
       Reader::Lists}}},
    // The cooling on board registers; the fan off also powers the TEC down;
    // heater levels 1 to 4 are 350, 250, 150 and 0, a higher one 350.
    {kSuite,
     "Cooling",
     {{kMono,
       kStarted,
       {{"target -10.0", {TecTarget(-100)}, {P(20), P(20), B(0x4300, 0xFF9C)}},
        {"fan on", {Fan(1)}, {B(0x4900, 0)}},
        {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
        {"heater off", {Heat(0)}, {B(0x4D00, 0)}},
        {"heater 2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
        {"heater 5", {Heat(5)}, {B(0x4E00, 350), B(0x4D00, 1)}}},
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
      {kMono, 1, {0, 0, 0, 0}, {0, 0, 960, 600}}}},
});

}  // namespace atr3cmos02300kmb_writes_test
}  // namespace vantrel::test::cases
