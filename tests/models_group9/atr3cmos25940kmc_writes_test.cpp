// ATR3CMOS25940KMC's and ATR3CMOS25940KPA's writes read from their
// documentation, apart from the models' code. Sensor register 0xPPAA = v is
// the bridged board write 0x10PP = AA << 8 | v ('B' rows like the board's
// own), a bulk list ends in 'K'. The USB 3 rows, 8-bit samples, low noise
// off, full bandwidth (line 1200 clocks of 72 MHz), the simulator's FPGA
// version 1030 and a precise rate of 2.0 frames a second (VMAX 720,000,000 /
// (1200 x 20) = 30,000) and the low conversion gain (the rows' default is
// the high one) unless a case says otherwise.
#include <cstdint>

#include "models_group9/board_1291_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos25940kmc_writes_test {

constexpr uint16_t kMono = 0x1412, kColour = 0x1410, kMonoUsb2 = 0x1413;
const char kSuite[] = "Atr3cmos25940kmcWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);

using namespace board1291;

// The common start-up records after the colour model's fixed black level.
const Rows kStartCommon = {S(0x01EE, 0x01), S(0x0000, 0x04), S(0x0003, 0x10), S(0x0007, 0x01),
                           S(0x0051, 0x08), S(0x0113, 0x00), B(0x1F04, 0xEE), K()};

const std::vector<Step> kStarted = {Open(), Size(0), Start(0), Option(NX_OPTION_PRECISE_FRAMERATE, 20),
                                    Option(NX_OPTION_CG, 0)};
const std::vector<Step> kTriggered = Join<Step>({kStarted, {FpgaVersion(1030), TriggerModeStored(1)}});

// 10,000 us at line 1200: lines (720,000 + 600) / 1200 = 600; V = 30,000;
// S = 29,400, X = 14,700 = 0x396C (halved, low noise off); G = 30,000 -
// 1800 = 28,200; 500,000 clocks; W = 29,400 x 50 / 72 x 1200 = 24,500,000;
// D = 4256 x 1200 x 50 / 72 = 3,546,666; R = 4168 + 56 = 4224.
const Rows kTenMs = Join<Row>({{B(0x1F0A, 0), B(0x1F0B, 30000), S(0x0018, 0x6C), S(0x0019, 0x39), K()},
                               Exposure(true, 30000, 28200, 500000, 24500000, 3546666, 600, 4224)});

const bool kAdded = AddCases({
    // The start-up list (the colour model's with the fixed black level of
    // 512 first), the sample width, the mode and the full read-out set
    // (normal, 8 bits), then the whole window.
    {kSuite,
     "StartUp",
     {{kMono, {Open(), Size(0)}, {{"list", {Start(0)}, kStartCommon, Match::Within}}, Reader::Lists},
      {kColour,
       {Open(), Size(0)},
       {{"colour list",
         {Start(0)},
         Join<Row>({{S(0x0042, 0x00), S(0x0043, 0x02), S(0x0044, 0x00), S(0x0045, 0x02)}, kStartCommon}),
         Match::Within}},
       Reader::Lists},
      {kMono,
       {Open(), Size(0)},
       {{"full set",
         {Start(0)},
         {B(0x0200, 0), B(0x0400, 0), B(0x1F02, 1), S(0x0001, 0x00), S(0x0002, 0x54)},
         Match::Within}},
       Reader::Lists},
      {kMono,
       {Open(), Size(1)},
       {{"2 x 2 set", {Start(1)}, {B(0x0400, 1), S(0x0001, 0x05)}, Match::Within}},
       Reader::Lists},
      {kMono,
       {Open(), Size(2)},
       {{"3 x 3 set", {Start(2)}, {B(0x0400, 2), B(0x2000, 2), S(0x0001, 0x07)}, Match::Within}},
       Reader::Lists},
      // The whole frame: rows from 25, 4208 rows, 6264 columns; the board's
      // crop 1556, 4168, 6 and 45 (colour 44).
      {kColour,
       {Open(), Size(0)},
       {{"whole window",
         {Start(0)},
         {S(0x00A7, 0x01), S(0x01D8, 0x04), S(0x0008, 25), S(0x0009, 0), S(0x000A, 0x70), S(0x000B, 0x10), S(0x00A8, 0),
          S(0x00A9, 0), S(0x01DD, 0x78), S(0x01DE, 0x18), B(0x0800, 1556), B(0x0900, 4168), B(0x0A00, 6), B(0x0B00, 44),
          K()},
         Match::Within}},
       Reader::Lists},
      {kMono, kStarted, {{"stop", {Stop()}, {B(0x0100, 0), S(0x0000, 0x01)}, Match::Leading}}, Reader::Lists}}},
    {kSuite,
     "Exposure",
     {{kMono, kStarted, {{"10 ms", {ExpoTime(10000)}, kTenMs}}, Reader::Lists},
      // Colour: the same without the short-exposure flag.
      {kColour,
       kStarted,
       {{"10 ms colour",
         {ExpoTime(10000)},
         Join<Row>({{B(0x1F0A, 0), B(0x1F0B, 30000), S(0x0018, 0x6C), S(0x0019, 0x39), K()},
                    Exposure(false, 30000, 28200, 500000, 24500000, 3546666, 600, 4224)})}},
       Reader::Lists},
      // Low noise counts single lines: X = S = 29,400 = 0x72D8.
      {kMono,
       Join<Step>({kStarted, {Option(NX_OPTION_LOW_NOISE, 1)}}),
       {{"low noise",
         {ExpoTime(10000)},
         {B(0x1F0A, 0), B(0x1F0B, 30000), S(0x0018, 0xD8), S(0x0019, 0x72), K()},
         Match::Leading}},
       Reader::Lists},
      // Below FPGA version 1030 the sensor's shutter alone.
      {kMono,
       Join<Step>({kStarted, {FpgaVersion(1029)}}),
       {{"early board",
         {ExpoTime(10000)},
         {S(0x0018, 0x6C), S(0x0019, 0x39), K(), B(0x0500, 0), B(0x0600, 30000)},
         Match::Leading}},
       Reader::Lists},
      // 5 s in video: 300,000 lines do not fit, V = 300,002, X = 1.
      {kMono,
       kStarted,
       {{"stretched",
         {ExpoTime(5000000)},
         {B(0x1F0A, 4), B(0x1F0B, 300002 & 0xFFFF), S(0x0018, 1), S(0x0019, 0), K()},
         Match::Leading}},
       Reader::Lists},
      // 3 x 3 with a 160 x 96 window at a precise 4.9: line 454, 720,000,000
      // / (454 x 49) = 32,365, raised to 32,366; lines (720,000 + 227) / 454 =
      // 1586; S = 30,780, X = 15,390 = 0x3C1E; G = 32,366 - 4757 = 27,609; W
      // = 30,780 x 50 / 72 x 454 = 9,704,250; D = 184 x 454 x 50 / 72 =
      // 58,011; R = 1442 whatever the height.
      {kMono,
       {Open(), Size(2), Start(2), WriteRoi(0, 0, 160, 96), Option(NX_OPTION_PRECISE_FRAMERATE, 49)},
       {{"3 x 3",
         {ExpoTime(10000)},
         Join<Row>({{B(0x1F0A, 0), B(0x1F0B, 32366), S(0x0018, 0x1E), S(0x0019, 0x3C), K()},
                    Exposure(true, 32366, 27609, 500000, 9704250, 58011, 1586, 1442)})}},
       Reader::Lists},
      // 500 us sets the monochrome flag; 600 us keeps it, and with a single
      // triggered frame on the later board it keeps the frame length in
      // 0x1F0A/0x1F0B. The colour model takes lines + 8 = 44 there.
      {kMono,
       Join<Step>({kTriggered, {BurstCounter(1)}}),
       {{"500 us", {ExpoTime(500)}, {B(0x1F0C, 1), K()}, Match::Ending},
        {"600 us", {ExpoTime(600)}, {B(0x1F0A, 0), B(0x1F0B, 30000)}, Match::Leading},
        {"600 us flag", {ExpoTime(600)}, {B(0x1F0C, 1), K()}, Match::Ending}},
       Reader::Lists},
      {kColour,
       Join<Step>({kTriggered, {BurstCounter(1)}}),
       {{"single triggered frame",
         {ExpoTime(600)},
         {B(0x1F0A, 0), B(0x1F0B, 44), S(0x0018, 1), S(0x0019, 0), K()},
         Match::Leading}},
       Reader::Lists}}},
    // In trigger mode with a count of 3, 5,000,000 us enters the long
    // exposure (the count written 2 x 3 - 1 = 5), 4,999,999 leaves it (3).
    {kSuite,
     "LongExposure",
     {{kMono,
       Join<Step>({kTriggered, {BurstCounter(3)}}),
       {{"enter",
         {ExpoTime(5000000)},
         {S(0x0003, 0x11), B(0xEC69, 1), B(0x1F03, 1), K(), B(0xEC0E, 0), B(0xEC03, 5)},
         Match::Leading},
        {"count while long", {BurstCounter(3)}, {B(0xEC0E, 0), B(0xEC03, 5)}},
        {"trigger while long", {Trigger(4)}, Join<Row>({{B(0xEC0E, 0), B(0xEC03, 7)}, kPulse})},
        {"leave",
         {ExpoTime(4999999)},
         {B(0x1F03, 0), S(0x0003, 0x10), B(0xEC69, 0), S(0x01EE, 0x01), K(), B(0xEC0E, 0), B(0xEC03, 4)},
         Match::Leading}},
       Reader::Lists},
      {kMono,
       {Open(), Size(0), Start(0)},
       {{"video mode", {ExpoTime(5000000)}, {B(0x1F0A, 4)}, Match::Leading}},
       Reader::Lists},
      // Back to video from the long exposure: the leave list first.
      {kMono,
       Join<Step>({kTriggered, {BurstCounter(3), ExpoTime(5000000)}}),
       {{"video leaves",
         {TriggerMode(0)},
         {Z(1), P(10), B(0x1F03, 0), S(0x0003, 0x10), B(0xEC69, 0), S(0x01EE, 0x01), K()},
         Match::Leading}},
       Reader::Lists},
      {kMono,
       kTriggered,
       {{"count 0 refused", {Returns(kInvalidArg, BurstCounter(0))}, {}},
        {"count 2", {BurstCounter(2)}, {B(0xEC0E, 0), B(0xEC03, 2)}}},
       Reader::Lists}}},
    // 4095 - 409,500 / g twice, the range and the read-out setting.
    {kSuite,
     "Gain",
     {{kMono,
       kStarted,
       {{"100",
         {ExpoGain(100)},
         {S(0x0030, 0), S(0x0031, 0), S(0x0032, 0), S(0x0033, 0), S(0x002F, 0), S(0x004F, 0), K()}},
        {"200",
         {ExpoGain(200)},
         {S(0x0030, 0x00), S(0x0031, 0x08), S(0x0032, 0x00), S(0x0033, 0x08), S(0x002F, 0x00), S(0x004F, 0x02), K()}},
        {"1000",
         {ExpoGain(1000)},
         {S(0x0030, 0x66), S(0x0031, 0x0E), S(0x0032, 0x66), S(0x0033, 0x0E), S(0x002F, 0x10), S(0x004F, 0x04), K()}},
        // The conversion gain alone: the range of the settings' gain (100,
        // whatever the sensor was last sent).
        {"conversion gain", {ConversionGain(1)}, {S(0x002F, 0x01)}},
        {"conversion gain off", {ConversionGain(0)}, {S(0x002F, 0x00)}}},
       Reader::Lists},
      // Before any stream: the unity gain's range.
      {kMono, {Open()}, {{"conversion gain unstarted", {ConversionGain(1)}, {S(0x002F, 0x01)}}}, Reader::Lists}}},
    // The line of the bandwidth, the frame memory of the window first.
    // 6224 x 4168 at 8 bits: B = 25,945,728, 18 slots (0x1BD63500); 44 and
    // 25,333 packets.
    {kSuite,
     "Bandwidth",
     {{kMono,
       kStarted,
       {{"50 %",
         {Bandwidth(50, 0)},
         Join<Row>({Memory(18, 25945728, 0x1BD63500, 44, 25333), {B(0x0700, 2400), B(0x1A00, 400)}})}},
       Reader::Lists},
      // Before the first start the window is the whole sensor's.
      {kMono,
       {Open()},
       {{"before any start",
         {Bandwidth(100, 0)},
         Join<Row>({Memory(18, 25945728, 0x1BD63500, 44, 25333), {B(0x0700, 1200), B(0x1A00, 400)}})}},
       Reader::Lists},
      // A window 2000 wide: trunc(2000 / 6224 x 1200) = 385, at least 450.
      // B = 68,096, 7517 slots (0x1E82A200); 36 and 62.
      {kMono,
       kStarted,
       {{"narrow window",
         {WriteRoi(0, 0, 2000, 32)},
         Join<Row>({Memory(7517, 68096, 0x1E82A200, 36, 62), {B(0x0700, 450), B(0x1A00, 400)}}),
         Match::Within}},
       Reader::Lists},
      // The smallest window: 3072 + 4096 bytes would be 71,427 slots: held
      // at 0xFFFF (all 0x1BFFE400 bytes); 4 and 3.
      {kMono,
       kStarted,
       {{"smallest window", {WriteRoi(0, 0, 96, 32)}, Memory(0xFFFF, 7168, 0x1BFFE400, 4, 3), Match::Within}},
       Reader::Lists},
      // USB 2.0, full resolution, 8 bits: 14,400 x 100 at 1 % is held at
      // 65,534.
      {kMonoUsb2,
       {Open(), Size(0), Start(0)},
       {{"1 %", {Bandwidth(1, 0)}, {B(0x0700, 65534), B(0x1A00, 400)}, Match::Within}},
       Reader::Lists},
      {kMono,
       {Open(), Size(0), Start(0), Bandwidth(100, 0)},
       {{"fastest", {MaxFrameRate(142)}, {}}, {"slowest", {MinFrameRate(19)}, {}}},
       Reader::Lists}}},
    // Windows: full resolution from y + 25 with the sensor's columns; 2 x 2
    // from 2y + 25, the board's crop (x + 24) / 4 and row 23 (colour 22).
    {kSuite,
     "Window",
     {{kMono,
       kStarted,
       {{"full",
         {WriteRoi(16, 24, 176, 72)},
         {S(0x00A7, 0x01), S(0x01D8, 0x04), S(0x0008, 49), S(0x0009, 0), S(0x000A, 88), S(0x000B, 0), S(0x00A8, 1),
          S(0x00A9, 0), S(0x01DD, 200), S(0x01DE, 0), B(0x0800, 40), B(0x0900, 48), B(0x0A00, 6), B(0x0B00, 45), K()},
         Match::Leading}},
       Reader::Lists},
      {kColour,
       {Open(), Size(1), Start(1)},
       {{"2 x 2",
         {WriteRoi(32, 120, 192, 216)},
         {S(0x00A7, 0x00), S(0x01D8, 0x00), S(0x0008, 9), S(0x0009, 1), S(0x000A, 136), S(0x000B, 0), B(0x0800, 40),
          B(0x0900, 96), B(0x0A00, 14), B(0x0B00, 22), K()},
         Match::Leading}},
       Reader::Lists},
      // 3 x 3 from 3y + 27 = 387, the crop (x + 16) / 4 = 12.
      {kMono,
       {Open(), Size(2), Start(2)},
       {{"3 x 3",
         {WriteRoi(32, 120, 192, 216)},
         {S(0x00A7, 0x00), S(0x01D8, 0x00), S(0x0008, 0x83), S(0x0009, 1), S(0x000A, 136), S(0x000B, 0), B(0x0800, 40),
          B(0x0900, 96), B(0x0A00, 12), B(0x0B00, 23), K()},
         Match::Leading}},
       Reader::Lists}}},
    // Low noise only at full resolution: the set, the crop's row 43
    // (colour 42), the bandwidth again.
    {kSuite,
     "LowNoise",
     {{kMono, kStarted, {{"on", {Option(NX_OPTION_LOW_NOISE, 1)}, {B(0x0B00, 43)}, Match::Last}}, Reader::Lists},
      {kColour,
       kStarted,
       {{"on colour", {Option(NX_OPTION_LOW_NOISE, 1)}, {B(0x0B00, 42)}, Match::Last}},
       Reader::Lists},
      {kMono,
       kStarted,
       {{"set", {Option(NX_OPTION_LOW_NOISE, 1)}, {S(0x0001, 0x01), S(0x0002, 0x54)}, Match::Leading}},
       Reader::Lists},
      {kMono, {Open(), Size(1), Start(1)}, {{"binned", {Option(NX_OPTION_LOW_NOISE, 1)}, {}}}, Reader::Lists}}},
    // 0xFFFF cancels; a count is written and, from the software source,
    // pulsed; 0 re-arms between pause on and off, the pause let go after a
    // failing step too.
    {kSuite,
     "Trigger",
     {{kMono,
       kTriggered,
       {{"cancel", {Trigger(0xFFFF)}, kVideoSwitch},
        {"burst", {Trigger(2)}, Join<Row>({{B(0xEC0E, 0), B(0xEC03, 2)}, kPulse})},
        {"re-arm",
         {Trigger(0)},
         Join<Row>({{Z(1), P(10)}, kVideoSwitch, {P(1)}, kTriggerSwitch, {P(1)}, kFlush, {Z(0), P(10)}})},
        {"re-arm failing", {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))}, {Z(0)}, Match::Ending},
        {"resumed", {BoardPaused(0)}, {}}},
       Reader::Lists},
      {kColour,
       Join<Step>({kTriggered, {TriggerModeStored(2), TriggerParam(1)}}),
       {{"mixed burst", {Trigger(1)}, Join<Row>({{B(0xEC0E, 0), B(0xEC03, 1)}, kPulse})}},
       Reader::Lists}}},
    // The trigger-mode switches between pause on and off. The colour model
    // switches and takes the source; the monochrome model primes with one
    // 100 us frame at line 750 (count 1, the pulse, the stored count) and
    // 50 ms on USB 3 before its line again.
    {kSuite,
     "TriggerMode",
     {{kColour,
       kStarted,
       {{"software",
         {TriggerMode(1)},
         Join<Row>({{Z(1), P(10)}, kTriggerSwitch, {B(0xEC01, 5)}, kFlush, {Z(0)}}),
         Match::Leading}},
       Reader::Lists},
      {kColour,
       Join<Step>({kStarted, {TriggerParam(1)}}),
       {{"external mixed",
         {TriggerMode(2)},
         Join<Row>({{Z(1), P(10)}, kTriggerSwitch, {B(0xEC29, 1)}, kFlush, {Z(0)}}),
         Match::Leading}},
       Reader::Lists},
      {kMono,
       kStarted,
       {{"software primed",
         {TriggerMode(1)},
         Join<Row>({{B(0x0700, 750), B(0xEC03, 1), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), B(0xEC03, 1), K()},
                    {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0), P(51), B(0x0700, 1200)}}),
         Match::Within}},
       Reader::Lists},
      // External: the source register 5 alone, the priming, then the shutter
      // of the last exposure (10 ms: X = 14,700), no mixed flag, the source.
      {kMono,
       kStarted,
       {{"external",
         {TriggerMode(2)},
         {S(0x0018, 0x6C), S(0x0019, 0x39), B(0xEC29, 0), B(0xEC01, 5), B(0xB200, 1), R(), B(0xB200, 0), Z(0)},
         Match::Ending}},
       Reader::Lists},
      {kMono,
       kStarted,
       {{"external source",
         {TriggerMode(2)},
         Join<Row>({{Z(1), P(10)}, kTriggerSwitch, {B(0xEC01, 5)}}),
         Match::Leading}},
       Reader::Lists},
      {kMono,
       kTriggered,
       {{"video",
         {TriggerMode(0)},
         Join<Row>({{Z(1), P(10)}, kVideoSwitch, {B(0xEC29, 0), B(0xEC50, 0)}}),
         Match::Leading}},
       Reader::Lists}}},
    // The start step: the board armed or run on, the trigger mode, the
    // source, the exposure and gain again, the stream.
    {kSuite,
     "StartStep",
     {{kMono,
       kTriggered,
       {{"triggered", {StartStep()}, Join<Row>({kTriggerSwitch, {B(0xEC01, 5)}}), Match::Leading},
        {"stream", {StartStep()}, {B(0xEE00, 1)}, Match::Ending}},
       Reader::Lists},
      {kColour,
       kStarted,
       {{"video", {StartStep()}, Join<Row>({kVideoSwitch, {B(0xEC01, 5)}}), Match::Leading}},
       Reader::Lists}}},
    // Sequencer entries. 10 ms, monochrome: V = 30,000 from the precise
    // rate, X = 14,700, W = (1200 x 29,400 x 50) / 72 = 24,500,000. Colour: V =
    // 4224, X = (4224 - 600) / 2 = 1812, W = 1200 x 1812 = 2,174,400. With
    // low noise and 100 lines (1667 us): colour X = 4124, W = 4,948,800;
    // monochrome X = 29,900, W = 24,916,666.
    {kSuite,
     "Sequencer",
     {{kMono,
       kStarted,
       {{"on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        {"entry",
         {SequencerExpoTime(2, 10000)},
         {B(0xEC52, 2), B(0xEC44, 0), B(0xEC45, 7), B(0xEC46, 0xA120), B(0xEC48, 14700), B(0xEC49, 0), B(0xEC4A, 30000),
          B(0xEC40, 373), B(0xEC41, 55072), K()}},
        {"gain", {SequencerGain(1, 1000)}, {B(0xEC52, 1), B(0xEC42, 0x0410), B(0xEC43, 3687), K()}},
        {"gain 200", {SequencerGain(1, 200)}, {B(0xEC52, 1), B(0xEC42, 0x0200), B(0xEC43, 2049), K()}}},
       Reader::Lists},
      {kColour,
       kStarted,
       {{"entry colour",
         {SequencerExpoTime(0, 10000)},
         {B(0xEC52, 0), B(0xEC44, 0), B(0xEC45, 7), B(0xEC46, 0xA120), B(0xEC48, 1812), B(0xEC49, 0), B(0xEC4A, 4224),
          B(0xEC40, 33), B(0xEC41, 11712), K()}}},
       Reader::Lists},
      {kColour,
       Join<Step>({kStarted, {Option(NX_OPTION_LOW_NOISE, 1)}}),
       {{"low noise colour",
         {SequencerExpoTime(1, 1667)},
         {B(0xEC52, 1), B(0xEC44, 0), B(0xEC45, 1), B(0xEC46, 0x4596), B(0xEC48, 4124), B(0xEC49, 0), B(0xEC4A, 4224),
          B(0xEC40, 75), B(0xEC41, 33600), K()}}},
       Reader::Lists},
      {kMono,
       Join<Step>({kStarted, {Option(NX_OPTION_LOW_NOISE, 1)}}),
       {{"low noise mono",
         {SequencerExpoTime(1, 1667)},
         {B(0xEC52, 1), B(0xEC44, 0), B(0xEC45, 1), B(0xEC46, 0x4596), B(0xEC48, 29900), B(0xEC49, 0), B(0xEC4A, 30000),
          B(0xEC40, 380), B(0xEC41, 12986), K()}}},
       Reader::Lists},
      // The conversion gain adds 1 to the monochrome model's range only.
      {kMono,
       Join<Step>({kStarted, {Option(NX_OPTION_CG, 1)}}),
       {{"gain hcg", {SequencerGain(1, 1000)}, {B(0xEC52, 1), B(0xEC42, 0x0411), B(0xEC43, 3687), K()}}},
       Reader::Lists},
      {kColour,
       Join<Step>({kStarted, {Option(NX_OPTION_CG, 1)}}),
       {{"gain hcg colour", {SequencerGain(1, 1000)}, {B(0xEC52, 1), B(0xEC42, 0x0410), B(0xEC43, 3687), K()}}},
       Reader::Lists}}},
    // The still at 3104 x 2084 from the full stream: the board stopped,
    // standby, the 2 x 2 mode and its window, the gain, out of standby, 50
    // ms, then (monochrome only) the bandwidth again: B = 6,472,832, 78
    // slots; the board run on.
    {kSuite,
     "StillSwitch",
     {{kMono,
       kStarted,
       {{"head",
         {StillResolution(1, 1, 0)},
         {B(0x0100, 0), S(0x0000, 0x01), B(0x0400, 1), S(0x0001, 0x05)},
         Match::Leading},
        {"bandwidth", {StillResolution(1, 1, 0)}, {S(0x0000, 0x00), P(50), B(0xB600, 78)}, Match::Within},
        {"run", {StillResolution(1, 1, 0)}, {B(0x0100, 0xFFFF)}, Match::Ending}},
       Reader::Lists},
      {kColour,
       kStarted,
       {{"colour", {StillResolution(1, 1, 0)}, {S(0x0000, 0x00), P(50), B(0x0100, 0xFFFF)}, Match::Within}},
       Reader::Lists}}},
    // Cooling on board registers; heater levels 350, 250, 150, 0, and 350
    // past 4.
    {kSuite,
     "Cooling",
     {{kMono,
       kStarted,
       {{"target -10.0", {TecTarget(-100)}, {P(20), B(0x4300, 0xFF9C)}},
        {"fan on", {Fan(1)}, {B(0x4900, 0)}},
        {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
        {"heater off", {Heat(0)}, {B(0x4D00, 0)}},
        {"heater 4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}},
        {"heater 7", {Heat(7)}, {B(0x4E00, 350), B(0x4D00, 1)}},
        {"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 48), B(0x4200, 1)}},
        {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
        {"flush", {DdrFlush()}, kFlush},
        // The slots come with the window's frame memory; none before.
        {"real time", {Realtime(1)}, {B(0xB600, 0)}},
        {"no slots yet", {Realtime(0)}, {B(0xB600, 0)}},
        {"stored", {Bandwidth(100, 0), Realtime(0)}, {B(0xB600, 18)}, Match::Ending}},
       Reader::Lists}}},
});

// {left, top, right, bottom}: top and bottom to 4, left and right to 16,
// at least 96 x 32, grown away from the nearer edge.
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kMono, 0, {0, 0, 0, 0}, {0, 0, 6224, 4168}},
      {kMono, 0, {0, 0, 50, 10}, {0, 0, 96, 32}},
      {kMono, 0, {6200, 4160, 6224, 4168}, {6128, 4136, 6224, 4168}},
      {kColour, 1, {0, 0, 0, 0}, {0, 0, 3104, 2084}}}},
});

}  // namespace atr3cmos25940kmc_writes_test
}  // namespace vantrel::test::cases
