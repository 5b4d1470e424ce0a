// The per-camera store as the pipeline sees it: its own settings keys read
// and written through the typed accessors of Implcfg.
#pragma once

#include "pipeline/core/camera_facts.h"

namespace vantrel {

class Implcfg;

class CfgSettingsStore final : public pl::SettingsStore {
 public:
  explicit CfgSettingsStore(Implcfg* cfg) : cfg_(cfg) {}
  // Absent when the key is missing or the store is inactive.
  std::optional<int64_t> Get(const std::string& key) const override;
  void Put(const std::string& key, int64_t value) override;
  bool TempTintMode() const override;
  bool AutoExposureDefault() const override;

 private:
  Implcfg* cfg_;
};

}  // namespace vantrel
