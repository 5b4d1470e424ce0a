// A PCIe board's read reply as the register-file protocol checks it before
// any byte of it is used: the request it answers is in the first four bytes
// (request id, data bytes asked), the reply after them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "pcie/pci_wire.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const auto id = static_cast<uint16_t>(data[0] << 8 | data[1]);
  const auto count = static_cast<uint16_t>(data[2] << 8 | data[3]);
  const std::vector<uint8_t> reply(data + 4, data + size);  // exactly the bytes read, so overreads show
  if (vantrel::pcie::CheckReadReply(reply.data(), reply.size(), id, count) != 0) return 0;
  if (reply.size() < vantrel::pcie::kPrefixAndHeader + count) __builtin_trap();
  std::vector<uint8_t> out(count);
  if (count) std::memcpy(out.data(), reply.data() + vantrel::pcie::kPrefixAndHeader, count);
  return 0;
}
