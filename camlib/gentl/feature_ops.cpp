// Feature access with mirroring, and the operations that are one or two
// feature accesses (see feature_ops.h).
#include "gentl/feature_ops.h"

#include <cstring>

#include "base/model_flags.h"
#include "base/trace.h"
#include "device/caps.h"

namespace vantrel::gentl {

FeatureOps::FeatureOps(std::shared_ptr<const TLCamXml> camera, PortPair cameraPorts,
                       std::shared_ptr<const TLXml> grabber, PortPair grabberPorts, uint32_t quirks,
                       std::string producerPath)
    : camera_(std::move(camera)),
      cameraPorts_(std::move(cameraPorts)),
      grabber_(std::move(grabber)),
      grabberPorts_(std::move(grabberPorts)),
      quirks_(quirks),
      producerPath_(std::move(producerPath)) {}

HRESULT FeatureOps::MirrorEnum(const char* name, const char* entry, HRESULT cameraResult) const {
  if (cameraResult < 0 || !grabber_) return cameraResult;
  const std::optional<std::string> like = grabber_->findLike(name);
  if (!like) return cameraResult;
  return TLWriteEnum(grabberPorts_.write, grabber_.get(), like->c_str(), entry);
}

HRESULT FeatureOps::WriteEnum(const char* name, const char* entry) const {
  const std::shared_ptr<const TLCamXml> map = camera_;
  return MirrorEnum(name, entry, TLWriteEnum(cameraPorts_.write, map.get(), name, entry));
}

HRESULT FeatureOps::WriteBool(const char* name, bool on) const {
  const std::shared_ptr<const TLCamXml> map = camera_;
  return TLWriteBool(cameraPorts_.write, map.get(), name, on);
}

HRESULT FeatureOps::WriteCommand(const char* name) const {
  const std::shared_ptr<const TLCamXml> map = camera_;
  return TLWriteCommand(cameraPorts_.write, map.get(), name);
}

HRESULT FeatureOps::WriteData(const char* name, const void* data, uint32_t count) const {
  const std::shared_ptr<const TLCamXml> map = camera_;
  return TLWriteData(cameraPorts_.write, map.get(), name, data, count);
}

HRESULT FeatureOps::ReadIntegral(const char* name, int32_t* value, uint32_t offset) const {
  const std::shared_ptr<const TLCamXml> map = camera_;
  return TLReadIntegral(cameraPorts_.read, map.get(), name, value, offset);
}

uint32_t FeatureOps::GetCaps(uint64_t modelFlags) const {
  const uint32_t caps = camera_ ? CapabilityWord(*camera_) : 0;
  return caps | devcap::CapsOf({}, (modelFlags & modelflag::kCg3) != 0, 0, 0);
}

HRESULT FeatureOps::Trigger(uint16_t count) const {
  const HRESULT hr = WriteIntegral("BurstCounter", count);
  return hr < 0 ? hr : WriteCommand("SoftwareTrigger");
}

HRESULT FeatureOps::SetTriggerMode(uint8_t triggerMode, bool mixed) const {
  WriteBool("TriggerMode", triggerMode != 0);
  WriteBool("SoftwareTriggerAlwaysEnable", mixed);
  return S_OK;
}

HRESULT FeatureOps::SetCG(uint32_t mode, uint64_t modelFlags) const {
  const bool hdr = (modelFlags >> 35) & 1;
  if (!((modelFlags >> 26) & 1) && !hdr) return E_NOTIMPL;
  const uint8_t m = static_cast<uint8_t>(mode);
  return WriteEnum("ConversionGain", m == 0 ? "LCG" : m == 1 ? "HCG" : hdr ? "HDR" : "MCG");
}

HRESULT FeatureOps::SetSharpen(uint32_t value) const {
  const uint32_t max = camera_ ? camera_->sharpenMax : 0;
  return WriteIntegral("Sharpen", max * (value & 0xFFFFu) / 500u);
}

HRESULT FeatureOps::SetDenoise(uint32_t value) const {
  const uint32_t level = value & 0xFFu;
  if (level == 0) return WriteBool("DenoiseEnable", false);
  const uint32_t max = camera_ ? camera_->denoiseMax : 0;
  const HRESULT hr = WriteIntegral("DenoiseLevel", max * level / 100u);
  return hr < 0 ? hr : WriteBool("DenoiseEnable", true);
}

HRESULT FeatureOps::GetTemperature(int16_t* value) const {
  int32_t t = -2732;
  const HRESULT hr = ReadIntegral("SensorTemperature", &t);
  if (hr < 0) return hr;
  if (t <= -2730) return E_FAIL;
  if (value) *value = static_cast<int16_t>(t);
  return S_OK;
}

uint32_t FeatureOps::GetActualExposureTime(uint32_t micros) const {
  if (!camera_ || !camera_->has("ActualExposureTime")) return micros;
  if (WriteIntegral("ActualExposureTime", micros) < 0) return micros;
  int32_t back = 0;
  return ReadIntegral("ActualExposureTime", &back) < 0 ? micros : static_cast<uint32_t>(back);
}

uint32_t FeatureOps::GetFrameRateLimit(bool maximum) const {
  const std::shared_ptr<const TLCamXml> map = camera_;
  uint32_t v = 0;
  return TLReadIntegral(cameraPorts_.read, map.get(), maximum ? "MaxFrameRate" : "MinFrameRate", &v) < 0 ? 0 : v;
}

HRESULT FeatureOps::GetSequencerMode(uint8_t* on) const {
  if (!on) return E_POINTER;
  int32_t v = 0;
  const HRESULT hr = ReadIntegral("SequencerMode", &v);
  if (hr < 0) return hr;
  *on = v != 0;
  return S_OK;
}

HRESULT FeatureOps::SetSequencerEntry(const char* name, uint32_t index, uint32_t value) const {
  const uint32_t stride = camera_ ? camera_->sequencerInc : 0;
  return WriteIntegral(name, value, index * stride);
}

uint32_t FeatureOps::GetTecVoltage() const {
  int32_t v = 0;
  return ReadIntegral("TecVoltage", &v) < 0 || v < 0 ? 0 : static_cast<uint32_t>(v);
}

HRESULT FeatureOps::GetUptime(uint32_t* seconds) const {
  if (!seconds) return E_POINTER;
  const std::shared_ptr<const TLCamXml> map = camera_;
  return TLReadIntegral(cameraPorts_.read, map.get(), "Uptime", seconds);
}

HRESULT FeatureOps::PutNamedInfo(const char* name, const char* text) const {
  if (!name || std::strcmp(name, "name") != 0) return E_NOTIMPL;
  const std::shared_ptr<const TLCamXml> map = camera_;
  return TLWriteString(cameraPorts_.write, map.get(), text);
}

}  // namespace vantrel::gentl
