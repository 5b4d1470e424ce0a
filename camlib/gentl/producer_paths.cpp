// Finding and loading producer files, and the Camera Link protocol map file.
#include <dlfcn.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "base/trace.h"
#include "gentl/producer.h"
#include "host/wtext.h"

namespace fs = std::filesystem;

namespace vantrel::gentl {
namespace {

// The producers this library knows, in probe order; other files are not loaded.
// clang-format off
constexpr const char* kKnownProducers[] = {
    "MvFGProducerCML.cti", "MvFGProducerCXP.cti", "TLActiveSilicon_FBD02.cti", "coaxlink.cti",
    "cxplink_gentl.cti",   "cameralink_gentl.cti", "ItkCXPBoardTL.cti",
};
// clang-format on

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  const size_t n = std::char_traits<char>::length(prefix);
  return text.size() >= n && strncasecmp(text.c_str(), prefix, n) == 0;
}

bool EqualsNoCase(const std::string& text, const char* other) { return strcasecmp(text.c_str(), other) == 0; }

}  // namespace

Quirks QuirksOf(const std::string& path) {
  const std::string name = fs::path(path).filename().string();
  Quirks q;
  q.activesilicon = StartsWithNoCase(name, "TLActiveSilicon");
  q.itk = StartsWithNoCase(name, "Itk");
  q.cl = EqualsNoCase(name, "cxplink_gentl.cti") || EqualsNoCase(name, "cameralink_gentl.cti");
  q.coaxlink = EqualsNoCase(name, "coaxlink.cti");
  return q;
}

std::vector<std::string> SplitPathList(const char16_t* paths) {
  std::vector<std::string> list;
  if (!paths) return list;
  // Bounded: a list without its closing empty text ends at this many entries.
  constexpr size_t kMaxEntries = 256;
  for (const char16_t* p = paths; *p && list.size() < kMaxEntries;) {
    const std::u16string entry(p);
    list.push_back(host::ToUtf8(entry.c_str()));
    p += entry.size() + 1;
  }
  return list;
}

std::vector<std::string> SearchFolders(const std::string& value) {
  std::vector<std::string> folders;
  size_t start = 0;
  while (start <= value.size()) {
    size_t end = value.find_first_of(";:", start);
    if (end == std::string::npos) end = value.size();
    if (end > start) folders.push_back(value.substr(start, end - start));
    start = end + 1;
  }
  return folders;
}

std::vector<std::string> KnownProducersIn(const std::string& folder) {
  std::vector<std::string> found;
  std::error_code ec;
  const fs::path dir = fs::path(folder).lexically_normal();
  if (!fs::is_directory(dir, ec) || ec) return found;
  for (const char* name : kKnownProducers) {
    const fs::path file = dir / name;
    const bool there = fs::exists(file, ec);
    if (ec) break;  // a failing folder ends its own scan only
    if (there) found.push_back(file.string());
  }
  return found;
}

std::vector<std::string> ProducerPaths(const std::vector<std::string>* callerList) {
  std::vector<std::string> paths;
  if (callerList) {
    for (const std::string& p : *callerList) {
      if (p.empty()) break;
      paths.push_back(fs::path(p).lexically_normal().string());
    }
    return paths;
  }
  const char* value = secure_getenv("GENICAM_GENTL64_PATH");
  if (!value) return paths;
  for (const std::string& folder : SearchFolders(value))
    for (std::string& file : KnownProducersIn(folder)) paths.push_back(std::move(file));
  return paths;
}

const char* ProducerRefusal(uid_t owner, mode_t mode, uid_t self) {
  if (!S_ISREG(mode)) return "not a file";
  if (mode & S_IWOTH) return "world-writable";
  if (owner != self && owner != 0) return "foreign owner";
  return nullptr;
}

// The file is checked through an open descriptor, loaded by its path, and
// refused when the path meanwhile names another file.
void* LoadProducer(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    LOG_DEBUG("%s: load failed, %s, err = %u", "init", path.c_str(), static_cast<unsigned>(errno));
    return nullptr;
  }
  struct stat checked {};
  void* lib = nullptr;
  if (fstat(fd, &checked) != 0) {
    LOG_DEBUG("%s: load failed, %s, err = %u", "init", path.c_str(), static_cast<unsigned>(errno));
  } else if (const char* why = ProducerRefusal(checked.st_uid, checked.st_mode, geteuid())) {
    LOG_ERROR("%s: refused, %s, %s", "init", path.c_str(), why);
  } else if (!(lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))) {
    LOG_DEBUG("%s: load failed, %s, err = %s", "init", path.c_str(), dlerror());
  } else {
    struct stat loaded {};
    if (stat(path.c_str(), &loaded) != 0 || loaded.st_dev != checked.st_dev || loaded.st_ino != checked.st_ino) {
      LOG_ERROR("%s: refused, %s, %s", "init", path.c_str(), "replaced while loading");
      dlclose(lib);
      lib = nullptr;
    } else {
      LOG_DEBUG("%s: load ok, %s", "init", path.c_str());
    }
  }
  close(fd);
  return lib;
}

void WriteClProtocolMap() {
  const char* value = secure_getenv("GENICAM_CLPROTOCOL");
  if (!value || !*value) return;
  std::error_code ec;
  const fs::path dir = fs::path(value).lexically_normal();
  if (!fs::is_directory(dir, ec) || ec) return;
  const fs::path file = dir / "CLProtocolMap.txt";
  const bool there = fs::exists(file, ec);
  if (ec) return;
  if (there) {
    const auto size = fs::file_size(file, ec);
    if (ec || size != 0) return;
  }
  static constexpr char kLine[] = "Active Silicon#PHX001.1.1:GenICam#GenCP_01_00";
  static_assert(sizeof kLine - 1 == 45, "the protocol line is 45 bytes");
  if (FILE* f = std::fopen(file.c_str(), "w")) {
    std::fwrite(kLine, 1, sizeof kLine - 1, f);
    std::fclose(f);
  }
}

}  // namespace vantrel::gentl
