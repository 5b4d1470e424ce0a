// The default preset of a camera and the clamping that brings any stored
// preset inside what the camera's model allows before it is applied.
#pragma once

#include <cstdint>

#include "device/preset_record.h"

namespace vantrel {

// The sample depths that scale the black level, in the order they are
// looked for among the model's pixel formats: the first one offered counts.
enum class BlackLevelDepth : uint8_t {
  kNone,
  kRaw10,  // RAW10 or RAW10PACK
  kRaw11,
  kRaw12,  // RAW12, GMCY12 or RAW12PACK
  kRaw14,
  kRaw16,
};

// What the pipeline side knows of its camera model and device, gathered once
// per call so that the rules below stay free of the catalogue and the device.
struct PresetModel {
  // Model features.
  bool mono = false;
  bool skip = false;
  bool tecOnOff = false;
  bool blackLevel = false;
  bool heater = false;
  bool levelRange = false;
  bool gainRange = false;
  bool tempTint = true;          // white balance as temperature/tint, else RGB gains
  uint32_t caps = 0;             // device capability bits (devcap)
  uint32_t enabledFormats = 0;   // bit n: pixel format n is offered (n < 20)
  uint32_t excludedFormats = 0;  // bit n: format n is not offered at the resolution used
  BlackLevelDepth depth = BlackLevelDepth::kNone;
  // Model defaults.
  uint8_t defPixelFormat = 0;
  uint8_t defSpeed = 0;
  uint8_t defSkip = 0;
  uint8_t defTec = 0;
  uint8_t defDenoise = 0;
  uint8_t defHighFullWell = 0;
  uint8_t defLowPower = 0;
  uint8_t defReadoutMode = 0;
  uint8_t defCds = 0;
  uint8_t defTriggerCancel = 0;
  uint8_t defLane = 0;
  uint16_t defFan = 0;
  uint16_t defBlackLevel = 0;  // in 8-bit units
  uint16_t defHeat = 0;
  uint16_t defUsm = 0;
  uint16_t defVoltageBias = 0;
  uint16_t voltageBiasDefault = 0;  // preferred over defVoltageBias when not 0
  uint16_t hdrKDefault = 0;
  uint16_t hdrBDefault = 0;
  uint16_t hdrThresholdDefault = 0;
  int32_t defTecTarget = 0;
  uint32_t expoMax = 0;
  uint32_t expoDefault = 0;
  uint32_t lowPowerTime = 0;  // 0: no low-power timer
  // Model and device limits.
  uint16_t maxFanSpeed = 0;
  uint16_t heatMax = 0;
  uint16_t lightSourceMax = 0;
  uint16_t voltageBiasMin = 0;
  uint16_t voltageBiasMax = 0;  // 0: no voltage-bias setting
  int32_t tecTargetMin = 0;
  int32_t tecTargetMax = 0;
  uint8_t overclockMax = 0;
  uint8_t laneCount = 0;
};

// The camera's default record; `pipelineDefaults` is null without a pipeline.
void DefaultPreset(const PresetModel& model, const pl::PipelineSettings* pipelineDefaults, PresetRecord* rec);

// Clamps every field of `rec` to what `model` allows (its excluded formats
// are those of the resolution the preset will be applied at).
void LimitPreset(const PresetModel& model, PresetRecord* rec);

}  // namespace vantrel
