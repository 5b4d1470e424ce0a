// ATR3CMOS04190KMF, the cooled 2048 x 2048 camera whose converters the board
// trains at every start and at every switch between its 11-bit formats
// (RAW8, RAW11, HDR11HL) and its 12-bit ones: its writes read from its
// documentation, apart from the model's code. On a started camera of the
// USB 3 row (a fast link: 2048 x 2048, RAW8, speed 3, video mode) unless a
// case says otherwise; its simulated EEPROM holds the calibration block
// (marker 0x4B 0x4B 0x4A at 72, then bytes 0x30 to 0x3F from 75). The board
// takes single writes, bulk records ('K' ends a request) and pair lists
// ('L'), and reads its registers in two transfers ('Q').
#include "models_group13/converter_training_rows.h"
#include "support/cooled_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos04190kmf_writes_test {
using namespace convertertraining;  // NOLINT: the shared rows

using namespace cooledrows;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x14A5, kUsb2 = 0x14A6;
constexpr HRESULT kWriteRefused = static_cast<HRESULT>(0x8007001Fu);  // a write the device refused
const char kSuite[] = "Atr3cmos04190kmfWrites";

// The resolution, then the speed forced (frame memory, line extra, the
// exposure) and the exposure once more: how every ADC-mode change ends.
Rows AdcModeEnd(uint16_t extra, bool wide) {
  return Join({CropResolution(0, extra, wide), WordFrameMemory(2048, 2048, wide), {B(0x1F0B, extra), kAny}});
}

// An exposure of `lines` lines, `clocks` 50 MHz clocks and the idle rest of
// the frame `idle`, in one request.
Rows Exposure(uint32_t lines, uint64_t clocks, uint32_t idle) { return ExposureRows(lines, clocks, idle, kBulk); }

// The gain's four words: coarse A and fine B; 11-bit (0xA800 | 8 A), ((A >>
// 3) & 7) + 0x0910, 8192 A + 0x099F; 12-bit 0xB000 + 8 A, (A >> 3) & 7,
// 8192 A + 0x019E; then 1024 B + 0x01F1 (16 bits, wrapping).
Rows Gain(bool eleven, uint32_t a, uint32_t b) {
  return {B(0x100B, (eleven ? 0xA800 : 0xB000) + 8 * a), B(0x100A, ((a >> 3) & 7) + (eleven ? 0x0910 : 0)),
          B(0x1009, 8192 * a + (eleven ? 0x099F : 0x019E)), B(0x1007, 1024 * b + 0x01F1), kBulk};
}

// The start-up in RAW8 on the USB 3 row (line extra 4 at speed 3): the
// EEPROM's calibration bytes, the sample width, the 11-bit training, the
// resolution, 0x8000 = 8, the 12-bit mode that every format but RAW11 and
// HDR11HL starts in (trained again with the format's 11-bit words, global
// reset off, the resolution, the speed and the exposure), the conversion
// gain, the HDR factors (K 2359 x 1.28 = 3019, B 2657 x 3.33 = 8847 in an
// 11-bit format) in one pair list, the stream.
Rows StartUp() {
  Rows eeprom;
  for (uint16_t i = 0; i < 16; ++i) eeprom.push_back(B(static_cast<uint16_t>(0x1F30 + i), 0x30 + i));
  return Join({eeprom,
               {B(0x0200, 0)},
               Training(kEleven),
               CropResolution(0, 4, false),
               {B(0x8000, 8)},
               Training(kEleven),
               {B(0xEC69, 0)},
               AdcModeEnd(4, false),
               {B(0x0C00, 0), B(0x1F0C, 3019), B(0x1F0D, 8847), kList, B(0xEE00, 1)}});
}

// A format switch: the stream paused; `middle`; the frame memory held while
// the sample width goes to 0x0200 (1; 0 for RAW8, whose frames would
// otherwise keep the wide samples of the format before) and the speed is
// forced; 1 ms, the FIFO reset, 30 ms; the stream going on.
Rows Switch(const Rows& middle, bool raw8) {
  return Join({{{'Z', 0, 1}},
               middle,
               {B(0xB200, 1), B(0x0200, raw8 ? 0 : 1), kAny, {'R', 0, 0}, {'P', 0, 30}, B(0xB200, 0), {'Z', 0, 0}}});
}

// Out of trigger mode: the I/O unit off, the flush, 0x1F04 = 0 then
// 0xFFFF, 0x1F03 = 1, exposure and gain.
const Rows kFreeRunHead = Join({{B(0xEC00, 0)}, kFlush, {B(0x1F04, 0), B(0x1F04, 0xFFFF), B(0x1F03, 1)}});
const Rows kFreeRun = Join({kFreeRunHead, {kAny}});
// Armed: 0x1F04 = 0, 1 ms, the flush, the I/O unit on.
const Rows kArm = Join({{B(0x1F04, 0), {'P', 0, 1}}, kFlush, {B(0xEC00, 1)}});
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk};
// The priming shot: 0x1F04 = 1, 0x1F03 = 1, 100 us (5000 clocks; 5000 / 334
// + 0.5 = 15 lines at line extra 4 and base 330; idle 334 x (2060 - 15) =
// 683,030), one frame, one software pulse.
const Rows kPriming = Join({{B(0x1F04, 1), B(0x1F03, 1)},
                            Exposure(15, 5000, 683030),
                            {B(0xEC03, 1), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk}});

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
           // Reload, mixed trigger, denoise, HDR K/B, sequencer, UART; 0x20000 from version 56,
           // sharpening from 265, global reset from 268.
           {"caps", {FpgaVersion(55), Caps(0x30004023)}, {}},
           {"caps from 56", {FpgaVersion(56), Caps(0x30024023)}, {}},
           {"caps from 265", {FpgaVersion(265), Caps(0x3002402B)}, {}},
           {"caps from 268", {FpgaVersion(268), Caps(0x3002442B)}, {}},
           // Fast link, 11-bit, full: speed 0 gives 1000 (not high bit depth), 3 gives 4;
           // the window's frame memory first.
           {"speed 0", {SetSpeed(0)}, Join({WordFrameMemory(2048, 2048, false), {B(0x1F0B, 1000)}})},
           {"speed 3", {SetSpeed(3)}, Join({WordFrameMemory(2048, 2048, false), {B(0x1F0B, 4)}})},
           // L = 4 + 330 = 334: 50,000 clocks, 50,000 / 334 + 0.5 = 150 lines; idle 334 x
           // (2060 - 150) = 637,940.
           {"exposure 1 ms", {ExpoTime(1000)}, Exposure(150, 50000, 637940)},
           // 50 clocks: 0.65 lines, truncated to 0, raised to 1; idle 334 x 2059.
           {"exposure 1 us", {ExpoTime(1)}, Exposure(1, 50, 334 * 2059)},
           // 5,000,000 clocks: 14,970 lines, past the frame: idle L.
           {"exposure 100 ms", {ExpoTime(100000)}, Exposure(14970, 5000000, 334)},
           // k = (g - 100) / 50: 0 gives A 2, B 34; 31 gives A 62, B 34; 33 B 35; 40 and more B 42.
           {"gain 100", {ExpoGain(100)}, Gain(true, 2, 34)},
           {"gain 149", {ExpoGain(149)}, Gain(true, 2, 34)},
           {"gain 400", {ExpoGain(400)}, Gain(true, 12, 34)},
           {"gain 1650", {ExpoGain(1650)}, Gain(true, 62, 34)},
           {"gain 1750", {ExpoGain(1750)}, Gain(true, 62, 35)},
           {"gain 2100", {ExpoGain(2100)}, Gain(true, 62, 42)},
           {"gain 2150", {ExpoGain(2150)}, Gain(true, 62, 42)},
           // K x 1.28, B x 3.33 in an 11-bit format, as one pair list.
           {"hdr kb", {HdrKb(1000, 100)}, {B(0x1F0C, 1280), B(0x1F0D, 333), kList}},
           // c = (150 - 100) / 50 = 1 -> 16; d = 2: e = 0, f = 0x8000.
           {"hdr gain",
            {HdrGain(150, 200)},
            {B(0x100B, 0xA810), B(0x100A, 0x0910), B(0x1009, 0x899F), B(0x1007, 0x89F1), kBulk}},
           {"conversion gain", {ConversionGain(1)}, {B(0x0C00, 1)}, Match::Leading},
           // The 11-bit formats keep global reset off and write only the mode words.
           {"global reset in RAW8", {Option(NX_OPTION_GLOBAL_RESET, 1)}, {B(0xEC69, 0)}},
           {"low noise in RAW8", {Option(NX_OPTION_LOW_NOISE, 1)}, {B(0x0C00, 0), B(0x0F00, 0), kBulk}},
           {"sharpen 300", {Sharpen(300)}, {B(0x2A00, 100), B(0x2B00, 100), kBulk}},
           // Strength 0: the bypass control word last, 29 records in one request.
           {"denoise off", {Denoise(0)}, {B(0x8000, 8), kBulk}, Match::Ending},
           // 150 lines, 50,000 clocks, idle 637,940 as above.
           {"sequencer entry",
            {SequencerExpoTime(2, 1000)},
            {B(0xEC52, 2), B(0xEC47, Hi(637940)), B(0xEC48, Lo(637940)), B(0xEC40, 0), B(0xEC41, 150), B(0xEC44, 0),
             B(0xEC46, 50000), kBulk}},
           // k = 6: A = 12, B = 34; 0xEC42 = A + 1.
           {"sequencer gain 400", {SequencerGain(1, 400)}, {B(0xEC52, 1), B(0xEC42, 13), {'P', 0, 1}, B(0xEC43, 34)}},
           // k = 34: A = 62, B = 36.
           {"sequencer gain 1800", {SequencerGain(0, 1800)}, {B(0xEC52, 0), B(0xEC42, 63), {'P', 0, 1}, B(0xEC43, 36)}},
           {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
           {"sequencer off", {SequencerMode(0)}, {B(0xEC50, 0)}, Match::Leading},
           {"real time", {Realtime(1)}, {B(0xB600, 0)}},
           // Back from real time: the slots of the 2048 x 2048 window at 8 bits, 120.
           {"not real time", {Realtime(0)}, {B(0xB600, 120)}},
           {"reset trigger in video", {ResetTrigger()}, {B(0xB400, 0)}},
           {"burst 0", {Returns(static_cast<HRESULT>(0x80070057), BurstCounter(0))}, {}},
           // In video mode the count goes to 0xEC03 alone; the exposure follows.
           {"burst 4 in video", {BurstCounter(4)}, {B(0xEC03, 4), B(0x1F05, 0)}, Match::Leading},
           {"start in video", {StartStep()}, kFlush},
           // 512 x 256 at (128, 8): 0x0B00 = y + 1.
           {"window", {WriteRoi(128, 8, 640, 264)}, CropWindow(128, 8, 512, 256, 1, 4, false), Match::Within},
           {"whole window", {WriteRoi(0, 0, 0, 0)}, CropWindow(0, 0, 2048, 2048, 1, 4, false), Match::Within},
       },
       Reader::Lists}}},
    // The slow link's line extras: speed 0, 11-bit, full, 8 bits: 3600; L = 3930,
    // 50,000 clocks, 50,000 / 3930 + 0.5 = 13 lines, idle 3930 x (2060 - 13) =
    // 8,044,710.
    {kSuite,
     "SlowLink",
     {{kUsb2,
       Started(),
       {{"speed 0", {SetSpeed(0)}, Join({WordFrameMemory(2048, 2048, false), {B(0x1F0B, 3600)}})},
        {"exposure 1 ms", {ExpoTime(1000)}, Exposure(13, 50000, 8044710)}},
       Reader::Lists}}},
    {kSuite,
     "TwelveBit",
     {{kUsb3,
       StartedIn(NX_PIXELFORMAT_RAW12),
       {
           // L = 4 + 560 = 564: 50,000 / 564 + 0.5 = 89 lines; idle 564 x (2060 - 89) = 1,111,644.
           {"exposure 1 ms", {ExpoTime(1000)}, Exposure(89, 50000, 1111644)},
           {"gain 300", {ExpoGain(300)}, Gain(false, 8, 34)},
           // c = 34 -> 496; d = 34: e = 7, f = 0xC000.
           {"hdr gain high",
            {HdrGain(1800, 1800)},
            {B(0x100B, 0xB1F0), B(0x100A, 7), B(0x1009, 0xC19E), B(0x1007, 0x89F1), kBulk}},
           // c = 0 -> 16; d = 5: e = 1, f = 5 x 0x4000 & 0xFFFF = 0x4000.
           {"hdr gain low",
            {HdrGain(100, 350)},
            {B(0x100B, 0xB010), B(0x100A, 1), B(0x1009, 0x419E), B(0x1007, 0x89F1), kBulk}},
           // B as it is in a 12-bit format.
           {"hdr kb", {HdrKb(1000, 100)}, {B(0x1F0C, 1280), B(0x1F0D, 100), kList}},
           {"low noise",
            {Option(NX_OPTION_LOW_NOISE, 1)},
            {B(0x0C00, 0), B(0x0F00, 0), B(0x100D, 0xE67F), B(0x1008, 0x67E5), B(0x1002, 0x29E6), B(0x1000, 0x7503),
             kBulk},
            Match::Leading},
           {"global reset",
            {Option(NX_OPTION_GLOBAL_RESET, 1)},
            {B(0xEC69, 1), B(0x1002, 0xD9E6), B(0x1000, 0x7103), kBulk, B(0x0C00, 0), B(0x0F00, 0), B(0x100D, 0xE67F),
             B(0x1008, 0x67E5), B(0x1002, 0xD9E6), B(0x1000, 0x7103), kBulk},
            Match::Leading},
           {"global reset off",
            {Option(NX_OPTION_GLOBAL_RESET, 0)},
            {B(0xEC69, 0), B(0x1002, 0x29E6), B(0x1000, 0x7503), kBulk, B(0x0C00, 0), B(0x0F00, 0), B(0x100D, 0xE67F),
             B(0x1008, 0x67E5), B(0x1002, 0x29E6), B(0x1000, 0x7503), kBulk},
            Match::Leading},
           // Both 12-bit: no training; the HDR factors and the merge.
           {"to HDR12HL",
            {PixelFormat(NX_PIXELFORMAT_HDR12HL)},
            Switch({B(0x1F0C, 3019), B(0x1F0D, 2657), kList, B(0x0C00, 2), kAny}, false)},
           // HDR keeps the merge whatever the mode, and the gain's words fixed.
           {"conversion gain in HDR", {ConversionGain(1)}, {B(0x0C00, 2)}},
           {"gain in HDR12HL",
            {ExpoGain(500)},
            {B(0x100B, 0xB010), B(0x100A, 0x0004), B(0x1009, 0xC19E), B(0x1007, 0x89F1), kBulk}},
           // Into an 11-bit format: the 11-bit mode with its training, the resolution at 8 bits.
           {"to RAW8",
            {PixelFormat(NX_PIXELFORMAT_RAW8)},
            Switch(Join({{B(0x0C00, 0), B(0x0F00, 0), B(0xEC69, 0), kBulk},
                         Training(kEleven),
                         AdcModeEnd(4, false),
                         {B(0x0C00, 0), kAny}}),
                   true)},
           // Out of it: trained first, then global reset's words (off) and the mode words.
           {"to RAW12",
            {PixelFormat(NX_PIXELFORMAT_RAW12)},
            Switch(Join({Training(kTwelve),
                         {B(0xEC69, 0), B(0x1002, 0x29E6), B(0x1000, 0x7503), kBulk, B(0x0C00, 0), B(0x0F00, 0),
                          B(0x100D, 0xE67F), B(0x1008, 0x67E5), B(0x1002, 0x29E6), B(0x1000, 0x7503), kBulk, kAny},
                         AdcModeEnd(4, true),
                         {B(0x0C00, 0), kAny}}),
                   false)},
       },
       Reader::Lists}}},
    {kSuite,
     "ElevenBitHdr",
     {{kUsb3,
       StartedIn(NX_PIXELFORMAT_HDR11HL),
       {
           {"gain in HDR11HL",
            {ExpoGain(500)},
            {B(0x100B, 0xA810), B(0x100A, 0x0915), B(0x1009, 0x099F), B(0x1007, 0x89F1), kBulk}},
           {"hdr kb", {HdrKb(1000, 100)}, {B(0x1F0C, 1280), B(0x1F0D, 333), kList}},
           // Within the 11-bit formats: no training.
           {"to RAW11", {PixelFormat(NX_PIXELFORMAT_RAW11)}, Switch({B(0x0C00, 0), kAny}, false)},
           // From HDR12HL into HDR11HL: trained with the HDR word; line extra 200 (fast
           // link, 11-bit, full, wide samples, speed 3).
           {"HDR12HL to HDR11HL",
            {PixelFormat(NX_PIXELFORMAT_HDR12HL), Clear(), PixelFormat(NX_PIXELFORMAT_HDR11HL)},
            Switch(Join({{B(0x0C00, 0), B(0x0F00, 0), B(0xEC69, 0), kBulk},
                         Training(kElevenHdr),
                         AdcModeEnd(200, true),
                         {B(0x1F0C, 3019), B(0x1F0D, 8847), kList, B(0x0C00, 2), kAny}}),
                   false)},
       },
       Reader::Lists}}},
    {kSuite,
     "Cooling",
     {{kUsb3,
       Started(),
       {
           {"fan 1", {Fan(1)}, {{'P', 0, 20}, B(0x4900, 0), B(0x4C00, 450)}},
           {"fan 2", {Fan(2)}, {{'P', 0, 20}, B(0x4900, 0), B(0x4C00, 300)}},
           {"fan 3", {Fan(3)}, {{'P', 0, 20}, B(0x4900, 0), B(0x4C00, 150)}},
           {"fan 4", {Fan(4)}, {{'P', 0, 20}, B(0x4900, 0), B(0x4C00, 0)}},
           {"fan off", {Fan(0)}, kPowerDown},
           {"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), {'P', 0, 5}, B(0x4400, 0), B(0x4800, 48), B(0x4200, 1)}},
           {"tec target -10.0", {TecTarget(-100)}, {{'P', 0, 20}, B(0x4300, 0xFF9C)}},
           {"heat 2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
           {"heat 3", {Heat(3)}, {B(0x4E00, 150), B(0x4D00, 1)}},
           {"heat 4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}},
           {"heat 9", {Heat(9)}, {B(0x4E00, 350), B(0x4D00, 1)}},
           {"heat off", {Heat(0)}, {B(0x4D00, 0)}},
           // Powered, the register is read at once: -20.0 degrees; -273.0 is no reading.
           {"temperature", {SetRegister(0x4000, 0xFF38), Clear(), Temperature(-200)}, kTemperatureRead},
           {"temperature -273.0",
            {SetRegister(0x4000, 0xF556), Temperature(int64_t{1} << 32 | 0x80004005)},
            kTemperatureRead},
           {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
           // Unpowered, two writes 1 ms apart latch it first.
           {"temperature latched",
            {Temperature(0)},
            {B(0x4000, 0), {'P', 0, 1}, B(0x4000, 0), {'P', 0, 1}, {'Q', 0x4000, 0}, {'Q', 0x4000, 0}}},
       },
       Reader::Lists}}},
    // The binned resolution: rows and y doubled except in 0x0B00; the frame
    // memory of the window as asked (fast link, binned: extra 4 at speed 3).
    {kSuite,
     "BinnedWindow",
     {{kUsb3,
       Started(1),
       {{"window", {WriteRoi(0, 8, 256, 24)}, CropWindow(0, 8, 256, 16, 2, 4, false), Match::Within}},
       Reader::Lists}}},
    {kSuite,
     "TriggerModes",
     {{kUsb3,
       Started(),
       {
           {"trigger mode 1",
            {TriggerMode(1)},
            Join({{{'Z', 0, 1}, {'P', 0, 10}}, kArm, {B(0xEC01, 5)}, kPriming, {kAny}, kFlush, {{'Z', 0, 0}}})},
           // A burst of 3 in trigger mode, released at once by the software source.
           {"burst 3", {Trigger(3)}, Join({{B(0xEC03, 3), B(0x1F04, 3), kAny}, kPulse})},
           {"reset trigger", {ResetTrigger()}, {B(0xB400, 0), B(0xB400, 1)}},
           {"re-arm",
            {Trigger(0)},
            Join({{{'Z', 0, 1}},
                  kFreeRun,
                  {B(0x1F04, 0), {'P', 0, 1}},
                  kFlush,
                  {B(0xEC00, 1)},
                  kFlush,
                  {{'Z', 0, 0}, {'P', 0, 10}}})},
           // A refused gate ends the re-arm there, not the stream: it is
           // let go, and the refusal is the result.
           {"re-arm ended by a refused gate",
            {FailWrites(0x1F04, 1), Returns(kWriteRefused, Trigger(0))},
            Join({{{'Z', 0, 1}, B(0xEC00, 0)}, kFlush, {{'Z', 0, 0}, {'P', 0, 10}}})},
           {"start in trigger mode",
            {StartStep()},
            Join({kFreeRun,
                  {B(0x1F04, 0), {'P', 0, 1}},
                  kFlush,
                  {B(0xEC00, 1), B(0xEC01, 5)},
                  kPriming,
                  {{'P', 0, 50}, kAny, B(0xEC01, 5), B(0xEC29, 0)},
                  kFlush})},
           // External: the mixed flag, the software source for the priming shot, the
           // stored source (5 since mode 1) again.
           {"trigger mode 2",
            {TriggerMode(2)},
            Join({{{'Z', 0, 1}, {'P', 0, 10}},
                  kArm,
                  {B(0xEC29, 0), B(0xEC01, 5)},
                  kPriming,
                  {kAny, B(0xEC01, 5)},
                  kFlush,
                  {{'Z', 0, 0}}})},
           {"trigger mode 0",
            {TriggerMode(0)},
            Join({{{'Z', 0, 1}, {'P', 0, 10}}, kFreeRun, {B(0xEC29, 0), B(0xEC50, 0), kAny}, kFlush, {{'Z', 0, 0}}})},
           {"cancel", {Trigger(0xFFFF)}, kFreeRunHead, Match::Leading},
       },
       Reader::Lists}}},
    // The line extra (0x1F0B) by speed level: on the fast link 11-bit full
    // frames by high bit depth, every other case one value; on the slow link
    // by format group, resolution and high bit depth.
    {kSuite, "LineExtras",
     LineLengths({
         {kUsb3, 0, NX_PIXELFORMAT_RAW8, 1, 500},
         {kUsb3, 0, NX_PIXELFORMAT_RAW11, 1, 600},
         {kUsb3, 0, NX_PIXELFORMAT_HDR11HL, 3, 200},
         {kUsb3, 0, NX_PIXELFORMAT_RAW12, 2, 100},
         {kUsb3, 1, NX_PIXELFORMAT_RAW11, 0, 1000},
         {kUsb2, 0, NX_PIXELFORMAT_RAW11, 0, 7530},
         {kUsb2, 0, NX_PIXELFORMAT_RAW8, 2, 3000},
         {kUsb2, 1, NX_PIXELFORMAT_HDR11HL, 1, 2260},
         {kUsb2, 1, NX_PIXELFORMAT_RAW8, 3, 490},
         {kUsb2, 0, NX_PIXELFORMAT_RAW12, 0, 11920},
         {kUsb2, 0, NX_PIXELFORMAT_HDR12HL, 3, 2550},
         {kUsb2, 1, NX_PIXELFORMAT_RAW12, 2, 1460},
     })},
});

// Top down and bottom up to 4 rows, left down and right up to 16 columns,
// at least 128 x 16 widened toward the side with more room; all zero is
// the whole resolution.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 2048, 2048}},
                                    {kUsb3, 0, {10, 10, 20, 20}, {0, 8, 128, 24}},
                                    {kUsb3, 0, {1984, 0, 2048, 16}, {1920, 0, 2048, 16}},
                                    {kUsb3, 0, {0, 2040, 128, 2047}, {0, 2032, 128, 2048}},
                                    {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 1024, 1024}}}}});

}  // namespace atr3cmos04190kmf_writes_test
}  // namespace vantrel::test::cases
