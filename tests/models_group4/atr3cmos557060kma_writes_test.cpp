// ATR3CMOS557060KMA's writes read from its documentation, apart from the
// model's code: on a started camera of the USB 3 row (27200 x 20480, 8-bit,
// video mode) unless a case says otherwise. A controller register C[a] = v
// is three board writes, 0x1001 = a, 0x1002 = v >> 16, 0x1003 = v & 0xFFFF;
// a read of C[a] writes 0x1004 = a and reads 0x1101 and 0x1102 ('Q', two
// transfers each, as every board register read). The
// simulated controller answers a register never written with 0x5A000000 |
// its address. Pair lists end in 'L', bulk lists in 'K', the legacy
// initialisation's steps are 'I'.
#include "support/board_rows.h"
#include "support/cooled_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos557060kma_writes_test {
using namespace cooledrows;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x15B6;
const char kSuite[] = "Atr3cmos557060kmaWrites";

Rows C(uint16_t a, uint32_t v) { return {B(0x1001, a), B(0x1002, Hi(v)), B(0x1003, Lo(v))}; }
Rows Read(uint16_t a) { return {B(0x1004, a), {'Q', 0x1101, 0}, {'Q', 0x1101, 0}, {'Q', 0x1102, 0}, {'Q', 0x1102, 0}}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr uint32_t Answer(uint16_t a) { return 0x5A000000u | a; }

// Rows of several C writes in order.
Rows Cs(std::initializer_list<std::pair<uint16_t, uint32_t>> writes) {
  Rows out;
  for (const auto& [a, v] : writes) {
    const Rows c = C(a, v);
    out.insert(out.end(), c.begin(), c.end());
  }
  return out;
}

// 1. Clock and link set-up, 47 writes.
Rows Links() {
  return Cs(
      {{0x3018, 0},          {0x3050, 0x0046281E}, {0x3054, 0x0046281E}, {0x1200, 0xFFFFFFFF}, {0x1204, 0},
       {0x1200, 0},          {0x1220, 0x41D1},     {0x1218, 0x01000000}, {0x1218, 0x1},        {0x1218, 0x10},
       {0x1218, 0x100},      {0x1218, 0x1000},     {0x1218, 0x10000},    {0x1218, 0x100000},   {0x1210, 0xF},
       {0x7004, 0},          {0x70E0, 0},          {0x70E4, 0},          {0x70E4, 3},          {0x70F0, 9},
       {0x70E0, 1},          {0x70E0, 3},          {0x70E0, 7},          {0x7004, 1},          {0x7114, 1},
       {0x7114, 0},          {0x7118, 0x10000},    {0x7114, 2},          {0x7118, 0x10044},    {0x7114, 0},
       {0x7118, 0x44},       {0x7114, 0},          {0x7118, 0},          {0x7118, 0x2E},       {0x7114, 2},
       {0x7114, 0},          {0x30B4, 0x2100000B}, {0x3000, 3},          {0x3004, 0xFFFFFFFF}, {0x3008, 0x0007FFFF},
       {0x300C, 0xFFFFFFFF}, {0x3010, 0x7FF},      {0x3084, 0x186A0},    {0x3080, 1},          {0x30B4, 0x2100000F},
       {0x3038, 0xFFFFFFFF}, {0x3080, 2}});
}

// 2. Link bring-up, 18 writes and 4.2 s of waits.
Rows BringUp() {
  return Join({{P(1000)},
               C(0x3080, 8),
               {P(1000)},
               Cs({{0x3058, 0x00800910},
                   {0x305C, 0x00800910},
                   {0x1234, 1},
                   {0x30B4, 0x2106000F},
                   {0x3050, 0x00462901},
                   {0x3050, 0x0046281F}}),
               {P(100)},
               Cs({{0x3080, 4}, {0x30B4, 0x2106001F}, {0x3054, 0x00462901}, {0x3054, 0x0046281F}}),
               {P(100)},
               C(0x3080, 0x10),
               {P(2000)},
               Cs({{0x30B4, 0x2106003F},
                   {0x3080, 0x20},
                   {0x30B4, 0x2106043F},
                   {0x306C, 0x000101F7},
                   {0x3088, 0x000607E8},
                   {0x3080, 0x40}})});
}

// 3. Calibration: each read written back at once into bank 0; then f =
// bits 0-4 of C[0x30B0] (0x5A0030B0: 0x10) into bits 9-13 of C[0x306C]
// (0x000101F7 as written): (0x01F7 & 0xC1FF) | 0x10 << 9 = 0x21F7.
Rows Calibration() {
  Rows out;
  const uint16_t from[] = {0x308C, 0x3090, 0x3094, 0x3098, 0x309C, 0x30A0, 0x30A4, 0x30A8, 0x30AC};
  const uint16_t to[] = {0x3014, 0x301C, 0x3020, 0x3024, 0x3028, 0x302C, 0x3030, 0x3034, 0x304C};
  for (int i = 0; i < 9; ++i) out = Join({out, Read(from[i]), C(to[i], Answer(from[i]))});
  return Join({out, Read(0x30B0), Read(0x306C), C(0x306C, 0x000121F7)});
}

// 4. Bank 1, 11 writes.
Rows Bank1() {
  return Cs({{0x3018, 1},
             {0x3014, 7},
             {0x301C, 0x1FFFF43F},
             {0x3020, 0x1F3DF81E},
             {0x3024, 0x3FFFF7D0},
             {0x3028, 0x3FFD0FFF},
             {0x302C, 0x3F82081F},
             {0x3030, 0x3F7D0FFF},
             {0x3034, 0x30C},
             {0x304C, 0x3FF},
             {0x306C, 0x00011FF7}});
}

// 5. A channel block as far as it is known: the 12 telling rows of its 50
// (the other 38 are not sent); +0x044 0x0098C4D7 in block 0x0C00, +0x130
// 0x96 in blocks 0x0600 and 0x0C00.
Rows Channel(uint16_t b) {
  const auto at = [b](uint16_t offset) { return static_cast<uint16_t>(b + offset); };
  return Cs({{at(0x000), 0x4B0},
             {at(0x004), 0x4B0},
             {at(0x008), 0x00393870},
             {at(0x02C), 0xE0},
             {at(0x030), 0xDC},
             {at(0x044), b == 0x0C00 ? 0x0098C4D7 : 0x00989680},
             {at(0x04C), 0x0A0EFC47},
             {at(0x0A4), 0x1E0},
             {at(0x0D4), 0xF},
             {at(0x0D8), 0x3C},
             {at(0x0DC), 0xF},
             {at(0x130), b == 0x0600 || b == 0x0C00 ? 0x96u : 0x1Cu}});
}

// +0x02C, +0x030, +0x0A4 of the four outer blocks.
Rows Outer(uint32_t a, uint32_t b, uint32_t c) {
  Rows out;
  for (const uint16_t base : {0x0800, 0x0A00, 0x0E00, 0x1000})
    out = Join({out, Cs({{static_cast<uint16_t>(base + 0x02C), a},
                         {static_cast<uint16_t>(base + 0x030), b},
                         {static_cast<uint16_t>(base + 0x0A4), c}})});
  return out;
}

// 6. The outer channels' training, 49 writes and 5 s.
Rows Training() {
  return Join({Cs({{0x30B8, 0x10},
                   {0x08E0, 1},
                   {0x0AE0, 1},
                   {0x0EE0, 1},
                   {0x10E0, 1},
                   {0x0204, 0},
                   {0x0304, 0},
                   {0x0404, 0},
                   {0x0504, 0},
                   {0x0930, 0x1C},
                   {0x30B4, 0x2106047F},
                   {0x306C, 0x000105F7}}),
               Outer(0xAE, 0xAA, 0x1AE),
               Cs({{0x70E8, 1},
                   {0x30B4, 0x210EC47F},
                   {0x30B4, 0x210EE47F},
                   {0x30B4, 0x210EF47F},
                   {0x30B4, 0x210EFC7F},
                   {0x30B4, 0x210FFC7F},
                   {0x30B4, 0x2106047F},
                   {0x30B4, 0x210FFFFF}}),
               {P(5000)},
               Cs({{0x30B4, 0x2106047F}, {0x08E0, 0}, {0x0AE0, 0}, {0x0EE0, 0}, {0x10E0, 0}}),
               Outer(0x107, 0x103, 0x203)});
}

// The start: the controller's program, the sample width (8 bits), 50
// clocks a microsecond, the period of no exposure 51,000,020 = 778 x 65536
// + 13012, free run off and on, (in a trigger mode free run off again, the
// trigger logic on and the frame memory flushed, as a switch into the mode
// leaves them), the resolution, the sensor's start.
Rows StartUp(bool trigger = false) {
  const Rows armed = trigger ? Join({{P(10), B(0x1F16, 0), P(10), B(0xEC00, 1)}, kFlush}) : Rows{};
  return Join(
      {Links(),
       BringUp(),
       Calibration(),
       Bank1(),
       Channel(0x0600),
       Channel(0x0C00),
       Channel(0x0800),
       Channel(0x0A00),
       Channel(0x0E00),
       Channel(0x1000),
       Training(),
       {B(0x0200, 0), B(0x1F14, 50000), B(0x1F19, 778), B(0x1F1A, 13012), P(10), B(0x1F16, 0), P(10), B(0x1F16, 1)},
       armed,
       {B(0x0400, 0), B(0xEE00, 1)}});
}

// An exposure of t us: free run off, the period 50 t + 51,000,020, each
// channel 125 t 10 ms apart, the I/O count 125 t / 27 as a pair list, free
// run on again outside trigger mode.
Rows Exposure(uint32_t t, bool video = true) {
  const uint32_t period = 50 * t + 51000020, count = 125 * t, io = count / 27;
  Rows out = {B(0x1F16, 0), P(10), B(0x1F19, Hi(period)), B(0x1F1A, Lo(period))};
  for (const uint16_t channel : {0x0608, 0x0C08, 0x0808, 0x0A08, 0x0E08, 0x1008})
    out = Join({out, C(channel, count), {P(10)}});
  out = Join({out, {B(0xEC05, Hi(io)), B(0xEC06, Lo(io)), kList}});
  if (video) out = Join({out, {B(0x1F16, 1), P(10)}});
  return out;
}

// The trigger's re-arm: held, the trigger logic off and on around free run
// (off in a trigger mode), the frame memory flushed, let go.
Rows Rearm(uint16_t freeRun) {
  return Join({{{'I', 0, 0},
                P(10),
                B(0x1F16, freeRun),
                P(10),
                B(0xEC00, 0),
                P(1),
                B(0x1F16, freeRun),
                P(10),
                B(0xEC00, 1),
                P(1)},
               kFlush,
               {{'I', 0, 3}, P(10)}});
}

const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk};

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kUsb3, {Open(), Size(0)}, {{"start-up", {Start(0)}, StartUp(), Match::Within}}, Reader::Lists},
      {kUsb3,
       {Open(), Size(0), TriggerModeStored(1)},
       {{"start-up in trigger mode", {Start(0)}, StartUp(true), Match::Within}},
       Reader::Lists}}},
    {kSuite,
     "Settings",
     {{kUsb3,
       Started(),
       {
           // 1 s: P = 101,000,020 = 0x0605 x 65536 + 0x2354; 125,000,000;
           // 4,629,629.
           {"exposure 1 s", {ExpoTime(1000000)}, Exposure(1000000)},
           {"exposure 30 ms", {ExpoTime(30000)}, Exposure(30000)},
           // Rows 100 to 227: height 128, top 100; the width is never written.
           {"window of 128 rows",
            {WriteRoi(0, 100, 27200, 228)},
            Join({{B(0x0900, 128), B(0x0B00, 100), kList}, kFlush})},
           {"whole window", {WriteRoi(0, 0, 0, 0)}, Join({{B(0x0900, 20480), B(0x0B00, 0), kList}, kFlush})},
           {"free run in video mode", {Trigger(0xFFFF)}, {B(0x1F16, 1), P(10), B(0xEC00, 0)}},
           {"real time on", {Realtime(1)}, {B(0xB600, 0)}},
           {"real time off", {Realtime(0)}, {B(0xB600, 0)}},
           // (1005 - 5) x 50 = 50,000.
           {"sequencer exposure", {SequencerExpoTime(2, 1005)}, {B(0xEC52, 2), B(0xEC44, 0), B(0xEC46, 50000), kList}},
           {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
           {"sequencer gain", {SequencerGain(1, 200)}, {}},
           {"sample width", {HighBitDepth(0)}, {B(0xB200, 1), P(1), {'R', 0, 0}, P(1), B(0x0200, 0), B(0xB200, 0)}},
           {"cooler target", {TecTarget(150)}, {P(40), B(0x4300, 150)}},
           {"fan on", {Fan(1)}, {B(0x4900, 0)}},
           {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
           // Reload, mixed trigger, sequencer, UART; neither base bit (no
           // catalogue bit 56, a version byte below 56).
           {"capabilities", {Caps(0x30000003)}, {}},
           {"stop", {Stop()}, {B(0x1F16, 0), P(10)}, Match::Leading},
       },
       Reader::Lists}}},
    {kSuite,
     "Trigger",
     {{kUsb3,
       Started(),
       {
           // Software trigger: held, free run off, the trigger logic on, the
           // software source, flushed, let go.
           {"software trigger",
            {TriggerMode(1)},
            Join(
                {{{'I', 0, 0}, P(10), B(0x1F16, 0), P(10), B(0xEC00, 1), B(0xEC01, 5)}, kFlush, {{'I', 0, 3}, P(10)}})},
           {"exposure in trigger mode", {ExpoTime(1000)}, Exposure(1000, false)},
           {"free run in trigger mode", {Trigger(0xFFFF)}, {B(0x1F16, 0), P(10), B(0xEC00, 0)}},
           {"burst of 3, pulsed", {Trigger(3)}, Join({{B(0xEC03, 3)}, kPulse})},
           {"re-arm", {Trigger(0)}, Rearm(0)},
           // External trigger, mixed: the mixed flag instead of the source.
           {"external trigger, mixed",
            {TriggerParam(1), TriggerMode(2)},
            Join(
                {{{'I', 0, 0}, P(10), B(0x1F16, 0), P(10), B(0xEC00, 1), B(0xEC29, 1)}, kFlush, {{'I', 0, 3}, P(10)}})},
           {"re-arm in video mode", {TriggerModeStored(0), Trigger(0)}, Rearm(1)},
       },
       Reader::Lists}}},
});

}  // namespace atr3cmos557060kma_writes_test
}  // namespace vantrel::test::cases
