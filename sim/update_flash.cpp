// The flash a firmware update writes through the USB controller: the
// controller's own firmware flash, and the FPGA's configuration flash while
// programming mode (request 0x35, index 1) is on. Blocks arrive with request
// 0x31 (OUT, index = address in 256-byte units), are read back with 0x32
// (IN), sectors of 64 KiB are erased to 0xFF with 0x33 (IN, index = sector)
// and 0x34 (IN, value 0) answers the busy state. Flash only clears bits:
// a block written over an unerased one keeps the AND of both.
//
// The FPGA programming port shares the request numbers; its transfers are
// short (an instruction with at most 16 data bytes) and its steps carry a
// value, so longer transfers and a step without one are the flash's.
#include <algorithm>
#include <cstring>

#include "device.h"
#include "host/overlapped.h"

namespace vsim {
namespace {

using vantrel::host::kErrorGenFailure;

constexpr uint32_t kFlashBytes = 4u << 20;
constexpr uint32_t kSector = 64u << 10;
constexpr uint32_t kUnit = 256;
constexpr uint16_t kPortTransferMax = 17;

}  // namespace

std::vector<uint8_t>& UpdateFlash(Device& d, bool fpga) {
  std::vector<uint8_t>& flash = fpga ? d.fpgaFlash : d.firmwareFlash;
  if (flash.empty()) flash.assign(kFlashBytes, 0xFF);
  return flash;
}

bool IsUpdateFlashRequest(uint8_t request, bool in, uint16_t value, uint16_t length) {
  switch (request) {
    case 0x31:
      return !in && length > kPortTransferMax;
    case 0x32:
      return in && length > kPortTransferMax;
    case 0x33:
      return in;
    case 0x34:
      return in && value == 0;
    default:
      return false;
  }
}

uint32_t HandleUpdateFlash(Device& d, uint8_t request, uint16_t index, uint8_t* data, uint16_t length,
                           uint32_t* transferred) {
  std::vector<uint8_t>& flash = UpdateFlash(d, d.port.programming);
  const uint64_t address = uint64_t{index} * kUnit;
  switch (request) {
    case 0x31:
    case 0x32:
      if (address + length > flash.size()) return kErrorGenFailure;
      if (request == 0x31) {
        for (uint16_t i = 0; i < length; ++i) flash[address + i] &= data[i];
      } else {
        std::memcpy(data, flash.data() + address, length);
      }
      *transferred = length;
      return 0;
    case 0x33: {
      const uint64_t at = uint64_t{static_cast<uint8_t>(index)} * kSector;
      if (at + kSector > flash.size()) return kErrorGenFailure;
      std::fill(flash.begin() + static_cast<long>(at), flash.begin() + static_cast<long>(at + kSector), 0xFF);
      ++d.flashErases;
      break;
    }
    default:
      break;
  }
  // One status byte: 0, not busy.
  if (length) data[0] = 0;
  *transferred = length ? 1 : 0;
  return 0;
}

}  // namespace vsim
