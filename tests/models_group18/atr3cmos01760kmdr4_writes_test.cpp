// ATR3CMOS01760KMD's writes on the fourth board revision read from its
// documentation, apart from the model's code: the 1600 x 1100 sensor of
// chip 0x432A whose lines, frames and exposure all count one 50 MHz clock,
// every program one bulk list (closed by 'K'). On the USB 3 row, 8-bit
// samples, 100 % bandwidth (line 436), the precise rate at its fastest
// (97.5 frames a second), video mode, unless a case says otherwise.
#include "support/io_board_1600_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos01760kmdr4_writes_test {

using namespace board1600;  // NOLINT: the shared rows

constexpr uint16_t kRow = 0x14F3, kUsb2 = 0x14F4;
const char kSuite[] = "Atr3cmos01760kmdr4Writes";

// 500,000,000 / (1176 x 436) = 975.
const std::vector<Step> kStarted = {Open(), Size(0), Start(0), Bandwidth(100, 0),
                                    Option(NX_OPTION_PRECISE_FRAMERATE, 975)};

// The frame memory of 1600 x 1100: 8 bits: bytes 1,760,000 + 4096 =
// 1,764,096, 512,000,000 / bytes - 1 = 289 slots, q = 1,760,000 / 16 + 4 =
// 110,004 = 1718 x 64 + 52; 12 bits: bytes 3,524,096, 144 slots, q =
// 220,004 = 3437 x 64 + 36; the packet count's high word 0.
const Rows kMemory8 = FrameMemory(1764096, 52 << 8, 1718);
const Rows kMemory12 = FrameMemory(3524096, 36 << 8, 3437);

// One exposure list at line 436 with the full window (frame rows 1100 + 76
// = 1176).
Rows Exposure(uint32_t shs, uint32_t vmax, uint64_t e, uint32_t lines) {
  return FrameExposure(436, shs, vmax, e, lines);
}

// The start-up: the maker's 164 settings (the first four and the last two
// known) and 5 ms; the clocks and 10 ms; the sample width; the levels with
// 0x07C0 = 0x10; the conversion gain (high by default); the readout in the
// hold with the board's mode; the full window (the board's crop at 1, 35),
// its memory and a flush; the wake-up and 25 ms; standby left; the mode;
// the start.
const Rows kStartUp =
    Join<Row>({{S(0x0400, 0x05), S(0x1703, 0x0F), S(0x0205, 0x55), S(0x1106, 0xF1), U(), S(0x13F6, 0x00),
                S(0x13F8, 0xFB), P(5), K()},
               {S(0x0420, 0x50), S(0x0421, 0x16), S(0x0424, 0x50), S(0x0425, 0x16), P(10), K()},
               {B(0x0200, 0)},
               {S(0x02DC, 0x00), S(0x0702, 0x09), S(0x063C, 0xF0), S(0x0404, 0x00), S(0x0644, 0x02), S(0x0645, 0x03),
                S(0x0600, 0x00), S(0x0426, 0x93), S(0x07C0, 0x10), S(0x07C1, 0x00), K()},
               {S(0x0710, 1)},
               {S(0x0234, 1), S(0x023C, 0x00), S(0x02E2, 0x0C), S(0x02E3, 0x0C), S(0x0234, 0), B(0x0400, 0), K()},
               Window(0, 0, 1616, 1108, 1600, 1100, 1, 35),
               kMemory8,
               kFlush,
               {S(0x0720, 0x1F), S(0x0740, 0x00), S(0x0798, 0x3F), S(0x0200, 0x00), P(25), K(), S(0x0200, 0x00),
                B(0x0400, 0), B(0xEE00, 1)}});

// The board run on (flushed, 0x0100 = 0xFFFF, 0xEC00 = 0) or held and armed.
const Rows kRunOn = Join<Row>({kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0)}});
const Rows kArmed = Join<Row>({{B(0x0100, 0)}, kFlush, {B(0xEC00, 1)}});

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kRow, {Open(), Size(0)}, {{"start-up", {Start(0)}, kStartUp, Match::Within}}},
      StopWrites(kRow, {S(0x0200, 1), P(10)})}},
    // 10,000 us: ticks 9995 x 50 = 499,750; lines (499,750 + 218) / 436 = 1146; VMAX 1176,
    // SHS 30. 1 s: 999,995 x 50 = 49,999,750 ticks, 114,678 lines past the frame: SHS 16,
    // VMAX 114,694.
    {kSuite,
     "Exposure",
     {{kRow,
       kStarted,
       {{"10 ms", {ExpoTime(10000)}, Exposure(30, 1176, 499750, 1146)},
        {"1 s", {ExpoTime(1000000)}, Exposure(16, 114694, 49999750, 114678)}}}}},
    // The line: 436 x 100 / 50 = 872; on USB 2.0 at 12 bits 6640, and
    // at 1 % 664,000 held to 0xFFFE; each change writes the frame memory first.
    {kSuite,
     "Bandwidth",
     {{kRow,
       kStarted,
       {{"fastest", {MaxFrameRate(975)}, {}},
        {"slowest", {MinFrameRate(1)}, {}},
        {"50 %", {Bandwidth(50, 0)}, Join<Row>({kMemory8, {B(0x0700, 872)}})},
        // The host's speed 4 of 9 is the bandwidth (4 + 1) x 100 / 10 = 50 %.
        {"speed 4", {Speed(4)}, Join<Row>({kMemory8, {B(0x0700, 872)}}), Match::Within}}},
      {kUsb2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)},
       {{"usb 2 raw 12", {Bandwidth(100, 0)}, Join<Row>({kMemory12, {B(0x0700, 6640)}})},
        {"usb 2 raw 12 at 1 %", {Bandwidth(1, 0)}, Join<Row>({kMemory12, {B(0x0700, 0xFFFE)}})}}}}},
    // In trigger mode: a burst of 3 and the pulse; 0 re-arms the trigger with the stream paused
    // instead of counting 0.
    {kSuite,
     "Trigger",
     {{kRow,
       Join<Step>({kStarted, {TriggerMode(1)}}),
       {{"3", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
        {"re-arm", {Trigger(0)}, Join<Row>({{Z(1), P(10)}, kRunOn, {P(1)}, kArmed, {P(1)}, kFlush, {Z(0), P(10)}})}}}}},
    // The heater's level 4 drives 0 and still switches it on; level 0 switches it off. The
    // capability word: 1, with 0x20000 from the board's version byte 56; no sequencer.
    {kSuite,
     "Services",
     {{kRow,
       kStarted,
       {{"heater off", {Heat(0)}, {B(0x4D00, 0)}},
        {"heater 4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}},
        {"capabilities", {Caps(0x20001)}, {}},
        {"no sequencer", {Returns(static_cast<HRESULT>(0x80004001u), SequencerMode(1))}, {}}}}}},
});

}  // namespace atr3cmos01760kmdr4_writes_test
}  // namespace vantrel::test::cases
