// MTR3CMOS26210KMA's writes read a second time from its documentation, apart
// from the model's code. Its sensor's 16-bit register a is board register
// 0x1000 + a, so every sensor row is a board write. On a started camera of
// the USB 3 row: 8-bit samples, speed 2 (the row's default), video mode.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos26210kma_writes_test {

constexpr uint16_t kPid = 0x151C;
const char kSuite[] = "Mtr3cmos26210kmaWrites";

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
// The sensor's register a.
constexpr Row S(uint16_t a, uint32_t value) { return B(static_cast<uint16_t>(0x1000 + a), value); }
constexpr Row kList = {'K', 0, 0};
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// An exposure of c units of h in a frame of T units: the frame u = T h 139
// / 50 and v = (T h 139 / 10 + 12500) / 5, the exposure A = c h 139 / 50
// ticks (all in 64 bits), the control register `control` around the two
// contexts.
Rows Exposure(uint32_t c, uint32_t h, uint32_t t, uint16_t control = 0x080C) {
  const uint64_t u = uint64_t{t} * h * 139 / 50, v = (uint64_t{t} * h * 139 / 10 + 12500) / 5;
  const uint64_t a = uint64_t{c} * h * 139 / 50;
  return {B(0x1F20, u >> 16),
          B(0x1F21, u),
          B(0xEC05, 0),
          B(0xEC06, a >> 16),
          B(0xEC10, a),
          B(0xEC24, 0),
          B(0xEC0C, v >> 16),
          B(0xEC25, v),
          B(0xEC30, v >> 16),
          B(0xEC31, v),
          S(0x0C0, control),
          S(0x0C7, h),
          S(0x0E6, h),
          S(0x0C8, t),
          S(0x0E7, t),
          S(0x0C9, c),
          S(0x0E8, c),
          S(0x0C0, control | 1),
          kList};
}

// The frame memory of the whole 5120 x 5120 frame at 8 bits: 26,218,496
// bytes a frame (0x1901000), 512,000,000 / that - 1 = 18 frames, 471,932,928
// bytes (0x1C212000); 1,638,400 / 16 + 4 = 1,638,404 words, 4 over 25,600
// blocks of 64.
const Rows kDdrFull8 = {B(0xB600, 18), B(0xB800, 0x1000), B(0xBA00, 0x190), B(0xBC00, 0x2000), B(0xBE00, 0x1C21),
                        kList,         B(0x5A00, 0x400),  B(0x5C00, 25600)};

const Rows kFlush = {B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0), P(1)};

// The trigger switch into (on) or out of trigger mode at resolution 0:
// the control register's two values around the trigger input.
Rows Switch(bool on, uint16_t first, uint16_t second) {
  return {S(0x0C0, first), P(80), S(0x0C2, on ? 0x2C0 : 0x2E0), B(0xEC00, on ? 1 : 0), P(10), S(0x0C0, second), kList};
}

// The start-up at resolution 0: the set-up list (its known rows), the
// sensor's depth and readout with the training asked for, the training's
// end, the whole window with the speed applied again, the sampling, the
// level and the board's sample width.
const Rows kStartUp = Join<Row>({
    {S(0x0C0, 0x080C), S(0x0C7, 0x0013), S(0x0C8, 0xFFFF), S(0x0C9, 0x03E8), S(0x0CC, 0x01E4), S(0x0CD, 0x0080),
     S(0x0E6, 0x0013), S(0x0E7, 0xFFFF), S(0x0E8, 0x03E8), S(0x0EB, 0x01E4), S(0x0EC, 0x0080), S(0x100, 0x4F00),
     S(0x101, 0), S(0x102, 0x13FF), kList},
    {S(0x0C1, 0x4400), S(0x030, 1), S(0x040, 1), S(0x070, 7), B(0x1F11, 1), P(25), kList},
    {P(2), B(0x1F11, 0), P(2), S(0x060, 1)},
    // The window: row start 0, blocks 0 to 5120 / 64 - 1 = 79, rows to 5119.
    {S(0x101, 0), B(0x0800, 1280), B(0x0900, 5120), B(0x0A00, 0), B(0x0B00, 0), S(0x100, 79 << 8), S(0x102, 5119),
     kList},
    kDdrFull8,
    {{'U', 0, 0}},
    kFlush,
    {B(0x1F31, 0), B(0x0E00, 0), B(0x0D00, 0), S(0x07B, 54), B(0x1F13, 1), B(0x0200, 0)},
});

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartUp(kPid, kStartUp, 0, false)}},
    {kSuite,
     "Settings",
     {{kPid,
       Started(),
       {
           // Speed 2, 8 bits: c = 18 x 1000 / 19 = 947 units of 19, F = T = 65535 - 947.
           {"exposure 1 ms", {ExpoTime(1000)}, Exposure(947, 19, 64588)},
           // 6,553,600 to 65,535,999 us: c = t / 1000 = 60000 units of 18000, F = T =
           // 10; A = 3,002,400,000 ticks, past 32 bits before the division.
           {"exposure 60 s", {ExpoTime(60000000)}, Exposure(60000, 18000, 10)},
           {"exposure above 65,535,999 us", {ExpoTime(65536000)}, Exposure(65535, 19, 65535)},
           // The unsigned fixed point with 7 fraction bits in both contexts.
           {"gain 100", {ExpoGain(100)}, {S(0x0CD, 0x80), S(0x0EC, 0x80)}},
           {"gain 150", {ExpoGain(150)}, {S(0x0CD, 0xC0), S(0x0EC, 0xC0)}},
           {"gain 3199", {ExpoGain(3199)}, {S(0x0CD, 0xFFE), S(0x0EC, 0xFFE)}},
           // Video mode: the stream on, the frame memory flushed.
           {"start step", {StartStep()}, Join<Row>({{B(0xEE00, 1)}, kFlush})},
           {"sequencer gain", {SequencerGain(3, 150)}, {B(0xEC52, 3), B(0xEC43, 0xC0), kList}},
           {"real time", {Realtime(1)}, {B(0xB600, 0)}},
           {"frame memory", {Realtime(0)}, {B(0xB600, 18)}},
           // The speed: the frame memory, then the pipeline's exposure (10 ms
           // at speed 2: 18 x 10000 / 19 = 9473 units of 19, F = 56062).
           {"speed", {SetSpeed(2)}, Join<Row>({kDdrFull8, Exposure(9473, 19, 56062)}), Match::Leading},
           // A burst of 2 in video mode with the software source: the pulse.
           {"trigger 2", {Trigger(2)}, {B(0xEC03, 2), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
           {"trigger free running", {Trigger(0xFFFF)}, Switch(false, 0x80C, 0x80D)},
           // Video: out of trigger mode, mixed and sequencer off, then exposure and gain again.
           {"video mode",
            {TriggerMode(0)},
            Join<Row>({{{'Z', 0, 1}, P(10)}, Switch(false, 0x80C, 0x80D), {B(0xEC29, 0), B(0xEC50, 0)}}),
            Match::Leading},
           // Software trigger: 10 us first (c = 18 x 10 / 19 = 9, F = T = 65526,
           // triggered), the switch, the software source through the sensor.
           {"software trigger",
            {TriggerMode(1)},
            Join<Row>({{{'Z', 0, 1}, P(10)},
                       Exposure(9, 19, 65526, 0x081C),
                       {P(10)},
                       Switch(true, 0x81C, 0x81D),
                       {S(0x0C0, 0x81C), P(10), S(0x0C0, 0x81D), kList, B(0xEC01, 5)},
                       kFlush}),
            Match::Leading},
           // (112 - 80) x 0.625 + 30 = 50 degrees; 81 gives 30.625, whole degrees.
           {"temperature", {SetRegister(0x1261, 112), Temperature(500)}, {}},
           {"temperature in whole degrees", {SetRegister(0x1261, 81), Temperature(300)}, {}},
           {"temperature below zero", {SetRegister(0x1261, 0), Temperature(-200)}, {}},
       }},
      // Settings that stay: the speed, the window.
      {kPid,
       Started(),
       {
           // Speed 0, 8 bits: c = 1000 / 5 = 200 units of 90, F = 40000 - 200 =
           // 39800 = T at the whole window; A = 200 x 90 x 139 / 50 = 50040.
           {"exposure 1 ms at speed 0", {Speed(0), Clear(), ExpoTime(1000)}, Exposure(200, 90, 39800)},
       }},
      {kPid,
       Started(),
       {
           // A 1024 x 1024 window: r = (16 x 64588) / 80 x 1024 / 5120 = 2583.52,
           // T = 64588 - (64588 - 2583.52) x 0.9 = 8783.968, truncated.
           {"exposure 1 ms in a window",
            {WriteRoi(0, 0, 1024, 1024), Clear(), ExpoTime(1000)},
            Exposure(947, 19, 8783)},
       }}}},
    // Sampled by 2: the control register's 0x80; 70 ms at speed 2 is t / 2 =
    // 35000 units of 36 in a frame of 200 (t above 67,568 us).
    {kSuite,
     "SampledByTwo",
     {{kPid,
       Started(1),
       {
           {"exposure 70 ms", {ExpoTime(70000)}, Exposure(35000, 36, 200, 0x088C)},
           {"video mode",
            {TriggerMode(0)},
            Join<Row>({{{'Z', 0, 1}, P(10)}, Switch(false, 0x88C, 0x8AD)}),
            Match::Leading},
       }}}},
    // Sampled by 3: a 384 x 192 window at (640, 320): rows from 3 x 320 = 960
    // to 3 x 512 + 127 = 1663, blocks 3 x 640 / 64 = 30 to 3 x 1024 / 64 + 1 = 49.
    {kSuite,
     "SampledByThree",
     {WindowWrites(kPid, 2, {640, 320, 1024, 512},
                   {S(0x101, 960), B(0x0800, 96), B(0x0900, 192), B(0x0A00, 160), B(0x0B00, 320),
                    S(0x100, 49 << 8 | 30), S(0x102, 1663), kList})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {
         // 64-pixel columns, 4-row lines; at least 128 x 32, grown towards the room.
         {kPid, 0, {10, 10, 100, 20}, {0, 8, 128, 40}},
         {kPid, 0, {5100, 5100, 5110, 5110}, {4992, 5080, 5120, 5112}},
         {kPid, 0, {0, 0, 0, 0}, {0, 0, 5120, 5120}},
         {kPid, 1, {0, 0, 0, 0}, {0, 0, 2560, 2560}},
     }},
});

}  // namespace mtr3cmos26210kma_writes_test
}  // namespace vantrel::test::cases
