// The library's machine-wide configuration, read once at start-up from
// libvantrel.ini beside the library and then from the registry values under
// HKEY_LOCAL_MACHINE\SYSTEM, which override the file.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include <boost/property_tree/ptree_fwd.hpp>

#include "host/types.h"

namespace vantrel {

namespace host {
class RegKey;
}

struct DllCfg {
  int32_t IspEnable = 0;
  int32_t CpuLatency = 0;
  uint32_t CpuPolicy = 1;
  bool SetPreciseTimer = false;
  bool EnableDefect = true;
  bool ZeroPadding = false;
  uint32_t SlowUsbGrab = 0xFFFFFFFF;  // no pause
  uint32_t FrontEnd = 4;
  uint32_t BackEnd = 3;
  uint32_t RealTime = 0;
  bool IspGamma = true;
  bool IspMatrix = true;
  bool IspWB = true;
  bool PipelineMatrix = true;
  bool PipelineWB = true;
  bool ThisMatrix = true;
  bool TempTint = true;
  uint32_t FlushTriggerSync = 1;
  uint32_t UsbBlockSize = 100;
  bool GigeBusy = false;
  bool SupportWifi = false;
  uint16_t GvcpRetry = 0;    // 0: the GigE transport uses 4
  uint16_t GvcpTimeout = 0;  // 0: the GigE transport uses 15
  uint16_t GvcpResendTrigger = 5;
  uint16_t GvspWaitPercent = 1;

  // The codes that unlock the hidden trace level and turn off SIMD or image
  // primitives. They are settings themselves ("LogAccessCode",
  // "DisableAccessCode"), read before the table is applied.
  uint32_t LogAccessCode = 0x5e9a17;
  uint32_t DisableAccessCode = 0x3b7e51;
};

// The configuration in force. Written only during start-up.
const DllCfg& Cfg();
DllCfg& MutableCfg();

// The two network loss settings, also the library-wide options 0x1007 and
// 0x1008 that a host may change at any time.
extern std::atomic<uint16_t> g_GvspLost;
extern std::atomic<uint16_t> g_GvcpLost;

// Readers of one source. `present` is false when the key is missing or does
// not convert; present values are clamped to [min, max].
std::optional<uint32_t> DllCfgGetUInt(const boost::property_tree::ptree& tree, const std::string& key, uint32_t min,
                                      uint32_t max);
std::optional<int32_t> DllCfgGetInt(const boost::property_tree::ptree& tree, const std::string& key, int32_t min,
                                    int32_t max);
std::optional<bool> DllCfgGetBool(const boost::property_tree::ptree& tree, const std::string& key);
std::string DllCfgGetString(const boost::property_tree::ptree& tree, const std::string& key);
std::string DllCfgRegString(const host::RegKey* key, const char* name);
std::optional<bool> DllCfgRegBool(const host::RegKey* key, const char* name);
std::optional<uint32_t> DllCfgRegDword(const host::RegKey* key, const char* name);

// Applies every setting that the source holds, in table order.
void DllCfgApplyIni(const boost::property_tree::ptree& tree);
void DllCfgApplyRegistry(const host::RegKey& key);
// Reads the access-code settings from both sources (the registry overrides).
void DllCfgReadAccessCodes(const boost::property_tree::ptree* tree, const host::RegKey* key);

// Scales the USB block size of the catalogue's models by a percentage.
void CfgUsbBlockSize(uint32_t percent);
// The new block size for one model, or the old one when it would fall below the unit.
uint32_t ScaledUsbBlockSize(uint32_t percent, uint32_t oldSize, uint32_t unit);
// The walk over the models that CfgUsbBlockSize makes. The catalogue sits
// above the configuration, so start-up installs its walk here before the
// configuration is read; with none installed the setting is only stored.
using UsbBlockSizeScaler = void (*)(uint32_t percent);
void SetUsbBlockSizeScaler(UsbBlockSizeScaler scale);

}  // namespace vantrel
