// The fan-cooled 3840 x 2160 colour camera E3CMOS08290KPB (0x146F, its
// USB 2.0 row 0x1470), its writes read from the documentation, apart from
// the model's code. Most programs go out as bulk lists of records ('K' ends
// one): sensor records ('S', through the board's I2C master) and board
// records, which carry the board's register in its bulk numbering (0x05 for
// the frame length's high word, 0xB6 for the first frame-memory register).
// The sensor reads its whole frame or bins 2 x 2 (resolution 1, 1920 x
// 1080), windowed by itself in either; its hold is 0x3001. The board keeps
// frames in its memory, sized with every line length. Shutter: lines = t x
// 50.783 / L + 0.5, truncated, at least 1; the base is the window's height +
// 120 (binned 2h + 240; twice both in HDR): below base - 6 lines the frame
// is the base and SHS = base - lines, else lines + 6 and SHS 6 (16 in HDR).
// Defaults: speed 2, 10,000 us, gain 100 %, high conversion gain (gains x
// 1.67), no real-time mode. Cameras that only take settings are started in
// trigger mode.
#include "support/cooled_1200_rows.h"
#include "support/started_cameras.h"

namespace vantrel::test::cases {
namespace e3cmos08290kpb_writes_test {
using namespace cooled1200;  // NOLINT: the shared rows

constexpr uint16_t kPb = 0x146F, kPbU2 = 0x1470;
constexpr HRESULT kNotImpl = static_cast<HRESULT>(0x80004001u);
const char kSuite[] = "E3cmos08290kpbWrites";

constexpr Row kEnd = {'K', 0, 0};
constexpr Row Sr(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row Br(uint16_t reg, uint32_t value) { return B(reg, value); }
Rows I2c(std::initializer_list<std::pair<uint16_t, uint32_t>> rows) {
  Rows out;
  for (const auto& [reg, value] : rows) out.push_back(Sr(reg, value));
  return out;
}
// A bulk list of `rows`.
Rows Bulk(Rows rows) {
  rows.push_back(kEnd);
  return rows;
}

Rows Shutter(uint32_t shs, uint32_t vmax) {
  return Bulk({Br(0x05, vmax >> 16), Br(0x06, vmax & 0xFFFF), Sr(0x3001, 1), Sr(0x3050, shs & 0xFF),
               Sr(0x3051, (shs >> 8) & 0xFF), Sr(0x3052, (shs >> 16) & 0x0F), Sr(0x3001, 0)});
}
Rows Gain(uint16_t code) {
  return Bulk({Sr(0x3001, 1), Sr(0x306C, code & 0xFFu), Sr(0x306D, (code >> 8) & 7u), Sr(0x3001, 0)});
}
Rows Black(uint16_t board, uint16_t low, uint16_t high) {
  return {B(0x1F10, board), Sr(0x30DC, low), Sr(0x30DD, high)};
}
// The frame memory of a window: slots, slot bytes (low, masked to eights;
// high), memory bytes (low, high), then the frame's words in 64s (rest << 8,
// count low, high).
struct Memory {
  uint16_t slots, slotLow, slotHigh, memoryLow, memoryHigh, rest, words, wordsHigh;
};
Rows Frames(const Memory& m) {
  return Bulk({Br(0xB6, m.slots), Br(0xB8, m.slotLow), Br(0xBA, m.slotHigh), Br(0xBC, m.memoryLow),
               Br(0xBE, m.memoryHigh), Br(0x5A, m.rest), Br(0x5C, m.words), Br(0x5E, m.wordsHigh)});
}
// 3840 x 2160 at 8 bits: d = 8,294,400 + 4096, 512,000,000 / d - 1 = 60
// slots, 60 d = 497,909,760 = 0x1DAD_8000; 8,294,400 / 16 + 4 = 518,404 =
// 8100 x 64 + 4. At 16 bits: d = 16,592,896 (0xFD_3000), 29 slots,
// 481,193,984 (0x1CAE_7000); / 8 + 4 = 1,036,804 = 16,200 x 64 + 4. 1920 x
// 1080 at 8 bits: d = 2,077,696 (0x1F_B400), 245 slots, 509,035,520
// (0x1E57_4400); 129,604 = 2025 x 64 + 4.
constexpr Memory kFull8 = {60, 0xA000, 126, 0x8000, 7597, 4 << 8, 8100, 0};
constexpr Memory kFull16 = {29, 0x3000, 253, 0x7000, 7342, 4 << 8, 16200, 0};
constexpr Memory kBinned8 = {245, 0xB400, 31, 0x4400, 7767, 4 << 8, 2025, 0};
// The line: the frame memory, then the line in the sensor (inside the hold)
// and the board.
Rows Line(const Memory& m, uint16_t line) {
  return Join<Row>(
      {Frames(m), {Sr(0x3001, 1), Sr(0x302C, line & 0xFF), Sr(0x302D, line >> 8), B(0x0700, line), Sr(0x3001, 0)}});
}
// The window: the sensor's window (binned in doubled coordinates, w + 48
// and h + 48 wide), the board's w / 4 columns, h rows, 0x0B and 0x1E at
// resolution 0, 1 and 8 binned.
Rows Window(uint16_t w, uint16_t h, uint16_t x, uint16_t y, bool binned) {
  const uint32_t k = binned ? 2 : 1, sx = k * x, sy = k * y, sw = k * w + 48, sh = k * h + 48;
  return Bulk({Sr(0x303C, sx & 0xFF), Sr(0x303D, (sx >> 8) & 0x1F), Sr(0x303E, sw & 0xFF), Sr(0x303F, (sw >> 8) & 0x1F),
               Sr(0x3044, sy & 0xFF), Sr(0x3045, (sy >> 8) & 0x1F), Sr(0x3046, sh & 0xFF), Sr(0x3047, (sh >> 8) & 0x1F),
               Br(0x08, w >> 2), Br(0x09, h), Br(0x0A, binned ? 0x01 : 0x0B), Br(0x0B00, binned ? 0x08 : 0x1E)});
}

// The readout mode's list.
Rows ModeList(bool binned) {
  Rows out = {Br(0x04, binned)};
  const Rows rest = binned
                        ? Rows{Sr(0x3018, 0x14), Sr(0x301B, 1),    Sr(0x3022, 0),    Sr(0x3023, 1),    Sr(0x3040, 3),
                               Sr(0x30A4, 0xA0), Sr(0x30A6, 0x0F), Sr(0x30D5, 2),    Sr(0x3930, 0x66), Sr(0x3931, 0),
                               Sr(0x3A4C, 0x39), Sr(0x3A4D, 1),    Sr(0x3A50, 0x48), Sr(0x3A51, 1),    Sr(0x3E10, 0x10),
                               Sr(0x4231, 0x18), Sr(0x493C, 0x23), Sr(0x4940, 0x23)}
                        : Rows{Sr(0x3018, 0x14), Sr(0x301B, 0),    Sr(0x3022, 2),    Sr(0x3023, 1),    Sr(0x3040, 3),
                               Sr(0x30A4, 0xA0), Sr(0x30A6, 0x0F), Sr(0x30D5, 4),    Sr(0x3930, 0x0C), Sr(0x3931, 1),
                               Sr(0x3A4C, 0x39), Sr(0x3A4D, 1),    Sr(0x3A4E, 0x14), Sr(0x3A50, 0x48), Sr(0x3A51, 1),
                               Sr(0x3E10, 0x10), Sr(0x4231, 8),    Sr(0x493C, 0x23), Sr(0x4940, 0x23)};
  out.insert(out.end(), rest.begin(), rest.end());
  return Bulk(out);
}
// The fixed sensor program, one list of 217 records.
Rows Fixed() {
  return Bulk(I2c({{0x3460, 0x21}, {0x3478, 0xA1}, {0x347C, 0x01}, {0x3480, 0x01}, {0x3A4E, 0x14}, {0x3A52, 0x14},
                   {0x3A56, 0x00}, {0x3A5A, 0x00}, {0x3A5E, 0x00}, {0x3A62, 0x00}, {0x3A6A, 0x20}, {0x3A6C, 0x42},
                   {0x3A6E, 0xA0}, {0x3B2C, 0x0C}, {0x3B30, 0x1C}, {0x3B34, 0x0C}, {0x3B38, 0x1C}, {0x3BA0, 0x0C},
                   {0x3BA4, 0x1C}, {0x3BA8, 0x0C}, {0x3BAC, 0x1C}, {0x3D3C, 0x11}, {0x3D46, 0x0B}, {0x3DE0, 0x3F},
                   {0x3DE1, 0x08}, {0x3E14, 0x87}, {0x3E16, 0x91}, {0x3E18, 0x91}, {0x3E1A, 0x87}, {0x3E1C, 0x78},
                   {0x3E1E, 0x50}, {0x3E20, 0x50}, {0x3E22, 0x50}, {0x3E24, 0x87}, {0x3E26, 0x91}, {0x3E28, 0x91},
                   {0x3E2A, 0x87}, {0x3E2C, 0x78}, {0x3E2E, 0x50}, {0x3E30, 0x50}, {0x3E32, 0x50}, {0x3E34, 0x87},
                   {0x3E36, 0x91}, {0x3E38, 0x91}, {0x3E3A, 0x87}, {0x3E3C, 0x78}, {0x3E3E, 0x50}, {0x3E40, 0x50},
                   {0x3E42, 0x50}, {0x4054, 0x64}, {0x4148, 0xFE}, {0x4149, 0x05}, {0x414A, 0xFF}, {0x414B, 0x05},
                   {0x420A, 0x03}, {0x423D, 0x9C}, {0x4242, 0xB4}, {0x4246, 0xB4}, {0x424E, 0xB4}, {0x425C, 0xB4},
                   {0x425E, 0xB6}, {0x426C, 0xB4}, {0x426E, 0xB6}, {0x428C, 0xB4}, {0x428E, 0xB6}, {0x4708, 0x00},
                   {0x4709, 0x00}, {0x470A, 0xFF}, {0x470B, 0x03}, {0x470C, 0x00}, {0x470D, 0x00}, {0x470E, 0xFF},
                   {0x470F, 0x03}, {0x47EB, 0x1C}, {0x47F0, 0xA6}, {0x47F2, 0xA6}, {0x47F4, 0xA0}, {0x47F6, 0x96},
                   {0x4808, 0xA6}, {0x480A, 0xA6}, {0x480C, 0xA0}, {0x480E, 0x96}, {0x492C, 0xB2}, {0x4930, 0x03},
                   {0x4932, 0x03}, {0x4936, 0x5B}, {0x4938, 0x82}, {0x493E, 0x23}, {0x4BA8, 0x1C}, {0x4BA9, 0x03},
                   {0x4BAC, 0x1C}, {0x4BAD, 0x1C}, {0x4BAE, 0x1C}, {0x4BAF, 0x1C}, {0x4BB0, 0x1C}, {0x4BB1, 0x1C},
                   {0x4BB2, 0x1C}, {0x4BB3, 0x1C}, {0x4BB4, 0x1C}, {0x4BB8, 0x03}, {0x4BB9, 0x03}, {0x4BBA, 0x03},
                   {0x4BBB, 0x03}, {0x4BBC, 0x03}, {0x4BBD, 0x03}, {0x4BBE, 0x03}, {0x4BBF, 0x03}, {0x4BC0, 0x03},
                   {0x4C14, 0x87}, {0x4C16, 0x91}, {0x4C18, 0x91}, {0x4C1A, 0x87}, {0x4C1C, 0x78}, {0x4C1E, 0x50},
                   {0x4C20, 0x50}, {0x4C22, 0x50}, {0x4C24, 0x87}, {0x4C26, 0x91}, {0x4C28, 0x91}, {0x4C2A, 0x87},
                   {0x4C2C, 0x78}, {0x4C2E, 0x50}, {0x4C30, 0x50}, {0x4C32, 0x50}, {0x4C34, 0x87}, {0x4C36, 0x91},
                   {0x4C38, 0x91}, {0x4C3A, 0x87}, {0x4C3C, 0x78}, {0x4C3E, 0x50}, {0x4C40, 0x50}, {0x4C42, 0x50},
                   {0x4D12, 0x1F}, {0x4D13, 0x1E}, {0x4D26, 0x33}, {0x4E0E, 0x59}, {0x4E14, 0x55}, {0x4E16, 0x59},
                   {0x4E1E, 0x3B}, {0x4E20, 0x47}, {0x4E22, 0x54}, {0x4E26, 0x81}, {0x4E2C, 0x7D}, {0x4E2E, 0x81},
                   {0x4E36, 0x63}, {0x4E38, 0x6F}, {0x4E3A, 0x7C}, {0x4F3A, 0x3C}, {0x4F3C, 0x46}, {0x4F3E, 0x59},
                   {0x4F42, 0x64}, {0x4F44, 0x6E}, {0x4F46, 0x81}, {0x4F4A, 0x82}, {0x4F5A, 0x81}, {0x4F62, 0xAA},
                   {0x4F72, 0xA9}, {0x4F78, 0x36}, {0x4F7A, 0x41}, {0x4F7C, 0x61}, {0x4F7D, 0x01}, {0x4F7E, 0x7C},
                   {0x4F7F, 0x01}, {0x4F80, 0x77}, {0x4F82, 0x7B}, {0x4F88, 0x37}, {0x4F8A, 0x40}, {0x4F8C, 0x62},
                   {0x4F8D, 0x01}, {0x4F8E, 0x76}, {0x4F8F, 0x01}, {0x4F90, 0x5E}, {0x4F91, 0x02}, {0x4F92, 0x69},
                   {0x4F93, 0x02}, {0x4F94, 0x89}, {0x4F95, 0x02}, {0x4F96, 0xA4}, {0x4F97, 0x02}, {0x4F98, 0x9F},
                   {0x4F99, 0x02}, {0x4F9A, 0xA3}, {0x4F9B, 0x02}, {0x4FA0, 0x5F}, {0x4FA1, 0x02}, {0x4FA2, 0x68},
                   {0x4FA3, 0x02}, {0x4FA4, 0x8A}, {0x4FA5, 0x02}, {0x4FA6, 0x9E}, {0x4FA7, 0x02}, {0x519E, 0x79},
                   {0x51A6, 0xA1}, {0x51F0, 0xAC}, {0x51F2, 0xAA}, {0x51F4, 0xA5}, {0x51F6, 0xA0}, {0x5200, 0x9B},
                   {0x5202, 0x91}, {0x5204, 0x87}, {0x5206, 0x82}, {0x5208, 0xAC}, {0x520A, 0xAA}, {0x520C, 0xA5},
                   {0x520E, 0xA0}, {0x5210, 0x9B}, {0x5212, 0x91}, {0x5214, 0x87}, {0x5216, 0x82}, {0x5218, 0xAC},
                   {0x521A, 0xAA}, {0x521C, 0xA5}, {0x521E, 0xA0}, {0x5220, 0x9B}, {0x5222, 0x91}, {0x5224, 0x87},
                   {0x5226, 0x82}}));
}

// The start-up: the gate closed, standby, the width, two sensor rows, the
// readout mode, the whole window with its speed (`memory`, `line`) and
// exposure (10,000 us: `shs`, `vmax`), the fixed program, out of standby,
// the LED on, 10 ms, (video) the gate, the start of streaming.
Rows StartRows(bool binned, bool wide, const Memory& memory, uint16_t line, uint32_t shs, uint32_t vmax, bool video) {
  return Join<Row>({{B(0x0100, 0), Sr(0x3000, 1), B(0x0200, wide), Sr(0x3014, 4), Sr(0x3015, 3)},
                    ModeList(binned),
                    binned ? Window(1920, 1080, 0, 0, true) : Window(3840, 2160, 0, 0, false),
                    Line(memory, line),
                    Shutter(shs, vmax),
                    Fixed(),
                    {Sr(0x3000, 0), B(0x2000, 1), P(10)},
                    video ? Rows{B(0x0100, 0xFFFF)} : Rows{},
                    {B(0xEE00, 1)}});
}
// The gate closed, the FIFO reset and the memory flushed 1 ms apart, then n.
Rows Release(uint16_t n) {
  return {B(0x0100, 0), P(1), kFifo, P(1), B(0xB200, 1), P(1), B(0xB200, 0), P(1), B(0x0100, n)};
}
const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0)};
Rows Switch(uint16_t output) { return Join<Row>({Release(output), {P(20)}, kFlush, {P(1), kFifo, P(30)}}); }

// Started at `res` with `format` in trigger mode (unless `video`), `after`
// done; the start-up's writes of a camera so prepared.
Camera At(uint16_t product, int64_t res, int64_t format, std::vector<Check> checks, std::vector<Step> after = {},
          bool video = false) {
  return group14::StartedAt(product, res, format, Reader::Sony, std::move(checks), after, video);
}
Camera StartAt(uint16_t product, int64_t res, int64_t format, Rows rows, bool video = true) {
  return group14::StartUpAt(product, res, format, Reader::Sony, std::move(rows), video);
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     // Speed 2 on USB 3.0: 8 bits at resolution 0 line 499, 10,000 us is
     // trunc(1017.7 + 0.5) = 1018 lines of the base 2160 + 120 = 2280 (SHS
     // 1262); 16 bits line 1000, 508 lines (1772); binned line 350, base 2 x
     // 1080 + 240 = 2400, 1451 lines (949). The USB 2.0 row at 8 bits: 499 x
     // 9 = 4491, 113 lines (2167).
     {StartAt(kPb, 0, NX_PIXELFORMAT_RAW8, StartRows(false, false, kFull8, 499, 1262, 2280, true)),
      StartAt(kPb, 1, NX_PIXELFORMAT_RAW8, StartRows(true, false, kBinned8, 350, 949, 2400, true)),
      StartAt(kPb, 0, NX_PIXELFORMAT_RAW16, StartRows(false, true, kFull16, 1000, 1772, 2280, false), false),
      StartAt(kPbU2, 0, NX_PIXELFORMAT_RAW8, StartRows(false, false, kFull8, 4491, 2167, 2280, false), false)}},
    {kSuite, "SpeedBeforeStart",
     // The camera's speed setter run after the open and before any start
     // (the library's own speed reaches it only once a stream has begun)
     // sizes the frame memory for a window 3840 wide (the width was left
     // unset until the start-up's window; mended) and the initial 2250 rows:
     // d = 8,640,000 + 4096 = 8,644,096 (0x83_E600), 58 slots, 501,357,568
     // (0x1DE2_1C00); 540,004 = 8437 x 64 + 36. Speed 1: line 700.
     {{kPb, {Open(), Size(0)},
       {{"speed 1", {SetSpeed(1)}, Line({58, 0xE600, 131, 0x1C00, 7650, 36 << 8, 8437, 0}, 700), Match::Leading}},
       Reader::Sony}}},
    {kSuite, "Exposure",
     // Speed 0 at 8 bits (line 900): 10,000 us 564 lines (2280 - 564 =
     // 1716); 2273 lines (base - 7) keep the base with SHS 7, 2274 (base - 6)
     // too with SHS 6, 2275 make a frame of 2281. Line 900 is 17.72 us:
     // 40,280 us is 2273 lines, 40,300 us 2274, 40,315 us 2275.
     {At(kPb, 0, NX_PIXELFORMAT_RAW8,
         {{"10 ms", {ExpoTime(10000)}, Shutter(1716, 2280)},
          {"base - 7", {ExpoTime(40280)}, Shutter(7, 2280)},
          {"base - 6", {ExpoTime(40300)}, Shutter(6, 2280)},
          {"base - 5", {ExpoTime(40315)}, Shutter(6, 2281)}},
         {Speed(0)})}},
    {kSuite, "ConversionGain",
     // High conversion gain (the default): 100 % is 167 %, code trunc(14.85)
     // = 14; 200 % is 334 %, 34. Low: the normal program, the exposure, the
     // board's mode 0, sensor 0x3030 = 0, the gain (100 %: 0); 200 % is then
     // 20. HDR: its program, the exposure in the doubled base 4560 (1018
     // lines at line 499, SHS 3542), the board's mode 2, sensor 0x3081 = 2,
     // the HDR black level at 8 bits (board 4, sensor 0, 1), the gain (0).
     {At(kPb, 0, NX_PIXELFORMAT_RAW8,
         {{"hcg 100 %", {ExpoGain(100)}, Gain(14)},
          {"hcg 200 %", {ExpoGain(200)}, Gain(34)},
          {"lcg", {Option(NX_OPTION_CG, 0)},
           Join<Row>({Bulk(I2c({
     {0x301A, 0}, {0x3069, 0}, {0x306A, 0}, {0x3074, 0x64}, {0x3081, 0}, {0x3930, 0x0C},
     {0x3931, 1}, {0x3A4C, 0x39}, {0x3A4D, 1}, {0x3A50, 0x48}, {0x3A51, 1}, {0x3E10, 0x10},
     {0x4231, 8}, {0x4940, 0x23}})),
                      Shutter(1262, 2280), {B(0x0C00, 0), Sr(0x3030, 0)}, Gain(0)}),
           Match::Within},
          {"lcg 200 %", {ExpoGain(200)}, Gain(20)},
          {"hdr", {Option(NX_OPTION_CG, 2)},
           Join<Row>({Bulk(I2c({
     {0x301A, 0x10}, {0x301C, 0}, {0x3024, 0}, {0x3069, 2}, {0x306A, 0}, {0x3074, 0x63},
     {0x3081, 0}, {0x36EF, 0}, {0x3930, 0xE6}, {0x3931, 0}, {0x3A4C, 0x61}, {0x3A4D, 2},
     {0x3A50, 0x70}, {0x3A51, 2}, {0x3E10, 0x17}, {0x4231, 8}, {0x4940, 0x41}, {0x36D0, 0},
     {0x36D1, 8}, {0x36D4, 0}, {0x36D5, 7}, {0x36E2, 5}, {0x493C, 0x41}, {0x4940, 0x41},
     {0x308C, 4}, {0x308D, 2}, {0x3931, 0}, {0x30DC, 0}, {0x30DD, 0}})),
                      Shutter(3542, 4560), {B(0x0C00, 2), Sr(0x3081, 2)}, Black(4, 0, 1), Gain(0)}),
           Match::Within},
          {"hdr black", {BlackLevel(16)}, Black(4, 0, 1)}})}},
    {kSuite, "BlackLevel",
     // 8 bits: << 2 (16: 64); 16 bits: >> 6 (256: 4); the board and the
     // sensor alike.
     {At(kPb, 0, NX_PIXELFORMAT_RAW8, {{"8 bits", {BlackLevel(16)}, Black(64, 64, 0)}}),
      At(kPb, 1, NX_PIXELFORMAT_RAW16, {{"16 bits", {BlackLevel(256)}, Black(4, 4, 0)}})}},
    {kSuite, "LineLength",
     // Resolution 0 at 8 bits speed 2 is 499; x 9 on the USB 2.0 row; 500
     // from speed 3 on. Each with the frame memory of the window.
     {At(kPb, 0, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, Line(kFull8, 900)}, {"3", {SetSpeed(3)}, Line(kFull8, 500)}}),
      At(kPb, 0, NX_PIXELFORMAT_RAW16, {{"1", {SetSpeed(1)}, Line(kFull16, 1400)}}),
      At(kPb, 1, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, Line(kBinned8, 800)}}),
      At(kPbU2, 0, NX_PIXELFORMAT_RAW8, {{"2", {SetSpeed(2)}, Line(kFull8, 4491)}}),
      At(kPbU2, 1, NX_PIXELFORMAT_RAW8, {{"1", {SetSpeed(1)}, Line(kBinned8, 5400)}})}},
    {kSuite, "Window",
     // 304 x 32 at (16, 0): the sensor's 352 x 80 window, 76 columns; the
     // frame memory of 9728 + 4096 = 13,824 bytes (0x3600), 37,036 slots
     // (511,985,664 = 0x1E84_4800), 612 = 9 x 64 + 36; the base 152, so 10,000 us
     // (1018 lines) is a frame of 1024, SHS 6; then the speed and exposure
     // once more.
     {At(kPb, 0, NX_PIXELFORMAT_RAW8,
         {{"304 x 32", {WriteRoi(16, 0, 320, 32)},
           Join<Row>({Window(304, 32, 16, 0, false), Line({37036, 0x3600, 0, 0x4800, 7812, 36 << 8, 9, 0}, 499),
                      Shutter(6, 1024), Line({37036, 0x3600, 0, 0x4800, 7812, 36 << 8, 9, 0}, 499), Shutter(6, 1024)})}}),
      // Binned, the whole frame: the sensor's coordinates doubled.
      At(kPb, 1, NX_PIXELFORMAT_RAW8,
         {{"whole", {WriteRoi(0, 0, 0, 0)},
           Join<Row>({Window(1920, 1080, 0, 0, true), Line(kBinned8, 350), Shutter(949, 2400), Line(kBinned8, 350),
                      Shutter(949, 2400)})}})}},
    {kSuite, "Depth",
     // 16 bits (the format chosen, then the camera's depth setter, which
     // reads it): the width, the speed with the memory of 16-bit frames,
     // line 1000, 508 lines (1772).
     {At(kPb, 0, NX_PIXELFORMAT_RAW8,
         {{"16 bits", {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16), HighBitDepth(1)},
           Join<Row>({{B(0x0200, 1)}, Line(kFull16, 1000), Shutter(1772, 2280)}), Match::Within}})}},
    {kSuite, "Board",
     // Frames released after the gate's stop, the FIFO reset and the flush;
     // the switch: that, 20 ms, the flush, the FIFO reset again; the flush
     // alone; the LED (only LED 0, states 0 and 1); the fan's switches; the
     // real-time flag (the slots back when off); the board's thermometer;
     // the stop: the gate and standby.
     {At(kPb, 1, NX_PIXELFORMAT_RAW8,
         {{"3 frames", {Trigger(3)}, Release(3)},
          {"flush", {DdrFlush()}, kFlush},
          {"led on", {LedState(0, 1, 0)}, {B(0x2000, 1)}},
          {"led off", {LedState(0, 0, 0)}, {B(0x2000, 0)}},
          {"led 1", {Returns(kNotImpl, LedState(1, 1, 0))}, {}},
          {"led state 2", {Returns(kNotImpl, LedState(0, 2, 0))}, {}},
          {"fan on", {Fan(1)}, {B(0x4900, 0)}},
          {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0)}},
          {"temperature", {Temperature(250)}, {}},  // the board's 25.0 degrees (request 0x28), no write
          {"real time", {Realtime(1)}, {B(0xB600, 0)}},
          {"not real time", {Realtime(0)}, {B(0xB600, 245)}},
          {"stop", {Stop()}, {B(0x0100, 0), Sr(0x3000, 1)}, Match::Leading}}),
      TriggerModeChanges(kPb, Switch, Started(1))}},
});

// Rows of 4 and columns of 16, at least 304 x 32, grown toward the side
// with more room; all zero is the whole frame of the resolution.
const bool kRegions = AddRegions({{kSuite, "Regions",
                                   {{kPb, 1, {0, 0, 0, 0}, {0, 0, 1920, 1080}},
                                    {kPb, 0, {20, 2, 30, 6}, {16, 0, 320, 32}},
                                    {kPb, 1, {1900, 1070, 1910, 1079}, {1616, 1048, 1920, 1080}}}}});
// clang-format on

}  // namespace e3cmos08290kpb_writes_test
}  // namespace vantrel::test::cases
