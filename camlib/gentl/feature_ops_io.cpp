// I/O lines, the UART and named texts of a GenTL camera (see feature_ops.h).
#include <cstring>
#include <string>

#include "base/trace.h"
#include "gentl/feature_ops.h"
#include "host/wtext.h"

namespace vantrel::gentl {

namespace {

// One I/O feature: its read and write codes (0: none) and whether its
// register repeats per line, IOInc apart.
struct IoRow {
  const char* feature;
  uint32_t read;
  uint32_t write;
  bool perLine;
};
// clang-format off
constexpr IoRow kIo[] = {
    // feature                 read  write  per line
    {"SupportedMode",           1,    0,     true},
    {"GPIODir",                 3,    4,     true},
    {"IOFormat",                5,    6,     true},
    {"OutputInverter",          7,    8,     true},
    {"InputActivation",         9,    10,    false},
    {"DebouncerTime",           11,   12,    true},
    {"TriggerSource",           13,   14,    true},
    {"TriggerDelay",            15,   16,    true},
    {"BurstCounter",            17,   18,    false},
    {"CounterSource",           19,   20,    false},
    {"CounterValue",            21,   22,    false},
    {"ResetCounter",            0,    24,    true},
    {"PWMFreq",                 25,   26,    true},
    {"PWMDutyRatio",            27,   28,    true},
    {"PWMSource",               29,   30,    false},
    {"OutputMode",              31,   32,    true},
    {"StrobeDelayMode",         33,   34,    true},
    {"StrobeDelayTime",         35,   36,    true},
    {"StrobeDuration",          37,   38,    true},
    {"UserValue",               39,   40,    true},
    {"UARTEnable",              41,   42,    true},
    {"UARTBaudrate",            43,   44,    true},
    {"UARTLineMode",            45,   46,    true},
    {"ExpoActiveMode",          47,   48,    false},
    {"ExpoStartLine",           49,   50,    true},
    {"ExpoEndLine",             51,   52,    false},
    {"ExpoEvtActiveMode",       53,   54,    false},
    {"OutputCounterValue",      55,   56,    false},
    {"OutputPause",             0,    58,    true},
    {"InputState",              59,   0,     true},
    {"UserPulseHigh",           61,   62,    true},
    {"UserPulseLow",            63,   64,    true},
    {"UserPulseNumber",         65,   66,    true},
    {"ExternalTriggerNumber",   67,   0,     true},
    {"DebouncerTriggerNumber",  69,   0,     true},
    {"EffectiveTriggerNumber",  71,   0,     true},
};
// clang-format on

const IoRow* FindIo(uint32_t code) {
  if (code == 0) return nullptr;
  for (const IoRow& r : kIo)
    if ((code & 1 ? r.read : r.write) == code) return &r;
  return nullptr;
}

constexpr uint32_t kSoftwareLine = 4;  // the line whose trigger delay is the software trigger's

}  // namespace

HRESULT FeatureOps::IoControl(uint32_t line, uint32_t code, int32_t value, int32_t* output) const {
  const std::shared_ptr<const TLCamXml> map = camera_;
  const IoRow* row = FindIo(code);
  if (!row) return E_INVALIDARG;
  if (!map) return E_UNEXPECTED;
  if (!map->has(row->feature)) return E_NOTIMPL;
  const bool software = std::strcmp(row->feature, "TriggerDelay") == 0 && line == kSoftwareLine;
  const char* feature = software ? "SoftwareTriggerDelay" : row->feature;
  const uint32_t offset = row->perLine && !software ? line * map->ioInc : 0;
  if (code & 1) {
    if (!output) return E_POINTER;
    return TLReadIntegral(cameraPorts_.read, map.get(), feature, output, offset);
  }
  return TLWriteIntegral(cameraPorts_.write, map.get(), feature, value, offset);
}

HRESULT FeatureOps::WriteUart(const void* data, uint32_t length) const {
  return WriteData("UART", data, length & 0xFFFFu);
}

HRESULT FeatureOps::ReadUart(void* buffer, uint32_t length) const {
  const std::shared_ptr<const TLCamXml> map = camera_;
  return TLReadData(cameraPorts_.read, map.get(), "UART", buffer, length & 0xFFFFu);
}

HRESULT FeatureOps::GetNamedInfo(const char* name, void* out, size_t outBytes) const {
  const std::string key = name ? name : "";
  if (key == "revision") return S_OK;
  if (key == "cti") return S_FALSE;  // tells the caller the camera is a GenTL camera
  if (key == "ctipath") {
    const std::u16string wide = host::ToUtf16(producerPath_);
    const size_t bytes = (wide.size() + 1) * sizeof(char16_t);
    if (!out || bytes > outBytes) return kErrMoreData;
    std::memcpy(out, wide.c_str(), bytes);
    return S_OK;
  }
  const std::string TLCamXml::*text = key == "productiondate" ? &TLCamXml::productionDate
                                      : key == "hwversion"    ? &TLCamXml::hardwareVersion
                                      : key == "fpgaversion"  ? &TLCamXml::fpgaVersion
                                                              : nullptr;
  if (!text) return E_NOTIMPL;
  const std::shared_ptr<const TLCamXml> map = camera_;
  if (!map) return E_UNEXPECTED;
  const std::string& value = (*map).*text;
  if (!out || value.size() + 1 > outBytes) return kErrMoreData;
  std::memcpy(out, value.c_str(), value.size() + 1);
  return S_OK;
}

}  // namespace vantrel::gentl
