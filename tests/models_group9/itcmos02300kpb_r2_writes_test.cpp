// The later ITCMOS02300KPB's writes read from its documentation, apart from
// the model's code: ITCMOS02300KPB's colour 1920 x 1200 sensor (chip 0x249B,
// 37.125 MHz, register pairs of request 0xDA, 'L' at each list's end) on a
// board whose registers moved, whose ISP also sends RGB888, with the board's
// sharpening and denoise; its stream pauses (request 0x89, 'Z') around a
// trigger switch. Every sensor row is a board write through the bridge
// (board 0x1000 | R >> 8 = (R & 0xFF) << 8 | v). On a camera of the USB 3
// row, 8-bit samples, 100 % bandwidth (line 986), precise rate 30.0 frames
// a second, video mode, unless a case says otherwise.
#include "support/sensor_249b_rows.h"

namespace vantrel::test::cases {
namespace itcmos02300kpb_r2_writes_test {

using namespace sensor249b;

constexpr uint16_t kUsb3 = 0x1598, kUsb2 = 0x1599;
const char kSuite[] = "Itcmos02300kpbR2Writes";
constexpr Row kPause = {'Z', 0, 1}, kResume = {'Z', 0, 0};

// The frame memory: slot bytes B = pixel bytes + 4096 (3 a pixel in RGB888,
// 2 at 12 bits), N = 512,000,000 / B - 1 slots, the memory N x B, one pair
// list; then n = pixels / 8 + 4 at 12 bits, else the bytes / 16 + 4, as
// single writes: (n mod 64) << 8, n / 64 low and high.
Rows FrameMemory(uint32_t slots, uint32_t b, uint32_t total, uint32_t n) {
  return {B(0xB600, slots),         B(0xB800, b & 0xFFF8),  B(0xBA00, b >> 16),
          B(0xBC00, total),         B(0xBE00, total >> 16), kPairs,
          B(0x5A00, (n % 64) << 8), B(0x5C00, n / 64),      B(0x5E00, (n / 64) >> 16)};
}
// 1920 x 1200: B = 2,304,000 + 4096 = 2,308,096, N = 220, N x B =
// 507,781,120 = 0x1E442000; n = 144,004.
const Rows kFullMemory = FrameMemory(220, 2308096, 0x1E442000, 144004);
// RAW12: B = 4,612,096, N = 110, 507,330,560 = 0x1E3D4000; n = 288,004.
const Rows kWideMemory = FrameMemory(110, 4612096, 0x1E3D4000, 288004);
// RGB888: B = 6,916,096, N = 73, 504,875,008 = 0x1E17C800; n = 432,004.
const Rows kRgbMemory = FrameMemory(73, 6916096, 0x1E17C800, 432004);

// The window w x h from (x, y), the board's crop w / 4, h, 1, 7; then the
// frame memory.
Rows Window(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const Rows& memory) {
  return Join<Row>({SensorWindow(w, h, x, y, {B(0x0800, w / 4), B(0x0900, h), B(0x0A00, 1), B(0x0B00, 7)}), memory});
}

// One exposure: SHS S in the hold, VMAX V (0x0500 high, 0x0600 low), the
// exposure E (0xEC06 high, 0xEC10 low), the fixed 14 x 37.125 = 519, the
// frame time 986 x 1254 = 0x12DDDC (0xEC0C high, 0xEC25 low); one pair list.
Rows Exposure(uint32_t s, uint32_t v, uint32_t e, uint32_t f = 0x12DDDC) {
  return {Br(0x020C, 1),      Br(0x029A, s & 0xFF), Br(0x029B, (s >> 8) & 0x0F),
          B(0x0500, v >> 16), B(0x0600, v),         Br(0x020C, 0),
          B(0xEC06, e >> 16), B(0xEC10, e),         B(0xEC26, 519),
          B(0xEC0C, f >> 16), B(0xEC25, f),         kPairs};
}
// VMAX = 371,250,000 / (986 x 300) = 1255; 10,000 us: E = 370,730, L = 376,
// S = 879.
const Rows kExposure10ms = Exposure(879, 1255, 370730);

// The denoise weights: the 1-D table's entries 0-10, 13, 16, ..., 31, 36,
// ..., 51 in 0x8100 on, the 5 x 5 table's 0, 1, 6, 10, 11, 12 in 0x9700 on,
// the mode in 0x8000; one pair list.
Rows DenoiseRows(std::initializer_list<uint16_t> line, std::initializer_list<uint16_t> square, uint16_t mode) {
  Rows rows;
  uint16_t reg = 0x8100;
  for (uint16_t v : line) rows.push_back(B(reg, v)), reg = static_cast<uint16_t>(reg + 0x100);
  for (; reg <= 0x9600; reg = static_cast<uint16_t>(reg + 0x100)) rows.push_back(B(reg, 0));
  for (uint16_t v : square) rows.push_back(B(reg, v)), reg = static_cast<uint16_t>(reg + 0x100);
  for (; reg <= 0x9C00; reg = static_cast<uint16_t>(reg + 0x100)) rows.push_back(B(reg, 0));
  rows.push_back(B(0x8000, mode));
  rows.push_back(kPairs);
  return rows;
}

// The start-up: the head (standby, clocks, sample width, mode list), the
// readout rows, the whole window; then the run table: the board's RGB
// switch, the sensor's rows, the frame gate, 10 ms; the ISP (Bayer 4,
// demosaic 2).
Rows StartRows(int64_t format, const Rows& memory) {
  return Join<Row>(
      {StartHead(format == k12),
       Readout(0x0400),
       Window(1920, 1200, 0, 0, memory),
       {B(0x1F01, format == kRgb ? 1 : 0), Br(0x0458, 0x00), Br(0x0459, 0x00), Br(0x0200, 0x00), B(0x0100, 0xFFFF)},
       {P(10), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2)}});
}

Camera StartUpAt(int64_t format, const Rows& memory) {
  return {kUsb3,
          {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format)},
          {{"start-up", {Start(0)}, StartRows(format, memory), Match::Within}},
          Reader::Lists};
}

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartUpAt(k8, kFullMemory), StartUpAt(k12, kWideMemory), StartUpAt(kRgb, kRgbMemory)}},
    {kSuite,
     "Exposure",
     {Lists(kUsb3, StartedAt(),
            {
                {"10 ms", {ExpoTime(10000)}, kExposure10ms},
                // 1 s: L = 37,652 past 1255 - 10: V = 37,662, S = 10.
                {"1 s", {ExpoTime(1000000)}, Exposure(10, 37662, 37124480)},
            })}},
    {kSuite,
     "Gain",
     {Lists(kUsb3, StartedAt(), {{"200", {ExpoGain(200)}, Gain(60)}, {"4800", {ExpoGain(4800)}, Gain(336)}})}},
    {kSuite,
     "Bandwidth",
     {
         // The line in 0x0700 alone; RGB888 keeps 986, RAW12 doubles only
         // off the USB 3 row (4224).
         Lists(kUsb3, StartedAt(k8, false),
               {{"100 %", {Bandwidth(100, 1)}, Join<Row>({kFullMemory, {B(0x0700, 986)}}), Match::Within}}),
         Lists(kUsb3, StartedAt(kRgb, false),
               {{"RGB888", {Bandwidth(100, 1)}, Join<Row>({kRgbMemory, {B(0x0700, 986)}}), Match::Within}}),
         Lists(kUsb3, StartedAt(k12, false), {{"RAW12", {Bandwidth(100, 1)}, {B(0x0700, 986)}, Match::Last}}),
         Lists(kUsb2, StartedAt(k8, false), {{"USB 2.0", {Bandwidth(100, 1)}, {B(0x0700, 2112)}, Match::Last}}),
         Lists(kUsb2, StartedAt(k12, false), {{"USB 2.0 RAW12", {Bandwidth(100, 1)}, {B(0x0700, 4224)}, Match::Last}}),
         // No pace word beside the line.
         Lists(kUsb3, StartedAt(k8, false), {{"no pace", {Bandwidth(100, 1)}, {B(0xEC28, 0)}, Match::Last}}),
     }},
    {kSuite,
     "Window",
     // 1920 - 512 = 1408 from the right; 512 x 200 in RGB888: B = 307,200 +
     // 4096 = 311,296, N = 1643, N x B = 511,459,328 = 0x1E7C4000; n =
     // 307,200 / 16 + 4 = 19,204.
     {Lists(kUsb3, StartedAt(kRgb, false),
            {{"RGB region",
              {WriteRoi(0, 0, 512, 200)},
              Window(512, 200, 1408, 0, FrameMemory(1643, 311296, 0x1E7C4000, 19204)),
              Match::Within}})}},
    {kSuite,
     "PixelFormat",
     {Lists(kUsb3, StartedAt(k8, false),
            {
                // Paused, the memory held, the FIFO reset, 12 bits off, RGB
                // on, the bandwidth for RGB888...
                {"to RGB888",
                 {PixelFormat(kRgb)},
                 Join<Row>({{kPause, B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 0), B(0x1F01, 1)},
                            kRgbMemory,
                            {B(0x0700, 986)}}),
                 Match::Leading},
                // ... the memory let go, the stream resumed.
                {"to RAW12", {PixelFormat(k12)}, {B(0xB200, 0), kResume}, Match::Ending},
                {"to RAW8",
                 {PixelFormat(k8)},
                 Join<Row>({{kPause, B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 0), B(0x1F01, 0)}, kFullMemory}),
                 Match::Leading},
            })}},
    // The stream paused, the sensor's trigger register 0x1D.
    {kSuite, "Triggers", TriggerCameras(kUsb3, kPause, kResume, 0x1D)},
    {kSuite,
     "Services",
     {Lists(kUsb3, StartedAt(),
            {
                {"sharpen", {Sharpen(120)}, {B(0x2A00, 120), B(0x2B00, 120)}},
                // Strength 0: both tables' first weight 15, the mode 8.
                {"denoise off", {Denoise(0)}, DenoiseRows({15}, {15}, 8)},
                // Strength 5 (widths 1, 1): 15 e^(-i^2 / 2) and 15 e^(-(j^2 +
                // k^2) / 2), truncated; mode 0.
                {"denoise 5", {Denoise(5)}, DenoiseRows({15, 9, 2}, {15, 9, 5, 2, 1}, 0)},
                {"real time", {Realtime(1)}, {B(0xB600, 0)}},
                {"frame memory", {Realtime(0)}, {B(0xB600, 220)}},
                // (1014 - 14) x 37.125 = 37,125 ticks in 0xEC44/0xEC46.
                {"sequencer exposure",
                 {SequencerExpoTime(1, 1014)},
                 {B(0xEC52, 1), B(0xEC44, 0), B(0xEC46, 37125), kPairs}},
                {"sequencer gain 200 %", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(0xEC43, 61), kPairs}},
                {"capabilities", {Caps(0x3000002B)}, {}},
                {"fastest", {MaxFrameRate(300)}, {}},
                {"stop", {Stop()}, {B(0x1002, 0x0001)}},
            })}},
});

}  // namespace itcmos02300kpb_r2_writes_test
}  // namespace vantrel::test::cases
