// Writes of the Sony-sensor cameras that program their sensor through bulk
// register lists, written out from their documentation: 'S' a sensor
// register, 'B' a board register, 'K' the end of one bulk list (the rows
// before it back to the previous 'K' or single write travel in it), 'R' the
// FIFO reset, 'Z' the board's stream pause (1) or resume (0), 'P' a pause of at least `value` ms (the host's sleep,
// or a pause record of a bulk list, which the board takes), 'U' any number of rows the documentation leaves unknown.
#pragma once

#include <cstdint>
#include <vector>

namespace vantrel::test::sony {

struct Row {
  char kind;
  uint16_t reg;
  uint16_t value;
};
using Rows = std::vector<Row>;

// GPCMOS02000KPA, resolution 0, window 1080 rows, speed 2 on a fast link
// (line 2222): 10,000 us is 666 lines in a frame of 1110 lines and 462,453
// ticks of 27 MHz (2222 x 1110 x 27 / 144 = 462,453.75).
inline const Rows kKpaExposure10ms = {
    {'S', 0x320C, 0x04}, {'S', 0x320D, 0x57},  {'S', 0x322E, 0x04}, {'S', 0x322F, 0x52},
    {'S', 0x3230, 0},    {'S', 0x3231, 4},     {'S', 0x320E, 0x04}, {'S', 0x320F, 0x56},
    {'S', 0x3E00, 0},    {'S', 0x3E01, 0x29},  {'S', 0x3E02, 0xA0}, {'B', 0x0700, 0},
    {'B', 0x0500, 7},    {'B', 0x0600, 0xE75}, {'S', 0x0100, 1},    {'K', 0, 0}};
inline const Rows kKpaGain100 = {{'S', 0x3E08, 0x03}, {'S', 0x3E09, 0x40}};
inline const Rows kKpaGain2620 = {{'S', 0x3E08, 0x07}, {'S', 0x3E09, 0x40}};
inline const Rows kKpaGain2619 = {{'S', 0x3E08, 0x03}, {'S', 0x3E09, 0x7E}};
inline const Rows kKpaBlack1 = {{'S', 0x3908, 0x10}, {'S', 0x3907, 0}};
inline const Rows kKpaTrigger = {{'B', 0x0100, 0}, {'S', 0x0100, 0}, {'P', 0, 5}, {'S', 0x0100, 1}, {'B', 0x0100, 2}};
inline const Rows kKpaFlush = {{'B', 0xB200, 1}, {'P', 0, 30}, {'B', 0xB200, 0}};
inline const Rows kKpaStop = {{'B', 0x0100, 0}};

// GPCMOS02000KMB, line 1120, window 1080 rows: 30,000 us is 994 lines,
// SHS 175, VMAX 1170; 0 us counts as one line, SHS 1168.
inline const Rows kKmbExposure30ms = {{'S', 0x3001, 1}, {'S', 0x3020, 0xAF}, {'S', 0x3021, 0},     {'S', 0x3022, 0},
                                      {'S', 0x3001, 0}, {'B', 0x0500, 0},    {'B', 0x0600, 0x492}, {'K', 0, 0}};
inline const Rows kKmbExposure0 = {{'S', 0x3001, 1}, {'S', 0x3020, 0x90}, {'S', 0x3021, 0x04},  {'S', 0x3022, 0},
                                   {'S', 0x3001, 0}, {'B', 0x0500, 0},    {'B', 0x0600, 0x492}, {'K', 0, 0}};
inline const Rows kKmbGain100 = {{'S', 0x3014, 0}};
inline const Rows kKmbGain1000 = {{'S', 0x3014, 66}};
inline const Rows kKmbCg1 = {{'S', 0x3009, 0x10}};
inline const Rows kKmbBlack1 = {{'S', 0x3001, 1}, {'S', 0x300A, 4}, {'S', 0x300B, 0}, {'S', 0x3001, 0}, {'K', 0, 0}};
inline const Rows kKmbTrigger3 = {{'B', 0x0100, 0}, {'P', 0, 1},      {'R', 0, 0}, {'P', 0, 1},     {'B', 0xB200, 1},
                                  {'P', 0, 1},      {'B', 0xB200, 0}, {'P', 0, 1}, {'B', 0x0100, 3}};
inline const Rows kKmbFlush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, {'B', 0xB200, 0}};
inline const Rows kKmbStop = {{'B', 0x0100, 0}, {'S', 0x3000, 1}};
// The start-up: standby, programs A, B (known rows only), the depth table,
// the full window with the speed and exposure it re-applies, program C, the
// gate.
inline const Rows kKmbStartHead = {
    {'B', 0x0100, 0},    {'S', 0x3003, 1},    {'P', 0, 10},        {'S', 0x3000, 1},    {'B', 0x0200, 0},
    {'S', 0x305C, 0x18}, {'S', 0x305C, 0x18}, {'S', 0x305D, 0x03}, {'S', 0x305E, 0x20}, {'S', 0x305F, 0x01},
    {'S', 0x315E, 0x1A}, {'S', 0x3164, 0x1A}, {'S', 0x3444, 0x20}, {'S', 0x3445, 0x25}, {'S', 0x3480, 0x49},
    {'K', 0, 0},         {'S', 0x3004, 0x10}, {'S', 0x300F, 0x00}, {'S', 0x3010, 0x21}, {'S', 0x3011, 0x02},
    {'S', 0x3012, 0x64}, {'U', 0, 0},         {'S', 0x3451, 0x00}, {'S', 0x3452, 0xFF}, {'S', 0x3453, 0x00},
    {'S', 0x3454, 0x37}, {'S', 0x3455, 0x00}, {'K', 0, 0},         {'B', 0x0400, 0},    {'S', 0x303A, 0x0A},
    {'S', 0x3005, 0},    {'S', 0x3007, 0x40}, {'S', 0x3013, 0x00}, {'S', 0x3046, 0},    {'S', 0x3129, 0x1D},
    {'S', 0x317C, 0x12}, {'S', 0x31EC, 0x37}, {'S', 0x3405, 0x00}, {'S', 0x3407, 0x03}, {'S', 0x3443, 0x03},
    {'S', 0x3441, 0x0A}, {'S', 0x3442, 0x0A}, {'S', 0x3472, 0x9C}, {'S', 0x3473, 0x07}, {'S', 0x3414, 0x0A},
    {'S', 0x3418, 0x49}, {'S', 0x3419, 0x04}, {'K', 0, 0},         {'S', 0x3040, 0},    {'S', 0x3041, 0},
    {'S', 0x3042, 0x94}, {'S', 0x3043, 0x07}, {'S', 0x303C, 0},    {'S', 0x303D, 0},    {'S', 0x303E, 0x48},
    {'S', 0x303F, 0x04}, {'B', 0x0800, 480},  {'B', 0x0900, 1080}, {'B', 0x0A00, 1},    {'B', 0x0B00, 11},
    {'K', 0, 0}};
// Program C ends with the board's pause of 10 ms.
inline const Rows kKmbStartTail = {{'S', 0x300C, 0x00}, {'S', 0x300D, 0x00},   {'S', 0x300E, 0xF0},
                                   {'S', 0x3000, 0x00}, {'S', 0x3003, 0x00},   {'P', 0, 10},
                                   {'K', 0, 0},         {'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1}};

// GPCMOS08300KPB at resolution 1 (1920 x 1080), speed 2 (line 150): 1000 us
// is 160 lines of the fixed 2250-line frame.
inline const Rows kKpb8Exposure1ms = {{'S', 0x3001, 1}, {'S', 0x3050, 0x2A}, {'S', 0x3051, 0x08},  {'S', 0x3052, 0},
                                      {'S', 0x3001, 0}, {'B', 0x0500, 0},    {'B', 0x0600, 0x8CA}, {'K', 0, 0}};
inline const Rows kKpb8Gain100 = {{'S', 0x3001, 1}, {'S', 0x3090, 0}, {'S', 0x3091, 0}, {'S', 0x3001, 0}, {'K', 0, 0}};
inline const Rows kKpb8Black1 = {{'S', 0x30E2, 4}, {'S', 0x30E3, 0}, {'K', 0, 0}};

// GPCMOS08300KPA/KMA at resolution 0, speed 2 with 8-bit data (line 486),
// video: 10,000 us is 1037 lines of a 2188-line frame, SHR 1151.
inline const Rows kKpa8Exposure10ms = {{'B', 0x0500, 0},    {'B', 0x0600, 0x88C}, {'S', 0x3001, 1}, {'S', 0x3050, 0x7F},
                                       {'S', 0x3051, 0x04}, {'S', 0x3052, 0},     {'S', 0x3001, 0}, {'K', 0, 0}};
// Gain 100 in the cameras' default mode, HCG: 1.67 times, code 14.
inline const Rows kKpa8Gain100Hcg = {
    {'S', 0x3001, 1}, {'S', 0x3070, 14}, {'S', 0x3071, 0}, {'S', 0x3001, 0}, {'K', 0, 0}};
// The 50-record mode program of resolution 0: its first nine and last two rows.
inline const Rows kKpa8ModeHead = {{'B', 0x0400, 0},    {'S', 0x3018, 0x04}, {'S', 0x301A, 0x00},
                                   {'S', 0x301B, 0x00}, {'S', 0x3022, 0x01}, {'S', 0x3023, 0x01},
                                   {'S', 0x3040, 0x03}, {'S', 0x306B, 0x00}, {'S', 0x355A, 0x64}};
inline const Rows kKpa8ModeTail = {{'S', 0x454F, 0x06}, {'S', 0x4550, 0x06}};

// GPCMOS02000KPB at resolution 0, speed 2 with 8-bit data on a fast link
// (line 205), its default mode HCG: base frame 1170 lines; 1000 us is 117
// lines (SHR 1053), 10,000 us is 1171 lines, a longer frame (VMAX 1179, SHR 16).
inline const Rows kKpbExposure1ms = {{'B', 0x0500, 0},    {'B', 0x0600, 0x492}, {'S', 0x3001, 1}, {'S', 0x3050, 0x1D},
                                     {'S', 0x3051, 0x04}, {'S', 0x3052, 0},     {'S', 0x3001, 0}, {'K', 0, 0}};
inline const Rows kKpbExposure10ms = {{'B', 0x0500, 0}, {'B', 0x0600, 0x49B}, {'S', 0x3001, 1}, {'S', 0x3050, 0x10},
                                      {'S', 0x3051, 0}, {'S', 0x3052, 0},     {'S', 0x3001, 0}, {'K', 0, 0}};
inline const Rows kKpbBlack1 = {{'S', 0x30DC, 4}, {'S', 0x30DD, 0}};

// GPCMOS02000KMB's speed 0 with 8-bit data on a fast link, window 1920 x
// 1080: the frame memory for slots of 2,077,696 bytes (245 of them, frames
// of 129,604 words), then the line.
inline const Rows kKmbSpeed0 = {
    {'B', 0xB600, 245},   {'B', 0xB800, 0xB400}, {'B', 0xBA00, 0x1F}, {'B', 0xBC00, 0x4400}, {'B', 0xBE00, 0x1E57},
    {'B', 0x5A00, 0x400}, {'B', 0x5C00, 0x7E9},  {'B', 0x5E00, 0},    {'K', 0, 0},           {'B', 0x0700, 1120}};

// GPCMOS08300KPB's start-up at resolution 0 with 8-bit data: standby, the
// first list, programs A and B (known rows), the mode registers, the full
// window (the speed and exposure it re-applies left open), the end of
// standby and the gate.
inline const Rows kKpb8Start = {
    {'B', 0x0100, 0},    {'S', 0x3000, 1},    {'B', 0x0200, 0},    {'S', 0x3002, 0x01},   {'S', 0x3003, 0x01},
    {'S', 0x3030, 0x00}, {'B', 0x0C00, 0x00}, {'K', 0, 0},         {'S', 0x3008, 0x54},   {'S', 0x3009, 0x00},
    {'S', 0x300A, 0x3B}, {'S', 0x300B, 0x00}, {'S', 0x3033, 0x08}, {'S', 0x3115, 0x00},   {'S', 0x3116, 0x23},
    {'S', 0x3118, 0xB4}, {'S', 0x3119, 0x00}, {'S', 0x311A, 0xFC}, {'S', 0x311B, 0x00},   {'S', 0x311E, 0x23},
    {'S', 0x4004, 0x00}, {'S', 0x4005, 0x06}, {'S', 0x400C, 0x01}, {'S', 0x4074, 0x00},   {'K', 0, 0},
    {'S', 0x32D4, 0x21}, {'S', 0x32EC, 0xA1}, {'S', 0x344C, 0x2B}, {'S', 0x344D, 0x01},   {'U', 0, 0},
    {'S', 0x4026, 0x97}, {'S', 0x4027, 0x00}, {'S', 0x4028, 0x4F}, {'S', 0x4029, 0x00},   {'K', 0, 0},
    {'B', 0x0400, 0},    {'S', 0x301C, 0x04}, {'S', 0x3020, 0x00}, {'S', 0x3021, 0x00},   {'S', 0x3022, 0x00},
    {'S', 0x30D9, 0x06}, {'S', 0x30DA, 0x02}, {'S', 0x3031, 0x01}, {'S', 0x3032, 0x01},   {'S', 0x3701, 0x03},
    {'S', 0x4001, 0x03}, {'K', 0, 0},         {'S', 0x3040, 0},    {'S', 0x3041, 0},      {'S', 0x3042, 0x18},
    {'S', 0x3043, 0x0F}, {'S', 0x3044, 0},    {'S', 0x3045, 0},    {'S', 0x3046, 0x20},   {'S', 0x3047, 0x11},
    {'B', 0x0800, 960},  {'B', 0x0900, 2160}, {'B', 0x0A00, 4},    {'B', 0x0B00, 0x2A},   {'K', 0, 0},
    {'U', 0, 0},         {'S', 0x3000, 0},    {'P', 0, 10},        {'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1}};

// GPCMOS08300KPA/KMA's conversion-gain register sets, one list each: the
// linear set (LCG and HCG) and the HDR set, whose three rows 0x3022, 0x3CF4
// and 0x3EB6 follow the resolution. Every row of each set is given.
inline Rows Fill(std::initializer_list<uint16_t> regs, uint16_t value) {
  Rows out;
  for (uint16_t r : regs) out.push_back({'S', r, value});
  return out;
}
inline Rows Join(std::initializer_list<Rows> parts) {
  Rows out;
  for (const Rows& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
inline const std::initializer_list<uint16_t> kCgColumns = {0x44A4, 0x44A6, 0x44A8, 0x44AA, 0x44B4, 0x44B6,
                                                           0x44B8, 0x44BA, 0x44C4, 0x44C6, 0x44C8};
inline const std::initializer_list<uint16_t> kCgRowsA = {0x453F, 0x4540, 0x4541, 0x4542, 0x4543, 0x4544};
inline const std::initializer_list<uint16_t> kCgRowsB = {0x454B, 0x454C, 0x454D, 0x454E, 0x454F, 0x4550};
inline const Rows kLinearSet = Join({{{'S', 0x301A, 0x00},
                                      {'S', 0x306B, 0x00},
                                      {'S', 0x3081, 0x00},
                                      {'S', 0x355A, 0x64},
                                      {'S', 0x3A64, 0x00},
                                      {'S', 0x3C37, 0x10},
                                      {'S', 0x3CF2, 0xFF},
                                      {'S', 0x3CF3, 0x03},
                                      {'S', 0x3CF4, 0x00},
                                      {'S', 0x3EB4, 0x0B},
                                      {'S', 0x3EB5, 0x02},
                                      {'S', 0x3EB6, 0x4D},
                                      {'S', 0x3EB7, 0x42},
                                      {'S', 0x3F24, 0x10},
                                      {'S', 0x3F4C, 0x00},
                                      {'S', 0x4420, 0x0B},
                                      {'S', 0x4421, 0x02},
                                      {'S', 0x4422, 0x4D},
                                      {'S', 0x4423, 0x0A}},
                                     Fill(kCgColumns, 0x2C),
                                     {{'S', 0x453D, 0x1B}, {'S', 0x453E, 0x1B}},
                                     Fill(kCgRowsA, 0x15),
                                     {{'S', 0x4549, 0x01}, {'S', 0x454A, 0x01}},
                                     Fill(kCgRowsB, 0x06),
                                     {{'K', 0, 0}}});
inline Rows HdrSet(bool binned) {
  const uint16_t edge = binned ? 0xA5 : 0xAA;
  return Join({{{'S', 0x301A, 0x08}, {'S', 0x306B, 0x04},
                {'S', 0x3081, 0x03}, {'S', 0x3022, binned ? uint16_t{0} : uint16_t{1}},
                {'S', 0x3023, 0x01}, {'S', 0x355A, 0x00},
                {'S', 0x3A64, 0x01}, {'S', 0x3C37, 0x30},
                {'S', 0x3CF2, 0x78}, {'S', 0x3CF3, 0x00},
                {'S', 0x3CF4, edge}, {'S', 0x3EB4, 0x7B},
                {'S', 0x3EB5, 0x00}, {'S', 0x3EB6, edge},
                {'S', 0x3EB7, 0x40}, {'S', 0x3F24, 0x17},
                {'S', 0x3F4C, 0x2D}, {'S', 0x4420, 0xFF},
                {'S', 0x4421, 0x03}, {'S', 0x4422, 0x00},
                {'S', 0x4423, 0x08}},
               Fill(kCgColumns, 0x37),
               {{'S', 0x453D, 0x18}, {'S', 0x453E, 0x18}},
               Fill(kCgRowsA, 0x11),
               {{'S', 0x4549, 0x00}, {'S', 0x454A, 0x00}},
               Fill(kCgRowsB, 0x04),
               {{'K', 0, 0}}});
}
// A conversion-gain switch: after the exposure re-apply and the flush
// ('U'), the register set, then the board's mode (and the sensor's
// conversion gain in the linear modes); the speed and gain re-applies follow.
inline Rows CgSwitch(int mode, bool binned) {
  if (mode >= 2) return Join({{{'U', 0, 0}}, HdrSet(binned), {{'B', 0x0C00, 2}}});
  return Join({{{'U', 0, 0}}, kLinearSet, {{'B', 0x0C00, 0}, {'S', 0x3030, static_cast<uint16_t>(mode)}}});
}

// GPCMOS02000KPA/KMA's start-up with 8-bit data in video mode: the full
// window (rows y to y + h + 7, or twice that binned; the board cuts the
// columns), the frame memory of its speed re-apply (frame slots of w x h +
// 4096 bytes in 512,000,000; the frame in 16-byte words plus 4), the exposure
// it re-applies ('U'); then the sensor start-up: standby, depth, the mode
// program (its first and last rows known), the trigger register, the window
// again, the gate and the flushes.
struct Window2000 {
  uint16_t w, h;
  bool binned;
  uint16_t slots, slotLow, slotHigh, memoryLow, memoryHigh, words64Rest, words64;
};
// 1920 x 1080: slots of 2,077,696 bytes, 245 of them (509,035,520 bytes),
// 129,604 words. 960 x 540: slots of 522,496 bytes, 978 of them
// (511,001,088 bytes), 32,404 words.
inline constexpr Window2000 kFull2000 = {1920, 1080, false, 245, 0xB400, 0x1F, 0x4400, 0x1E57, 4, 2025};
inline constexpr Window2000 kBinned2000 = {960, 540, true, 978, 0xF900, 0x07, 0x4200, 0x1E75, 20, 506};
// 1920 x 1080 with 16-bit samples: slots of 4,151,296 bytes, 122 of them
// (506,458,112 bytes), 259,204 words.
inline constexpr Window2000 kFull2000Deep = {1920, 1080, false, 122, 0x5800, 0x3F, 0xF000, 0x1E2F, 4, 4050};
// 3840 x 2160 with 16-bit samples: slots of 16,592,896 bytes, 29 of them
// (481,193,984 bytes), 1,036,804 words.
inline constexpr Window2000 kFull8300Deep = {3840, 2160, false, 29, 0x3000, 0xFD, 0x7000, 0x1CAE, 4, 16200};
// The frame memory that a speed write lays out for the window.
inline Rows FrameMemory(const Window2000& w) {
  return {{'B', 0xB600, w.slots},
          {'B', 0xB800, w.slotLow},
          {'B', 0xBA00, w.slotHigh},
          {'B', 0xBC00, w.memoryLow},
          {'B', 0xBE00, w.memoryHigh},
          {'B', 0x5A00, static_cast<uint16_t>(w.words64Rest << 8)},
          {'B', 0x5C00, w.words64},
          {'B', 0x5E00, 0},
          {'K', 0, 0}};
}
inline Rows WindowAndSpeed2000(const Window2000& w) {
  const uint16_t y1 = w.binned ? 2 * w.h + 7 : w.h + 7;
  return Join({{{'S', 0x0100, 0},
                {'S', 0x3202, 0},
                {'S', 0x3203, 0},
                {'S', 0x3206, static_cast<uint16_t>(y1 >> 8)},
                {'S', 0x3207, static_cast<uint16_t>(y1 & 0xFF)},
                {'S', 0x3208, w.binned ? uint16_t{0x03} : uint16_t{0x07}},
                {'S', 0x3209, w.binned ? uint16_t{0xC0} : uint16_t{0x80}},
                {'S', 0x320A, static_cast<uint16_t>(w.h >> 8)},
                {'S', 0x320B, static_cast<uint16_t>(w.h & 0xFF)},
                {'S', 0x3210, 0},
                {'S', 0x3211, 1},
                {'S', 0x3212, 0},
                {'S', 0x3213, 3},
                {'B', 0x0800, static_cast<uint16_t>(w.w / 4)},
                {'B', 0x0900, w.h},
                {'B', 0x0A00, 0},
                {'B', 0x0B00, 0},
                {'K', 0, 0}},
               FrameMemory(w),
               {{'U', 0, 0}}});
}
inline const Rows kFlush2000 = {{'B', 0xB200, 1}, {'P', 0, 30}, {'B', 0xB200, 0}, {'P', 0, 1}};
// The sensor start-up of the trigger-mode and bit-depth switches. In a
// trigger mode the sensor takes triggers (0x3222 = 2) and the stream starts
// before the flush that enables them, with no free-running count.
inline Rows SensorStart2000(const Window2000& w, uint32_t resolution, bool deep, bool trigger = false) {
  const Rows run = trigger ? Join({{{'B', 0xEE00, 1}}, kFlush2000, {{'B', 0xEC00, 1}}})
                           : Join({{{'B', 0xEC00, 0}, {'B', 0xEE00, 1}}, kFlush2000, {{'B', 0x0100, 0xFFFF}}});
  return Join({{{'B', 0x0100, 0},
                {'P', 0, 10},
                {'B', 0x0200, deep ? uint16_t{1} : uint16_t{0}},
                {'B', 0x0100, 0},
                {'B', 0x0400, static_cast<uint16_t>(resolution)},
                {'S', 0x0103, 1},
                {'S', 0x0100, 0},
                {'S', 0x36E9, 0x80},
                {'S', 0x36F9, 0x80},
                {'U', 0, 0},
                {'S', 0x4826, 0x00},
                {'S', 0x4827, 0x42},
                {'S', 0x4818, 0x00},
                {'S', 0x4819, 0x80},
                {'K', 0, 0},
                {'S', 0x3222, trigger ? uint16_t{2} : uint16_t{0}},
                {'S', 0x0100, 1}},
               WindowAndSpeed2000(w),
               run,
               kFlush2000,
               {{'P', 0, 50}}});
}
inline Rows Start2000(const Window2000& w, uint32_t resolution) {
  return Join({WindowAndSpeed2000(w), SensorStart2000(w, resolution, false), {{'P', 0, 10}, {'B', 0xEE00, 1}}});
}

// GPCMOS02000KPB's start-up with 8-bit data in video mode at speed 2 (line
// 205 on a fast link): standby, depth, the common program (first and last
// rows known), the mode registers of the resolution, the full window, the
// frame memory and line of the speed it re-applies (the exposure left open),
// the common program again, the end of standby, the gate.
inline const Rows kCommon2000kpb = {{'S', 0x3444, 0xAC}, {'S', 0x3492, 0x08}, {'S', 0x3B00, 0x39}, {'S', 0x3B23, 0x2D},
                                    {'U', 0, 0},         {'S', 0x4546, 0x03}, {'S', 0x4547, 0x03}, {'S', 0x4548, 0x03},
                                    {'S', 0x4549, 0x03}, {'K', 0, 0}};
inline Rows Start2000kpb(const Window2000& w, uint32_t resolution) {
  const bool r1 = resolution != 0;
  const Rows mode =
      r1 ? Rows{{'B', 0x0400, 1},    {'S', 0x3018, 0x00}, {'S', 0x301B, 0x01}, {'S', 0x3022, 0},
                {'S', 0x3023, 0},    {'S', 0x3040, 0x03}, {'S', 0x30A4, 0x0A}, {'S', 0x30A6, 0x0F},
                {'S', 0x3A50, 0x62}, {'S', 0x3A51, 0x01}, {'S', 0x3A52, 0x19}, {'K', 0, 0}}
         : Rows{{'B', 0x0400, 0},    {'S', 0x3018, 0x04}, {'S', 0x301B, 0x00}, {'S', 0x3022, 0},    {'S', 0x3023, 0},
                {'S', 0x3040, 0x03}, {'S', 0x30A4, 0xA0}, {'S', 0x30A6, 0x0F}, {'S', 0x3A50, 0x62}, {'S', 0x3A51, 0x01},
                {'S', 0x3A52, 0x19}, {'S', 0x30CC, 0x00}, {'S', 0x30CD, 0x00}, {'K', 0, 0}};
  const uint16_t sw = w.w + 16, sh = w.h + 16;
  const Rows window = {{'S', 0x303C, 0},
                       {'S', 0x303D, 0},
                       {'S', 0x303E, static_cast<uint16_t>(sw & 0xFF)},
                       {'S', 0x303F, static_cast<uint16_t>((sw >> 8) & 0x1F)},
                       {'S', 0x3044, 0},
                       {'S', 0x3045, 0},
                       {'S', 0x3046, static_cast<uint16_t>(sh & 0xFF)},
                       {'S', 0x3047, static_cast<uint16_t>((sh >> 8) & 0x1F)},
                       {'B', 0x0800, static_cast<uint16_t>(w.w / 4)},
                       {'B', 0x0900, w.h},
                       {'B', 0x0A00, 0},
                       {'B', 0x0B00, r1 ? uint16_t{10} : uint16_t{20}},
                       {'K', 0, 0}};
  return Join({{{'B', 0x0100, 0}, {'S', 0x3000, 1}, {'B', 0x0200, 0}, {'S', 0x3014, 4}, {'S', 0x3015, 4}},
               kCommon2000kpb,
               mode,
               window,
               FrameMemory(w),
               {{'B', 0x0700, 205}, {'U', 0, 0}},
               kCommon2000kpb,
               {{'S', 0x3000, 1},
                {'S', 0x3020, 0},
                {'S', 0x3021, 0},
                {'S', 0x3000, 0},
                {'B', 0x0C00, 0},
                {'K', 0, 0},
                {'P', 0, 10},
                {'B', 0x0100, 0xFFFF},
                {'B', 0xEE00, 1}}});
}

}  // namespace vantrel::test::sony
