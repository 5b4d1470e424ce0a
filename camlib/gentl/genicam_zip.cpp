// Zipped descriptions through minizip with file functions over memory.
#include "gentl/genicam_zip.h"

#include <unzip.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/trace.h"
#include "gentl/genicam_xml.h"

namespace vantrel::gentl {

namespace {

// Inflates the first file of a zip archive held in a string, by giving minizip callbacks that read
// memory instead of disk. unzip() puts a MemFile on its stack and opens the archive over it;
// UnzipFirst() then follows the order minizip needs: first file, info, open, read, close.
// ReadWhole() inflates in chunks into the caller's string, which may hold partial data after a
// failed step. unzip() therefore ends its failure paths in Fail(), which empties the string.
constexpr const char* kTag = "unzip";

// A read-only file over the archive's bytes.
struct MemFile {
  // Borrowed: the string must stay alive and unchanged until unzClose() has returned.
  const std::string* bytes;
  ZPOS64_T at;
};

// The one MemFile serves as both opaque pointer and stream, and the file name is ignored, so the
// name given to unzOpen2_64() is only a label.
voidpf ZCALLBACK MemOpen(voidpf opaque, const void*, int) {
  static_cast<MemFile*>(opaque)->at = 0;
  return opaque;
}
uLong ZCALLBACK MemRead(voidpf, voidpf stream, void* buf, uLong size) {
  auto* f = static_cast<MemFile*>(stream);
  // Clamping the position to the size keeps the unsigned subtraction from wrapping. With 100
  // bytes, a position of 90 and a request for 32, left is 10 and 10 bytes are copied.
  const ZPOS64_T left = f->bytes->size() - std::min<ZPOS64_T>(f->at, f->bytes->size());
  const uLong n = static_cast<uLong>(std::min<ZPOS64_T>(size, left));
  if (n) std::memcpy(buf, f->bytes->data() + f->at, n);
  f->at += n;
  return n;
}
uLong ZCALLBACK MemWrite(voidpf, voidpf, const void*, uLong) { return 0; }
ZPOS64_T ZCALLBACK MemTell(voidpf, voidpf stream) { return static_cast<MemFile*>(stream)->at; }
long ZCALLBACK MemSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  auto* f = static_cast<MemFile*>(stream);
  const ZPOS64_T size = f->bytes->size();
  ZPOS64_T base = 0;
  if (origin == ZLIB_FILEFUNC_SEEK_CUR)
    base = f->at;
  else if (origin == ZLIB_FILEFUNC_SEEK_END)
    base = size;
  else if (origin != ZLIB_FILEFUNC_SEEK_SET)
    return -1;
  // Testing offset alone first keeps base + offset from wrapping. With size 100 and position 60,
  // an offset of 50 gives 110 and is refused, leaving the position at 60.
  if (offset > size || base + offset > size) return -1;
  f->at = base + offset;
  return 0;
}
int ZCALLBACK MemClose(voidpf, voidpf) { return 0; }
int ZCALLBACK MemError(voidpf, voidpf) { return 0; }

bool Fail(std::string& text) {
  text.clear();
  LOG_DEBUG("%s: failed", kTag);
  return false;
}

// Reads the current (opened) file whole; false past the size cap.
int ReadWhole(unzFile zip, std::string& text) {
  char chunk[16384];
  for (;;) {
    const int n = unzReadCurrentFile(zip, chunk, sizeof chunk);
    // Zero is the end of the file and a negative value a minizip error; the caller tells them
    // apart by sign.
    if (n <= 0) return n;
    // Tested before the append, so text never grows past the cap, whatever size the archive
    // declared.
    if (text.size() + static_cast<size_t>(n) > kMaxDescriptionBytes) return UNZ_BADZIPFILE;
    text.append(chunk, static_cast<size_t>(n));
  }
}

bool UnzipFirst(unzFile zip, std::string& text) {
  int ret = unzGoToFirstFile(zip);
  if (ret != UNZ_OK) {
    LOG_DEBUG("%s: unzGoToFirstFile, ret = %d", kTag, ret);
    return false;
  }
  unz_file_info64 info{};
  ret = unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0);
  if (ret != UNZ_OK) {
    LOG_DEBUG("%s: unzGetCurrentFileInfo, ret = %d", kTag, ret);
    return false;
  }
  // Must come before the reserve below, which allocates whatever size the archive declares.
  if (info.uncompressed_size == 0 || info.uncompressed_size > kMaxDescriptionBytes) {
    LOG_DEBUG("%s: unzGetCurrentFileInfo, size = %llu", kTag, static_cast<unsigned long long>(info.uncompressed_size));
    return false;
  }
  ret = unzOpenCurrentFile(zip);
  if (ret != UNZ_OK) {
    LOG_DEBUG("%s: unzOpenCurrentFile, ret = %d", kTag, ret);
    return false;
  }
  text.reserve(static_cast<size_t>(info.uncompressed_size));
  ret = ReadWhole(zip, text);
  const int closed = unzCloseCurrentFile(zip);  // reports a CRC mismatch
  if (ret < 0 || closed != UNZ_OK) {
    LOG_DEBUG("%s: unzReadCurrentFile, ret = %d", kTag, ret < 0 ? ret : closed);
    return false;
  }
  // minizip checks the CRC only once the declared size has been read: a
  // file that ends early would pass unchecked.
  if (text.size() != info.uncompressed_size) {
    LOG_DEBUG("%s: unzReadCurrentFile, size = %u", kTag, static_cast<unsigned>(text.size()));
    return false;
  }
  LOG_DEBUG("%s: ok, size = %u", kTag, static_cast<unsigned>(text.size()));
  return true;
}

}  // namespace

bool unzip(const std::string& bytes, std::string& text) {
  text.clear();
  if (bytes.size() > kMaxDescriptionBytes) return Fail(text);
  MemFile file{&bytes, 0};
  // Filled by position, so the callbacks must keep the order of the struct's fields, with the
  // opaque pointer last.
  zlib_filefunc64_def io{MemOpen, MemRead, MemWrite, MemTell, MemSeek, MemClose, MemError, &file};
  unzFile zip = unzOpen2_64("description", &io);
  if (!zip) {
    LOG_DEBUG("%s: unzOpen2 failed", kTag);
    return Fail(text);
  }
  const bool ok = UnzipFirst(zip, text);
  unzClose(zip);
  return ok || Fail(text);
}

}  // namespace vantrel::gentl
