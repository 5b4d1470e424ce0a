// The per-camera configuration store: a flat key-value tree that remembers a
// camera's settings across opens, plus the per-camera switches of the open
// parameters. The host chooses where the store lives with one token of the
// open text: "eeprom", "ini", "json" or "registry" (each optionally "=" an
// address, a file path or a registry subkey); without one the store is
// inactive and every getter answers its default.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/property_tree/ptree_fwd.hpp>

#include "host/types.h"

namespace vantrel {

namespace host {
class RegKey;
}

// The two EEPROM operations of the camera object that the store needs. Both
// return the number of bytes transferred, or a failure HRESULT.
class ImplcfgEeprom {
 public:
  virtual HRESULT read_EEPROM(int32_t address, uint8_t* buffer, uint32_t length) = 0;
  virtual HRESULT write_EEPROM(int32_t address, const uint8_t* buffer, uint32_t length) = 0;

 protected:
  ~ImplcfgEeprom() = default;
};

class Implcfg {
 public:
  // `modelName` is the model's display name; it is not copied (catalogue
  // rows outlive every camera). `params` is the open-parameter text or null.
  Implcfg(const char16_t* modelName, const char16_t* params);
  ~Implcfg();
  Implcfg(const Implcfg&) = delete;
  Implcfg& operator=(const Implcfg&) = delete;

  // Reads the open parameters into the switches below and the store choice.
  void parse(const char16_t* params);

  // Loads the EEPROM kind from the camera; called by the camera's first open.
  void init_eeprom(ImplcfgEeprom* cam);

  // Typed accessors. A key missing from the tree (or not converting) is read
  // from the registry key when the registry kind is open, clamped, cached in
  // the tree and returned; otherwise the default is returned.
  uint32_t GetUInt(const char* key, uint32_t def);
  uint32_t GetULong(const char* key, uint32_t def, uint32_t min, uint32_t max);
  uint32_t GetUIntRange(const char* key, uint32_t def, uint32_t min, uint32_t max);
  int32_t GetInt(const char* key, int32_t def);
  int32_t GetIntRange(const char* key, int32_t def, int32_t min, int32_t max);
  uint16_t GetUShort(const char* key, uint16_t def, uint16_t min, uint16_t max);
  uint8_t GetByte(const char* key, uint8_t def, uint8_t min, uint8_t max);
  uint8_t GetByteOpt(const char* key);
  // Rectangle edges in ten-millionths: a found value is clamped to
  // [0, 10,000,000]; the default is returned as given.
  int32_t GetRectPart(const char* key, int32_t def);
  // "PseudoEnable" in [-1, 26], 0 when missing; -1 is returned as 0xFFFF.
  uint16_t GetPseudoEnable();
  // True (and *out written) only when the value exists and lies in [min, max].
  bool GetUIntIfInRange(const char* key, uint32_t* out, uint32_t min, uint32_t max);
  // "AeMaxGain", taken only within [100, 5000].
  bool GetAeMaxGain(uint16_t* out);
  // "Precise<pixel format><resolution>"; *value is the default and the result.
  void GetPrecise(uint32_t* value, uint32_t resolution, uint8_t pixelFormat);

  void PutUInt(const char* key, uint32_t value);
  void PutInt(const char* key, int32_t value);
  void PutUShort(const char* key, uint16_t value);
  void PutByte(const char* key, uint8_t value);
  void PutPrecise(uint32_t value, uint32_t resolution, uint8_t pixelFormat);
  // "LevelRange" = mode; with both records, "LevelRangeLow"/"LevelRangeHigh"
  // = the low 8 bits of the four levels of each, channel 0 in the lowest byte.
  void PutLevelRange(uint16_t mode, const uint16_t* low, const uint16_t* high);

  // Byte strings, stored as "x" and two lower-case hex digits per byte.
  std::vector<uint8_t> GetBlob(const char* key);
  void PutBlob(const char* key, const void* bytes, size_t length);

  // Writes the store back to its kind (EEPROM, registry, ini or JSON file).
  HRESULT dump(ImplcfgEeprom* cam);
  // Writes every numeric or byte-string key into the open registry key.
  HRESULT DumpToRegistry();
  // Writes the tree as JSON when the name ends in ".json" (any case), else as ini.
  HRESULT dump_to_file(const char* fileName);
  // Writes the tree as a compressed "CFBZ" block; -1 means the store's own address.
  HRESULT dump_to_eeprom(ImplcfgEeprom* cam, int32_t address);

  // The store choice: 'e', 'i', 'j', 'r' or 0, and its argument.
  char kind() const { return kind_; }
  const std::string& argument() const { return argument_; }
  const char16_t* modelName() const { return modelName_; }
  // True while a tree exists (the store is in use).
  bool active() const { return tree_ != nullptr; }
  // The stored keys, or null when inactive.
  const boost::property_tree::ptree* tree() const { return tree_.get(); }

  // Per-camera switches, initialised from the library configuration and the
  // open parameters; components read and change them directly.
  bool tempTint;                // white balance as temperature/tint (else RGB gains)
  bool autoExposure = true;     // default of "AutoExposureEnable"
  bool rawMode = false;         // raw output requested
  bool god = false;             // relaxed checks
  bool disableAf = false;       // no lens or auto-focus set-up
  bool gigeBusy;                // GigE handling of a busy device
  int32_t processorMode;        // on-board processor: 1 on, -1 off, else automatic
  int32_t cpuLatency;           // passed to the processor policy at start and stop
  uint32_t usbBlockSize = 100;  // percent of the USB transfer block

 private:
  void ApplyParam(const std::string& name, const std::string& value);
  void OpenStore();
  // The key's text in the tree, or null.
  const std::string* Text(const char* key) const;
  void PutText(const char* key, std::string text);
  bool ReadRegDword(const char* key, DWORD* value) const;
  // Reads a number as `Wide` (uint32_t or int32_t) from the tree, else from
  // the registry (masked by `cut`, fitted and cached). False when absent.
  template <typename Wide, typename Fit>
  bool Read(const char* key, Wide* out, Fit fit, DWORD cut = 0xFFFFFFFF);
  // The same, or `def` when absent.
  template <typename Wide, typename Fit>
  Wide ReadOr(const char* key, Wide def, Fit fit, DWORD cut = 0xFFFFFFFF);

  const char16_t* modelName_;
  std::string argument_;
  char kind_ = 0;
  std::unique_ptr<boost::property_tree::ptree> tree_;
  std::unique_ptr<host::RegKey> regKey_;
};

// Parses a store text into `tree`: JSON for kind 'j', ini otherwise. A text
// that does not parse is traced and leaves the tree empty.
void CfgStr(const std::string& text, char kind, boost::property_tree::ptree& tree);
// Reads a whole file and hands it to CfgStr; a missing file does nothing.
void CfgFile(const char* path, char kind, boost::property_tree::ptree& tree);

// The host's application name (DllAppName): null or empty clears it. Hosts
// set it before opening cameras; the registry kind's default key uses it.
void SetAppName(const char* name);
// The name set, or null.
const char* AppName();

}  // namespace vantrel
