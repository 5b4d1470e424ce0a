// ATR3CMOS46370KMB's writes read from its documentation, apart from the
// model's code: the monochrome 8256 x 5616 sensor of chip 0x492A addressed
// directly in the board's bulk lists ('S' a sensor register, 'B' a board
// one, 'K' at each bulk list's end, 'P' a wait, 'Z' the stream's pause) in
// eight readout modes, on the cooled board with frame memory and a 50 MHz
// I/O clock. The USB 3 row (the fast link), 8-bit samples, video mode unless
// a case says otherwise.
#include <cstdint>

#include "support/direct_sensor_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos46370kmb_writes_test {

constexpr uint16_t kUsb3 = 0x143D, kUsb2 = 0x143E;
const char kSuite[] = "Atr3cmos46370kmbWrites";
constexpr HRESULT kFalse = 1;
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value & 0xFF)}; }
constexpr Row K() { return {'K', 0, 0}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row R() { return {'R', 0, 0}; }
constexpr Row Z(uint16_t on) { return {'Z', 0, on}; }

// 0xB200 = 1, 1 ms, the FIFO reset, 30 ms, 0xB200 = 0, 1 ms.
const Rows kFlush = {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0), P(1)};
// 0xEC0A = 0, 1, 0 in one list.
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), K()};

std::vector<Step> StartedAt(int64_t res, int64_t format = k8) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}

// The exposure list of t us at 50 clocks a microsecond, line L, frame F,
// margin M and rows R.
Rows Exposure(uint32_t t, uint32_t line, uint32_t frame, uint32_t margin, uint32_t rows) {
  return directsensor::Exposure(t, 50, line, frame, margin, rows);
}

// The speed's list: the line L on the board, then in the sensor's three
// line registers under the hold.
Rows SpeedList(uint32_t line) {
  return {B(0x0700, line),      S(0x302B, 1),    S(0x3084, line),      S(0x3085, line >> 8), S(0x3086, line),
          S(0x3087, line >> 8), S(0x30AC, line), S(0x30AD, line >> 8), S(0x302B, 0),         K()};
}

// The window list of modes 0 to 5 (the board's crop at its end).
Rows SensorWindow(uint32_t xs, uint32_t xe, uint32_t ys, uint32_t v, uint32_t p, uint32_t ha, uint32_t hb, uint32_t w,
                  uint32_t h, uint32_t c, uint32_t d) {
  return {S(0x3034, 0),
          S(0x3035, 1),
          S(0x3036, xs),
          S(0x3037, (xs >> 8) & 0x3F),
          S(0x3038, xe),
          S(0x3039, (xe >> 8) & 0x3F),
          S(0x30DD, 1),
          S(0x30E0, ys),
          S(0x30E1, (ys >> 8) & 0x3F),
          S(0x30DE, v),
          S(0x30DF, (v >> 8) & 0x3F),
          S(0x30E2, 0),
          S(0x312F, p),
          S(0x3130, ha),
          S(0x3131, (ha >> 8) & 0x1F),
          S(0x3132, hb),
          S(0x3133, (hb >> 8) & 0x1F),
          B(0x0800, w / 4),
          B(0x0900, h),
          B(0x0A00, c),
          B(0x0B00, d),
          K()};
}

// The re-arm with the frame memory's flush, then `count`.
Rows ReArm(const Rows& count) { return directsensor::ReArm(kFlush, count); }

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {// Index 0: the reset list, the clocks with 10 ms after them, the
      // standby list, then the set-up table's first records.
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8)},
       {{"reset, clocks, standby and set-up",
         {Start(0)},
         {P(50),
          B(0x0400, 0),
          P(10),
          B(0x0200, 0),
          S(0x3000, 0x13),
          S(0x3008, 0x00),
          S(0x3019, 0x00),
          S(0x303C, 0x01),
          K(),
          S(0x31E8, 0x20),
          S(0x31E9, 0x01),
          S(0x3122, 0x02),
          S(0x3129, 0x90),
          S(0x312A, 0x02),
          S(0x311F, 0x00),
          S(0x3123, 0x00),
          S(0x3124, 0x00),
          S(0x3125, 0x01),
          S(0x3127, 0x02),
          S(0x312D, 0x02),
          K(),
          P(10),
          S(0x3000, 0x12),
          S(0x3A43, 0x00),
          S(0x310B, 0x00),
          K(),
          S(0x3047, 0x01),
          S(0x304E, 0x0B),
          S(0x304F, 0x2A),
          S(0x3062, 0x25),
          S(0x3064, 0x78),
          S(0x3065, 0x33)},
         Match::Leading},
        // The set-up table's end, then index 0's list.
        {"mode list of index 0",
         {Stop(), Start(0)},
         {S(0x3EF6, 0x00), S(0x3EF8, 0x10), S(0x3EFA, 0x00), S(0x3EFC, 0x10), K(), S(0x3004, 0x1C), S(0x3005, 0x06),
          S(0x3006, 0x00), S(0x3007, 0xA7), S(0x3047, 0x02)},
         Match::Within},
        // Columns 96 to 8256 + 184 = 8440 (0x20F8), rows from 0 with 0 cut,
        // 0x312F = 0x10, h + 62 = 5678 (0x162E), h + 46 = 5662 (0x161E);
        // the board's 8256 / 4 = 2064, 5616, 14, 31.
        {"full window",
         {Stop(), Start(0)},
         SensorWindow(96, 8440, 0, 0, 0x10, 5678, 5662, 8256, 5616, 14, 31),
         Match::Within},
        // The conversion gain high in the full modes, the sensor's start,
        // the board free-running and the stream on.
        {"start and stream",
         {Stop(), Start(0)},
         Join<Row>({{S(0x3092, 1), P(20), S(0x3000, 0x02), S(0x35E5, 0x92), S(0x35E5, 0x9A), S(0x3000, 0x00), P(10),
                     S(0x3033, 0x10), S(0x3017, 0xAB), K(), B(0xEC00, 0)},
                    kFlush,
                    {B(0x0100, 0xFFFF), B(0xEE00, 1)}}),
         Match::Within}},
       Reader::Lists},
      // Index 1 with the conversion gain low: its 24-record list, and 0x3092
      // follows the conversion gain.
      {kUsb3,
       {Open(), Size(1), Option(NX_OPTION_PIXEL_FORMAT, k8), Option(NX_OPTION_CG, 0)},
       {{"mode list of index 1",
         {Start(1)},
         {S(0x3EFC, 0x10),
          K(),
          S(0x3004, 0x00),
          S(0x3005, 0x06),
          S(0x3006, 0x00),
          S(0x3007, 0xA0),
          S(0x3030, 0x77),
          S(0x3068, 0x1A),
          S(0x3069, 0x00),
          S(0x3080, 0x01),
          S(0x3081, 0x01),
          S(0x30A8, 0x02),
          S(0x357F, 0x0C),
          S(0x3580, 0x0A),
          S(0x3581, 0x08),
          S(0x3583, 0x72),
          S(0x3600, 0x7D),
          S(0x3601, 0x00),
          S(0x3846, 0x00),
          S(0x3847, 0x00),
          S(0x384A, 0x00),
          S(0x384B, 0x00),
          S(0x3E7E, 0x00),
          S(0x3E7F, 0x08),
          S(0x3ED0, 0x60),
          S(0x3ED1, 0x10),
          K()},
         Match::Within},
        {"low conversion gain", {Stop(), Start(1)}, {S(0x3092, 0), P(20), S(0x3000, 0x02)}, Match::Within}},
       Reader::Lists},
      // Index 5: index 3's list with 0x3004 = 0x01, 0x3006 = 0x00, 0x3080 =
      // 0x01 and 0x3600 = 0x7D.
      {kUsb3,
       StartedAt(5),
       {{"mode list of index 5",
         {Stop(), Start(5)},
         {S(0x3004, 0x01), S(0x3005, 0x06), S(0x3006, 0x00), S(0x3007, 0xA0), S(0x3030, 0x77), S(0x3066, 0x00),
          S(0x3068, 0x1A), S(0x3069, 0x00), S(0x3080, 0x01), S(0x3081, 0x01), S(0x30A8, 0x02), S(0x31F5, 0x00),
          S(0x357F, 0x0C), S(0x3580, 0x0A), S(0x3581, 0x08), S(0x3583, 0x72), S(0x3600, 0x7D), S(0x3601, 0x00),
          S(0x3836, 0x30), S(0x3846, 0x00), S(0x3847, 0x00), S(0x384A, 0x00), S(0x384B, 0x00), S(0x3A54, 0x00),
          S(0x3A55, 0x1E), S(0x3E84, 0x04), S(0x3E85, 0x01), S(0x3E86, 0x10), S(0x3E87, 0x16), S(0x3E9A, 0x09),
          S(0x3E9B, 0x01), S(0x3E9C, 0x10), S(0x3E9D, 0x16), S(0x3ED0, 0x00), S(0x3ED1, 0x1E), K()},
         Match::Within}},
       Reader::Lists},
      // Index 7: its list's end, then the board's window alone: 1360 / 4 =
      // 340, 720, x / 4 + 1 = 1, y + 8 = 8.
      {kUsb3,
       StartedAt(7),
       {{"binned 3 x 3 list and window",
         {Stop(), Start(7)},
         {S(0x3846, 0x00), S(0x3847, 0x00), S(0x384A, 0x00), S(0x384B, 0x00), K(), B(0x0800, 340), B(0x0900, 720),
          B(0x0A00, 1), B(0x0B00, 8), K()},
         Match::Within}},
       Reader::Lists},
      // The stop: standby, then the board re-armed (no frames per trigger
      // kept: no count written).
      {kUsb3,
       StartedAt(0),
       {{"stop", {Stop()}, Join<Row>({{S(0x3000, 0x13)}, ReArm({})}), Match::Within}},
       Reader::Lists},
      // In software-trigger mode the start holds the stream, lets it go,
      // waits 200 ms, holds it again, arms the I/O unit on the software
      // source and lets the pause off twice before the stream goes on.
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8), TriggerModeStored(1)},
       {{"armed start",
         {Start(0)},
         Join<Row>({{S(0x3017, 0xAB), K(), Z(1), B(0xEC00, 0)},
                    kFlush,
                    {B(0x0100, 0xFFFF), P(200), Z(1), P(10), B(0x0100, 0)},
                    kFlush,
                    {B(0xEC00, 1), B(0xEC01, 5)},
                    kFlush,
                    {P(50), Z(0), P(10), Z(0), B(0xEE00, 1)}}),
         Match::Within}},
       Reader::Lists}}},
    // Speed 2 on the fast link at 8 bits: line 1048 at index 0 (R = h =
    // 5616, F = 5716, M = 12), 1130 at index 1 (R = 1404, F = 1504, M = 8),
    // 650 at index 6 (R = 1080, F = 1200, M = 8 whatever the window).
    // 10 ms at index 0: 500,000 ticks, 477 lines, S = 5239. 1 s at index 6:
    // 76,923 lines, S = 8, F = 76,931. 1 us: 4 lines.
    {kSuite,
     "Exposure",
     {{kUsb3,
       Join<Step>({StartedAt(0), {SetSpeed(2)}}),
       {{"10 ms, full", {ExpoTime(10000)}, Exposure(10000, 1048, 5716, 12, 5616)},
        {"shorter than 4 lines", {ExpoTime(1)}, Exposure(1, 1048, 5716, 12, 5616)},
        {"1 s, full", {ExpoTime(1000000)}, Exposure(1000000, 1048, 5716, 12, 5616)}},
       Reader::Lists},
      {kUsb3,
       Join<Step>({StartedAt(1), {SetSpeed(2), WriteRoi(0, 0, 1024, 512)}}),
       {{"10 ms, half, a region", {ExpoTime(10000)}, Exposure(10000, 1130, 356, 8, 256)}},
       Reader::Lists},
      {kUsb3,
       Join<Step>({StartedAt(6), {SetSpeed(2), WriteRoi(0, 0, 256, 128)}}),
       {{"10 ms, binned 2 x 2", {ExpoTime(10000)}, Exposure(10000, 650, 1200, 8, 1080)},
        {"1 s, binned 2 x 2", {ExpoTime(1000000)}, Exposure(1000000, 650, 1200, 8, 1080)}},
       Reader::Lists}}},
    // code = (1 - 100 / g) x 2048: 100 -> 0, 200 -> 1024 (0x400), 1600 ->
    // 1920 (0x780). The conversion gain switches at the half and binned
    // indexes only: at the full ones nothing is written and S_FALSE comes
    // back. Black level at 8 bits: (20 << 4) >> 2 = 80; at 12 bits
    // 1000 >> 2 = 250.
    {kSuite,
     "Gain",
     {{kUsb3,
       StartedAt(0),
       {{"100", {ExpoGain(100)}, {S(0x302B, 1), S(0x300A, 0), S(0x300B, 0), S(0x302B, 0), K()}},
        {"200", {ExpoGain(200)}, {S(0x302B, 1), S(0x300A, 0), S(0x300B, 4), S(0x302B, 0), K()}},
        {"1600", {ExpoGain(1600)}, {S(0x302B, 1), S(0x300A, 0x80), S(0x300B, 0x07), S(0x302B, 0), K()}},
        {"conversion gain at index 0", {Returns(kFalse, ConversionGain(1))}, {}},
        {"black level, 8 bits", {BlackLevel(20)}, {S(0x3042, 80)}}},
       Reader::Lists},
      {kUsb3,
       StartedAt(1),
       {{"low conversion gain at index 1", {ConversionGain(0)}, {S(0x3092, 0)}},
        {"high conversion gain at index 1", {ConversionGain(1)}, {S(0x3092, 1)}}},
       Reader::Lists},
      {kUsb3, StartedAt(0, k12), {{"black level, 12 bits", {BlackLevel(1000)}, {S(0x3042, 250)}}}, Reader::Lists}}},
    // The line of each speed by link, index and sample width; any speed
    // other than 0 to 2 takes 1030. The frame memory comes first.
    {kSuite,
     "Speed",
     {{kUsb3,
       StartedAt(0),
       {{"fast, index 0, speed 0", {SetSpeed(0)}, SpeedList(4000), Match::Ending},
        {"fast, index 0, speed 1", {SetSpeed(1)}, SpeedList(2340), Match::Ending},
        {"speed 3", {SetSpeed(3)}, SpeedList(1030), Match::Ending}},
       Reader::Lists},
      {kUsb3,
       StartedAt(2, k12),
       {{"fast, index 2, speed 2, 12 bits", {SetSpeed(2)}, SpeedList(1600), Match::Ending}},
       Reader::Lists},
      {kUsb3,
       StartedAt(6),
       {{"fast, index 6, speed 0", {SetSpeed(0)}, SpeedList(1440), Match::Ending},
        {"speed 3 at index 6", {SetSpeed(3)}, SpeedList(1030), Match::Ending}},
       Reader::Lists},
      {kUsb3,
       StartedAt(7, k12),
       {{"fast, index 7, speed 2, 12 bits", {SetSpeed(2)}, SpeedList(500), Match::Ending}},
       Reader::Lists},
      {kUsb2,
       StartedAt(0),
       {{"USB 2.0, index 0, speed 2", {SetSpeed(2)}, SpeedList(11700), Match::Ending}},
       Reader::Lists},
      {kUsb2,
       StartedAt(5, k12),
       {{"USB 2.0, index 5, speed 1, 12 bits", {SetSpeed(1)}, SpeedList(35120), Match::Ending}},
       Reader::Lists},
      {kUsb2,
       StartedAt(6, k12),
       {{"USB 2.0, index 6, speed 0, 12 bits", {SetSpeed(0)}, SpeedList(9840), Match::Ending}},
       Reader::Lists}}},
    // The full window at 12 bits: 46,365,696 pixels, 92,735,488 bytes
    // (0x05870800) a slot, 512,000,000 / that - 1 = 4 slots, 370,941,952
    // (0x161C2000) in all; 5,795,712 + 4 = 5,795,716 packet words: 4 << 8
    // (rest 4 of 64s), 90,558 (0x161BE: 0x61BE low, 1 high). The switch
    // pauses the stream, writes the depth and the memory, then the speed
    // (the memory again, the line, the exposure), a flush, 10 ms and the
    // pause off.
    {kSuite,
     "HighBitDepth",
     {{kUsb3,
       StartedAt(0, k12),
       {{"switch",
         {HighBitDepth(1)},
         {Z(1), P(1), B(0x0200, 1), B(0xB600, 4), B(0xB800, 0x0800), B(0xBA00, 0x0587), B(0xBC00, 0x2000),
          B(0xBE00, 0x161C), K(), B(0x5A00, 4 << 8), B(0x5C00, 0x61BE), B(0x5E00, 1)},
         Match::Leading},
        // The forced speed applies the exposure again (its rows 5616).
        {"its end", {HighBitDepth(1)}, Join<Row>({{B(0xEC66, 5616), K()}, kFlush, {P(10), Z(0)}}), Match::Within},
        {"real time", {Realtime(1)}, {B(0xB600, 0)}},
        {"frame memory", {Realtime(0)}, {B(0xB600, 4)}}},
       Reader::Lists}}},
    {kSuite,
     "Window",
     {// (0, 0, 1024, 512) at index 0: columns from x + 96 = 96 (0x60) to
      // x + w + 184 = 1208 (0x4B8), rows from y / 8 = 0, (5616 - 512) / 8 =
      // 638 (0x27E), h + 62 = 574, h + 46 = 558; the board's 256, 512, 14,
      // 31.
      {kUsb3,
       StartedAt(0),
       {{"index 0",
         {WriteRoi(0, 0, 1024, 512)},
         SensorWindow(96, 1208, 0, 638, 0x10, 574, 558, 1024, 512, 14, 31),
         Match::Leading}},
       Reader::Lists},
      // (96, 40, 1120, 552) at index 1: x + 48 = 144, x + w + 136 = 1256,
      // y / 4 + 1 = 11, (2808 - 512) / 4 = 574, 0x08, h + 24 = 536, h + 16 =
      // 528; the board's 256, 512, 7, 16.
      {kUsb3,
       StartedAt(1),
       {{"index 1",
         {WriteRoi(96, 40, 1120, 552)},
         SensorWindow(144, 1256, 11, 574, 0x08, 536, 528, 1024, 512, 7, 16),
         Match::Leading}},
       Reader::Lists},
      // (64, 8, 1088, 520) at index 4: x + 96 = 160, x + w + 176 = 1264,
      // 8 / 8 = 1, (4320 - 512) / 8 = 476, 0x20, h + 48 = 560, h + 16 =
      // 528; the board's 256, 512, 17, 31.
      {kUsb3,
       StartedAt(4),
       {{"index 4",
         {WriteRoi(64, 8, 1088, 520)},
         SensorWindow(160, 1264, 1, 476, 0x20, 560, 528, 1024, 512, 17, 31),
         Match::Leading}},
       Reader::Lists},
      // The binned modes' window is the board's alone: x / 4 + 2 (index 6)
      // or + 1 (index 7), y + 8.
      {kUsb3,
       StartedAt(6),
       {{"index 6",
         {WriteRoi(64, 8, 1088, 520)},
         {B(0x0800, 256), B(0x0900, 512), B(0x0A00, 18), B(0x0B00, 16), K()},
         Match::Leading}},
       Reader::Lists},
      {kUsb3,
       StartedAt(7),
       {{"index 7",
         {WriteRoi(64, 8, 1088, 520)},
         {B(0x0800, 256), B(0x0900, 512), B(0x0A00, 17), B(0x0B00, 16), K()},
         Match::Leading}},
       Reader::Lists}}},
    // 0 re-arms; 0xFFFF cancels and pulses; any other count is kept and
    // pulsed. The frames per trigger then comes back with the re-arm.
    {kSuite,
     "Trigger",
     {{kUsb3,
       StartedAt(0),
       {{"burst of 3", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
        {"cancel", {Trigger(0xFFFF)}, Join<Row>({{B(0xEC03, 0xFFFF)}, kPulse})},
        {"re-arm with the count", {Trigger(3), Trigger(0)}, Join<Row>({{B(0xEC03, 3)}, kPulse, ReArm({B(0xEC03, 3)})})},
        {"reset in video mode", {ResetTrigger()}, {B(0xB400, 0)}}},
       Reader::Lists}}},
    // The heater: 0 switches it off alone; 1 to 4 take 350, 250, 150, 0.
    // The cooler: its flag cleared and 0x4200 = 0 first; on, the fan, the
    // drive and its limit 0x30, then 0x4200 = 1; off, 0x4500 = 0. The fan
    // on is 0x4900 = 0 alone; off, it takes the cooler with it. The
    // target after 20 ms.
    {kSuite,
     "Heat",
     {{kUsb3,
       StartedAt(0),
       {{"cooler on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 0x30), B(0x4200, 1)}},
        {"cooler off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
        {"fan on", {Fan(1)}, {B(0x4900, 0)}},
        {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
        {"target", {TecTarget(-100)}, {P(20), B(0x4300, 0xFF9C)}},
        {"off", {Heat(0)}, {B(0x4D00, 0)}},
        {"level 2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
        {"level 4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}}},
       Reader::Lists}}},
    // A still from index 0 to index 1 keeps the image's level: 10 ms x
    // 1.125 / 4.56 = 2467 us with the conversion gain high, 11,250 us with
    // it low; index 1 at speed 2 takes line 1130, F = 1504, M = 8, R = 1404.
    {kSuite,
     "StillSwitch",
     {{kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8), Option(NX_OPTION_CG, 1), Start(0), ExportExpoTime(10000)},
       {{"full to half, high gain", {StillResolution(1, 1, 0)}, Exposure(2467, 1130, 1504, 8, 1404), Match::Ending}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8), Option(NX_OPTION_CG, 0), Start(0), ExportExpoTime(10000)},
       {{"full to half, low gain", {StillResolution(1, 1, 0)}, Exposure(11250, 1130, 1504, 8, 1404), Match::Ending}},
       Reader::Lists}}},
});

// Tops and bottoms to 4 rows, sides to 16 columns; at least 128 x 64,
// widened away from the nearer edge; all zero gives the whole frame.
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kUsb3, 0, {0, 0, 64, 32}, {0, 0, 128, 64}},
      {kUsb3, 0, {0, 0, 0, 0}, {0, 0, 8256, 5616}},
      {kUsb3, 1, {10, 3, 200, 101}, {0, 0, 208, 104}},
      {kUsb3, 0, {8200, 5600, 8250, 5610}, {8128, 5548, 8256, 5612}},
      {kUsb3, 7, {0, 0, 0, 0}, {0, 0, 1360, 720}}}},
});

}  // namespace atr3cmos46370kmb_writes_test
}  // namespace vantrel::test::cases
