#include "base/dllcfg.h"

#include <strings.h>
#include <sys/stat.h>

#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <cstdio>
#include <vector>

#include "base/cpu.h"
#include "base/trace.h"
#include "host/registry.h"

namespace vantrel {

std::atomic<uint16_t> g_GvspLost{0};
std::atomic<uint16_t> g_GvcpLost{0};

namespace {

namespace pt = boost::property_tree;

DllCfg g_cfg;
UsbBlockSizeScaler g_scaleBlockSizes = nullptr;  // set at start-up only

enum class Kind { kUInt, kInt, kBool };

// One row of the settings table. `apply` receives the clamped value (a bool
// as 0 or 1) and tells whether the setting acted, which is when it traces.
struct Setting {
  const char* key;
  Kind kind;
  int64_t min, max;
  bool (*apply)(int64_t value);
  const char* trace;  // "%s" takes the tag, then the value; null: no trace
};

template <typename T>
struct MemberOf;
template <typename T>
struct MemberOf<T DllCfg::*> {
  using type = T;
};

template <auto Member>
bool Store(int64_t value) {
  g_cfg.*Member = static_cast<typename MemberOf<decltype(Member)>::type>(value);
  return true;
}

template <uint32_t Bit>
bool SetFlagUnlessZero(int64_t value) {
  if (value != 0) UpdateLogFlags(0, Bit);
  return true;
}

template <uint32_t Bit>
bool SetOrClearFlag(int64_t value) {
  UpdateLogFlags(Bit, value ? Bit : 0);
  return true;
}

template <uint32_t Bit>
bool ClearOnAccessCode(int64_t value) {
  if (static_cast<uint32_t>(value) != g_cfg.DisableAccessCode) return false;
  UpdateLogFlags(Bit, 0);
  return true;
}

template <std::atomic<uint16_t>& Target>
bool StoreAtomic(int64_t value) {
  Target.store(static_cast<uint16_t>(value), std::memory_order_relaxed);
  return true;
}

bool PreciseTimer(int64_t value) {
  g_cfg.SetPreciseTimer = value != 0;
  if (value) SetPreciseTimer();
  return true;
}

bool BlockSize(int64_t value) {
  g_cfg.UsbBlockSize = static_cast<uint32_t>(value);
  CfgUsbBlockSize(static_cast<uint32_t>(value));
  return false;  // the scaling routine traces for itself
}

bool Silently(int64_t value) {
  g_cfg.CpuLatency = static_cast<int32_t>(value);
  return false;
}

constexpr int64_t kU32 = 0xFFFFFFFF;
constexpr int64_t kI32Min = INT32_MIN, kI32Max = INT32_MAX;

// In the order both sources apply them; LogLevel comes first and is handled apart.
const Setting kSettings[] = {
    {"LogDefect", Kind::kUInt, 0, kU32, SetFlagUnlessZero<kLogDefect>, "%s: LogDefect = %u"},
    {"LogLut", Kind::kUInt, 0, kU32, SetFlagUnlessZero<kLogLut>, "%s: LogLut = %u"},
    {"DisableSIMD", Kind::kUInt, 0, kU32, ClearOnAccessCode<kFlagSimd>, "%s: DisableSIMD"},
    {"DisableIPP", Kind::kUInt, 0, kU32, ClearOnAccessCode<kFlagIpp>, "%s: DisableIPP"},
    {"IspEnable", Kind::kInt, -1, 1, Store<&DllCfg::IspEnable>, "%s: IspEnable = %d"},
    {"CpuLatency", Kind::kInt, kI32Min, kI32Max, Silently, nullptr},
    {"CpuPolicy", Kind::kUInt, 0, 2, Store<&DllCfg::CpuPolicy>, "%s: CpuPolicy = %u"},
    {"SetPreciseTimer", Kind::kBool, 0, 1, PreciseTimer, "%s: SetPreciseTimer = %d"},
    {"EnableDefect", Kind::kBool, 0, 1, Store<&DllCfg::EnableDefect>, "%s: Defect = %d"},
    {"ZeroPadding", Kind::kBool, 0, 1, Store<&DllCfg::ZeroPadding>, "%s: ZeroPadding = %d"},
    {"SlowUsbGrab", Kind::kUInt, 0, kU32, Store<&DllCfg::SlowUsbGrab>, "%s: SlowUsbGrab = %u"},
    {"FrontEnd", Kind::kUInt, 2, 1024, Store<&DllCfg::FrontEnd>, "%s: frontend = %d"},
    {"BackEnd", Kind::kUInt, 2, 1024, Store<&DllCfg::BackEnd>, "%s: backend = %d"},
    {"RealTime", Kind::kUInt, 0, 2, Store<&DllCfg::RealTime>, "%s: realtime = %d"},
    {"IspGamma", Kind::kBool, 0, 1, Store<&DllCfg::IspGamma>, "%s: IspGamma = %d"},
    {"IspMatrix", Kind::kBool, 0, 1, Store<&DllCfg::IspMatrix>, "%s: IspMatrix = %d"},
    {"IspWB", Kind::kBool, 0, 1, Store<&DllCfg::IspWB>, "%s: IspWB = %d"},
    {"PipelineMatrix", Kind::kBool, 0, 1, Store<&DllCfg::PipelineMatrix>, "%s: PipelineMatrix = %d"},
    {"PipelineWB", Kind::kBool, 0, 1, Store<&DllCfg::PipelineWB>, "%s: PipelineWB = %d"},
    {"ThisMatrix", Kind::kBool, 0, 1, Store<&DllCfg::ThisMatrix>, "%s: ThisMatrix = %d"},
    {"TempTint", Kind::kBool, 0, 1, Store<&DllCfg::TempTint>, "%s: TempTint = %d"},
    {"FlushTriggerSync", Kind::kUInt, 0, kU32, Store<&DllCfg::FlushTriggerSync>, "%s: FlushTriggerSync = %u"},
    {"UsbBlockSize", Kind::kUInt, 10, 1000, BlockSize, nullptr},
    {"DumpGenTL", Kind::kBool, 0, 1, SetOrClearFlag<kLogGentlDump>, "%s: DumpGenTL = %d"},
    {"GigeBusy", Kind::kBool, 0, 1, Store<&DllCfg::GigeBusy>, "%s: GigeBusy = %d"},
    {"SupportWifi", Kind::kBool, 0, 1, Store<&DllCfg::SupportWifi>, "%s: SupportWifi = %d"},
    {"GvcpRetry", Kind::kUInt, 2, 8, Store<&DllCfg::GvcpRetry>, "%s: GvcpRetry = %hu"},
    {"GvcpTimeout", Kind::kUInt, 3, 75, Store<&DllCfg::GvcpTimeout>, "%s: GvcpTimeout = %hu"},
    {"GvcpResendTrigger", Kind::kUInt, 0, 10, Store<&DllCfg::GvcpResendTrigger>, "%s: GvcpResendTrigger = %hu"},
    {"GvspWaitPercent", Kind::kUInt, 0, 100, Store<&DllCfg::GvspWaitPercent>, "%s: GvspWaitPercent = %hu"},
    {"GvcpLost", Kind::kUInt, 0, 10000, StoreAtomic<g_GvcpLost>, "%s: GvcpLost = %hu"},
    {"GvspLost", Kind::kUInt, 0, 10000, StoreAtomic<g_GvspLost>, "%s: GvspLost = %hu"},
    {"GigeDebug", Kind::kBool, 0, 1, SetOrClearFlag<kLogGige>, "%s: GigeDebug = %d"},
};

void Apply(const Setting& s, int64_t value) {
  const bool traceOn = LogOn(kTraceDebug);  // as the word stood before this key
  if (!s.apply(value) || !traceOn || !s.trace) return;
  if (s.kind == Kind::kUInt)
    log_print(s.trace, "DllCfg", static_cast<unsigned>(value));
  else
    log_print(s.trace, "DllCfg", static_cast<int>(value));
}

void ApplyLogLevelNumber(uint32_t value) {
  if (value == 1)
    UpdateLogFlags(kLogDebug | kLogVerbose, kLogError);
  else if (value == 2)
    UpdateLogFlags(0x8100, kLogDebug);
  else if (value == 3 || value == 4)
    UpdateLogFlags(0x300, kLogVerbose);
  else if (value == g_cfg.LogAccessCode)
    UpdateLogFlags(0x300, kLogVerbose | kLogRegister);
}

void ApplyLogLevelText(const std::string& text) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%x", g_cfg.LogAccessCode);
  static const char* const kNames[] = {"error", "debug", "verbose"};
  for (uint32_t i = 0; i < 3; ++i)
    if (strcasecmp(text.c_str(), kNames[i]) == 0) return ApplyLogLevelNumber(i + 1);
  if (strcasecmp(text.c_str(), code) == 0) ApplyLogLevelNumber(g_cfg.LogAccessCode);
}

template <typename T>
std::optional<T> ToStd(const boost::optional<T>& v) {
  return v ? std::optional<T>(*v) : std::nullopt;
}

template <typename T>
std::optional<T> Clamp(std::optional<T> v, T min, T max) {
  if (v) v = *v < min ? min : *v > max ? max : *v;
  return v;
}

// One source read as the table's kinds need it.
struct IniSource {
  const pt::ptree& tree;
  std::optional<int64_t> Read(const Setting& s) const {
    switch (s.kind) {
      case Kind::kUInt:
        if (auto v = DllCfgGetUInt(tree, s.key, static_cast<uint32_t>(s.min), static_cast<uint32_t>(s.max))) return *v;
        return std::nullopt;
      case Kind::kInt:
        if (auto v = DllCfgGetInt(tree, s.key, static_cast<int32_t>(s.min), static_cast<int32_t>(s.max))) return *v;
        return std::nullopt;
      case Kind::kBool:
        if (auto v = DllCfgGetBool(tree, s.key)) return *v ? 1 : 0;
        return std::nullopt;
    }
    return std::nullopt;
  }
  void LogLevel() const {
    if (auto n = DllCfgGetUInt(tree, "LogLevel", 0, 0xFFFFFFFF)) return ApplyLogLevelNumber(*n);
    const std::string text = DllCfgGetString(tree, "LogLevel");
    if (!text.empty()) ApplyLogLevelText(text);
  }
};

struct RegistrySource {
  const host::RegKey& key;
  std::optional<int64_t> Read(const Setting& s) const {
    switch (s.kind) {
      case Kind::kUInt:
        if (auto v = Clamp(DllCfgRegDword(&key, s.key), static_cast<uint32_t>(s.min), static_cast<uint32_t>(s.max)))
          return *v;
        return std::nullopt;
      case Kind::kInt:
        if (auto d = DllCfgRegDword(&key, s.key))
          return *Clamp<int32_t>(static_cast<int32_t>(*d), static_cast<int32_t>(s.min), static_cast<int32_t>(s.max));
        return std::nullopt;
      case Kind::kBool:
        if (auto v = DllCfgRegBool(&key, s.key)) return *v ? 1 : 0;
        return std::nullopt;
    }
    return std::nullopt;
  }
  void LogLevel() const {
    if (auto n = DllCfgRegDword(&key, "LogLevel")) return ApplyLogLevelNumber(*n);
    const std::string text = DllCfgRegString(&key, "LogLevel");
    if (!text.empty()) ApplyLogLevelText(text);
  }
};

template <typename Source>
void ApplyAll(const Source& source) {
  source.LogLevel();
  for (const Setting& s : kSettings)
    if (auto value = source.Read(s)) Apply(s, *value);
}

bool TextIsTrue(const std::string& text) { return text == "true"; }

}  // namespace

const DllCfg& Cfg() { return g_cfg; }
DllCfg& MutableCfg() { return g_cfg; }

std::string DllCfgGetString(const pt::ptree& tree, const std::string& key) {
  try {
    if (auto v = tree.get_optional<std::string>(pt::ptree::path_type(key, '.'))) return *v;
  } catch (const std::exception&) {
  }
  return {};
}

std::optional<uint32_t> DllCfgGetUInt(const pt::ptree& tree, const std::string& key, uint32_t min, uint32_t max) {
  try {
    return Clamp(ToStd(tree.get_optional<uint32_t>(pt::ptree::path_type(key, '.'))), min, max);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<int32_t> DllCfgGetInt(const pt::ptree& tree, const std::string& key, int32_t min, int32_t max) {
  try {
    return Clamp(ToStd(tree.get_optional<int32_t>(pt::ptree::path_type(key, '.'))), min, max);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<bool> DllCfgGetBool(const pt::ptree& tree, const std::string& key) {
  if (auto v = DllCfgGetInt(tree, key, INT32_MIN, INT32_MAX)) return *v != 0;
  const std::string text = DllCfgGetString(tree, key);
  if (text.empty()) return std::nullopt;
  return TextIsTrue(text);
}

std::string DllCfgRegString(const host::RegKey* key, const char* name) {
  if (!key) return {};
  DWORD type = 0, size = 0;
  if (key->QueryValue(name, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ || size == 0) return {};
  std::vector<char> buffer(size + 1, 0);
  DWORD again = size;
  if (key->QueryValue(name, &type, buffer.data(), &again) != ERROR_SUCCESS || type != REG_SZ || again != size)
    return {};
  return std::string(buffer.data());
}

std::optional<uint32_t> DllCfgRegDword(const host::RegKey* key, const char* name) {
  if (!key) return std::nullopt;
  uint32_t value = 0;
  DWORD type = 0, size = sizeof value;
  if (key->QueryValue(name, &type, &value, &size) != ERROR_SUCCESS || type != REG_DWORD || size != 4)
    return std::nullopt;
  return value;
}

std::optional<bool> DllCfgRegBool(const host::RegKey* key, const char* name) {
  if (auto v = DllCfgRegDword(key, name)) return *v != 0;
  const std::string text = DllCfgRegString(key, name);
  if (text.empty()) return std::nullopt;
  return TextIsTrue(text);
}

void DllCfgReadAccessCodes(const pt::ptree* tree, const host::RegKey* key) {
  for (auto [name, target] : {std::pair{"LogAccessCode", &DllCfg::LogAccessCode},
                              std::pair{"DisableAccessCode", &DllCfg::DisableAccessCode}}) {
    if (tree)
      if (auto v = DllCfgGetUInt(*tree, name, 0, 0xFFFFFFFF)) g_cfg.*target = *v;
    if (auto v = DllCfgRegDword(key, name)) g_cfg.*target = *v;
  }
}

void DllCfgApplyIni(const pt::ptree& tree) { ApplyAll(IniSource{tree}); }

void DllCfgApplyRegistry(const host::RegKey& key) { ApplyAll(RegistrySource{key}); }

uint32_t ScaledUsbBlockSize(uint32_t percent, uint32_t oldSize, uint32_t unit) {
  const uint64_t scaled = uint64_t{percent} * oldSize / 100;
  const uint64_t rounded = (scaled + unit - 1) / unit * unit;
  return rounded < unit || rounded > 0xFFFFFFFFu ? oldSize : static_cast<uint32_t>(rounded);
}

void CfgUsbBlockSize(uint32_t percent) {
  if (percent == 100 || percent < 10 || percent > 1000) return;
  LOG_DEBUG("%s: %u", "CfgUsbBlockSize", percent);
  if (g_scaleBlockSizes) g_scaleBlockSizes(percent);
}

void SetUsbBlockSizeScaler(UsbBlockSizeScaler scale) { g_scaleBlockSizes = scale; }

}  // namespace vantrel
