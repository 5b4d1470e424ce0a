// The C2630 board: its bridge registers written by request 0x51, the frame
// format of request 0x11, the legacy steps that open and close its block
// stream, the bulk-stop flag, the frame's size from the bridge's geometry
// record, the end of a frame in the family's block plan, and the pace of
// the one sensor behind it whose timing the simulator knows.
#include "device.h"
#include "models/boards/c2630_requests.h"
#include "models/c2630/chip2630_desc.h"
#include "models/c2630/fpga_frame_sensor.h"

namespace vsim {
namespace {

using namespace vantrel::c2630req;  // NOLINT: the family's requests
namespace ff = vantrel::fpgaframe;
namespace ch = vantrel::chip2630;

// The FPGA's readout mode of the full frame, whose window is 16 columns
// short of its units of 8 (8 in the binned one).
constexpr uint16_t kFullReadout = 1;

// A last block of a whole number of these needs no zero-length read after it.
constexpr uint32_t kAlignedRemainder = 16384;

// The SMIA sensor of identifier 0x0577 behind the board, read in a window
// of its field: its frame length in lines (0x0340, high byte first),
// doubled by each halving a long exposure keeps in 0x3100, of its line
// length in clocks (0x0342); its clock the one the chip gives in the mode
// of 0x275A (3 in the fast link's program, 9 in the slower one's). Its
// exposure's lines (0x0202) are halved with the frame.
namespace smia {
constexpr uint16_t kIdRegisters[2] = {0x0016, 0x0017}, kId[2] = {0x05, 0x77};
constexpr uint16_t kFrameLength = 0x0340, kLineLength = 0x0342, kHalvings = 0x3100, kChipMode = 0x275A;
constexpr uint16_t kLines = 0x0202;
constexpr uint16_t kLongestHalvings = 16;
struct ModeClock {
  uint16_t mode;
  uint64_t clocksPerUs;
};
constexpr ModeClock kClocks[] = {{3, 420}, {9, 168}};

bool Known(const VsimConfig& c) {
  for (int i = 0; i < 2; ++i)
    if (c.presetRegisters[i] != kIdRegisters[i] || c.presetValues[i] != kId[i]) return false;
  return c.board2630 != 0;
}
uint64_t HighFirst(const Device& d, uint16_t reg) {
  return uint64_t{d.registers[reg] & 0xFFu} << 8 | (d.registers[(reg + 1) & 0xFFFF] & 0xFFu);
}
}  // namespace smia

void Gate(Device& d, bool open) {
  d.gateFrames = open ? Device::kGateOpen : 0;
  d.changed.notify_all();
}

}  // namespace

bool Control2630(Device& d, bool in, uint8_t code, uint16_t value, uint16_t index, uint8_t* data, uint16_t length,
                 uint32_t* transferred) {
  if (!d.config.board2630) return false;
  switch (code) {
    case kBridgeWrite: {
      if (in) return false;
      WriteRegister(d, code, index, value);
      *transferred = length;
      return true;
    }
    case kBulkStopped:
      if (!in || length < 1) return false;
      data[0] = d.gateFrames == 0 ? 1 : 0;
      *transferred = 1;
      return true;
    // The requests every board takes: their effect here, their answer as any board's.
    case kFormat:
      d.board2630.width = value;
      d.board2630.height = index;
      return false;
    case kLegacyStep:
      if (value >= kFirstSentStep) Gate(d, value == kStreamStep);
      return false;
    case kLegacyFinish:
      Gate(d, false);
      return false;
    default:
      return false;
  }
}

void Geometry2630(const Device& d, VsimConfig* c) {
  if (c->fpgaWindow2630 && d.registers[ff::kHeight] > ff::kHeightMargin) {
    const uint32_t margin = d.registers[ff::kReadoutMode] == kFullReadout ? 16 : 8;
    const uint32_t columns = uint32_t{d.registers[ff::kWidth]} * 8;
    if (columns > margin) {
      c->width = static_cast<uint16_t>(columns - margin);
      c->height = static_cast<uint16_t>(d.registers[ff::kHeight] - ff::kHeightMargin);
      return;
    }
  }
  if (c->geometry2630) {
    // The record's output width and height, each a low and a high byte.
    const auto word = [&](uint16_t reg) {
      return static_cast<uint16_t>((d.registers[reg] & 0xFF) | (d.registers[reg + 1] & 0xFF) << 8);
    };
    const uint16_t width = word(ch::kWidth), height = word(ch::kHeight);
    if (width && height) {
      c->width = width;
      c->height = height;
      return;
    }
  }
  if (!c->board2630 || !d.board2630.width || !d.board2630.height) return;
  c->width = d.board2630.width;
  c->height = d.board2630.height;
}

SensorTimes Sensor2630Times(const Device& d) {
  if (d.config.unpaced || !smia::Known(d.config)) return {};
  uint64_t perUs = 0;
  for (const smia::ModeClock& m : smia::kClocks)
    if (d.registers[smia::kChipMode] == m.mode) perUs = m.clocksPerUs;
  const uint16_t halvings = d.registers[smia::kHalvings] & 0xFF;
  if (!perUs || halvings > smia::kLongestHalvings) return {};
  const uint64_t line = smia::HighFirst(d, smia::kLineLength);
  return {(smia::HighFirst(d, smia::kFrameLength) << halvings) * line / perUs,
          LinesUs(smia::HighFirst(d, smia::kLines) << halvings, line, static_cast<double>(perUs) * 1000)};
}

bool ZeroLengthAfter(const Device& d, uint32_t last, uint32_t asked) {
  if (last == asked) return true;
  return d.config.board2630 && last % kAlignedRemainder != 0;
}

}  // namespace vsim
