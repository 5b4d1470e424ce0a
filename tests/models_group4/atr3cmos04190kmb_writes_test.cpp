// The 2048 x 2048 camera with 11-bit, 12-bit and HDR readout: its writes
// read from its documentation, apart from the model's code. On a started
// camera of the USB 3 row (2048 x 2048, RAW8, speed 3, video mode) unless a
// case says otherwise; its simulated EEPROM holds the calibration block
// (marker 0x4B 0x4B 0x4A at 0x48, then bytes 0x30 to 0x3F). The board takes
// single writes, bulk lists ('K' ends one) and pair lists ('L'), and reads
// its registers in two transfers ('Q').
#include "support/cooled_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos04190kmb_writes_test {
using namespace cooledrows;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x1527, kUsb2 = 0x1528;
const char kSuite[] = "Atr3cmos04190kmbWrites";

// The sensor's configuration words, 0x100E down to 0x1000, then 0x1F10 and
// 0x1F11: the 11-bit group (RAW8, RAW11), HDR11HL, every other format.
enum Group { kEleven, kHdr11, kTwelve };
Rows ConfigWords(Group g) {
  static const uint16_t kWords[3][17] = {
      {0xB72B, 0xF489, 0x8A55, 0xA930, 0x0914, 0xD99F, 0x46F5, 0x7CB1, 0x62C5, 0x1C60, 0x0077, 0x77D3, 0xB9E6, 0x3B3A,
       0x7D03, 0, 1},
      {0xB70F, 0xF07F, 0x8A55, 0xA810, 0x0915, 0x099F, 0x67F5, 0x89F1, 0x6215, 0x6BA0, 0x0077, 0x77DB, 0xC9E6, 0x3B3A,
       0x7103, 1, 0},
      {0xB70F, 0xE67F, 0x8017, 0xB010, 0x0004, 0xC19E, 0x67E5, 0x89F1, 0x6215, 0x83C0, 0x0071, 0x77DA, 0x29E6, 0x3B3A,
       0x7503, 0, 0},
  };
  Rows out;
  for (uint16_t i = 0; i < 15; ++i) out.push_back(B(static_cast<uint16_t>(0x100E - i), kWords[g][i]));
  out.push_back(B(0x1F10, kWords[g][15]));
  out.push_back(B(0x1F11, kWords[g][16]));
  out.push_back(kBulk);
  return out;
}

// The configuration words, then the training started and found trained (3)
// at the first status read: 0x1001 = 0x3B32, 2 ms, the timing applied.
Rows Training(Group g) {
  return Join(
      {ConfigWords(g),
       {B(0x1F02, 1), {'P', 0, 10}, {'Q', 0x1F01, 0}, {'Q', 0x1F01, 0}, B(0x1001, 0x3B32), {'P', 0, 2}, B(0x1F03, 1)}});
}

// An exposure of `lines` lines, `clocks` 50 MHz clocks and a frame blank
// `fb` = (window height + 12 - lines) (extra + base line).
Rows Exposure(uint32_t lines, uint64_t clocks, uint32_t fb) { return ExposureRows(lines, clocks, fb, kBulk); }

// The start-up on the USB 3 row in RAW8 (line extra 180 at speed 3): the
// EEPROM's calibration bytes, the sample width, the training of the 11-bit
// words, the resolution, 0x8000 = 8, the 11-bit switch (conversion gain 0,
// the words trained again, the resolution, the speed and the exposure), the
// conversion gain, the HDR factors (K 2359 x 1.28 = 3019, B 2657 as it is),
// the sensor started.
Rows StartUp() {
  Rows eeprom;
  for (uint16_t i = 0; i < 16; ++i) eeprom.push_back(B(static_cast<uint16_t>(0x1F30 + i), 0x30 + i));
  return Join({eeprom,
               {B(0x0200, 0)},
               Training(kEleven),
               CropResolution(0, 180, false),
               {B(0x8000, 8), B(0x0C00, 0), B(0x0F00, 0), B(0xEC69, 0), kBulk},
               Training(kEleven),
               CropResolution(0, 180, false),
               WordFrameMemory(2048, 2048, false),
               {B(0x1F0B, 180), kAny, B(0x0C00, 0), B(0x1F0C, 3019), B(0x1F0D, 2657), kList, B(0xEE00, 1)}});
}

// A format switch's frame: the stream paused; `middle`; the frame memory
// held while the sample width (0x0200) is written and the speed and the
// exposure are sent again; the FIFO reset; the stream going on.
Rows Switch(const Rows& middle, uint16_t wide) {
  return Join({{{'Z', 0, 1}},
               middle,
               {B(0xB200, 1), B(0x0200, wide), kAny, {'R', 0, 0}, {'P', 0, 30}, B(0xB200, 0), {'Z', 0, 0}}});
}

// The board out of trigger mode: the I/O unit off, the flush, releases
// stopped and free running again, the timing applied; the exposure follows.
const Rows kFreeRunHead = Join({{B(0xEC00, 0)}, kFlush, {B(0x1F04, 0), B(0x1F04, 0xFFFF), B(0x1F03, 1)}});
const Rows kFreeRun = Join({kFreeRunHead, {kAny}});
// The board armed: releases stopped, 1 ms, the flush, the I/O unit on.
const Rows kArm = Join({{B(0x1F04, 0), {'P', 0, 1}}, kFlush, {B(0xEC00, 1)}});
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk};
const Rows kPreTrigger = {B(0xEC03, 1), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk};
// The exposure of a trigger frame in RAW8 at line extra 180:
// GetActualExposureTime(100) = ((20 - 1) 540 / 2) / 50 + 5.32 = 107 us;
// 107 us are (107 - 5.32) 50 / 270 + 0.5 = 19 lines, + 1 = 20 (even), 5350
// clocks, fb = (2060 - 20) 540 = 1,101,600.
const Rows kTriggerExposure = Exposure(20, 5350, 1101600);
// Every trigger-mode switch ends with the flush, 50 ms, the stream going
// on, 10 ms.
const Rows kSwitchEnd = Join({kFlush, {{'P', 0, 50}, {'Z', 0, 0}, {'P', 0, 10}}});

// A camera started at resolution 0 in `format`.
std::vector<Step> StartedIn(int64_t format) {
  return {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format), Start(0)};
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kUsb3, {Open(), Size(0)}, {{"start-up", {Start(0)}, StartUp(), Match::FromFirst}}, Reader::Lists}}},
    {kSuite,
     "Settings",
     {{kUsb3,
       Started(),
       {
           {"caps", {FpgaVersion(55), Caps(0x3000442B)}, {}},
           {"caps from FPGA 56", {FpgaVersion(56), Caps(0x3002442B)}, {}},
           // RAW8 at speed 0 on USB 3: extra 4496; the window's frame memory first.
           {"speed 0", {SetSpeed(0)}, Join({WordFrameMemory(2048, 2048, false), {B(0x1F0B, 4496)}})},
           {"speed 3", {SetSpeed(3)}, Join({WordFrameMemory(2048, 2048, false), {B(0x1F0B, 180)}})},
           // Line (180 + 360) / 2 = 270: (10000 - 5.32) 50 / 270 + 0.5 = 1851, + 1 = 1852 lines
           // (even); 500,000 clocks; fb = (2060 - 1852) 540 = 112,320.
           {"exposure 10 ms", {ExpoTime(10000)}, Exposure(1852, 500000, 112320)},
           // Below the 5.32 us offset: no line, so 1 + 1 = 2 (even); fb = 2058 x 540.
           {"exposure 3 us", {ExpoTime(3)}, Exposure(2, 150, 2058 * 540)},
           // The line time (270 / 50), not one line's exposure.
           {"actual exposure 1", {ActualExposure(1, 5)}, {}},
           // 1852 lines: (1851 x 540 / 2) / 50 + 5.32 = 10000.72.
           {"actual exposure 10 ms", {ActualExposure(10000, 10000)}, {}},
           // K x 1.28, B as it is outside HDR11HL.
           {"hdr kb", {HdrKb(1000, 300)}, {B(0x1F0C, 1280), B(0x1F0D, 300), kList}},
           // c = (150 - 100) / 50 = 1 -> 16; d = (200 - 100) / 50 = 2: e = 0x8000, g = 0.
           {"hdr gain",
            {HdrGain(150, 200)},
            {B(0x100B, 0xB010), B(0x100A, 0), B(0x1009, 0x819E), B(0x1007, 0x89F1), kBulk}},
           // c = 0 -> 16; d = 0: e = 0x4000, g = 0.
           {"hdr gain 100",
            {HdrGain(100, 100)},
            {B(0x100B, 0xB010), B(0x100A, 0), B(0x1009, 0x419E), B(0x1007, 0x89F1), kBulk}},
           // c = 34 -> 496; d = 34: e = 0xC000, g = 7.
           {"hdr gain high",
            {HdrGain(1800, 1800)},
            {B(0x100B, 0xB1F0), B(0x100A, 7), B(0x1009, 0xC19E), B(0x1007, 0x89F1), kBulk}},
           {"conversion gain", {ConversionGain(1)}, {B(0x0C00, 1)}, Match::Leading},
           // Not available in the 11-bit group.
           {"global reset in RAW8", {Option(NX_OPTION_GLOBAL_RESET, 1)}, {B(0xEC69, 0)}},
           {"low noise in RAW8", {Option(NX_OPTION_LOW_NOISE, 1)}, {B(0x0C00, 0), B(0x0F00, 0), kBulk}},
           {"sharpen 300", {Sharpen(300)}, {B(0x2A00, 100), B(0x2B00, 100), kBulk}},
           // d = (1000 - 5.32) 50 / 270 + 0.5 = 184 lines; fb = (2060 - 184) 540 = 1,013,040.
           {"sequencer entry",
            {SequencerExpoTime(2, 1000)},
            {B(0xEC52, 2), B(0xEC47, Hi(1013040)), B(0xEC48, Lo(1013040)), B(0xEC40, 0), B(0xEC41, 184), B(0xEC44, 0),
             B(0xEC46, 50000), kBulk}},
           // d = 0 lines: 0 in 0xEC40, 1 in 0xEC41 and the blank; fb = (2060 - 1) 540.
           {"sequencer entry below a line",
            {SequencerExpoTime(0, 3)},
            {B(0xEC52, 0), B(0xEC47, Hi(2059 * 540)), B(0xEC48, Lo(2059 * 540)), B(0xEC40, 0), B(0xEC41, 1),
             B(0xEC44, 0), B(0xEC46, 150), kBulk}},
           // n = (400 - 100) / 50 = 6: c = 12, d = 34; 0xEC42 = c + 1.
           {"sequencer gain 400", {SequencerGain(1, 400)}, {B(0xEC52, 1), B(0xEC42, 13), {'P', 0, 1}, B(0xEC43, 34)}},
           {"sequencer gain 100", {SequencerGain(0, 100)}, {B(0xEC52, 0), B(0xEC42, 3), {'P', 0, 1}, B(0xEC43, 34)}},
           // n = 34: c = 62, d = 36; n = 197: d at most 42.
           {"sequencer gain 1800", {SequencerGain(0, 1800)}, {B(0xEC52, 0), B(0xEC42, 63), {'P', 0, 1}, B(0xEC43, 36)}},
           {"sequencer gain 9950", {SequencerGain(0, 9950)}, {B(0xEC52, 0), B(0xEC42, 63), {'P', 0, 1}, B(0xEC43, 42)}},
           {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
           {"sequencer off", {SequencerMode(0)}, {B(0xEC50, 0)}, Match::Leading},
           {"real time", {Realtime(1)}, {B(0xB600, 0)}},
           // Back from real time: the slots of the 2048 x 2048 window, 120.
           {"not real time", {Realtime(0)}, {B(0xB600, 120)}},
           {"reset trigger in video", {ResetTrigger()}, {B(0xB400, 0)}},
           {"burst 0", {Returns(static_cast<HRESULT>(0x80070057), BurstCounter(0))}, {}},
           {"burst 4 in video", {BurstCounter(4)}, {B(0xEC03, 4)}, Match::Leading},
           {"start in video", {StartStep()}, kFlush},
           // 512 x 256 at (128, 8): 0x0B00 = y + 1.
           {"window", {WriteRoi(128, 8, 640, 264)}, CropWindow(128, 8, 512, 256, 1, 180, false), Match::Within},
           {"whole window", {WriteRoi(0, 0, 0, 0)}, CropWindow(0, 0, 2048, 2048, 1, 180, false), Match::Within},
       },
       Reader::Lists}}},
    {kSuite,
     "TwelveBit",
     {{kUsb3,
       StartedIn(NX_PIXELFORMAT_RAW12),
       {
           // Line 4 + 560 = 564: (1000 - 8.04) 50 / 564 + 0.5 = 88, + 1 = 89 lines (no even
           // rounding); fb = (2060 - 89) 564 = 1,111,644.
           {"exposure 1 ms", {ExpoTime(1000)}, Exposure(89, 50000, 1111644)},
           {"actual exposure 1", {ActualExposure(1, 11)}, {}},
           // (100 - 8.04) 50 / 564 + 0.5 = 8, + 1 = 9 lines: 8 x 564 / 50 + 8.04 = 98.28.
           {"actual exposure 100", {ActualExposure(100, 98)}, {}},
           {"low noise",
            {Option(NX_OPTION_LOW_NOISE, 1)},
            {B(0x0C00, 3), B(0x0F00, 1), B(0x100D, 0xE47F), B(0x100B, 0xB130), B(0x1008, 0x47E5), B(0x1002, 0x89E6),
             B(0x1000, 0x7103), kBulk}},
           // Low noise on and global reset off: the conversion gain becomes 3.
           {"conversion gain with low noise", {ConversionGain(1)}, {B(0x0C00, 3)}, Match::Leading},
           {"low noise off",
            {Option(NX_OPTION_LOW_NOISE, 0)},
            {B(0x0C00, 0), B(0x0F00, 0), B(0x100D, 0xE67F), B(0x100B, 0xB010), B(0x1008, 0x67E5), B(0x1002, 0x29E6),
             B(0x1000, 0x7503), kBulk}},
           {"global reset",
            {Option(NX_OPTION_GLOBAL_RESET, 1)},
            {B(0xEC69, 1), B(0x0C00, 0), B(0x0F00, 0), B(0x100D, 0xE67F), B(0x100B, 0xB130), B(0x1008, 0x67E5),
             B(0x1002, 0xD9E6), B(0x1000, 0x7103), kBulk},
            Match::Leading},
           // Both 12-bit: no training; the HDR factors and the merge (K 2359 x 1.28).
           {"to HDR12HL",
            {PixelFormat(NX_PIXELFORMAT_HDR12HL)},
            Switch({B(0x1F0C, 3019), B(0x1F0D, 2657), kList, B(0x0C00, 2)}, 1)},
           // HDR keeps the merge whatever the mode.
           {"conversion gain in HDR", {ConversionGain(1)}, {B(0x0C00, 2)}},
           // Into the 11-bit group: the 11-bit switch with its training and the resolution again.
           {"to RAW8",
            {PixelFormat(NX_PIXELFORMAT_RAW8)},
            Switch(Join({{B(0x0C00, 0), B(0x0F00, 0), B(0xEC69, 0), kBulk},
                         Training(kEleven),
                         CropResolution(0, 180, false),
                         {kAny, B(0x0C00, 0)}}),
                   0)},
           // Out of it: trained first, global reset (on since the case above) and low noise.
           {"to RAW12",
            {PixelFormat(NX_PIXELFORMAT_RAW12)},
            Switch(Join({Training(kTwelve),
                         {B(0xEC69, 1), B(0x0C00, 0), B(0x0F00, 0), B(0x100D, 0xE67F), B(0x100B, 0xB130),
                          B(0x1008, 0x67E5), B(0x1002, 0xD9E6), B(0x1000, 0x7103), kBulk, kAny},
                         CropResolution(0, 4, true),
                         {kAny, B(0x0C00, 0)}}),
                   1)},
       },
       Reader::Lists}}},
    {kSuite,
     "Hdr11",
     {{kUsb3,
       StartedIn(NX_PIXELFORMAT_HDR11HL),
       {
           // B x 3.33 in HDR11HL.
           {"hdr kb", {HdrKb(1000, 100)}, {B(0x1F0C, 1280), B(0x1F0D, 333), kList}},
           // c = (200 - 100) / 50 = 2 -> 32; d = 0: e = 0x4000 + 0x019E + 0x0801, g = 0.
           {"hdr gain",
            {HdrGain(200, 100)},
            {B(0x100B, 0xA820), B(0x100A, 0x0910), B(0x1009, 0x499F), B(0x1007, 0x89F1), kBulk}},
           // Line 200 + 330 = 530: (1000 - 4.62) 50 / 530 + 0.5 = 94, + 1 = 95 lines;
           // fb = (2060 - 95) 530 = 1,041,450.
           {"exposure 1 ms", {ExpoTime(1000)}, Exposure(95, 50000, 1041450)},
       },
       Reader::Lists}}},
    {kSuite,
     "Cooling",
     {{kUsb3,
       Started(),
       {
           {"fan 1", {Fan(1)}, {{'P', 0, 20}, B(0x4900, 0), B(0x4C00, 450)}},
           {"fan 2", {Fan(2)}, {{'P', 0, 20}, B(0x4900, 0), B(0x4C00, 300)}},
           {"fan 4", {Fan(4)}, {{'P', 0, 20}, B(0x4900, 0), B(0x4C00, 0)}},
           {"fan 7", {Fan(7)}, {{'P', 0, 20}, B(0x4900, 0), B(0x4C00, 150)}},
           {"fan off", {Fan(0)}, kPowerDown},
           // The power switch off; on: the fan, 5 ms, the drive and its limit, powered.
           {"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), {'P', 0, 5}, B(0x4400, 0), B(0x4800, 0x30), B(0x4200, 1)}},
           {"tec target -10.0", {TecTarget(-100)}, {{'P', 0, 20}, B(0x4300, 0xFF9C)}},
           {"heat 2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
           {"heat 3", {Heat(3)}, {B(0x4E00, 150), B(0x4D00, 1)}},
           {"heat 9", {Heat(9)}, {B(0x4E00, 350), B(0x4D00, 1)}},
           {"heat off", {Heat(0)}, {B(0x4D00, 0)}},
           // Powered, the register is read at once: -20.0, -272.9 degrees; -273.0 is no reading.
           {"temperature", {SetRegister(0x4000, 0xFF38), Clear(), Temperature(-200)}, kTemperatureRead},
           {"temperature -272.9", {SetRegister(0x4000, 0xF557), Temperature(-2729)}, kTemperatureRead},
           {"temperature -273.0",
            {SetRegister(0x4000, 0xF556), Temperature(int64_t{1} << 32 | 0x80004005)},
            kTemperatureRead},
           {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
           // Unpowered, two writes latch it first (the simulated register keeps the latch's 0).
           {"temperature latched",
            {Temperature(0)},
            {B(0x4000, 0), {'P', 0, 1}, B(0x4000, 0), {'P', 0, 1}, {'Q', 0x4000, 0}, {'Q', 0x4000, 0}}},
       },
       Reader::Lists}}},
    // The binned resolution: height and y doubled except in 0x0B00; the
    // frame memory of the window as asked (extra 120 at speed 3).
    {kSuite,
     "BinnedWindow",
     {{kUsb3,
       Started(1),
       {{"window", {WriteRoi(0, 8, 256, 24)}, CropWindow(0, 8, 256, 16, 2, 120, false), Match::Within}},
       Reader::Lists}}},
    {kSuite,
     "TriggerModes",
     {{kUsb3,
       Started(),
       {
           {"trigger mode 1",
            {TriggerMode(1)},
            Join({{{'Z', 0, 1}, {'P', 0, 10}},
                  kArm,
                  {B(0xEC01, 5), B(0x1F04, 1), B(0x1F03, 1)},
                  kTriggerExposure,
                  kPreTrigger,
                  {kAny},
                  kSwitchEnd})},
           // A burst of 3 in trigger mode, released at once by the software source.
           {"burst 3", {Trigger(3)}, Join({{B(0xEC03, 3), B(0x1F04, 3), kAny}, kPulse})},
           {"reset trigger", {ResetTrigger()}, {B(0xB400, 0), B(0xB400, 1)}},
           {"re-arm", {Trigger(0)}, Join({{{'Z', 0, 1}}, kFreeRun, kArm, kFlush, {{'Z', 0, 0}, {'P', 0, 10}}})},
           // A refused gate ends its free running (no exposure again) but
           // not the re-arm, whose failures are not reported.
           {"re-arm past a refused gate",
            {FailWrites(0x1F04, 1), Returns(S_OK, Trigger(0))},
            Join({{{'Z', 0, 1}, B(0xEC00, 0)}, kFlush, {{'P', 0, 10}}, kArm, kFlush, {{'Z', 0, 0}, {'P', 0, 10}}})},
           {"start in trigger mode",
            {StartStep()},
            Join({kFreeRun,
                  kArm,
                  {B(0xEC01, 5), B(0x1F04, 1), B(0x1F03, 1), kAny, B(0xEC01, 5), B(0xEC29, 0), {'P', 0, 50}},
                  kFlush})},
           // External: the mixed flag, the software source for the pre-trigger, the
           // stored source (5 since mode 1) again.
           {"trigger mode 2",
            {TriggerMode(2)},
            Join({{{'Z', 0, 1}, {'P', 0, 10}},
                  kArm,
                  {B(0xEC29, 0), B(0xEC01, 5), B(0x1F04, 1), B(0x1F03, 1)},
                  kTriggerExposure,
                  kPreTrigger,
                  {kAny, B(0xEC01, 5)},
                  kSwitchEnd})},
           {"trigger mode 0",
            {TriggerMode(0)},
            Join({{{'Z', 0, 1}, {'P', 0, 10}}, kFreeRun, {B(0xEC29, 0), B(0xEC50, 0), kAny}, kSwitchEnd})},
           {"cancel", {Trigger(0xFFFF)}, kFreeRunHead, Match::Leading},
       },
       Reader::Lists}}},
    // The line extra (0x1F0B) by speed level: the fast table on USB 3, the
    // slow one (base x 4, 3, 2, 1 by speed) on USB 2.0.
    {kSuite, "LineExtras",
     LineLengths({
         {kUsb3, 0, NX_PIXELFORMAT_RAW11, 1, 2877},
         {kUsb3, 0, NX_PIXELFORMAT_HDR11HL, 2, 200},
         {kUsb3, 0, NX_PIXELFORMAT_RAW12, 0, 1868},
         {kUsb3, 1, NX_PIXELFORMAT_RAW8, 3, 120},
         {kUsb3, 1, NX_PIXELFORMAT_HDR11HL, 3, 4},
         {kUsb3, 0, NX_PIXELFORMAT_RAW11, 3, 720},
         {kUsb2, 0, NX_PIXELFORMAT_RAW11, 0, 11780 * 4},
         {kUsb2, 0, NX_PIXELFORMAT_RAW8, 3, 5710},
         {kUsb2, 1, NX_PIXELFORMAT_HDR11HL, 2, 1188 * 2},
         {kUsb2, 1, NX_PIXELFORMAT_HDR12HL, 1, 958 * 3},
     })},
});

// Top down and bottom up to 4 rows, left down and right up to 16 columns,
// at least 128 x 16 widened toward the side with more room; all zero is
// the whole resolution.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 2048, 2048}},
                                    {kUsb3, 0, {10, 3, 300, 37}, {0, 0, 304, 40}},
                                    {kUsb3, 0, {0, 0, 100, 16}, {0, 0, 128, 16}},
                                    {kUsb3, 0, {1984, 0, 2048, 16}, {1920, 0, 2048, 16}},
                                    {kUsb3, 0, {0, 2040, 128, 2047}, {0, 2032, 128, 2048}},
                                    {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 1024, 1024}}}}});

}  // namespace atr3cmos04190kmb_writes_test
}  // namespace vantrel::test::cases
