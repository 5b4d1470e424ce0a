// A device's GenICam description: found through the URL its port gives,
// read from the device's memory or from a file beside the producer, and
// unzipped in memory. Every size is capped before anything is allocated.
#include <fcntl.h>
#include <unistd.h>

#include <unzip.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/trace.h"
#include "gentl/description_url.h"
#include "gentl/enumeration.h"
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

namespace {

// A zip archive in memory as minizip's file functions see it.
struct MemFile {
  const std::string* bytes;
  uint64_t pos = 0;
};

voidpf MemOpen(voidpf opaque, const void*, int) { return opaque; }
uLong MemRead(voidpf, voidpf stream, void* buf, uLong size) {
  auto* f = static_cast<MemFile*>(stream);
  const uint64_t left = f->bytes->size() - std::min<uint64_t>(f->pos, f->bytes->size());
  const uLong n = static_cast<uLong>(std::min<uint64_t>(size, left));
  std::memcpy(buf, f->bytes->data() + f->pos, n);
  f->pos += n;
  return n;
}
uLong MemWrite(voidpf, voidpf, const void*, uLong) { return 0; }
ZPOS64_T MemTell(voidpf, voidpf stream) { return static_cast<MemFile*>(stream)->pos; }
long MemSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  auto* f = static_cast<MemFile*>(stream);
  const uint64_t size = f->bytes->size();
  uint64_t base = origin == ZLIB_FILEFUNC_SEEK_SET ? 0 : origin == ZLIB_FILEFUNC_SEEK_CUR ? f->pos : size;
  if (offset > size || base + offset > size) return -1;
  f->pos = base + offset;
  return 0;
}
int MemClose(voidpf, voidpf) { return 0; }
int MemError(voidpf, voidpf) { return 0; }

// The first file's content, at most the cap; the minizip result of the step
// that failed, or UNZ_OK.
int ReadFirstFile(unzFile zip, std::string& text) {
  if (int ret = unzGoToFirstFile(zip); ret != UNZ_OK) {
    LOG_DEBUG("%s: unzGoToFirstFile, ret = %d", "unzip", ret);
    return ret;
  }
  unz_file_info64 info{};
  if (int ret = unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0); ret != UNZ_OK) {
    LOG_DEBUG("%s: unzGetCurrentFileInfo, ret = %d", "unzip", ret);
    return ret;
  }
  if (info.uncompressed_size == 0 || info.uncompressed_size > kMaxDescriptionBytes) return UNZ_BADZIPFILE;
  if (int ret = unzOpenCurrentFile(zip); ret != UNZ_OK) {
    LOG_DEBUG("%s: unzOpenCurrentFile, ret = %d", "unzip", ret);
    return ret;
  }
  // The declared size bounds the read: a stream that inflates further fails.
  text.resize(static_cast<size_t>(info.uncompressed_size));
  int ret = unzReadCurrentFile(zip, text.data(), static_cast<unsigned>(text.size()));
  char more = 0;
  const bool whole = ret == static_cast<int>(text.size()) && unzReadCurrentFile(zip, &more, 1) == 0;
  const int closed = unzCloseCurrentFile(zip);  // checks the CRC
  if (!whole || closed != UNZ_OK) {
    LOG_DEBUG("%s: unzReadCurrentFile, ret = %d", "unzip", whole ? closed : ret);
    return whole ? closed : UNZ_BADZIPFILE;
  }
  return UNZ_OK;
}

}  // namespace

bool unzip(const std::string& bytes, std::string& text) {
  MemFile file{&bytes};
  zlib_filefunc64_def funcs{};
  funcs.zopen64_file = MemOpen;
  funcs.zread_file = MemRead;
  funcs.zwrite_file = MemWrite;
  funcs.ztell64_file = MemTell;
  funcs.zseek64_file = MemSeek;
  funcs.zclose_file = MemClose;
  funcs.zerror_file = MemError;
  funcs.opaque = &file;
  int ret = UNZ_OK;
  if (unzFile zip = unzOpen2_64("memory", &funcs)) {
    ret = ReadFirstFile(zip, text);
    unzClose(zip);
  } else {
    LOG_DEBUG("%s: unzOpen2 failed", "unzip");
    ret = UNZ_BADZIPFILE;
  }
  if (ret != UNZ_OK) {
    text.clear();
    LOG_DEBUG("%s: failed", "unzip");
    return false;
  }
  LOG_DEBUG("%s: ok, size = %u", "unzip", static_cast<unsigned>(text.size()));
  return true;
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
