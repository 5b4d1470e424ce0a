#include "host/registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <type_traits>

namespace vantrel::host {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, RegValue>;
using KeyPath = std::vector<std::string>;

// A key file past this size is taken as damaged rather than read into memory,
// and a write that would produce one is refused so a key never corrupts itself.
constexpr size_t kMaxKeyFileSize = 16u << 20;

// One lock for every store in the process: two stores on the same root (or
// two threads on one store) must not interleave their read-modify-write of a
// key file. Its destructor is trivial, so it is safe at unload.
std::mutex g_keyLock;
static_assert(std::is_trivially_destructible_v<std::mutex>, "no exit-time destructor");

std::atomic<RegistryStore*> g_testStore{nullptr};

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerAscii(std::string s) {
  for (char& c : s) c = LowerAscii(c);
  return s;
}

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

Values::iterator FindName(Values& values, const std::string& name) {
  return std::find_if(values.begin(), values.end(), [&](const auto& v) { return EqualsIgnoreCase(v.first, name); });
}

// The levels of a key path. Callers may pass text from the host, so a level
// that could name anything outside the hive's root is refused outright.
std::optional<KeyPath> SplitKeyPath(const std::string& path) {
  KeyPath parts;
  size_t start = 0;
  for (;;) {
    size_t end = path.find('\\', start);
    std::string part = path.substr(start, end - start);  // the rest when no '\\' follows
    if (part.empty() || part == "." || part == ".." || part.find_first_of(std::string("/\0", 2)) != std::string::npos)
      return std::nullopt;
    parts.push_back(std::move(part));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// ---- Key file text ----

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = LowerAscii(c);
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

struct Cursor {
  const std::string& text;
  size_t pos = 0;

  bool AtEnd() const { return pos == text.size(); }
  bool AtLineEnd() const { return AtEnd() || text[pos] == '\n'; }
  bool Take(const char* literal) {
    size_t n = std::strlen(literal);
    if (text.compare(pos, n, literal) != 0) return false;
    pos += n;
    return true;
  }
  void SkipLine() {
    while (!AtLineEnd()) ++pos;
  }
  // A quoted text; only \\ and \" are escapes, every other byte is itself.
  std::optional<std::string> Quoted() {
    if (!Take("\"")) return std::nullopt;
    std::string out;
    while (!AtEnd()) {
      char c = text[pos++];
      if (c == '"') return out;
      if (c == '\\') {
        if (AtEnd() || (text[pos] != '\\' && text[pos] != '"')) return std::nullopt;
        c = text[pos++];
      }
      out += c;
    }
    return std::nullopt;
  }
  std::optional<uint32_t> Hex(size_t minDigits, size_t maxDigits) {
    uint32_t v = 0;
    size_t n = 0;
    for (; n < maxDigits && !AtEnd() && HexDigit(text[pos]) >= 0; ++n) v = v << 4 | HexDigit(text[pos++]);
    if (n < minDigits) return std::nullopt;
    return v;
  }
  // Comma-separated byte pairs up to the end of the line (none is empty data).
  std::optional<std::vector<uint8_t>> Bytes() {
    std::vector<uint8_t> out;
    if (AtLineEnd()) return out;
    do {
      auto b = Hex(2, 2);
      if (!b) return std::nullopt;
      out.push_back(static_cast<uint8_t>(*b));
    } while (Take(","));
    return out;
  }
};

std::optional<RegValue> ParseValue(Cursor& c) {
  if (auto text = c.Quoted()) {
    RegValue v{REG_SZ, std::vector<uint8_t>(text->begin(), text->end())};
    v.data.push_back(0);
    return v;
  }
  if (c.Take("dword:")) {
    auto d = c.Hex(8, 8);
    if (!d) return std::nullopt;
    return RegValue{REG_DWORD, {uint8_t(*d), uint8_t(*d >> 8), uint8_t(*d >> 16), uint8_t(*d >> 24)}};
  }
  DWORD type = REG_BINARY;
  if (c.Take("hex(")) {
    auto t = c.Hex(1, 8);
    if (!t || !c.Take("):")) return std::nullopt;
    type = *t;
  } else if (!c.Take("hex:")) {
    return std::nullopt;
  }
  auto bytes = c.Bytes();
  if (!bytes) return std::nullopt;
  return RegValue{type, std::move(*bytes)};
}

std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out + '"';
}

std::string FormatValue(const RegValue& v) {
  const auto& d = v.data;
  // A string reads back as text only when it is exactly text plus its one
  // terminator; any other shape keeps its bytes in the hex form.
  if (v.type == REG_SZ && !d.empty() && std::find(d.begin(), d.end(), 0) == d.end() - 1)
    return Quote(std::string(d.begin(), d.end() - 1));
  char head[24];
  if (v.type == REG_DWORD && d.size() == 4) {
    std::snprintf(head, sizeof head, "dword:%08x", unsigned(d[0] | d[1] << 8 | d[2] << 16) | unsigned(d[3]) << 24);
    return head;
  }
  if (v.type == REG_BINARY)
    std::snprintf(head, sizeof head, "hex:");
  else
    std::snprintf(head, sizeof head, "hex(%x):", unsigned(v.type));
  std::string out = head;
  static const char kDigits[] = "0123456789abcdef";
  for (size_t i = 0; i < d.size(); ++i) {
    if (i) out += ',';
    out += {kDigits[d[i] >> 4], kDigits[d[i] & 15]};
  }
  return out;
}

// ---- Stores ----

// The value rules every store shares, over four operations on whole keys.
// Each call holds the process-wide lock, so a SetValue never loses another's.
class KeyStore : public RegistryStore {
 public:
  bool KeyExists(Hive hive, const std::string& path) final {
    auto parts = SplitKeyPath(path);
    std::lock_guard lock(g_keyLock);
    return parts && Exists(hive, *parts);
  }
  bool CreateKey(Hive hive, const std::string& path) final {
    auto parts = SplitKeyPath(path);
    std::lock_guard lock(g_keyLock);
    return parts && Create(hive, *parts);
  }
  std::optional<RegValue> GetValue(Hive hive, const std::string& path, const std::string& name) final {
    auto values = Read(hive, path);
    if (!values) return std::nullopt;
    auto it = FindName(*values, name);
    if (it == values->end()) return std::nullopt;
    return it->second;
  }
  bool SetValue(Hive hive, const std::string& path, const std::string& name, const RegValue& value) final {
    return Modify(hive, path, [&](Values& values) {
      // An existing value keeps the spelling it was created with.
      auto it = FindName(values, name);
      if (it == values.end())
        values.emplace(name, value);
      else
        it->second = value;
      return true;
    });
  }
  bool DeleteValue(Hive hive, const std::string& path, const std::string& name) final {
    return Modify(hive, path, [&](Values& values) {
      auto it = FindName(values, name);
      if (it == values.end()) return false;
      values.erase(it);
      return true;
    });
  }
  std::vector<std::string> ValueNames(Hive hive, const std::string& path) final {
    std::vector<std::string> names;
    if (auto values = Read(hive, path))
      for (const auto& v : *values) names.push_back(v.first);
    return names;
  }

 protected:
  virtual bool Exists(Hive hive, const KeyPath& parts) = 0;
  virtual bool Create(Hive hive, const KeyPath& parts) = 0;
  // The key's values, or nothing when the key is missing.
  virtual std::optional<Values> Load(Hive hive, const KeyPath& parts) = 0;
  virtual bool Save(Hive hive, const KeyPath& parts, const Values& values) = 0;

 private:
  std::optional<Values> Read(Hive hive, const std::string& path) {
    auto parts = SplitKeyPath(path);
    std::lock_guard lock(g_keyLock);
    return parts ? Load(hive, *parts) : std::nullopt;
  }
  template <class Edit>
  bool Modify(Hive hive, const std::string& path, Edit edit) {
    auto parts = SplitKeyPath(path);
    if (!parts) return false;
    std::lock_guard lock(g_keyLock);
    auto values = Load(hive, *parts);
    return values && edit(*values) && Save(hive, *parts, *values);
  }
};

class MemoryStore final : public KeyStore {
 protected:
  bool Exists(Hive hive, const KeyPath& parts) override { return keys_.count(Id(hive, parts, parts.size())) != 0; }
  bool Create(Hive hive, const KeyPath& parts) override {
    for (size_t depth = 1; depth <= parts.size(); ++depth) keys_[Id(hive, parts, depth)];
    return true;
  }
  std::optional<Values> Load(Hive hive, const KeyPath& parts) override {
    auto it = keys_.find(Id(hive, parts, parts.size()));
    if (it == keys_.end()) return std::nullopt;
    return it->second;
  }
  bool Save(Hive hive, const KeyPath& parts, const Values& values) override {
    keys_[Id(hive, parts, parts.size())] = values;
    return true;
  }

 private:
  // The first `depth` levels, lower-cased; levels never contain '\\'.
  static std::string Id(Hive hive, const KeyPath& parts, size_t depth) {
    std::string id = hive == Hive::LocalMachine ? "M" : "U";
    for (size_t i = 0; i < depth; ++i) id += '\\' + LowerAscii(parts[i]);
    return id;
  }
  std::map<std::string, Values> keys_;
};

// The entry of `dir` of the given type whose name matches ignoring case
// (an exact spelling first): the tree may be edited by hand.
std::optional<std::string> FindEntry(const fs::path& dir, const std::string& name, fs::file_type type) {
  std::error_code ec;
  if (fs::status(dir / name, ec).type() == type) return name;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    std::error_code statusError;
    if (EqualsIgnoreCase(entry, name) && fs::status(it->path(), statusError).type() == type) return entry;
  }
  return std::nullopt;
}

std::optional<std::string> ReadKeyFile(const fs::path& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  char buf[65536];
  ssize_t n = 0;
  while (text.size() <= kMaxKeyFileSize && (n = read(fd, buf, sizeof buf)) > 0) text.append(buf, size_t(n));
  close(fd);
  if (n < 0 || text.size() > kMaxKeyFileSize) return std::nullopt;
  return text;
}

bool WriteAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0) return false;
    done += size_t(n);
  }
  return true;
}

// Readers see the old key file or the new one, never a part: the new text
// goes to a temporary beside it, reaches the disk, then replaces it.
bool WriteAtomically(const fs::path& target, const std::string& text) {
  std::string temp = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  // mkostemp makes the file private; a key file is as readable as any config file.
  bool ok = fchmod(fd, 0644) == 0 && WriteAll(fd, text) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (ok && rename(temp.c_str(), target.c_str()) == 0) return true;
  unlink(temp.c_str());
  return false;
}

class FileStore final : public KeyStore {
 public:
  FileStore(std::string machineRoot, std::string userRoot) : roots_{std::move(machineRoot), std::move(userRoot)} {}

 protected:
  bool Exists(Hive hive, const KeyPath& parts) override {
    auto at = Locate(hive, parts, false);
    return at && at->exists();
  }
  bool Create(Hive hive, const KeyPath& parts) override {
    auto at = Locate(hive, parts, true);
    return at && (at->exists() || WriteAtomically(at->file, ""));
  }
  std::optional<Values> Load(Hive hive, const KeyPath& parts) override {
    auto at = Locate(hive, parts, false);
    if (!at || !at->exists()) return std::nullopt;
    if (!at->hasFile) return Values{};
    // A damaged or oversized key file reads as an empty key.
    auto text = ReadKeyFile(at->file);
    return text ? ParseKeyFile(*text).value_or(Values{}) : Values{};
  }
  bool Save(Hive hive, const KeyPath& parts, const Values& values) override {
    auto at = Locate(hive, parts, false);
    std::string text = FormatKeyFile(values);
    return at && at->exists() && text.size() <= kMaxKeyFileSize && WriteAtomically(at->file, text);
  }

 private:
  struct Location {
    fs::path file;  // <dir>/<Name>.reg, whether or not it exists yet
    bool hasFile;
    bool hasSubkeys;
    bool exists() const { return hasFile || hasSubkeys; }
  };

  // Finds the key's file level by level; with `create`, missing parent levels
  // become directories spelled as the caller wrote them.
  std::optional<Location> Locate(Hive hive, const KeyPath& parts, bool create) const {
    const std::string& root = roots_[hive == Hive::LocalMachine ? 0 : 1];
    if (root.empty()) return std::nullopt;
    std::error_code ec;
    if (create) fs::create_directories(root, ec);
    fs::path dir = root;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
      auto found = FindEntry(dir, parts[i], fs::file_type::directory);
      if (!found && !(create && fs::create_directory(dir / parts[i], ec))) return std::nullopt;
      dir /= found.value_or(parts[i]);
    }
    const std::string& leaf = parts.back();
    auto file = FindEntry(dir, leaf + ".reg", fs::file_type::regular);
    auto subkeys = FindEntry(dir, leaf, fs::file_type::directory);
    return Location{dir / (file ? *file : subkeys.value_or(leaf) + ".reg"), file.has_value(), subkeys.has_value()};
  }

  std::string roots_[2];
};

std::unique_ptr<RegistryStore> MakeDefaultStore() {
  const char* root = std::getenv("VANTREL_REGISTRY_ROOT");
  if (root && *root) return MakeFileRegistry(std::string(root) + "/HKLM", std::string(root) + "/HKCU");
  std::string config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    config = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    config = std::string(home) + "/.config";
  }
  // Without a home the user hive has no root, and every access to it fails.
  return MakeFileRegistry("/etc/vantrel/registry", config.empty() ? "" : config + "/vantrel/registry");
}

}  // namespace

std::optional<std::map<std::string, RegValue>> ParseKeyFile(const std::string& text) {
  Cursor c{text};
  Values values;
  // Names that differ only in case are one value to the store, so a file
  // naming one twice is as ambiguous as any other damage.
  std::set<std::string> seen;
  while (!c.AtEnd()) {
    if (c.Take("\n")) continue;
    if (c.Take(";")) {
      c.SkipLine();
      continue;
    }
    auto name = c.Quoted();
    if (!name || !c.Take("=")) return std::nullopt;
    auto value = ParseValue(c);
    if (!value || !c.AtLineEnd() || !seen.insert(LowerAscii(*name)).second) return std::nullopt;
    values.emplace(std::move(*name), std::move(*value));
    c.Take("\n");
  }
  return values;
}

std::string FormatKeyFile(const std::map<std::string, RegValue>& values) {
  std::string out;
  for (const auto& [name, value] : values) out += Quote(name) + '=' + FormatValue(value) + '\n';
  return out;
}

std::unique_ptr<RegistryStore> MakeMemoryRegistry() { return std::make_unique<MemoryStore>(); }

std::unique_ptr<RegistryStore> MakeFileRegistry(const std::string& machineRoot, const std::string& userRoot) {
  return std::make_unique<FileStore>(machineRoot, userRoot);
}

// The file store, created on first use and deleted by the unload hook: a
// static object's destructor could run at exit before that hook.
std::atomic<RegistryStore*> g_fileStore{nullptr};

RegistryStore& Registry() {
  if (RegistryStore* store = g_testStore.load(std::memory_order_acquire)) return *store;
  if (RegistryStore* store = g_fileStore.load(std::memory_order_acquire)) return *store;
  RegistryStore* fresh = MakeDefaultStore().release();
  RegistryStore* expected = nullptr;
  if (g_fileStore.compare_exchange_strong(expected, fresh, std::memory_order_acq_rel)) return *fresh;
  delete fresh;  // another thread was first
  return *expected;
}

void ReleaseRegistryAtUnload() { delete g_fileStore.exchange(nullptr, std::memory_order_acq_rel); }

void SetRegistryForTest(RegistryStore* store) { g_testStore.store(store, std::memory_order_release); }

LONG RegKey::Open(Hive hive, const std::string& path, std::unique_ptr<RegKey>* out) {
  if (!out || !SplitKeyPath(path)) return ERROR_INVALID_PARAMETER;
  if (!Registry().KeyExists(hive, path)) return ERROR_FILE_NOT_FOUND;
  out->reset(new RegKey(hive, path));
  return ERROR_SUCCESS;
}

LONG RegKey::Create(Hive hive, const std::string& path, std::unique_ptr<RegKey>* out) {
  if (!out || !SplitKeyPath(path)) return ERROR_INVALID_PARAMETER;
  if (!Registry().CreateKey(hive, path)) return ERROR_ACCESS_DENIED;
  out->reset(new RegKey(hive, path));
  return ERROR_SUCCESS;
}

LONG RegKey::QueryValue(const char* name, DWORD* type, void* data, DWORD* size) const {
  if (data && !size) return ERROR_INVALID_PARAMETER;
  auto value = Registry().GetValue(hive_, path_, name ? name : "");
  if (!value) return ERROR_FILE_NOT_FOUND;
  if (type) *type = value->type;
  const auto needed = static_cast<DWORD>(value->data.size());
  LONG result = ERROR_SUCCESS;
  if (data && *size < needed) {
    result = ERROR_MORE_DATA;
  } else if (data && needed) {
    std::memcpy(data, value->data.data(), needed);
  }
  if (size) *size = needed;
  return result;
}

LONG RegKey::SetValue(const char* name, DWORD type, const void* data, DWORD size) {
  if (!data && size) return ERROR_INVALID_PARAMETER;
  const auto* bytes = static_cast<const uint8_t*>(data);
  RegValue value{type, bytes ? std::vector<uint8_t>(bytes, bytes + size) : std::vector<uint8_t>()};
  if (Registry().SetValue(hive_, path_, name ? name : "", value)) return ERROR_SUCCESS;
  return Registry().KeyExists(hive_, path_) ? ERROR_ACCESS_DENIED : ERROR_FILE_NOT_FOUND;
}

LONG RegKey::DeleteValue(const char* name) {
  const std::string valueName = name ? name : "";
  if (Registry().DeleteValue(hive_, path_, valueName)) return ERROR_SUCCESS;
  return Registry().GetValue(hive_, path_, valueName) ? ERROR_ACCESS_DENIED : ERROR_FILE_NOT_FOUND;
}

}  // namespace vantrel::host
