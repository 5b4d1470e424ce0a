// A device's register space in memory behind read and write ports, with the
// faults a real port shows: a failing transfer and a short one.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "gentl/genicam_access.h"
#include "support/temp_dir.h"
#include "support/tree_paths.h"

namespace vantrel::test {

class RegisterSpace {
 public:
  static constexpr uint64_t kSize = 0x10000;

  std::vector<uint8_t> bytes = std::vector<uint8_t>(kSize, 0);
  HRESULT fail = S_OK;   // every transfer fails with this when set
  uint64_t shortBy = 0;  // every transfer moves this many bytes fewer
  int calls = 0;
  uint64_t lastAddress = 0;
  std::vector<uint8_t> lastWrite;
  std::vector<std::pair<uint64_t, std::vector<uint8_t>>> writes;  // every write, in order

  gentl::TLPort reader() {
    return [this](uint64_t address, uint8_t* buffer, uint64_t* length) {
      return Move(address, length, [&](uint8_t* at, uint64_t n) { std::memcpy(buffer, at, n); });
    };
  }
  gentl::TLPort writer() {
    return [this](uint64_t address, uint8_t* buffer, uint64_t* length) {
      return Move(address, length, [&](uint8_t* at, uint64_t n) {
        std::memcpy(at, buffer, n);
        lastWrite.assign(buffer, buffer + n);
        writes.emplace_back(address, lastWrite);
      });
    };
  }

  void put(uint64_t address, const std::vector<uint8_t>& data) {
    std::memcpy(&bytes.at(address), data.data(), data.size());
  }
  void putText(uint64_t address, const std::string& text) { std::memcpy(&bytes.at(address), text.data(), text.size()); }
  std::vector<uint8_t> at(uint64_t address, size_t n) const {
    return {bytes.begin() + static_cast<long>(address), bytes.begin() + static_cast<long>(address + n)};
  }

 private:
  template <typename Copy>
  HRESULT Move(uint64_t address, uint64_t* length, Copy copy) {
    ++calls;
    lastAddress = address;
    if (fail != S_OK) return fail;
    if (address > kSize || *length > kSize - address) return E_INVALIDARG;
    const uint64_t n = *length > shortBy ? *length - shortBy : 0;
    copy(bytes.data() + address, n);
    *length = n;
    return S_OK;
  }
};

inline std::string CameraDescription() { return ReadFile(InSourceTree("tests/gentl_desc/camera.xml")); }

}  // namespace vantrel::test
