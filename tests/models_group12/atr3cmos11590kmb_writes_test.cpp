// ATR3CMOS11590KMB's writes read from its documentation, apart from the
// model's code: the monochrome 4128 x 2808 sensor of chip 0x294A addressed
// directly in the board's bulk lists ('S' a sensor register, 'B' a board
// one, 'K' at each bulk list's end), the cooled board with frame memory, no
// global-reset shutter and no exposure sequencer. The USB 3 row (the fast
// link), 8-bit samples, video mode unless a case says otherwise.
#include <cstdint>

#include "support/direct_sensor_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos11590kmb_writes_test {

constexpr uint16_t kUsb3 = 0x1439, kUsb2 = 0x143A;
const char kSuite[] = "Atr3cmos11590kmbWrites";
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);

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

const std::vector<Step> kStarted = {Open(), Size(0), Start(0)};

// The exposure list of t us at 48 clocks a microsecond, line L, frame F,
// margin M and rows R.
Rows Exposure(uint32_t t, uint32_t line, uint32_t frame, uint32_t margin, uint32_t rows) {
  return directsensor::Exposure(t, 48, line, frame, margin, rows);
}

// The speed's lists: the line L alone on the board, then L again with the
// sensor's line value V (three register pairs) under the hold.
Rows SpeedLists(uint32_t line, uint32_t v) {
  return {B(0x0700, line),
          B(0x0700, line),
          S(0x302B, 1),
          S(0x3084, v),
          S(0x3085, v >> 8),
          S(0x3086, v),
          S(0x3087, v >> 8),
          S(0x30AC, v),
          S(0x30AD, v >> 8),
          S(0x302B, 0),
          K()};
}

// The re-arm with the frame memory's flush, then `count`.
Rows ReArm(const Rows& count) { return directsensor::ReArm(kFlush, count); }

const bool kAdded = AddCases({
    // The start at index 0: the reset list (the conversion gain's default
    // is high: 0x3092 = 1), the clocks with 10 ms after them, the standby
    // list; the mode list and the full window; the wake-up, the board let
    // free-run and the stream on.
    {kSuite,
     "StartUp",
     {{kUsb3,
       {Open(), Size(0)},
       {{"reset, clocks and standby",
         {Start(0)},
         {P(50),           B(0x0400, 0),    P(10),
          B(0x0200, 0),    S(0x3000, 0x13), S(0x3033, 0x10),
          S(0x303C, 0x01), S(0x3092, 1),    K(),
          S(0x31E8, 0x20), S(0x31E9, 0x01), S(0x3122, 0x02),
          S(0x3129, 0x90), S(0x312A, 0x02), S(0x311F, 0x00),
          S(0x3123, 0x00), S(0x3124, 0x00), S(0x3125, 0x01),
          S(0x3127, 0x02), S(0x312D, 0x02), K(),
          P(10),           S(0x3000, 0x12), S(0x3A43, 0x00),
          S(0x310B, 0x00), S(0x3008, 0x00), S(0x3019, 0x00),
          S(0x3042, 0x00), S(0x3043, 0x00), K()},
         Match::Leading},
        // Index 0 at 8 bits: 25 records from B0400, after the set-up
        // table's last rows.
        {"mode list at 8 bits",
         {Stop(), Start(0)},
         {S(0x3142, 0x5F),
          S(0x3143, 0x00),
          K(),
          B(0x0400, 0),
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
        // Columns x + 48 = 48 to x + w + 136 = 4264 (0x10A8), rows from
        // y / 4 + 1 = 1, (2808 - h) / 4 = 0 cut, h + 54 = 2862 (0x0B2E),
        // h + 46 = 2854 (0x0B26); the board's w / 4 = 1032, h, 2, 14.
        {"full window",
         {Stop(), Start(0)},
         {S(0x3034, 0),    S(0x3035, 1),
          S(0x3036, 0x30), S(0x3037, 0),
          S(0x3038, 0xA8), S(0x3039, 0x10),
          S(0x30DD, 1),    S(0x30E0, 1),
          S(0x30E1, 0),    S(0x30DE, 0),
          S(0x30DF, 0),    S(0x30E2, 0),
          S(0x312F, 8),    S(0x3130, 0x2E),
          S(0x3131, 0x0B), S(0x3132, 0x26),
          S(0x3133, 0x0B), B(0x0800, 1032),
          B(0x0900, 2808), B(0x0A00, 2),
          B(0x0B00, 14),   K()},
         Match::Within},
        {"wake-up and stream",
         {Stop(), Start(0)},
         Join<Row>({{S(0x3000, 0x02), S(0x35E5, 0x92), S(0x35E5, 0x9A), P(10), S(0x3033, 0x10), S(0x3000, 0x00), K(),
                     B(0xEC00, 0)},
                    kFlush,
                    {B(0x0100, 0xFFFF), B(0xEE00, 1)}}),
         Match::Within}},
       Reader::Lists},
      // Index 2's list: 38 records, 0x30DD after 0x30A8; index 3's: 0x30DD
      // after 0x30E2.
      {kUsb3,
       {Open(), Size(2)},
       {{"mode list binned 2 x 2",
         {Start(2)},
         {S(0x3142, 0x5F), S(0x3143, 0x00), K(),
          B(0x0400, 2),    S(0x3004, 0x0A), S(0x3005, 0x26),
          S(0x3006, 0x00), S(0x3007, 0xA1), S(0x3030, 0x33),
          S(0x3034, 0x00), S(0x3035, 0x01), S(0x3036, 0x30),
          S(0x3037, 0x00), S(0x3038, 0x80), S(0x3039, 0x10),
          S(0x30E2, 0x03), S(0x312F, 0x04), S(0x3130, 0x4C),
          S(0x3131, 0x04), S(0x3132, 0x48), S(0x3133, 0x04),
          S(0x3068, 0x1A), S(0x3069, 0x00), S(0x3080, 0x00),
          S(0x3081, 0x00), S(0x30A8, 0x02), S(0x30DD, 0x00),
          S(0x357F, 0x0C), S(0x3580, 0x0A), S(0x3581, 0x08),
          S(0x3583, 0x72), S(0x3600, 0x90), S(0x3601, 0x00),
          S(0x3846, 0x00), S(0x3847, 0x00), S(0x384A, 0x00),
          S(0x384B, 0x00), S(0x3E7E, 0x00), S(0x3E7F, 0x08),
          S(0x3ED0, 0x60), S(0x3ED1, 0x10), K()},
         Match::Within}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(3)},
       {{"mode list binned 3 x 3",
         {Start(3)},
         {S(0x3142, 0x5F), S(0x3143, 0x00), K(),
          B(0x0400, 3),    S(0x3004, 0x4F), S(0x3005, 0x35),
          S(0x3006, 0x00), S(0x3007, 0xA0), S(0x3030, 0x77),
          S(0x3034, 0x00), S(0x3035, 0x01), S(0x3036, 0x30),
          S(0x3037, 0x00), S(0x3038, 0x80), S(0x3039, 0x10),
          S(0x30E2, 0x05), S(0x30DD, 0x00), S(0x312F, 0x04),
          S(0x3130, 0xE4), S(0x3131, 0x02), S(0x3132, 0xE0),
          S(0x3133, 0x02), S(0x3068, 0x44), S(0x3069, 0x00),
          S(0x3080, 0x00), S(0x3081, 0x01), S(0x30A8, 0x02),
          S(0x357F, 0x0C), S(0x3580, 0x0A), S(0x3581, 0x0A),
          S(0x3583, 0x75), S(0x3600, 0x90), S(0x3601, 0x00),
          S(0x3846, 0x00), S(0x3847, 0x00), S(0x384A, 0x00),
          S(0x384B, 0x00), S(0x3E7E, 0x00), S(0x3E7F, 0x08),
          S(0x3ED0, 0x60), S(0x3ED1, 0x10), K()},
         Match::Within},
        // The 3 x 3 window is the board's alone: 1360 / 4 = 340, 720,
        // x / 4 + 4 = 4, y + 10 = 10.
        {"full window binned 3 x 3",
         {Stop(), Start(3)},
         {S(0x3ED1, 0x10), K(), B(0x0800, 340), B(0x0900, 720), B(0x0A00, 4), B(0x0B00, 10), K()},
         Match::Within}},
       Reader::Lists},
      // The stop: standby, then the board re-armed.
      {kUsb3, kStarted, {{"stop", {Stop()}, Join<Row>({{S(0x3000, 0x13)}, ReArm({})}), Match::Within}}, Reader::Lists},
      // In software-trigger mode the start lets the stream go, waits 50 ms,
      // then holds it, arms the I/O unit on the software source and lets
      // the pause off twice before the stream goes on.
      {kUsb3,
       {Open(), Size(0), TriggerModeStored(1)},
       {{"armed start",
         {Start(0)},
         Join<Row>({{S(0x35E5, 0x9A), P(10), S(0x3033, 0x10), S(0x3000, 0x00), K(), Z(1), B(0xEC00, 0)},
                    kFlush,
                    {B(0x0100, 0xFFFF), P(50), Z(1), P(10), B(0x0100, 0)},
                    kFlush,
                    {B(0xEC00, 1), B(0xEC01, 5)},
                    kFlush,
                    {P(50), Z(0), P(10), Z(0), B(0xEE00, 1)}}),
         Match::Within}},
       Reader::Lists}}},
    // Line 1080 (speed 2, index 0, 8 bits, the fast link); window 2808 rows:
    // F = 1404 + 75 = 1479, M = 5, R = 1404. 10 ms: 480,000 ticks, 444
    // lines, S = 1035. 1 s: 44,444 lines, S = 5, F = 44,449. 1 us: 4 lines.
    // Index 2 at line 640: F = 1080 + 172 = 1252, M = 5, R = 1080. Index 3
    // at line 458: F = 1200, M = 7, R = 1200 whatever the window.
    {kSuite,
     "Exposure",
     {{kUsb3,
       {Open(), Size(0), Start(0), SetSpeed(2)},
       {{"10 ms", {ExpoTime(10000)}, Exposure(10000, 1080, 1479, 5, 1404)},
        {"1 s", {ExpoTime(1000000)}, Exposure(1000000, 1080, 1479, 5, 1404)},
        {"shorter than 4 lines", {ExpoTime(1)}, Exposure(1, 1080, 1479, 5, 1404)}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(2), Start(2), SetSpeed(2)},
       {{"binned 2 x 2", {ExpoTime(10000)}, Exposure(10000, 640, 1252, 5, 1080)}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(3), Start(3), SetSpeed(2), WriteRoi(0, 0, 320, 64)},
       {{"binned 3 x 3, 10 ms", {ExpoTime(10000)}, Exposure(10000, 458, 1200, 7, 1200)},
        {"binned 3 x 3, 1 s", {ExpoTime(1000000)}, Exposure(1000000, 458, 1200, 7, 1200)}},
       Reader::Lists}}},
    // code = (1 - 100 / g) x 2048: 100 -> 0, 200 -> 1024 (0x400), 1600 ->
    // 1920 (0x780).
    {kSuite,
     "Gain",
     {{kUsb3,
       kStarted,
       {{"100", {ExpoGain(100)}, {S(0x302B, 1), S(0x300A, 0), S(0x300B, 0), S(0x302B, 0), K()}},
        {"200", {ExpoGain(200)}, {S(0x302B, 1), S(0x300A, 0), S(0x300B, 4), S(0x302B, 0), K()}},
        {"1600", {ExpoGain(1600)}, {S(0x302B, 1), S(0x300A, 0x80), S(0x300B, 0x07), S(0x302B, 0), K()}},
        // The conversion gain's switch, then the gain again.
        {"low conversion gain", {ConversionGain(0)}, {S(0x3092, 0), S(0x302B, 1)}, Match::Leading},
        {"high conversion gain", {ConversionGain(1)}, {S(0x3092, 1), S(0x302B, 1)}, Match::Leading}},
       Reader::Lists}}},
    // The line of each speed by link, index and sample width; the sensor's
    // line value 1280 (2500 above 8 bits) at indexes 0 and 1, 540 (1080) at
    // index 3, the line itself at index 2. Speeds above 2 have no line and
    // are refused before anything is written.
    {kSuite,
     "Speed",
     {{kUsb3,
       kStarted,
       {{"fast link, index 0, speed 0", {SetSpeed(0)}, SpeedLists(3600, 1280), Match::Ending},
        {"fast link, index 0, speed 1", {SetSpeed(1)}, SpeedLists(1800, 1280), Match::Ending},
        {"speed 3", {Returns(kInvalidArg, SetSpeed(3))}, {}},
        {"speed 0xFFFF", {Returns(kInvalidArg, SetSpeed(0xFFFF))}, {}}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW14), Start(0)},
       {{"fast link, index 0, speed 2, 14 bits", {SetSpeed(2)}, SpeedLists(2160, 2500), Match::Ending}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(2), Start(2)},
       {{"fast link, index 2, speed 1", {SetSpeed(1)}, SpeedLists(1100, 1100), Match::Ending}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(3), Start(3)},
       {{"fast link, index 3, speed 2", {SetSpeed(2)}, SpeedLists(458, 540), Match::Ending}},
       Reader::Lists},
      {kUsb2,
       kStarted,
       {{"USB 2.0, index 0, speed 0", {SetSpeed(0)}, SpeedLists(39600, 1280), Match::Ending},
        {"USB 2.0, index 0, speed 2", {SetSpeed(2)}, SpeedLists(12000, 1280), Match::Ending}},
       Reader::Lists},
      {kUsb2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW14), Start(0)},
       {{"USB 2.0, index 0, speed 1, 14 bits", {SetSpeed(1)}, SpeedLists(39600, 2500), Match::Ending}},
       Reader::Lists},
      {kUsb2,
       {Open(), Size(1), Start(1)},
       {{"USB 2.0, index 1, speed 2", {SetSpeed(2)}, SpeedLists(12900, 1280), Match::Ending}},
       Reader::Lists},
      {kUsb2,
       {Open(), Size(2), Start(2)},
       {{"USB 2.0, index 2, speed 2", {SetSpeed(2)}, SpeedLists(3300, 3300), Match::Ending}},
       Reader::Lists},
      {kUsb2,
       {Open(), Size(3), Start(3)},
       {{"USB 2.0, index 3, speed 1", {SetSpeed(1)}, SpeedLists(1920, 540), Match::Ending}},
       Reader::Lists}}},
    // The frame memory of the full window at 14 bits: 11,591,424 pixels,
    // 23,186,944 bytes (0x0161CE00) a slot, 512,000,000 / that - 1 = 21
    // slots, 486,925,824 (0x1D05E600) in all; 1,448,928 + 4 = 1,448,932
    // packet words: 36 << 8, 22,639, 0. The sample width's switch pauses
    // the stream, writes the depth and the memory, then the mode list with
    // the sensor in standby.
    {kSuite,
     "HighBitDepth",
     {{kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW14), Start(0)},
       {{"switch",
         {HighBitDepth(1)},
         {Z(1),
          P(1),
          B(0x0200, 1),
          B(0xB600, 21),
          B(0xB800, 0xCE00),
          B(0xBA00, 0x0161),
          B(0xBC00, 0xE600),
          B(0xBE00, 0x1D05),
          K(),
          B(0x5A00, 36 << 8),
          B(0x5C00, 22639),
          B(0x5E00, 0),
          S(0x3000, 0x13),
          B(0x0400, 0),
          S(0x3004, 0x00),
          S(0x3005, 0x0B),
          S(0x3006, 0x00),
          S(0x3007, 0xA0),
          S(0x3030, 0x77),
          S(0x3068, 0x44),
          S(0x3069, 0x00),
          S(0x3080, 0x00),
          S(0x3081, 0x01),
          S(0x30A8, 0x03),
          S(0x357F, 0x0A),
          S(0x3580, 0x09),
          S(0x3581, 0x07),
          S(0x3583, 0x51),
          S(0x3600, 0x90)},
         Match::Leading},
        {"its end", {HighBitDepth(1)}, Join<Row>({{S(0x3000, 0)}, kFlush, {P(10), Z(0)}}), Match::Within}},
       Reader::Lists},
      // 8 bits: 11,595,520 bytes a slot, 43 slots; real time holds none.
      {kUsb3,
       kStarted,
       {{"real time", {Realtime(1)}, {B(0xB600, 0)}}, {"frame memory", {Realtime(0)}, {B(0xB600, 43)}}},
       Reader::Lists}}},
    // The sensor's columns count from the right edge.
    {kSuite,
     "Window",
     {// (0, 0, 1024, 512) at index 0: x = 4128 - 1024 = 3104, x + 48 =
      // 3152 (0x0C50), x + w + 136 = 4264 (0x10A8), y / 4 + 1 = 1,
      // (2808 - 512) / 4 = 574 (0x23E), h + 54 = 566 (0x236), h + 46 = 558
      // (0x22E); the board's 256, 512, 2, 14.
      {kUsb3,
       kStarted,
       {{"index 0",
         {WriteRoi(0, 0, 1024, 512)},
         {S(0x3034, 0),    S(0x3035, 1),
          S(0x3036, 0x50), S(0x3037, 0x0C),
          S(0x3038, 0xA8), S(0x3039, 0x10),
          S(0x30DD, 1),    S(0x30E0, 1),
          S(0x30E1, 0),    S(0x30DE, 0x3E),
          S(0x30DF, 0x02), S(0x30E2, 0),
          S(0x312F, 8),    S(0x3130, 0x36),
          S(0x3131, 0x02), S(0x3132, 0x2E),
          S(0x3133, 0x02), B(0x0800, 256),
          B(0x0900, 512),  B(0x0A00, 2),
          B(0x0B00, 14),   K()},
         Match::Leading}},
       Reader::Lists},
      // (96, 40, 1120, 552) at index 1: 1024 x 512 at x = 4096 - 1120 =
      // 2976, x + 48 = 3024 (0x0BD0), x + w + 128 = 4128 (0x1020), y / 4 =
      // 10, (2160 - 512) / 4 = 412 (0x19C), h + 24 = 536 (0x218), h + 16 =
      // 528 (0x210); the board's 256, 512, 7, 10.
      {kUsb3,
       {Open(), Size(1), Start(1)},
       {{"index 1",
         {WriteRoi(96, 40, 1120, 552)},
         {S(0x3034, 0),    S(0x3035, 1),
          S(0x3036, 0xD0), S(0x3037, 0x0B),
          S(0x3038, 0x20), S(0x3039, 0x10),
          S(0x30DD, 1),    S(0x30E0, 0x0A),
          S(0x30E1, 0),    S(0x30DE, 0x9C),
          S(0x30DF, 0x01), S(0x30E2, 0),
          S(0x312F, 8),    S(0x3130, 0x18),
          S(0x3131, 0x02), S(0x3132, 0x10),
          S(0x3133, 0x02), B(0x0800, 256),
          B(0x0900, 512),  B(0x0A00, 7),
          B(0x0B00, 10),   K()},
         Match::Leading}},
       Reader::Lists},
      // (32, 20, 544, 276) at index 2: 512 x 256 at x = 2048 - 544 = 1504
      // (0x5E0), x + w + 80 = 2096 (0x830), y / 2 = 10, (1080 - 256) / 2 =
      // 412 (0x19C), h + 20 = 276 (0x114), h + 16 = 272 (0x110); the
      // board's 128, 256, x / 4 + 8 = 384, 10.
      {kUsb3,
       {Open(), Size(2), Start(2)},
       {{"index 2",
         {WriteRoi(32, 20, 544, 276)},
         {S(0x3034, 0),    S(0x3035, 0),    S(0x3036, 0xE0),
          S(0x3037, 0x05), S(0x3038, 0x30), S(0x3039, 0x08),
          S(0x30DD, 1),    S(0x30E0, 0x0A), S(0x30E1, 0),
          S(0x30DE, 0x9C), S(0x30DF, 0x01), S(0x30E2, 3),
          S(0x312F, 4),    S(0x3130, 0x14), S(0x3131, 0x01),
          S(0x3132, 0x10), B(0x0800, 128),  B(0x0900, 256),
          B(0x0A00, 384),  B(0x0B00, 10),   K()},
         Match::Leading}},
       Reader::Lists},
      // (16, 8, 336, 72) at index 3: 320 x 64 at x = 1360 - 336 = 1024:
      // 80, 64, x / 4 + 4 = 260, y + 10 = 18.
      {kUsb3,
       {Open(), Size(3), Start(3)},
       {{"index 3",
         {WriteRoi(16, 8, 336, 72)},
         {B(0x0800, 80), B(0x0900, 64), B(0x0A00, 260), B(0x0B00, 18), K()},
         Match::Leading}},
       Reader::Lists}}},
    // Frames per trigger go to 0xEC03 alone (no high word, no global
    // reset); each count and the cancel pulse the software trigger.
    {kSuite,
     "Trigger",
     {{kUsb3,
       Join<Step>({kStarted, {TriggerModeStored(1)}}),
       {{"re-arm without a count", {Trigger(0)}, ReArm({})},
        {"no frames per trigger", {Returns(kInvalidArg, BurstCounter(0))}, {}},
        {"frames per trigger", {BurstCounter(4)}, {B(0xEC03, 4)}},
        {"re-arm with the count", {Trigger(0)}, ReArm({B(0xEC03, 4)})},
        {"burst of 3", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
        {"cancel", {Trigger(0xFFFF)}, Join<Row>({{B(0xEC03, 0xFFFF)}, kPulse})},
        {"reset armed", {ResetTrigger()}, {B(0xB400, 0), B(0xB400, 1)}}},
       Reader::Lists},
      {kUsb3, kStarted, {{"reset in video mode", {ResetTrigger()}, {B(0xB400, 0)}}}, Reader::Lists}}},
    // The trigger-mode switch: paused, 10 ms; software triggers hold the
    // stream, flush, arm the I/O unit and take the software source; video
    // mode ends the sensor's and the board's global reset, lets the stream
    // free-run and ends mixed triggering (no sequencer to switch off).
    {kSuite,
     "TriggerMode",
     {{kUsb3,
       kStarted,
       {{"software",
         {TriggerMode(1)},
         Join<Row>({{Z(1), P(10), B(0x0100, 0)}, kFlush, {B(0xEC00, 1), B(0xEC01, 5)}, kFlush, {P(50), Z(0), P(10)}})},
        {"video",
         {TriggerMode(0)},
         Join<Row>({{Z(1), P(10), S(0x3008, 0), B(0xEC69, 0), B(0xEC00, 0)},
                    kFlush,
                    {B(0x0100, 0xFFFF), B(0xEC29, 0)},
                    kFlush,
                    {P(50), Z(0), P(10)}})}},
       Reader::Lists}}},
    // The cooler, fan and heater on board registers; the temperature read
    // from 0x4000, its converter woken first while the cooler is off.
    {kSuite,
     "Cooling",
     {{kUsb3,
       kStarted,
       {{"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 0x30), B(0x4200, 1)}},
        {"temperature powered", {Temperature(250)}, {{'Q', 0x4000, 0}}, Match::Leading},
        {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
        {"target -10.0", {TecTarget(-100)}, {P(20), B(0x4300, 0xFF9C)}},
        {"fan on", {Fan(1)}, {B(0x4900, 0)}},
        {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
        {"temperature unpowered",
         {Temperature(250)},
         {B(0x4000, 0), P(1), B(0x4000, 0), P(1), {'Q', 0x4000, 0}},
         Match::Leading},
        {"heater off", {Heat(0)}, {B(0x4D00, 0)}},
        {"heater 2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
        {"heater 3", {Heat(3)}, {B(0x4E00, 150), B(0x4D00, 1)}},
        {"heater 4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}},
        {"heater 5", {Heat(5)}, {B(0x4E00, 350), B(0x4D00, 1)}}},
       Reader::Lists}}},
    // The black level: (v << 4) >> 2 at 8 bits, v >> 4 above them; the
    // capability word 0x40001 (no catalogue bit 56, no version byte).
    {kSuite,
     "BlackLevelAndCaps",
     {{kUsb3,
       kStarted,
       {{"8 bits", {BlackLevel(100)}, {S(0x3042, 0x90)}}, {"caps", {Caps(0x40001)}, {}}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW14), Start(0)},
       {{"14 bits", {BlackLevel(1600)}, {S(0x3042, 100)}}},
       Reader::Lists}}},
});

// {left, top, right, bottom}: rows to 4, columns to 16, at least 128 x 64,
// grown away from the far edge.
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 4128, 2808}},
      {kUsb3, 0, {0, 0, 100, 50}, {0, 0, 128, 64}},
      {kUsb3, 0, {17, 5, 150, 70}, {16, 4, 160, 72}},
      {kUsb3, 0, {4096, 2800, 4128, 2808}, {4000, 2744, 4128, 2808}},
      {kUsb3, 3, {0, 0, 0, 0}, {0, 0, 1360, 720}},
      {kUsb3, 3, {1300, 700, 1360, 720}, {1232, 656, 1360, 720}}}},
});

}  // namespace atr3cmos11590kmb_writes_test
}  // namespace vantrel::test::cases
