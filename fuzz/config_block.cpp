// The "XW" configuration block of the EEPROM: any content reads as a block of
// at most 128 bytes or as absent, and a block read back is written anew as
// one the reader takes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/trace.h"
#include "device/stored_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vantrel::g_logFlags.store(vantrel::kTraceDebug);
  vantrel::EepromCfg cfg;
  const HRESULT hr = vantrel::ParseEepromCfg(data, size, cfg);
  if (hr != vantrel::S_OK) {
    if (cfg.version != 0 || !cfg.data.empty()) std::abort();
    return 0;
  }
  if (cfg.data.size() > vantrel::kEepromCfgMax) std::abort();
  std::vector<uint8_t> block;
  if (vantrel::BuildEepromCfg(cfg.version, cfg.data.data(), static_cast<uint32_t>(cfg.data.size()), 128, block) < 0)
    return 0;
  vantrel::EepromCfg again;
  if (vantrel::ParseEepromCfg(block.data(), block.size(), again) != vantrel::S_OK || again.data != cfg.data ||
      again.version != cfg.version)
    std::abort();
  return 0;
}
