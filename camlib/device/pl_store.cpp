#include "device/pl_store.h"

#include <cstdint>
#include <limits>

#include "base/implcfg.h"

namespace vantrel {

std::optional<int64_t> CfgSettingsStore::Get(const std::string& key) const {
  if (!cfg_ || !cfg_->active()) return std::nullopt;
  // The typed getter answers its default for a missing key; two different
  // defaults tell a missing key from a stored one.
  constexpr int32_t kLow = std::numeric_limits<int32_t>::min();
  constexpr int32_t kHigh = std::numeric_limits<int32_t>::max();
  const int32_t low = cfg_->GetInt(key.c_str(), kLow);
  if (low != kLow) return low;
  if (cfg_->GetInt(key.c_str(), kHigh) != kHigh) return low;
  return std::nullopt;
}

void CfgSettingsStore::Put(const std::string& key, int64_t value) {
  if (!cfg_) return;
  if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
    cfg_->PutInt(key.c_str(), static_cast<int32_t>(value));
  else if (value >= 0 && value <= std::numeric_limits<uint32_t>::max())
    cfg_->PutUInt(key.c_str(), static_cast<uint32_t>(value));
}

bool CfgSettingsStore::TempTintMode() const { return !cfg_ || cfg_->tempTint; }

bool CfgSettingsStore::AutoExposureDefault() const { return cfg_ && cfg_->autoExposure; }

}  // namespace vantrel
