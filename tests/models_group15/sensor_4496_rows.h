// The writes that the ITCMOS20210 cameras make alike, read from their
// documentation: the square 4496 x 4496 sensor of chip 0x541A behind
// the 74.25 MHz board's bridge (sensor register 0xPPAA = DD is board
// register 0x1000 | PP = AA << 8 | DD). The first board takes its lists as
// register pairs (request 0xDA, 'L' at each list's end), the later one as
// bulk records (request 0x22, 'K'); each has its own board registers for
// the readout mode, the binning, the crop, the packet layout and the
// thermometer. Cameras of the first (fast-link) row, 8-bit samples, 100 %
// bandwidth (line 914), video mode, unless a case says otherwise.
#pragma once

#include "support/model_cases.h"

namespace vantrel::test::cases::sensor4496 {

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row Br(uint16_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | value)};
}
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kSkip = {'U', 0, 0}, kFifo = {'R', 0, 0};
constexpr Row kHold = Br(0x0234, 1), kRelease = Br(0x0234, 0);
// The frame memory flushed: 0xB200 up, 1 ms, the FIFO reset, 30 ms, down;
// its rows alone for the last rows of a call.
inline const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0)};
inline const Rows kFlushRows = {B(0xB200, 1), kFifo, B(0xB200, 0)};

// A board generation's registers and the end of its lists.
struct Board {
  Row end;  // 'L' after a pair list, 'K' after a bulk list
  uint16_t mode, bin, gate;
  uint16_t cropWidth, cropHeight, cropLeft, cropTop;
  uint16_t packetTail, packets;
  uint16_t thermometer;
  uint16_t product, slowProduct;  // the fast-link row, the USB 2.0 row
  uint32_t readout;               // the readout's lines at full resolution: the width + 120, + 165
  uint32_t triggeredFastest;      // 10,000,000 / (readout x 914 / 74.25 + 1)
  // The shortest shutter at full resolution, and exposures of the last
  // line count below 0xFFFFFF - that margin and of the first at it.
  uint8_t margin;
  uint32_t belowSaturation, saturating;
};
// clang-format off
inline constexpr Board kFirst = {{'L', 0, 0}, 0x2000, 0x3200, 0x3300, 0xA200, 0xA400, 0xA600, 0xA800, 0x5C00, 0x5E00,
                                 0x3E94, 0x1351, 0x1352, 4616, 175, 12, 206523400, 206523412};
inline constexpr Board kLater = {{'K', 0, 0}, 0x0400, 0x0D00, 0x0E00, 0x0800, 0x0900, 0x0A00, 0x0B00, 0x5A00, 0x5C00,
                                 0x1294, 0x1491, 0x1492, 4661, 174, 10, 206523424, 206523437};
// clang-format on

// The clocks' 18 pairs, the 317-pair common table as far as it is given
// (its first and last pairs), the 15 set-up pairs: each one list.
inline Rows Programs(const Board& b, bool waitBeforeTable) {
  Rows rows = {Br(0x0214, 0xF0),
               Br(0x0215, 0xD2),
               Br(0x0216, 0x80),
               Br(0x0218, 0x17),
               Br(0x0219, 0x03),
               Br(0x021B, 0x2A),
               Br(0x041C, 0x80),
               Br(0x041D, 0x05),
               Br(0x041E, 0x34),
               Br(0x041F, 0x01),
               Br(0x0420, 0x80),
               Br(0x0421, 0x05),
               Br(0x0422, 0x34),
               Br(0x0423, 0x01),
               Br(0x0424, 0x80),
               Br(0x0425, 0x14),
               Br(0x0426, 0xB0),
               Br(0x0427, 0x90),
               b.end};
  if (waitBeforeTable) rows.push_back(P(10));
  return Join<Row>({rows,
                    {Br(0x0204, 0xA8), kSkip, Br(0x1ABC, 0x85), b.end},
                    {Br(0x02DC, 0x00), Br(0x0400, 0x15), Br(0x0404, 0x02), Br(0x042B, 0x06), Br(0x043C, 0x19),
                     Br(0x043D, 0x00), Br(0x0600, 0x00), Br(0x0630, 0x01), Br(0x063C, 0xC0), Br(0x0644, 0x01),
                     Br(0x0702, 0x08), Br(0x07B4, 0x10), Br(0x07B5, 0x00), Br(0x080D, 0x04), Br(0x0B04, 0x00), b.end}});
}

// The twelve sensor pairs of a mode program: full resolution or reduced.
inline Rows ModePairs(bool reduced) {
  if (reduced)
    return {Br(0x02D0, 0xD0), Br(0x02D1, 0x08), Br(0x02D2, 0xD0), Br(0x02D3, 0x08), Br(0x02E2, 0x04), Br(0x02E3, 0x0C),
            Br(0x02E5, 0x04), Br(0x02E6, 0x10), Br(0x043E, 0x4B), Br(0x0721, 0xC9), Br(0x0722, 0xB0), Br(0x0746, 0x32)};
  return {Br(0x02D0, 0xA0), Br(0x02D1, 0x15), Br(0x02D2, 0xA0), Br(0x02D3, 0x11), Br(0x02E2, 0x02), Br(0x02E3, 0x06),
          Br(0x02E5, 0x02), Br(0x02E6, 0x08), Br(0x043E, 0x33), Br(0x0721, 0x91), Br(0x0722, 0xB1), Br(0x0746, 0x64)};
}

// The sensor's crop (mode 3) from (x, y), cw x ch on the sensor, 13 bits
// each, low byte first.
inline Rows SensorCrop(uint32_t x, uint32_t y, uint32_t cw, uint32_t ch) {
  return {Br(0x0304, 0x03),
          Br(0x0320, x & 0xFF),
          Br(0x0321, (x >> 8) & 0x1F),
          Br(0x0322, y & 0xFF),
          Br(0x0323, (y >> 8) & 0x1F),
          Br(0x0324, cw & 0xFF),
          Br(0x0325, (cw >> 8) & 0x1F),
          Br(0x0326, ch & 0xFF),
          Br(0x0327, (ch >> 8) & 0x1F)};
}

// The full resolution's window w x h from (x, y): the sensor reads 16
// columns and 80 rows more, the board crops w / 4, h, 2, 76; one list.
inline Rows FullWindow(const Board& b, uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return Join<Row>({SensorCrop(x, y, w + 16, h + 80),
                    {B(b.cropWidth, w / 4), B(b.cropHeight, h), B(b.cropLeft, 2), B(b.cropTop, 76), b.end}});
}

// The frame memory for frames of w x h: bytes = w x h (twice at 12 bits),
// B = bytes + 4096, N = 512,000,000 / B - 1 frames, F = N x B; the five
// pairs as one list; then the packet layout: R = (w mod 1024) / 16 and Q =
// w >> 10 (at 12 bits (w mod 512) / 8 and w >> 9), R x 256 + Q, and (Q + 1
// when R is not 0) x h.
inline Rows FrameMemory(const Board& b, uint32_t w, uint32_t h, bool wide) {
  const uint32_t bytes = w * h * (wide ? 2 : 1) + 4096, n = 512000000 / bytes - 1, f = n * bytes;
  const uint32_t r = wide ? (w % 512) / 8 : (w % 1024) / 16, q = wide ? w >> 9 : w >> 10;
  return {B(0xB600, n),
          B(0xB800, bytes & 0xFFF8),
          B(0xBA00, bytes >> 16),
          B(0xBC00, f & 0xFFFF),
          B(0xBE00, f >> 16),
          b.end,
          B(b.packetTail, r * 256 + q),
          B(b.packets, ((r ? q + 1 : q) * h) & 0xFFFF)};
}

// The line length L held, then the timing pair (h, l) at 08:4C, 08:74 and
// 08:9C (0x73 first); one list.
inline Rows Line(const Board& b, uint32_t line, uint8_t h, uint8_t l) {
  return {kHold,
          Br(0x02D8, line & 0xFF),
          Br(0x02D9, (line >> 8) & 0xFF),
          kRelease,
          Br(0x084C, 0x73),
          Br(0x084E, l),
          Br(0x084F, h),
          Br(0x0874, 0x73),
          Br(0x0876, l),
          Br(0x0877, h),
          Br(0x089C, 0x73),
          Br(0x089E, l),
          Br(0x089F, h),
          b.end};
}

// The full resolution's program, its whole window, the window's frame
// memory and line (914 and (3, 24)), the flush.
inline Rows FullMode(const Board& b) {
  return Join<Row>({{Br(0x023C, 0x01)},
                    ModePairs(false),
                    {B(b.mode, 0), B(b.bin, 0), B(b.gate, 0), b.end},
                    FullWindow(b, 4496, 4496, 0, 0),
                    FrameMemory(b, 4496, 4496, false),
                    FrameMemory(b, 4496, 4496, false),
                    Line(b, 914, 3, 24),
                    kFlush});
}

// The shutter and frame lines held, as an exposure begins.
inline Rows HeldFrame(uint32_t shs, uint32_t vmax) {
  return {kHold,
          Br(0x0440, shs & 0xFF),
          Br(0x0441, (shs >> 8) & 0xFF),
          Br(0x0442, (shs >> 16) & 0xFF),
          Br(0x02D4, vmax & 0xFF),
          Br(0x02D5, (vmax >> 8) & 0xFF),
          Br(0x02D6, (vmax >> 16) & 0xFF),
          kRelease};
}

// One exposure: SHS and VMAX held (24 bits each, low byte first), the I/O
// block's exposure ticks N, offset ticks, readout R and loop period P; the
// list end not included.
inline Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t n, uint16_t offset, uint32_t r, uint32_t p) {
  return Join<Row>({HeldFrame(shs, vmax),
                    {B(0xEC05, n >> 16), B(0xEC06, n), B(0xEC26, offset), B(0xEC24, r >> 16), B(0xEC25, r),
                     B(0xEC35, p >> 16), B(0xEC36, p)}});
}

// The sensor's trigger switch m: standby and held, the trigger code (10 or
// 0), running, 5 ms, released, the I/O block's trigger operation.
inline Rows SensorSwitch(uint16_t m) {
  return {B(0x1002, 0x0001), B(0x1002, 0x1001), Br(0x0600, m ? 10 : 0), B(0x1002, 0x0000), P(5),
          B(0x1002, 0x1000), B(0xEC00, m)};
}

// The gain code trunc(200 x log10(g / 100)) in the hold, one list.
inline Rows Gain(const Board& b, uint16_t code) {
  return {kHold, Br(0x0714, code & 0xFF), Br(0x0715, (code >> 8) & 1), kRelease, b.end};
}

// The colour sensor's program of a mode: the readout code, the twelve
// colour rows, 08:0D in the reduced modes, the board's mode (0, 1, 3) and
// binning (1 in the 4 x 4 mode, its gate too); one list.
inline Rows ColourModeList(const Board& b, int mode) {
  const bool reduced = mode != 0;
  Rows rows = {Br(0x023C, reduced ? 0x09 : 0x01)};
  const uint8_t full[12] = {0xA0, 0x15, 0xA0, 0x11, 0x02, 0x06, 0x02, 0x08, 0x33, 0x91, 0xB1, 0x64};
  const uint8_t less[12] = {0xD0, 0x08, 0xD0, 0x08, 0x04, 0x0A, 0x02, 0x0E, 0x23, 0xC9, 0xB0, 0x32};
  const uint16_t regs[12] = {0x02D0, 0x02D1, 0x02D2, 0x02D3, 0x02E2, 0x02E3,
                             0x02E5, 0x02E6, 0x043E, 0x0721, 0x0722, 0x0746};
  for (int i = 0; i < 12; ++i) rows.push_back(Br(regs[i], reduced ? less[i] : full[i]));
  if (reduced) rows.push_back(Br(0x080D, 0x04));
  const uint16_t code[3] = {0, 1, 3}, bin[3] = {0, 0, 1};
  return Join<Row>({rows, {B(b.mode, code[mode]), B(b.bin, bin[mode]), B(b.gate, bin[mode]), b.end}});
}

// The colour cameras' reduced window w x h from (x, y), the board alone
// cropping: the sensor's crop off; in the 4 x 4 mode the board's window
// twice the output: w >> 1, 2h, (x >> 1) + 2, (y + 23) x 2; in the 2 x 2
// mode w >> 2, h, (x >> 2) + 2, y + 46. Single writes on the first board;
// on the later one the board's four in one list.
inline Rows BoardWindow(const Board& b, int mode, uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  Rows rows = {Br(0x0304, 0), Br(0x0305, 0)};
  if (mode == 2)
    rows.insert(rows.end(), {B(b.cropWidth, w >> 1), B(b.cropHeight, 2 * h), B(b.cropLeft, (x >> 1) + 2),
                             B(b.cropTop, (y + 23) * 2)});
  else
    rows.insert(rows.end(),
                {B(b.cropWidth, w >> 2), B(b.cropHeight, h), B(b.cropLeft, (x >> 2) + 2), B(b.cropTop, y + 46)});
  if (b.end.kind == 'K') rows.push_back(b.end);
  return rows;
}

// The colour cameras' full resolution: the sensor reads all 4496 + 16
// columns and the rows from y, 80 more than the window; the board crops
// w >> 2, h, (x >> 2) + 2, 75; one list.
inline Rows WholeWidth(const Board& b, uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return Join<Row>(
      {SensorCrop(0, y, 4512, h + 80),
       {B(b.cropWidth, w >> 2), B(b.cropHeight, h), B(b.cropLeft, (x >> 2) + 2), B(b.cropTop, 75), b.end}});
}

// An exposure's rows from its shutter on (the line's list holds the
// sensor too).
inline Rows AfterHold(Rows rows) { return Rows(rows.begin() + 1, rows.end()); }

// The later board's exposure ends with SHS again, the strobe's start time
// T and 0 for its second delay; one list.
inline Rows DelayTail(uint32_t shs, uint32_t t) {
  return {B(0xEC30, shs >> 16), B(0xEC31, shs), B(0xEC1C, t >> 16), B(0xEC1D, t),
          B(0xEC20, 0),         B(0xEC21, 0),   kLater.end};
}

// The later board's exposure's 21 records at 17.0 frames a second in mode
// 0 (the readout 2,868,790 ticks, the loop period 2,941,150).
inline Rows Exposure170(uint32_t shs, uint32_t vmax, uint32_t n, uint16_t offset, uint32_t t) {
  return Join<Row>({Exposure(shs, vmax, n, offset, 2868790, 2941150), DelayTail(shs, t)});
}

// The later board's trigger switch m in one list.
inline Rows SwitchList(uint16_t m) {
  return {B(0x1002, 0x0001), B(0x1002, 0x1001), Br(0x0600, m ? 10 : 0), B(0x1002, 0x0000), B(0x1002, 0x1000),
          B(0xEC00, m),      kLater.end};
}

inline Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}

// Started at full bandwidth at 17.0 frames a second.
inline std::vector<Step> Started170(int64_t res = 0) {
  return Join<Step>({Started(res), {Option(NX_OPTION_PRECISE_FRAMERATE, 170)}});
}

// A small group of writes, then `next`: single writes on the first board,
// one list on the later one.
inline Rows Group(const Board& b, Rows rows, Row next) {
  if (b.end.kind == 'K') rows.push_back(b.end);
  rows.push_back(next);
  return rows;
}

// The skipped modes' window w x h from (x, y) in mode 1 or 2: the sensor's
// crop off, the board's w / 4 and h, its left x / 4 + 2 (mode 1) or x / 4
// and top y + 46 or y + 20; on the first board each a single write, on the
// later one the first four in one list.
inline Rows SkippedWindow(const Board& b, int mode, uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  Rows rows = {Br(0x0304, 0), Br(0x0305, 0), B(b.cropWidth, w / 4), B(b.cropHeight, h)};
  if (b.end.kind == 'K') rows.push_back(b.end);
  rows.push_back(B(b.cropLeft, x / 4 + (mode == 1 ? 2 : 0)));
  rows.push_back(B(b.cropTop, y + (mode == 1 ? 46 : 20)));
  return rows;
}

// The binned modes' window w x h from (x, y): the sensor crops at twice the
// coordinates in mode 2, w + 16 (2w + 16) columns and h + 40 (2h + 40) rows,
// with the board's w / 4 and h in one list; then its left 2 (mode 1) or 0
// and top 46 or 20 as single writes.
inline Rows BinnedWindow(const Board& b, int mode, uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  const uint32_t g = mode == 2 ? 2 : 1;
  return Join<Row>({SensorCrop(g * x, g * y, g * w + 16, g * h + 40),
                    {B(b.cropWidth, w / 4), B(b.cropHeight, h), b.end, B(b.cropLeft, mode == 1 ? 2 : 0),
                     B(b.cropTop, mode == 1 ? 46 : 20)}});
}

// What both boards' cameras do alike, each board with its own registers
// and lists: gain, bandwidth and the timing pair, frame-rate bounds and the
// shortest frame, windows, the bin/skip switch, the sample width, the
// frame memory's real-time switch and the thermometer.
inline std::vector<Case> SharedCases(const char* suite, const Board& b, uint16_t gainRegister) {
  const uint16_t fast = b.product, slow = b.slowProduct;
  // A camera in mode `res` with skipping `skip` (the rows start skipping).
  const auto inMode = [](int64_t res, int64_t skip) {
    return std::vector<Step>{Open(), Mode(skip), Size(res), Start(res)};
  };
  return {
      {suite,
       "Gain",
       {Lists(fast, Started(),
              {// 200 x log10(1) = 0; log10(2) = 60; log10(50) = 339.
               {"100 %", {ExpoGain(100)}, Gain(b, 0)},
               {"200 %", {ExpoGain(200)}, Gain(b, 60)},
               {"5000 %", {ExpoGain(5000)}, Gain(b, 339)},
               // The sequencer's gain code + 1.
               {"sequencer 200 %", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(gainRegister, 61), b.end}}})}},
      {suite,
       "Bandwidth",
       {Lists(fast, Started(),
              {// 914 x 100 / 100: pair (3, 24) from 818 on; 50 %: 1828, (8, 202) from 1547.
               {"100 %",
                {Bandwidth(100, 1)},
                Join<Row>({FrameMemory(b, 4496, 4496, false), Line(b, 914, 3, 24)}),
                Match::Leading},
               {"50 %", {Bandwidth(50, 1)}, Line(b, 1828, 8, 202), Match::Within}}),
        // 10124 x 100 past 0xFFFE: 0xFFFE, (15, 255) from 2509 on.
        Lists(slow, Started(), {{"USB 2.0 1 %", {Bandwidth(1, 1)}, Line(b, 0xFFFE, 15, 255), Match::Within}}),
        // Reduced: 492 below the last bound (529): (0, 0); 894 at 12 bits.
        Lists(fast, inMode(1, 1), {{"2 x 2", {Bandwidth(100, 1)}, Line(b, 492, 0, 0), Match::Within}}),
        Lists(fast, Join<Step>({inMode(2, 0), {Option(NX_OPTION_PIXEL_FORMAT, k12)}}),
              {{"4 x 4 at 12 bits", {Bandwidth(100, 1)}, Line(b, 894, 3, 106), Match::Within}})}},
      {suite,
       "FrameRates",
       {// 742,500,000 / (4616 x 914) = 175; the slowest 742,500,000 / (914 x
        // 16,777,214) + 1 = 1.
        Lists(fast, Started(), {{"fastest", {MaxFrameRate(175)}, {}}, {"slowest", {MinFrameRate(1)}, {}}}),
        // The shortest frame in the 2 x 2 mode: 2340 skipped, the window's
        // 2240 rows + 100 binned (2340 too), 1120 + 100 for a 1120-row
        // window: 742,500,000 / (2340 x 492) = 644, / (1220 x 492) = 1237.
        Lists(fast, inMode(1, 1), {{"skipped", {MaxFrameRate(644)}, {}}}),
        Lists(fast, inMode(1, 0),
              {{"binned", {MaxFrameRate(644)}, {}},
               {"binned 1120 rows", {WriteRoi(0, 0, 2240, 1120), MaxFrameRate(1237)}, {}, Match::Leading}}),
        // In trigger mode the readout's lines bound it; the slowest 0.
        Lists(fast, Join<Step>({Started(), {TriggerMode(1)}}),
              {{"triggered fastest", {MaxFrameRate(b.triggeredFastest)}, {}},
               {"triggered slowest", {MinFrameRate(0)}, {}}})}},
      {suite,
       "FrameLengthSaturates",
       // VMAX is 24 bits: at 914 clocks a line, t - 3 us of exposure is
       // (t - 3) x 74.25 / 914 + 0.5 lines E; below 0xFFFFFF - margin VMAX is
       // E + margin (16,777,202 lines + 12, 16,777,204 + 10: 0xFFFFFE), from
       // there on 0xFFFFFF; SHS the margin.
       {Lists(fast, Started170(),
              {{"E + margin", {ExpoTime(b.belowSaturation)}, HeldFrame(b.margin, 0xFFFFFE), Match::Leading},
               {"saturated", {ExpoTime(b.saturating)}, HeldFrame(b.margin, 0xFFFFFF), Match::Leading}})}},
      {suite,
       "Window",
       {// The sensor's columns count from the right edge at full resolution:
        // 4496 - 256 = 4240.
        Lists(fast, Started(),
              {{"whole frame", {WriteRoi(0, 0, 0, 0)}, FullWindow(b, 4496, 4496, 0, 0), Match::Leading},
               {"256 x 32", {WriteRoi(0, 0, 256, 32)}, FullWindow(b, 256, 32, 4240, 0), Match::Leading}}),
        // Binned, 2240 - 528 = 1712 from the right; skipped, from the left.
        Lists(fast, inMode(1, 0),
              {{"2 x 2 binned", {WriteRoi(16, 8, 528, 264)}, BinnedWindow(b, 1, 512, 256, 1712, 8), Match::Leading}}),
        Lists(fast, inMode(2, 0),
              {{"4 x 4 binned", {WriteRoi(16, 8, 528, 264)}, BinnedWindow(b, 2, 512, 256, 592, 8), Match::Leading}}),
        Lists(fast, inMode(2, 1),
              {{"4 x 4 skipped", {WriteRoi(16, 8, 528, 264)}, SkippedWindow(b, 2, 512, 256, 16, 8), Match::Leading}})}},
      {suite,
       "BinSkipSwitch",
       {// The readout code and binning, then the region again (its window).
        Lists(fast, inMode(1, 0),
              {{"2 x 2 to skipping",
                {Mode(1)},
                Group(b, {B(b.bin, 0), Br(0x023C, 0x09)}, Br(0x0304, 0)),
                Match::Leading}}),
        Lists(fast, inMode(2, 1),
              {{"4 x 4 to binning",
                {Mode(0)},
                Group(b, {Br(0x023C, 0x11), B(b.bin, 1), B(b.gate, 4)}, Br(0x0304, 3)),
                Match::Leading}})}},
      {suite,
       "SampleWidth",
       // The frame memory held, the FIFO reset, the board's sample width,
       // the 12-bit frame memory (4496 x 4496 x 2 + 4096: 11 frames; R = 50,
       // Q = 8: 0x3208 and 9 x 4496 = 40,464) and line (1828, (8, 202)).
       {Lists(fast, Started(),
              {{"to 12 bits",
                {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
                Join<Row>({{B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 1)},
                           FrameMemory(b, 4496, 4496, true),
                           Line(b, 1828, 8, 202)}),
                Match::Leading}})}},
      {suite,
       "Services",
       {Lists(fast, Started(),
              {// 4496 x 4496 + 4096 bytes: 24 frames.
               {"real time", {Realtime(1)}, {B(0xB600, 0)}},
               {"frame memory", {Realtime(0)}, {B(0xB600, 24)}},
               // (100 - 51.784) x 160 / 21 = 367.4.
               {"temperature",
                {SetRegister(b.thermometer, 100), Temperature(367)},
                {Br(0x0796, 1), Br(0x0796, 0), {'Q', b.thermometer, 0}, {'Q', b.thermometer, 0}}},
               {"stop", {Stop()}, {B(0x1002, 0x0001)}}})}},
  };
}

// What the later board's cameras do alike: the open (chip in 0xFF00, the
// version word in 0xFE00 read at the open and kept), the sequencer's
// exposure, the stream paused ('Z' 1) and resumed ('Z' 0) around a trigger
// switch, the software pulse as one list, a re-arm that resumes the stream
// past a failing step and returns that failure.
inline std::vector<Case> LaterBoardCases(const char* suite, uint16_t product) {
  constexpr Row kPause = {'Z', 0, 1}, kResume = {'Z', 0, 0};
  const Row end = kLater.end;
  return {
      {suite,
       "Open",
       {{product,
         {},
         {{"capabilities", {Caps(0x30080043)}, {}}, {"FPGA version", {ReadFpgaVersion(0x0123)}, {}}},
         Reader::Lists,
         0x0123}}},
      {suite,
       "Sequencer",
       // 1003 us less the 3 us offset: 50,000 ticks.
       {Lists(product, Started(),
              {{"exposure", {SequencerExpoTime(1, 1003)}, {B(0xEC52, 1), B(0xEC44, 0), B(0xEC46, 50000), end}}})}},
      {suite,
       "TriggerModes",
       {Lists(
           product, Started(),
           {{"software", {TriggerMode(1)}, Join<Row>({{kPause, P(10)}, SwitchList(1), {B(0xEC01, 5)}}), Match::Leading},
            {"software tail", {TriggerMode(1)}, Join<Row>({kFlushRows, {kResume}}), Match::Ending},
            {"video",
             {TriggerMode(0)},
             Join<Row>({{kPause, P(10)}, kFlush, {kResume, B(0xEC29, 0), B(0xEC50, 0)}}),
             Match::Leading},
            {"video tail", {TriggerMode(0)}, SwitchList(0), Match::Ending}})}},
      {suite,
       "Trigger",
       {Lists(
           product, Join<Step>({Started(), {TriggerMode(1)}}),
           {{"three", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), end}},
            {"re-arm",
             {Trigger(0)},
             Join<Row>({{kPause, P(10)}, SwitchList(0), {B(0xEC03, 1), P(50)}, SwitchList(1), kFlush, {kResume}})},
            // A failing step, the last flush or the burst of one, goes on
            // to the resume.
            {"re-arm, board refuses", {FailWrites(0xB200, 1), Returns(kFailed, Trigger(0))}, {kResume}, Match::Ending},
            {"re-arm, burst refused",
             {FailWrites(0xEC03, 1), Returns(kFailed, Trigger(0))},
             Join<Row>({SwitchList(1), kFlushRows, {kResume}}),
             Match::Ending}})}},
  };
}

// The window rule: left and right on 16 pixels, top and bottom on 8, at
// least 256 x 32 grown away from the nearer edge; all zero the whole mode.
inline RegionCase Regions(const char* suite, const Board& b) {
  return {suite,
          "Regions",
          {
              {b.product, 0, {0, 0, 0, 0}, {0, 0, 4496, 4496}},
              {b.product, 0, {10, 10, 20, 20}, {0, 8, 256, 40}},
              {b.product, 0, {4490, 4490, 4496, 4496}, {4240, 4464, 4496, 4496}},
              {b.product, 2, {0, 0, 0, 0}, {0, 0, 1120, 1120}},
              {b.slowProduct, 1, {100, 100, 1000, 501}, {96, 96, 1008, 504}},
          }};
}

}  // namespace vantrel::test::cases::sensor4496
