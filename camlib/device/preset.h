// A camera's table of named presets: kept in the per-camera store, captured
// from and applied to the camera's current settings. The pipeline side of
// the camera owns one and lends it the operations below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "device/preset_blob.h"
#include "device/preset_limits.h"
#include "device/preset_record.h"

namespace vantrel {

class Implcfg;

// What presets need from the camera and its image pipeline.
class PresetHost {
 public:
  virtual bool HasPipeline() = 0;
  // The settings block of the pipeline (8-bit, else 16-bit), with each
  // auxiliary rectangle the pipeline marks as set in relative form and, in
  // RGB white-balance mode, the gains in the temperature/tint words. False
  // without a pipeline.
  virtual bool CaptureSettings(pl::PipelineSettings* out) = 0;
  // The pipeline's default block; false without a pipeline.
  virtual bool DefaultSettings(pl::PipelineSettings* out) = 0;
  // Copies the block into the pipeline under its lock, applies and saves it.
  virtual void ApplySettings(const pl::PipelineSettings& block) = 0;
  // Fills the device part of a record (speed onwards) from the camera.
  virtual void CaptureDevice(PresetRecord* rec) = 0;
  // Sends the device part of a limited record to the camera, setter by setter.
  virtual void ApplyDevice(const PresetRecord& rec) = 0;
  // The model facts for the resolution a preset is applied at: the current
  // one, or the model's default resolution for the default record.
  virtual PresetModel Model(bool defaultRecord) = 0;
  // The resolution whose pixel-format key a preset stores its format under,
  // or -1 when the model has one format list for all resolutions.
  virtual int32_t PixelFormatListIndex() = 0;
  virtual uint8_t PixelFormat() = 0;
  virtual void SetPixelFormat(uint8_t format) = 0;

 protected:
  ~PresetHost() = default;
};

class Preset {
 public:
  // `store` and `host` are not owned and outlive the table. `modelName` names
  // the table; RGB white-balance tables get "@WBRGB" appended.
  Preset(Implcfg* store, PresetHost* host, const char16_t* modelName);

  int LoadPresets();
  int SavePresets();
  std::vector<uint8_t> BuildBlob() const { return BuildPresetBlob(tableName_, table_); }

  // A zero record when the index is out of range.
  PresetRecord GetPreset(size_t index) const;
  void CapturePreset(PresetRecord* rec);
  // Index -1 applies the camera's defaults. 0, or -1 without a pipeline or
  // for an empty record.
  int ApplyPreset(int32_t index);

  const std::u16string& tableName() const { return tableName_; }
  std::vector<PresetRecord>& table() { return table_; }
  const std::vector<PresetRecord>& table() const { return table_; }

 private:
  const char* Key() const;
  bool RecordToApply(int32_t index, PresetRecord* rec);
  void StorePixelFormat(uint8_t format);

  Implcfg* store_;
  PresetHost* host_;
  std::u16string tableName_;
  std::vector<PresetRecord> table_;
};

}  // namespace vantrel
