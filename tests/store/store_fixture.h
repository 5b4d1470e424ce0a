// Shared set-up of the per-camera store tests: the trace level, the library
// configuration, a registry in memory and an EEPROM in memory.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/dllcfg.h"
#include "base/implcfg.h"
#include "base/trace.h"
#include "host/registry.h"
#include "host/wtext.h"
#include "support/debug_capture.h"

namespace vantrel::test {

// The camera's EEPROM as the store sees it: reads and writes inside the
// memory return the byte count, anything beyond fails.
class FakeEeprom : public ImplcfgEeprom {
 public:
  std::vector<uint8_t> memory = std::vector<uint8_t>(0x20000, 0);
  HRESULT failWith = S_OK;  // non-zero: every transfer fails with it

  HRESULT read_EEPROM(int32_t address, uint8_t* buffer, uint32_t length) override {
    if (!Fits(address, length)) return failWith ? failWith : E_FAIL;
    std::copy_n(memory.begin() + address, length, buffer);
    return static_cast<HRESULT>(length);
  }
  HRESULT write_EEPROM(int32_t address, const uint8_t* buffer, uint32_t length) override {
    if (!Fits(address, length)) return failWith ? failWith : E_FAIL;
    std::copy_n(buffer, length, memory.begin() + address);
    return static_cast<HRESULT>(length);
  }
  uint8_t* at(size_t address) { return memory.data() + address; }

 private:
  bool Fits(int32_t address, uint32_t length) const {
    return failWith == S_OK && address >= 0 && uint64_t(address) + length <= memory.size();
  }
};

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedFlags_ = g_logFlags.load();
    g_logFlags.store(kTraceDebug);
    MutableCfg() = DllCfg{};
    SetAppName(nullptr);
    host::SetRegistryForTest(registry_.get());
  }
  void TearDown() override {
    host::SetRegistryForTest(nullptr);
    SetAppName(nullptr);
    g_logFlags.store(savedFlags_);
  }

  bool Traced(const std::string& part) const {
    for (const std::string& m : capture_.messages())
      if (m.find(part) != std::string::npos) return true;
    return false;
  }

  std::unique_ptr<host::RegistryStore> registry_ = host::MakeMemoryRegistry();
  DebugCapture capture_;

 private:
  uint32_t savedFlags_ = 0;
};

}  // namespace vantrel::test
