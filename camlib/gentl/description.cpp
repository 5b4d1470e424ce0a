// A device's GenICam description: found through the URL its port gives,
// read from the device's memory or from a file beside the producer, and
// unzipped in memory. Every size is capped before anything is allocated.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/trace.h"
#include "gentl/description_url.h"
#include "gentl/enumeration.h"
#include "gentl/genicam_zip.h"
#include "host/module_path.h"

namespace fs = std::filesystem;

namespace vantrel::gentl {

HRESULT CtiReadPort::operator()(uint64_t address, void* buffer, uint64_t* size) const {
  if (!to.api || !size) return E_UNEXPECTED;
  size_t n = static_cast<size_t>(*size);
  const GC_ERROR err = to.api->GCReadPort(to.handle, address + to.offset, buffer, &n);
  *size = n;
  if (err < 0) LOG_DEBUG("%s: err = %d", "CtiReadPort", err);
  return gentl_hr(err);
}

HRESULT CtiWritePort::operator()(uint64_t address, const void* buffer, uint64_t* size) const {
  if (!to.api || !size) return E_UNEXPECTED;
  size_t n = static_cast<size_t>(*size);
  const GC_ERROR err = to.api->GCWritePort(to.handle, address + to.offset, buffer, &n);
  *size = n;
  if (err < 0) LOG_DEBUG("%s: err = %d", "CtiWritePort", err);
  return gentl_hr(err);
}

void read_file(const std::string& path, std::string& text) {
  text.clear();
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return;
  long size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  if (size > 0 && static_cast<uint64_t>(size) <= kMaxDescriptionBytes && std::fseek(f, 0, SEEK_SET) == 0) {
    text.resize(static_cast<size_t>(size));
    if (std::fread(text.data(), 1, text.size(), f) != text.size()) text.clear();
  }
  std::fclose(f);
}

std::string FileInFolder(const std::string& urlPath, const std::string& folder) {
  std::error_code ec;
  const fs::path dir = fs::canonical(folder.empty() ? "." : folder, ec);
  if (ec) return {};
  const fs::path named(urlPath);
  const fs::path file = fs::canonical(named.is_absolute() ? named : dir / named, ec);
  if (ec || file.parent_path() != dir || !fs::is_regular_file(file, ec)) return {};
  return file.string();
}

namespace {

// The bytes of a "local:" description under its own name beside the library;
// a name that would leave that folder is not written.
void Dump(const std::string& name, const std::string& bytes) {
  if (!PlainFileName(name)) {
    LOG_DEBUG("%s: dump refused, %s", "getxml", name.c_str());
    return;
  }
  const std::string path = host::BesideModule(name.c_str());
  if (path.empty()) return;
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return;
  if (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    LOG_DEBUG("%s: dump short, %s", "getxml", name.c_str());
  close(fd);
}

std::string ReadLocal(const CtiApi& api, PORT_HANDLE port, const std::string& url) {
  LocalUrl local;
  if (!ParseLocalUrl(url, local)) return {};
  LOG_DEBUG("%s: address = 0x%llx, length = %llu", "getxml", static_cast<unsigned long long>(local.address),
            static_cast<unsigned long long>(local.length));
  std::string bytes(static_cast<size_t>(local.length), '\0');
  size_t size = bytes.size();
  const GC_ERROR err = api.GCReadPort(port, local.address, bytes.data(), &size);
  if (err != GC_ERR_SUCCESS || size < bytes.size()) {
    LOG_ERROR("%s: GCReadPort, err = %d, size = %llu", "getxml", err, static_cast<unsigned long long>(size));
    return {};
  }
  if (LogOn(kLogGentlDump)) Dump(local.fileName, bytes);
  if (!IsZipName(local.fileName)) return bytes;
  std::string text;
  unzip(bytes, text);
  return text;
}

std::string ReadFileUrl(const std::string& url, const std::string& folder) {
  std::string named;
  if (!FileUrlPath(url, named)) return {};
  const std::string path = FileInFolder(named, folder);
  if (path.empty()) {
    LOG_ERROR("%s: outside the producer's folder, %s", "getxml", named.c_str());
    return {};
  }
  std::string bytes;
  read_file(path, bytes);
  if (!IsZipName(path)) return bytes;
  std::string text;
  if (!bytes.empty()) unzip(bytes, text);
  return text;
}

}  // namespace

CtiDescription getxml(const CtiApi& api, PORT_HANDLE port, const std::string& producerFolder) {
  CtiDescription d;
  char url[kMaxUrlBytes] = {};
  size_t size = sizeof url;
  INFO_DATATYPE type = INFO_DATATYPE_STRING;
  if (GC_ERROR err = api.GCGetPortURLInfo(port, 0, URL_INFO_URL, &type, url, &size)) {
    LOG_ERROR("%s: GCGetPortURLInfo, err = %d", "getxml", err);
    return d;
  }
  d.url.assign(url, strnlen(url, std::min(size, sizeof url)));
  LOG_DEBUG("%s: %s", "getxml", d.url.c_str());
  switch (KindOf(d.url)) {
    case UrlKind::kLocal:
      d.text = ReadLocal(api, port, d.url);
      break;
    case UrlKind::kFile:
      d.text = ReadFileUrl(d.url, producerFolder);
      break;
    case UrlKind::kOther:
      break;
  }
  LOG_DEBUG("%s: %u", "getxml", static_cast<unsigned>(d.text.size()));
  return d;
}

}  // namespace vantrel::gentl
