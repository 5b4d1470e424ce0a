// The board FPGA's programming port as the USB controller bridges it: 0x35
// enters (index 1) and leaves (0) programming mode, 0x34 steps the port and
// answers its status, 0x31 takes an instruction with its data, 0x32 answers
// what the last instruction returns.
#include <algorithm>
#include <cstring>

#include "device.h"
#include "host/overlapped.h"

namespace vsim {
namespace {

using vantrel::host::kErrorGenFailure;

constexpr uint8_t kReady = 0x00, kNotProgramming = 0x99;

uint32_t Answer(const uint8_t* bytes, uint32_t size, uint8_t* data, uint16_t length, uint32_t* transferred) {
  const uint32_t n = std::min<uint32_t>(size, length);
  std::memcpy(data, bytes, n);
  *transferred = n;
  return 0;
}

// Status byte, then the bits the instruction returns.
uint32_t ReadBack(const FpgaPort& p, uint8_t* data, uint16_t length, uint32_t* transferred) {
  uint8_t reply[17] = {kReady};
  switch (p.instruction) {
    case 0x0F:
      std::memcpy(reply + 1, &p.identity, 4);
      break;  // little-endian
    case 0xF2:
      std::memcpy(reply + 1, p.security, 16);
      break;
    case 0xA8:
    case 0xAA:
      reply[1] = 0x01;
      break;  // unlocked
    default:
      break;  // enable, frame status, verify: all clear
  }
  return Answer(reply, sizeof reply, data, length, transferred);
}

}  // namespace

uint32_t HandleFpgaPort(Device& d, bool in, uint8_t request, uint16_t index, uint8_t* data, uint16_t length,
                        uint32_t* transferred) {
  FpgaPort& p = d.port;
  switch (request) {
    case 0x35:
      p.programming = index == 1;
      return 0;
    case 0x34: {
      const uint8_t status = p.programming ? kReady : kNotProgramming;
      return in ? Answer(&status, 1, data, length, transferred) : kErrorGenFailure;
    }
    case 0x31:
      if (in || length == 0 || !p.programming) return kErrorGenFailure;
      p.instruction = data[0];
      p.instructions.push_back(data[0]);
      if (p.instruction == 0xAE && length >= 2) p.frameMode = data[1];
      if (p.instruction == 0xEE) {
        uint8_t frame[16] = {};
        std::memcpy(frame, data + 1, std::min<uint32_t>(16, length - 1u));
        p.frames.insert(p.frames.end(), frame, frame + 16);
      }
      *transferred = length;
      return 0;
    case 0x32:
      if (!in || !p.programming) return kErrorGenFailure;
      return ReadBack(p, data, length, transferred);
    default:
      return kErrorGenFailure;
  }
}

namespace {

// Copies up to max bytes of one of the port's logs; returns its size.
uint32_t CopyPortLog(int id, std::vector<uint8_t> FpgaPort::*log, uint8_t* out, uint32_t max) {
  Device* d = FindDevice(id);
  if (!d) return 0;
  std::lock_guard<std::mutex> lock(d->mutex);
  const std::vector<uint8_t>& bytes = d->port.*log;
  const auto count = static_cast<uint32_t>(bytes.size());
  if (out) std::memcpy(out, bytes.data(), std::min(count, max));
  return count;
}

}  // namespace
}  // namespace vsim

extern "C" {

int vsim_fpga_port(int id, uint32_t identity, const uint8_t security[16]) {
  vsim::Device* d = vsim::FindDevice(id);
  if (!d) return 0;
  std::lock_guard<std::mutex> lock(d->mutex);
  d->port.identity = identity;
  if (security) std::memcpy(d->port.security, security, 16);
  return 1;
}

uint32_t vsim_fpga_frames(int id, uint8_t* out, uint32_t max) {
  return vsim::CopyPortLog(id, &vsim::FpgaPort::frames, out, max);
}

uint32_t vsim_fpga_instructions(int id, uint8_t* out, uint32_t max) {
  return vsim::CopyPortLog(id, &vsim::FpgaPort::instructions, out, max);
}

}  // extern "C"
