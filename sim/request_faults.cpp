// The faults a test arms by request kind (VSIM_FAULT_NTH, VSIM_FAULT_TO):
// which kinds a vendor request is of, the registers it reaches, and whether
// an armed fault fails it.
#include "device.h"
#include "models/boards/c2630_requests.h"
#include "sony_bulk.h"

namespace vsim {
namespace {

namespace c2630 = vantrel::c2630req;

// One vendor request as the tests below pass it around; data is borrowed from the caller and may
// be null, which the pair scan checks for.
struct ControlRequest {
  bool in;
  uint8_t code;
  uint16_t value, index, length;
  const uint8_t* data;
};

bool SingleWriteRequest(const Device& d, uint8_t code) {
  switch (code) {
    case 0x0B:
    case 0x0D:
    case 0x0E:
    case 0x26:
      return true;
    case c2630::kBridgeWrite:
      return d.config.board2630 != 0;
    default:
      // A configured code of 0 means no extra write request, so request 0 doesn't match it.
      return d.config.sensorWriteRequest && code == d.config.sensorWriteRequest;
  }
}

bool Request2630(const Device& d, uint8_t code) {
  if (!d.config.board2630) return false;
  switch (code) {
    case c2630::kBridgeWrite:
    case c2630::kFormat:
    case c2630::kLegacyStep:
    case c2630::kLegacyFinish:
    case c2630::kBulkStopped:
      return true;
    default:
      return false;
  }
}

// The sensor register a bridge write reaches, or -1 when the request is none.
int32_t BridgedRegister(const Device& d, const ControlRequest& q) {
  const VsimConfig& c = d.config;
  if (q.code != 0x0B) return -1;
  // The 16-bit window is tried first, so an index inside it is not decoded as a 0x10xx bridge
  // address.
  if (c.sensorWindow16 && q.index >= c.sensorWindow16 && q.index - c.sensorWindow16 < c.sensorWindowSize)
    return q.index - c.sensorWindow16;
  if (!c.bridgeBase || (q.index & 0xFF00) != 0x1000) return -1;
  // With a base of 0x3000, index 0x1002 and value 0x3400 give 0x3000 + 0x200 + 0x34 = 0x3234. The
  // cast wraps the sum to 16 bits, so a register found here can't be mistaken for -1.
  return static_cast<uint16_t>(c.bridgeBase + (q.index & 0xFF) * 0x100u + (q.value >> 8));
}

bool ListCarries(const ControlRequest& q, bool records, uint32_t reg) {
  bool carries = false;
  if (records) {
    // The upper half of reg narrows the match to one target; 0 there accepts the register on any
    // target.
    const uint32_t target = reg >> 16;
    ForEachBulkRecord(q.data, q.length, [&](uint16_t t, uint16_t r, uint16_t) {
      carries = carries || (r == (reg & 0xFFFF) && (!target || t == target));
    });
    return carries;
  }
  // Each entry takes four bytes, of which the first two are the register, low byte first: 34 12 is
  // 0x1234. A trailing partial entry is ignored.
  for (uint32_t i = 0; q.data && i + 4 <= q.length; i += 4)
    carries = carries || static_cast<uint32_t>(q.data[i] | q.data[i + 1] << 8) == reg;
  return carries;
}

// Whether the request reaches register `reg` as a request of `kind`.
bool Reaches(const Device& d, const ControlRequest& q, int kind, uint32_t reg) {
  switch (kind) {
    case VSIM_KIND_RECORDS:
      return ListCarries(q, true, reg);
    case VSIM_KIND_PAIRS:
      return ListCarries(q, false, reg);
    case VSIM_KIND_BRIDGE:
      return static_cast<uint32_t>(BridgedRegister(d, q)) == reg;
    default:
      return q.index == reg;
  }
}

bool OfKind(const Device& d, const ControlRequest& q, int kind) {
  const bool list = !q.in && q.length > 0;
  switch (kind) {
    case VSIM_KIND_WRITE:
      return SingleWriteRequest(d, q.code);
    case VSIM_KIND_RECORDS:
      return q.code == 0x22 && list;
    case VSIM_KIND_BRIDGE:
      return BridgedRegister(d, q) >= 0;
    case VSIM_KIND_PAIRS:
      return (q.code == 0xDA || q.code == 0xDB) && list;
    case VSIM_KIND_2630:
      return Request2630(d, q.code);
    case VSIM_KIND_I2C:
      return q.code == 0x26 || q.code == 0x27;
    default:
      return false;
  }
}

}  // namespace

bool KindFaultFails(Device& d, bool in, uint8_t code, uint16_t value, uint16_t index, const uint8_t* data,
                    uint16_t length) {
  const ControlRequest q{in, code, value, index, length, data};
  bool fails = false;
  // The loop doesn't stop at the first failure, because one request can be of several kinds (0x26
  // is both a write and I2C) and each kind keeps its own counts.
  for (int kind = 0; kind < VSIM_KINDS; ++kind) {
    Faults::OfKind& k = d.faults.kinds[kind];
    if ((!k.count && !k.regCount) || !OfKind(d, q, kind)) continue;
    if (k.regCount && Reaches(d, q, kind, k.reg)) {
      // VSIM_FAULT_EVERY is left as it is, so that fault stays armed.
      if (k.regCount != VSIM_FAULT_EVERY) --k.regCount;
      fails = true;
    }
    if (!k.count) continue;
    // With before = 2 and count = 1, two requests of the kind pass this countdown and the third
    // fails. A request the register fault already failed still uses up a step.
    if (k.before) {
      --k.before;
    } else {
      --k.count;
      fails = true;
    }
  }
  return fails;
}

}  // namespace vsim
