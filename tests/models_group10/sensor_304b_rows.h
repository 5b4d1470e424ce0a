// The writes that the later boards of the 4096 x 3000 sensor of chip
// 0x304B (ITCMOS12290KMB, ITCMOS12290KPB) make alike, read from their
// documentation. Every list goes as bulk records ('K' at each list's end);
// every sensor row is a board write through the bridge (board 0x1000 | R >>
// 8 = (R & 0xFF) << 8 | v). Cameras of the USB 3 row, 8-bit samples, 100 %
// bandwidth (line 1041 raised to the even 1042), precise rate 20.0 frames a
// second, video mode, unless a case says otherwise. Lines count the
// sensor's 74.25 MHz clock, the board's times its 50 MHz clock.
#pragma once

#include "support/model_cases.h"

namespace vantrel::test::cases::sensor304b {

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12, kPacked = NX_PIXELFORMAT_RAW12PACK;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row Br(uint16_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | value)};
}
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Z(uint16_t on) { return {'Z', 0, on}; }
constexpr Row kBulk = {'K', 0, 0}, kFifo = {'R', 0, 0};
// The frame memory flushed: 0xB200 up, 1 ms, the FIFO reset, 30 ms, down,
// 1 ms.
inline const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};

// Started with `format` at full bandwidth and 20.0 frames a second (a
// USB 2.0 row at `precise`).
inline std::vector<Step> StartedAt(int64_t format = k8, int64_t res = 0, int64_t precise = 200) {
  return {Open(),     Size(res),         Option(NX_OPTION_PIXEL_FORMAT, format),
          Start(res), Bandwidth(100, 1), Option(NX_OPTION_PRECISE_FRAMERATE, precise)};
}

inline Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}

// The frame memory of frames of b bytes (n = 512,000,000 / b - 1 slots, n x
// b in all), then the packets: t = units of 16 pixels (8 at high bit depth,
// 128 bits packed) + 4, 0x5A00 = (t mod 64) x 256, t / 64 in 0x5C00 and
// 0x5E00. `packing` the board's sample packing record first (0: none).
inline Rows FrameMemory(uint32_t b, uint32_t n, uint16_t tail, uint32_t packets, int packing) {
  const uint32_t total = n * b;
  Rows rows;
  if (packing) rows.push_back(B(0xEF00, static_cast<uint32_t>(packing)));
  const Rows memory = {B(0xB600, n),     B(0xB800, b & 0xFFF8),  B(0xBA00, b >> 16),
                       B(0xBC00, total), B(0xBE00, total >> 16), kBulk,
                       B(0x5A00, tail),  B(0x5C00, packets),     B(0x5E00, packets >> 16)};
  rows.insert(rows.end(), memory.begin(), memory.end());
  return rows;
}

// The line length L in the exposure's bracket.
inline Rows Line(uint32_t line) {
  return {Br(0x0208, 1), Br(0x0214, line & 0xFF), Br(0x0215, line >> 8), Br(0x0208, 0), kBulk};
}

// The sensor's window at full resolution (w + 16, h + 8), the board's crop
// w / 4, h, 2 and `top`.
inline Rows FullWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, uint16_t top) {
  return {Br(0x0510, x & 0xFF),
          Br(0x0511, (x >> 8) & 0x1F),
          Br(0x0512, y & 0xFF),
          Br(0x0513, (y >> 8) & 0x0F),
          Br(0x0514, (w + 16) & 0xFF),
          Br(0x0515, ((w + 16) >> 8) & 0x1F),
          Br(0x0516, (h + 8) & 0xFF),
          Br(0x0517, ((h + 8) >> 8) & 0x0F),
          B(0x0800, w / 4),
          B(0x0900, h),
          B(0x0A00, 2),
          B(0x0B00, top),
          kBulk};
}
inline Rows BoardWindow(uint32_t width, uint32_t height, uint32_t left, uint32_t top) {
  return {B(0x0800, width), B(0x0900, height), B(0x0A00, left), B(0x0B00, top), kBulk};
}

// One exposure: SHS S and VMAX V in the 0x0208 bracket, the board's
// exposure E (0xEC06 high, 0xEC10 low), the fixed part o, the wait after
// the exposure D (0xEC0C high, 0xEC25 low); `extra` before the list ends.
inline Rows Exposure(uint32_t s, uint32_t v, uint32_t e, uint32_t o, uint32_t d, const Rows& extra = {}) {
  Rows rows = {Br(0x0208, 1),
               Br(0x028D, s & 0xFF),
               Br(0x028E, (s >> 8) & 0xFF),
               Br(0x028F, (s >> 16) & 0xFF),
               Br(0x0210, v & 0xFF),
               Br(0x0211, (v >> 8) & 0xFF),
               Br(0x0212, (v >> 16) & 0xFF),
               Br(0x0208, 0),
               B(0xEC06, e >> 16),
               B(0xEC10, e),
               B(0xEC26, o),
               B(0xEC0C, d >> 16),
               B(0xEC25, d)};
  rows.insert(rows.end(), extra.begin(), extra.end());
  rows.push_back(kBulk);
  return rows;
}

// The gain code in 0x0414/0x0415 in the 0x0234 bracket.
inline Rows Gain(uint16_t code) {
  return {Br(0x0234, 1), Br(0x0414, code & 0xFF), Br(0x0415, (code >> 8) & 1), Br(0x0234, 0), kBulk};
}

// The sensor's trigger switch m in standby and its setting hold, 5 ms, the
// board's side; one list.
inline Rows SensorTrigger(uint8_t m) {
  return {Br(0x0200, 1), Br(0x020A, 1), Br(0x020B, m), Br(0x0200, 0), P(5), Br(0x020A, 0), B(0xEC00, m), kBulk};
}
inline const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk};

// The start-up's fixed lists: the clocks, the 36 set-up records, the
// readout's 7 with the model's last 0x0236 value.
inline Rows StartLists(uint8_t last0236) {
  return {Br(0x0289, 0x16),
          Br(0x028A, 0x00),
          Br(0x028B, 0x16),
          Br(0x028C, 0x00),
          kBulk,
          Br(0x0201, 0xD0),
          Br(0x0202, 0xAA),
          Br(0x020C, 0x01),
          Br(0x0210, 0xE2),
          Br(0x0216, 0x01),
          Br(0x0218, 0x01),
          Br(0x0279, 0x08),
          Br(0x0290, 0x0A),
          Br(0x0294, 0x0A),
          Br(0x0298, 0x0A),
          Br(0x029E, 0x08),
          Br(0x02A0, 0x06),
          Br(0x02AF, 0x0C),
          Br(0x0365, 0x40),
          Br(0x0366, 0x00),
          Br(0x0426, 0x03),
          Br(0x0718, 0x78),
          Br(0x0719, 0x0C),
          Br(0x0F70, 0x1E),
          Br(0x0F71, 0x00),
          Br(0x0F72, 0x67),
          Br(0x0F73, 0x01),
          Br(0x0F74, 0x1E),
          Br(0x0F75, 0x00),
          Br(0x0F76, 0x67),
          Br(0x0F77, 0x01),
          Br(0x1202, 0x20),
          Br(0x1203, 0x55),
          Br(0x1217, 0x03),
          Br(0x121E, 0x03),
          Br(0x123D, 0x24),
          Br(0x1240, 0x09),
          Br(0x1241, 0x6A),
          Br(0x124A, 0xC0),
          Br(0x1256, 0x18),
          Br(0x1294, 0x06),
          kBulk,
          Br(0x0205, 0x10),
          Br(0x020E, 0x00),
          Br(0x021C, 0x10),
          Br(0x0454, 0x10),
          Br(0x0455, 0x00),
          Br(0x0412, 0x09),
          Br(0x0236, last0236),
          kBulk};
}

// The mode list of a resolution: readout 0x020D, window mode 0x0500, the
// board's 0x0400, 0x0D00 and 0x0E00.
inline Rows ModeRows(uint8_t readout, uint8_t window, uint16_t bin, uint16_t quarter, uint16_t clear) {
  return {Br(0x020D, readout), Br(0x0500, window), B(0x0400, bin), B(0x0D00, quarter), B(0x0E00, clear), kBulk};
}

// The same region (512 x 200) written 2 x 2 binned from (64, 20) and 4 x 4
// binned from (32, 12): the board's crop rows of each.
inline std::vector<Camera> BinnedWindows(uint16_t product, const Rows& half, const Rows& quarter) {
  return {Lists(product, StartedAt(k8, 1), {{"binned by 2", {WriteRoi(64, 20, 576, 220)}, half, Match::Leading}}),
          Lists(product, StartedAt(k8, 2), {{"binned by 4", {WriteRoi(32, 12, 544, 212)}, quarter, Match::Leading}})};
}

// A switch from 8-bit samples to `format` and back: the memory held, the
// FIFO reset, the sample width, the bandwidth's memory and line for the new
// samples; the memory let go.
inline Camera SampleWidthSwitch(uint16_t product, int64_t format, const Rows& memory, uint32_t line) {
  return Lists(product, StartedAt(),
               {{"to wider",
                 {PixelFormat(format)},
                 Join<Row>({{B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 1)}, memory, Line(line)}),
                 Match::Leading},
                {"to 8 bits", {PixelFormat(k8)}, {B(0xB200, 0)}, Match::Ending}});
}

}  // namespace vantrel::test::cases::sensor304b
