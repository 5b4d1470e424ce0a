// The C2630 board: its bridge registers written by request 0x51, the frame
// format of request 0x11, the legacy steps that open and close its block
// stream, the bulk-stop flag, the frame's size from the bridge's geometry
// record, and the end of a frame in the family's block plan.
#include "device.h"
#include "models/c2630/c2630_requests.h"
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

bool ZeroLengthAfter(const Device& d, uint32_t last, uint32_t asked) {
  if (last == asked) return true;
  return d.config.board2630 && last % kAlignedRemainder != 0;
}

}  // namespace vsim
