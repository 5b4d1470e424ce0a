// The store block in the camera's EEPROM: any device content loads as a tree
// or leaves the store empty; no read goes past what the device holds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/implcfg.h"
#include "base/trace.h"

namespace {

class InputEeprom : public vantrel::ImplcfgEeprom {
 public:
  InputEeprom(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  HRESULT read_EEPROM(int32_t address, uint8_t* buffer, uint32_t length) override {
    if (address < 0 || static_cast<size_t>(address) >= size_) return vantrel::E_FAIL;
    const size_t n = std::min<size_t>(length, size_ - static_cast<size_t>(address));
    std::copy_n(data_ + address, n, buffer);
    return static_cast<HRESULT>(n);
  }
  HRESULT write_EEPROM(int32_t, const uint8_t*, uint32_t length) override { return static_cast<HRESULT>(length); }

 private:
  const uint8_t* data_;
  size_t size_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vantrel::g_logFlags.store(vantrel::kTraceDebug);
  InputEeprom eeprom(data, size);
  vantrel::Implcfg cfg(u"Model", u"eeprom");
  cfg.init_eeprom(&eeprom);
  cfg.GetUInt("ExposureTime", 0);
  cfg.GetBlob("pgt");
  cfg.dump(&eeprom);
  return 0;
}
