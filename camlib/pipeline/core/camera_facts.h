// What the pipeline reads of its camera: the model record's fields and the
// per-camera configuration store. The camera layer fills these; the
// pipeline never reaches past them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/model_flags.h"

namespace vantrel::pl {

struct PlModel {
  uint64_t flags = 0;  // modelflag bits
  uint16_t gainMin = 100, gainMax = 100, gainDefault = 100;
  int32_t maxWidth = 0, maxHeight = 0;
  uint32_t resolutions = 1;
  uint8_t sensorBits = 8;
  uint8_t ispBits = 8;
  uint8_t contrastMode = 0;
  uint8_t toneCurve = 0;  // the model supports a tone-mapping curve
  uint8_t antiShutterDefault = 0;
  uint8_t cgDefault = 0;
  uint8_t lowNoiseDefault = 0;
  bool perResolutionExposure = false;
  // Automatic exposure also steps on every N-th frame that does not yet show
  // the last setting; 0 = only on frames taken with the last setting.
  uint32_t aeStepInterval = 0;

  bool mono() const { return (flags & modelflag::kMono) != 0; }
  bool isp() const { return (flags & modelflag::kIsp) != 0; }
  bool gainRange() const { return gainMax > gainMin; }
};

// The per-camera store: decimal values under dotted keys. The typed reads
// with their range rules are the pipeline's (settings.cpp).
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::optional<int64_t> Get(const std::string& key) const = 0;
  virtual void Put(const std::string& key, int64_t value) = 0;
  // White balance in temperature/tint (true) or RGB-gain mode.
  virtual bool TempTintMode() const = 0;
  virtual bool AutoExposureDefault() const = 0;
};

// A store held in memory (tests, and cameras without a backing store).
class MemoryStore : public SettingsStore {
 public:
  std::optional<int64_t> Get(const std::string& key) const override {
    const auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  void Put(const std::string& key, int64_t value) override { values[key] = value; }
  bool TempTintMode() const override { return tempTint; }
  bool AutoExposureDefault() const override { return aeDefault; }

  std::map<std::string, int64_t> values;
  bool tempTint = true;
  bool aeDefault = true;
};

}  // namespace vantrel::pl
