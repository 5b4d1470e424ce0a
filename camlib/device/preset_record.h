// One preset: a name, the pipeline's processing settings and the device
// settings that applying it restores. Presets are kept in the camera's
// configuration store, so this little-endian layout is a stored format.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pipeline/core/settings.h"

namespace vantrel {

struct PresetRecord {
  char16_t name[128];             // NUL-terminated; empty marks an unused record
  pl::PipelineSettings settings;  // as the pipeline keeps it (see accessors)
  uint8_t speed;
  uint8_t binSkip;
  uint8_t lightFrequency;  // copy of settings.HZ50
  uint8_t fan;
  uint8_t tec;      // cooler on/off
  uint8_t binning;  // BinMode in the high bits, factor in the low four
  uint16_t blackLevel;
  int32_t tecTarget;
  uint32_t triggerExpoTime;
  uint32_t videoExpoTime;
  uint32_t aeMaxTime;
  uint32_t aeMaxGain;
  uint32_t precise;   // precise frame rate
  uint8_t bandwidth;  // percent
  uint8_t denoise;
  uint8_t heater;
  uint8_t globalReset;  // bit 0
  uint16_t usmStrength;
  uint8_t usmRadius;
  uint8_t usmThreshold;
  uint8_t levelRangeMode;
  uint8_t lightSource;
  uint8_t highFullWell;  // captured only; applying leaves the device's
  uint8_t reserved491;
  uint16_t hdrK;
  uint16_t hdrB;
  uint16_t hdrThreshold;
  uint8_t overclock;
  uint8_t lowPower;
  uint8_t readoutMode;
  uint8_t cds;
  uint8_t triggerCancel;
  uint8_t bitRange;
  uint32_t lowPowerTime;
  uint8_t tailLightOff;  // inverse of the tail-light setting
  uint8_t lane;
  uint16_t voltageBias;
  uint8_t reserved512[8];

  // Two bytes of the settings block the pipeline leaves to us: the pixel
  // format and the marker that says it is kept there rather than in
  // bits 16..19 of the flags (records written before the marker existed).
  uint8_t& pixelFormat() { return settings.reserved177[0]; }
  uint8_t& formatMarker() { return settings.reserved177[1]; }
  uint8_t pixelFormat() const { return settings.reserved177[0]; }
  uint8_t formatMarker() const { return settings.reserved177[1]; }
};

constexpr size_t kPresetRecordBytes = 520;
constexpr uint8_t kPresetFormatMarker = 'F';
constexpr size_t kPresetNameUnits = 128;

static_assert(sizeof(PresetRecord) == kPresetRecordBytes, "stored record size");
static_assert(offsetof(PresetRecord, settings) == 256, "layout");
static_assert(offsetof(PresetRecord, speed) == 448, "layout");
static_assert(offsetof(PresetRecord, binning) == 453, "layout");
static_assert(offsetof(PresetRecord, tecTarget) == 456, "layout");
static_assert(offsetof(PresetRecord, aeMaxTime) == 468, "layout");
static_assert(offsetof(PresetRecord, bandwidth) == 480, "layout");
static_assert(offsetof(PresetRecord, levelRangeMode) == 488, "layout");
static_assert(offsetof(PresetRecord, hdrK) == 492, "layout");
static_assert(offsetof(PresetRecord, overclock) == 498, "layout");
static_assert(offsetof(PresetRecord, lowPowerTime) == 504, "layout");
static_assert(offsetof(PresetRecord, voltageBias) == 510, "layout");

}  // namespace vantrel
