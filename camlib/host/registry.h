// The registry: typed values (REG_SZ, REG_DWORD, REG_BINARY, ...) under
// keys of two hives, with the Windows read rules, so the code above keeps
// its type and size checks. Keys live in files under
//   $VANTREL_REGISTRY_ROOT/HKLM/... and $VANTREL_REGISTRY_ROOT/HKCU/...
// or, without that variable, /etc/vantrel/registry (HKEY_LOCAL_MACHINE) and
// $XDG_CONFIG_HOME/vantrel/registry (HKEY_CURRENT_USER, XDG_CONFIG_HOME
// defaulting to ~/.config). Writes are atomic (write, fsync, rename).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/types.h"

namespace vantrel::host {

enum class Hive { LocalMachine, CurrentUser };

struct RegValue {
  DWORD type = REG_NONE;
  std::vector<uint8_t> data;
};

// Storage behind the registry. Key paths use '\\' between levels
// ("SYSTEM", "Software\\Corvane\\capi\\Model"); key and value names compare
// without regard to ASCII case, as on Windows.
class RegistryStore {
 public:
  virtual ~RegistryStore() = default;
  virtual bool KeyExists(Hive hive, const std::string& path) = 0;
  // Creates the key (and its parents) when missing. False when it can't.
  virtual bool CreateKey(Hive hive, const std::string& path) = 0;
  // The value, or nothing when the key or the value is missing.
  virtual std::optional<RegValue> GetValue(Hive hive, const std::string& path, const std::string& name) = 0;
  // Sets one value of an existing key; false when the key is missing or the write fails.
  virtual bool SetValue(Hive hive, const std::string& path, const std::string& name, const RegValue& value) = 0;
  virtual bool DeleteValue(Hive hive, const std::string& path, const std::string& name) = 0;
  virtual std::vector<std::string> ValueNames(Hive hive, const std::string& path) = 0;
};

// The store in use: the file-backed one unless a test installed another.
RegistryStore& Registry();
// Installs a store for tests (null restores the file-backed one). The caller keeps ownership.
void SetRegistryForTest(RegistryStore* store);
std::unique_ptr<RegistryStore> MakeMemoryRegistry();
// Deletes the file-backed store when the library unloads.
void ReleaseRegistryAtUnload();
std::unique_ptr<RegistryStore> MakeFileRegistry(const std::string& machineRoot, const std::string& userRoot);

// The text form of one key file, exposed for tests and the fuzz target.
// Parsing fails (nothing) on any malformed line; it never throws.
std::optional<std::map<std::string, RegValue>> ParseKeyFile(const std::string& text);
std::string FormatKeyFile(const std::map<std::string, RegValue>& values);

// An open key, as RegOpenKeyEx / RegCreateKeyEx give it.
class RegKey {
 public:
  // RegOpenKeyEx: ERROR_FILE_NOT_FOUND when the key does not exist.
  static LONG Open(Hive hive, const std::string& path, std::unique_ptr<RegKey>* out);
  // RegCreateKeyEx: creates the key when missing.
  static LONG Create(Hive hive, const std::string& path, std::unique_ptr<RegKey>* out);

  // RegQueryValueEx: `type`, `data` and `size` may each be null. With `data`
  // null the size is reported; with `*size` too small ERROR_MORE_DATA and
  // the needed size; else the bytes, their size and ERROR_SUCCESS.
  LONG QueryValue(const char* name, DWORD* type, void* data, DWORD* size) const;
  // RegSetValueEx.
  LONG SetValue(const char* name, DWORD type, const void* data, DWORD size);
  LONG DeleteValue(const char* name);

  Hive hive() const { return hive_; }
  const std::string& path() const { return path_; }

 private:
  RegKey(Hive hive, std::string path) : hive_(hive), path_(std::move(path)) {}
  Hive hive_;
  std::string path_;
};

}  // namespace vantrel::host
