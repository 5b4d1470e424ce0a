// The writes of the fourth board revision of ATR3CMOS19850KMD (0x1422, its
// USB 2.0 row 0x1423) and ATR3CMOS19850KPD (0x1420), read from their
// documentation apart from the models' code: the 5440 x 3648 sensor of chip
// 0x183A with almost every register in bulk records, lines of 49.005 MHz
// that follow the bandwidth, a precise frame rate (0.1 frames a second)
// and the I/O block's triggers. Every sensor row is a board write through
// the bridge (board 0x1000 + page = address << 8 | data); a bulk list's
// own pauses are the board's and not seen. A camera of the USB 3 row is
// started in the mode a case names with 8-bit samples, 100 % bandwidth and
// in video mode unless a case says otherwise.
#include "support/sensor_5440_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos19850kmdr4_kpdr4_writes_test {

using namespace sensor5440rows;  // NOLINT: the shared rows

constexpr uint16_t kKmd = 0x1422, kKmdUsb2 = 0x1423, kKpd = 0x1420;
const char kSuite[] = "Atr3cmos19850Kmdr4Kpdr4Writes";
constexpr HRESULT kNotImpl = static_cast<HRESULT>(0x80004001u);

// The frame memory of a w x h window: bytes B = w x h (doubled at high
// bit depth) + 4096, slots S = 512,000,000 / B - 1, the memory R = S x B;
// then the packets: r = (w >> 4) & 0x3F, q = w >> 10 (>> 3 and >> 9 at
// high bit depth), 0x5A00 = r x 256 + q, 0x5C00 = h x (q + 1 when r).
Rows Memory(uint32_t w, uint32_t h, bool wide = false) {
  const uint32_t b = w * h * (wide ? 2 : 1) + 4096, s = 512000000 / b - 1, r = s * b;
  const uint32_t rest = wide ? (w >> 3) & 0x3F : (w >> 4) & 0x3F, q = wide ? w >> 9 : w >> 10;
  return {B(0xB600, s),
          B(0xB800, b & 0xFFF8),
          B(0xBA00, b >> 16),
          B(0xBC00, r & 0xFFFF),
          B(0xBE00, r >> 16),
          kBulk,
          B(0x5A00, rest * 256 + q),
          B(0x5C00, h * (rest ? q + 1 : q))};
}
// The window's bulk request (width / 4, height, horizontal and vertical
// start), its frame memory, the flush.
Rows Win(uint32_t w, uint32_t h, uint32_t left, uint32_t top) {
  return Join<Row>({{B(0x0800, w / 4), B(0x0900, h), B(0x0A00, left), B(0x0B00, top), kBulk}, Memory(w, h), kFlush});
}

const bool kCases = AddCases({
    // Started binned by 3 (1824 x 1216): the 48 records of the start's first
    // request (the board's mode 3 and the gate closed, the set-up, the
    // output on, the depth, the levels, the restart and run); the mode's six;
    // the whole window (left 32 / 4 = 8, top 0 + 15, the colour camera's
    // 14: B = 2,222,080, S = 229, R = 508,856,320 = 7764 x 65536 + 34,816;
    // r = 114 & 63 = 50, q = 1: 0x3201, 2432 packets); the bandwidth's frame
    // memory and line 220; the exposure and gain again; the free run, the
    // colour camera's processor (Bayer phase 4, demosaic 2), the stream.
    {kSuite,
     "StartUp",
     {StartUp(kKmd,
              Join<Row>({StartList(false),
                         ModeRows(2),
                         Win(1824, 1216, 8, 15),
                         Memory(1824, 1216),
                         {B(0x0700, 220), kU, B(0x0100, 0xFFFF), B(0xEE00, 1)}}),
              2),
      StartUp(kKpd,
              Join<Row>({ModeRows(2),
                         Win(1824, 1216, 8, 14),
                         Memory(1824, 1216),
                         {B(0x0700, 220), kU, B(0x0100, 0xFFFF), kU, B(0xF400, 4), B(0xF600, 2), B(0xEE00, 1)}}),
              2)}},
    // In trigger mode the start arms the gate, takes the stored source
    // again, waits 5 ms and flushes.
    {kSuite,
     "StartUpInTriggerMode",
     {{kKmd,
       {Open(), Size(2), TriggerModeStored(1)},
       {{"armed", {Start(2)}, Join<Row>({{B(0xEE00, 1)}, kGateOn, {kU}, kFlush}), Match::Within}}}}},
    // Full resolution, line 690, 15.0 frames a second: V = 490,050,000 /
    // (150 x 690) = 4734; the shortest frame's clocks 3728 x 690 =
    // 2,572,320.
    //   1 us: 49 ticks, (49.005 - 209) / 690 below 1: one line, S = 4733.
    //   66,450 us: 3,256,382 ticks, (3,256,382.25 - 209) / 690 = 4719 =
    //   V - 15 lines: S = 15, V kept.
    //   66,470 us: 3,257,362 ticks, 4720 lines: V = 4735 behind S = 15.
    // The fastest rate 490,050,000 / (3728 x 690) = 190, the slowest
    // 490,050,000 / (690 x 65520) + 1 = 11.
    {kSuite,
     "Exposure",
     {{kKmd,
       AtPrecise(0, 150),
       {{"1 us", {ExpoTime(1)}, Exposure(4733, 4734, 49, 690, 2572320)},
        {"V - 15 lines", {ExpoTime(66450)}, Exposure(15, 4734, 3256382, 690, 2572320)},
        {"V - 14 lines", {ExpoTime(66470)}, Exposure(15, 4735, 3257362, 690, 2572320)},
        {"limits", {MaxFrameRate(190), MinFrameRate(11)}, {}}}}}},
    // Gain code 2048 - 204,800 / g in two records: 5000 % gives 2008.
    {kSuite,
     "Gain",
     {{kKpd, StartedAt(2), {{"5000 %", {ExpoGain(5000)}, {Br(0, 0x09, 0xD8), Br(0, 0x0A, 7), kBulk}}}}}},
    // The line: base x 100 / bandwidth, even; the base 690 in full at 8
    // bits on USB 3, 8193 doubled on USB 2.0 at 12 bits.
    {kSuite,
     "Bandwidth",
     {{kKmd,
       StartedAt(0),
       {{"100 %", {Bandwidth(100, 0)}, {B(0x0700, 690)}, Match::Last},
        {"31 %: 2225 raised to 2226", {Bandwidth(31, 0)}, {B(0x0700, 2226)}, Match::Last}}},
      {kKmdUsb2,
       StartedAt(0, NX_PIXELFORMAT_RAW12),
       {{"USB 2.0 at 12 bits", {Bandwidth(100, 0)}, {B(0x0700, 16386)}, Match::Last}}}}},
    // The whole 8-bit frame: B = 19,849,216, S = 24; packets r = 340 & 63
    // = 20, q = 5: 0x1405, 3648 x 6 = 21,888. In real time no slots.
    {kSuite,
     "FrameMemory",
     {{kKmd,
       StartedAt(0),
       {{"slots", {Realtime(0)}, {B(0xB600, 24)}},
        {"real time", {Realtime(1)}, {B(0xB600, 0)}},
        {"packets", {Bandwidth(100, 0)}, {B(0x5A00, 0x1405), B(0x5C00, 21888), B(0x0700, 690)}, Match::Ending}}}}},
    // Windows: 4000 x 2000 at (64, 100) in full: left (64 + 92) / 4 = 39,
    // top 100 + 41 (the colour camera's + 40); 256 x 32 at (96, 8) binned
    // by 2: left (96 + 48) / 4 = 36, top 8 + 15 (+ 14), the line of the
    // bandwidth again (270).
    {kSuite,
     "Windows",
     {WindowWrites(kKmd, 0, {64, 100, 4064, 2100}, Win(4000, 2000, 39, 141)),
      WindowWrites(kKpd, 0, {64, 100, 4064, 2100}, Win(4000, 2000, 39, 140)),
      WindowWrites(kKmd, 1, {96, 8, 352, 40}, Join<Row>({Win(256, 32, 36, 23), Memory(256, 32), {B(0x0700, 270)}})),
      WindowWrites(kKpd, 1, {96, 8, 352, 40}, Win(256, 32, 36, 22))}},
    // A count writes the frame count 0xEC03; the software source, or the
    // mixed flag, adds the pulse of 0xEC0A in one request of three records.
    {kSuite,
     "Trigger",
     {{kKmd,
       Join<Step>({StartedAt(2), {TriggerMode(2), TriggerSource(1)}}),
       {{"external", {Trigger(3)}, {B(0xEC03, 3)}}}},
      {kKmd,
       Join<Step>({StartedAt(2), {TriggerMode(1)}}),
       {{"software", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk}},
        {"free", {Trigger(0xFFFF)}, kRunFree}}},
      {kKpd,
       Join<Step>({StartedAt(2), {TriggerParam(1), TriggerMode(2), TriggerSource(1)}}),
       {{"mixed", {Trigger(2)}, {B(0xEC03, 2), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk}}}}}},
    // Back to video: the stream paused, the free run, the mixed flag and
    // the sequencer off, the exposure and gain again, the flush, resumed.
    {kSuite,
     "TriggerMode",
     {{kKmd,
       Join<Step>({StartedAt(2), {TriggerMode(1)}}),
       {{"video",
         {TriggerMode(0)},
         Join<Row>({{kPause, P(10)}, kRunFree, {B(0xEC29, 0), B(0xEC50, 0), kU}, kFlush, {kResume, P(10)}})}}}}},
    // A still binned by 2 from binned by 3: the gate closed, the sensor in
    // standby, the mode's program and window, the gain; then the restart
    // one write at a time and the gate open.
    {kSuite,
     "Still",
     {{kKmd,
       StartedAt(2),
       {{"switch",
         {StillResolution(1, 1, 1)},
         Join<Row>({{B(0x0100, 0), Br(0, 0x00, 0x03)}, ModeRows(1), Win(2736, 1824, 12, 15)}),
         Match::Leading},
        {"restart",
         {StillResolution(2, 0, 0)},
         {Br(0, 0x00, 0x02), P(10), Br(0, 0x00, 0x00), P(30), Br(0, 0x01, 0x11), B(0x0100, 0xFFFF)},
         Match::Within}}}}},
    // Cooling: the TEC through 0x4200 (drive 0x4400, limit 0x4800 = 0x30,
    // off 0x4500), the target after 20 ms in 0x4300, the temperature in
    // 0x4000, the fan (0 powers the block down), the heater (0x4E00 level:
    // 350, 250, 150, 0; above 4 as 1; then 0x4D00 on).
    {kSuite,
     "Cooling",
     {{kKmd,
       StartedAt(2),
       {{"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 0x30), B(0x4200, 1)}},
        {"temperature", {SetRegister(0x4000, 0xFFE2), Temperature(-30)}, {}},
        {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
        {"target", {TecTarget(-100)}, {P(20), B(0x4300, 0xFF9C)}},
        {"fan on", {Fan(1)}, {B(0x4900, 0)}},
        {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
        {"heat off", {Heat(0)}, {B(0x4D00, 0)}},
        {"heat 3", {Heat(3)}, {B(0x4E00, 150), B(0x4D00, 1)}},
        {"heat 6", {Heat(6)}, {B(0x4E00, 350), B(0x4D00, 1)}}}}}},
    // The capability word 1 (no version byte of 56, no flag bit 56); the
    // FPGA version read from 0xFEFF when asked; no exposure sequencer of
    // their own; the TEC voltage the Sony family's (from revision 256 a
    // latched read of 0x4600: with the cooler unpowered written 0 twice,
    // 1 ms apart, first); the stop closes the gate, 10 ms.
    {kSuite,
     "Board",
     {{kKpd,
       StartedAt(2),
       {{"caps", {Caps(1)}, {}},
        {"fpga version", {SetRegister(0xFEFF, 0x0567), ReadFpgaVersion(0x0567)}, {}},
        {"no sequencer", {Returns(kNotImpl, SequencerMode(1))}, {}},
        {"tec voltage unpowered", {TecVoltage(0)}, {B(0x4600, 0), P(1), B(0x4600, 0)}},
        {"stop", {Stop()}, {B(0x0100, 0), P(10)}}}}}},
});

// Boards on either side of firmware revision 256: before it the cooler's
// drive is read among the exposure statistics (0x7200), from it on at
// 0x4600.
void FirmwareBefore256(VsimConfig& c) {
  c.revision = 0x00FF;
  c.tecVoltageRegister = 0x7200;
}
void Firmware256(VsimConfig& c) { c.revision = 0x0100; }
Camera OnBoard(Camera camera, void (*board)(VsimConfig&)) {
  camera.board = board;
  return camera;
}

// The cooler's switch keeps its state in the power switch the family's
// latched read looks at: powered, the voltage is read at once, the drive
// in full while the sensor is pulled to its target; switched off by the
// fan, latched again. The same full drive is read on the last board before
// revision 256 and on the first from it.
const bool kTecVoltageAdded = AddCases({
    {kSuite,
     "TecVoltage",
     {{kKmd,
       StartedAt(2),
       {{"powered", {Tec(1), TecTarget(-100), Clear(), TecVoltage(60)}, {}},
        {"after the fan's power-down", {Fan(0), Clear(), TecVoltage(0)}, {B(0x4600, 0), P(1), B(0x4600, 0)}}}},
      OnBoard({kKmd, StartedAt(2), {{"revision 0x00FF", {Tec(1), TecTarget(-100), Clear(), TecVoltage(60)}, {}}}},
              FirmwareBefore256),
      OnBoard({kKmd, StartedAt(2), {{"revision 0x0100", {Tec(1), TecTarget(-100), Clear(), TecVoltage(60)}, {}}}},
              Firmware256)}},
});

// Rectangles in columns of 16 and rows of 4, at least 256 x 32 in every
// mode; all zero the mode's whole frame.
const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {{kKmd, 0, {0, 0, 0, 0}, {0, 0, 5440, 3648}},
      {kKmd, 2, {0, 0, 0, 0}, {0, 0, 1824, 1216}},
      {kKpd, 1, {8, 2, 100, 30}, {0, 0, 256, 32}},
      {kKpd, 0, {5400, 3640, 5440, 3648}, {5184, 3616, 5440, 3648}}}},
});

}  // namespace atr3cmos19850kmdr4_kpdr4_writes_test
}  // namespace vantrel::test::cases
