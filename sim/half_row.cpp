// The boards that frame themselves: free run, a frame period in board
// clocks, the sensor controller's 32-bit registers behind a window of board
// registers, and the 27200-column sensor's frames sent as half-row units in
// four passes (vantrel_sim.h). A frame of 557 MB is made piece by piece as
// the reads take it, never whole.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "device.h"

namespace vsim {
namespace {

constexpr uint32_t kRowBytes = 27200, kHalf = kRowBytes / 2;
constexpr uint32_t kUnanswered = 0x5A000000;
// The basic trailer's frame number and tick count, bytes before its end.
constexpr uint32_t kNumberBack = 20, kTicksBack = 12;

// For each byte of a unit as sent, the byte of the half row it shows: [0] a
// left half, [1] a right (mirrored) one. A unit's bytes come group-reversed
// in fives from an order s = 3400 i + 1700 j + 425 k + 25 n + t that takes
// channel i of byte t of block 17 (j + 2k) + n of the half row's 136 blocks
// of 100 bytes (the channels at every fourth byte).
using Order = std::array<std::array<uint16_t, kHalf>, 2>;
Order MakeOrder() {
  Order o{};
  for (uint32_t s = 0; s < kHalf; ++s) {
    const uint32_t i = s / 3400, j = s % 3400 / 1700, k = s % 1700 / 425, n = s % 425 / 25, t = s % 25;
    const uint32_t sent = s / 5 * 5 + 4 - s % 5;
    const uint32_t shown = (17 * (j + 2 * k) + n) * 100 + i + 4 * t;
    o[0][sent] = static_cast<uint16_t>(shown);
    o[1][sent] = static_cast<uint16_t>(kHalf - 1 - shown);
  }
  return o;
}
// The units as sent of a half row whose first byte shows `shift`: pixel x
// of row r is (x + 3 r) & 0xFF, so a unit is one of 512 (left or right
// half, 256 shifts), made once and copied from then on.
class Units {
 public:
  Units() : bytes_(size_t{2} * 256 * kHalf) {
    const Order o = MakeOrder();
    for (uint32_t right = 0; right < 2; ++right)
      for (uint32_t shift = 0; shift < 256; ++shift) {
        uint8_t* unit = &bytes_[(size_t{right} * 256 + shift) * kHalf];
        for (uint32_t p = 0; p < kHalf; ++p) unit[p] = static_cast<uint8_t>(shift + o[right][p]);
      }
  }
  const uint8_t* Of(uint32_t right, uint32_t shift) const {
    return &bytes_[(size_t{right} * 256 + shift % 256) * kHalf];
  }

 private:
  std::vector<uint8_t> bytes_;
};
const Units& SentUnits() {
  static const Units units;
  return units;
}

uint32_t Controller(const Device& d, uint16_t address) {
  for (const auto& [a, v] : d.controller)
    if (a == address) return v;
  return kUnanswered | address;
}

void SetController(Device& d, uint16_t address, uint32_t value) {
  for (auto& [a, v] : d.controller)
    if (a == address) {
      v = value;
      return;
    }
  d.controller.emplace_back(address, value);
}

bool TriggerMode(const Device& d) { return d.config.triggerRegister && d.registers[d.config.triggerRegister] != 0; }

}  // namespace

void SelfFramingWritten(Device& d, uint16_t reg, uint16_t value) {
  const VsimConfig& c = d.config;
  if (c.freeRunRegister && reg == c.freeRunRegister) d.changed.notify_all();
  const uint16_t w = c.controllerWindow;
  if (!w || reg < w || reg > w + 3) return;
  if (reg == w + 1) d.controllerHigh = value;
  if (reg == w + 2) SetController(d, d.registers[w], d.controllerHigh << 16 | value);
  if (reg == w + 3) {
    const uint32_t v = Controller(d, value);
    d.registers[static_cast<uint16_t>(w + 0x100)] = static_cast<uint16_t>(v >> 16);
    d.registers[static_cast<uint16_t>(w + 0x101)] = static_cast<uint16_t>(v & 0xFFFF);
  }
}

bool FreeRunHolds(const Device& d) {
  const VsimConfig& c = d.config;
  return c.freeRunRegister && d.registers[c.freeRunRegister] == 0 && !TriggerMode(d);
}

uint64_t FramePeriodUs(const Device& d) {
  const VsimConfig& c = d.config;
  if (!c.framePeriodClockKHz || c.unpaced) return 0;
  const uint64_t clocks =
      uint64_t{d.registers[c.framePeriodRegisters[0]]} << 16 | d.registers[c.framePeriodRegisters[1]];
  return clocks * 1000u / c.framePeriodClockKHz;
}

void HalfRowBegin(Device& d, const VsimConfig& geometry, uint32_t number) {
  const uint32_t written = d.config.cropHeightRegister ? d.registers[d.config.cropHeightRegister] : 0;
  const uint32_t rows = written ? written : geometry.height;
  d.halfRow = {rows * kRowBytes + geometry.trailerBytes, 0, rows, number};
}

uint32_t HalfRowPiece(Device& d, uint8_t* out, uint32_t length) {
  HalfRowFrame& f = d.halfRow;
  const Units& units = SentUnits();
  const uint32_t perPass = f.rows / 2, image = 4 * perPass * kHalf;
  const uint32_t n = std::min(length, f.total - f.sent);
  for (uint32_t done = 0; done < n;) {
    const uint32_t at = f.sent + done;
    if (at >= image) {
      // The trailer: the frame number and its ticks, zeros around them.
      const uint32_t back = f.total - at;
      uint8_t byte = 0;
      if (back <= kNumberBack && back > kNumberBack - 4)
        byte = static_cast<uint8_t>(f.number >> 8 * (kNumberBack - back));
      const uint64_t ticks = uint64_t{f.number} * 1000000u;
      if (back <= kTicksBack && back > kTicksBack - 8) byte = static_cast<uint8_t>(ticks >> 8 * (kTicksBack - back));
      out[done++] = byte;
      continue;
    }
    const uint32_t unit = at / kHalf, within = at % kHalf, pass = unit / perPass, k = unit % perPass;
    const uint32_t row = pass % 2 ? f.rows - 1 - k : k, right = pass >= 2 ? 1 : 0;
    const uint32_t take = std::min(n - done, kHalf - within);
    std::memcpy(out + done, units.Of(right, right * kHalf + 3 * row) + within, take);
    done += take;
  }
  f.sent += n;
  return n;
}

}  // namespace vsim
