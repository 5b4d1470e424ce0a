// The six file operations: export writes a complete new file beside the old
// one and then replaces it; import opens the file and reads it through
// ImportCorrection.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/wtext.h"
#include "pipeline/calib/correction_file.h"
#include "pipeline/calib/correction_io.h"
#include "pipeline/calib/correction_slot.h"

namespace vantrel::pl {
namespace {

// Owns the opened FILE and closes it when Import returns. The element size of 1 makes fread count
// bytes, the unit in which the import compares what it asked for with what it got.
class FileSource final : public ByteSource {
 public:
  explicit FileSource(std::FILE* f) : f_(f) {}
  ~FileSource() override { std::fclose(f_); }
  size_t Read(void* to, size_t n) override { return std::fread(to, 1, n, f_); }

 private:
  std::FILE* f_;
};

// The planes to write: the one-plane table when it holds a table, else
// the three planes. A table made for another frame size than the caller's
// is refused rather than written under a header that misdescribes it.
template <typename S>
HRESULT Encode(const CorrectionTable<S>& table, CorrectionKind kind, int w, int h, uint8_t bits,
               std::vector<uint8_t>& out) {
  const bool one = table.one.Holds();
  const TablePlanes<S>& from = one ? table.one : table.rgb;
  if (!from.Holds()) return E_UNEXPECTED;
  if (from.size != FrameSize{w, h}) return E_INVALIDARG;
  // The size counts the frame's pixels, not the room in the vector. A one-plane gain table of 4 x
  // 2 has 8 samples of 4 bytes, so the file takes 25 + 32 = 57 bytes; with three planes it takes
  // 25 + 96 = 121.
  const size_t count = size_t(one ? 1 : 3) * from.size.Pixels();
  out.assign(kCorrectionHeaderSize + count * sizeof(S), 0);
  std::copy(kCorrectionMagic[int(kind)], kCorrectionMagic[int(kind)] + 16, out.begin());
  // The offsets 16, 20 and 24 must stay equal to those in ParseHeader.
  StoreLe<int32_t>(w, &out[16]);
  StoreLe<int32_t>(h, &out[20]);
  out[24] = bits;
  // The planes follow each other without gaps. The vector may be longer than count, because tables
  // are sized for the largest frame; the samples behind count are not part of the table.
  for (size_t i = 0; i < count; ++i) StoreLe<S>(from.data[i], &out[kCorrectionHeaderSize + i * sizeof(S)]);
  return S_OK;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  // write may take fewer bytes than it was offered, so each round goes on where the last one
  // stopped.
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// Readers of the path see the old file or the new one, never a part.
HRESULT WriteReplacing(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (path.empty()) return E_INVALIDARG;
  // The temporary file lies in the target's directory, so rename stays within one file system and
  // can swap the name in one step. mkostemp overwrites the six X in place, after which temp holds
  // the real name.
  std::string temp = path + ".XXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return E_INVALIDARG;
  // mkostemp creates the file for its owner alone; 0644 lets others read it. fsync comes before
  // the rename, so the path does not come to name a file whose data has yet to reach the disk.
  bool ok = fchmod(fd, 0644) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
  // close stands first in the condition so that the descriptor is released even after a failed
  // write. An error it reports counts as a failed write too.
  ok = close(fd) == 0 && ok;
  if (!ok) {
    unlink(temp.c_str());
    return E_FAIL;
  }
  if (rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    return E_INVALIDARG;
  }
  return S_OK;
}

template <typename T>
HRESULT Export(Pipeline<T>* p, CorrectionKind kind, const char16_t* path, int w, int h) {
  const CorrectionSlot s = SlotOf(p, kind);
  // Held until the file is in place, so no import or accumulation of this kind can change the
  // table between the check and the last sample. Frames that need this correction wait meanwhile.
  std::lock_guard<std::mutex> guard(s.lock);
  if (!s.present) return E_UNEXPECTED;
  std::vector<uint8_t> bytes;
  const HRESULT hr =
      WithTable(p, kind, [&](const auto& table, ValueRange) { return Encode(table, kind, w, h, p->bitDepth, bytes); });
  if (hr != S_OK) return hr;
  return WriteReplacing(host::ToUtf8(path), bytes);
}

template <typename T>
HRESULT Import(Pipeline<T>* p, CorrectionKind kind, const char16_t* path, int w, int h) {
  const std::string name = host::ToUtf8(path);
  std::FILE* f = name.empty() ? nullptr : std::fopen(name.c_str(), "rb");
  // A file that does not open still goes through ImportCorrection, which logs it and picks the
  // result code in the same order of checks as for an open file.
  if (!f) return ImportCorrection(p, kind, nullptr, w, h);
  FileSource source(f);
  return ImportCorrection(p, kind, &source, w, h);
}

}  // namespace

// clang-format off
template <typename T> HRESULT PL_DfcExport(Pipeline<T>* p, const char16_t* path, int w, int h) { return Export(p, CorrectionKind::kDfc, path, w, h); }
template <typename T> HRESULT PL_FfcExport(Pipeline<T>* p, const char16_t* path, int w, int h) { return Export(p, CorrectionKind::kFfc, path, w, h); }
template <typename T> HRESULT PL_FpncExport(Pipeline<T>* p, const char16_t* path, int w, int h) { return Export(p, CorrectionKind::kFpnc, path, w, h); }
template <typename T> HRESULT PL_DfcImport(Pipeline<T>* p, const char16_t* path, int w, int h) { return Import(p, CorrectionKind::kDfc, path, w, h); }
template <typename T> HRESULT PL_FfcImport(Pipeline<T>* p, const char16_t* path, int w, int h) { return Import(p, CorrectionKind::kFfc, path, w, h); }
template <typename T> HRESULT PL_FpncImport(Pipeline<T>* p, const char16_t* path, int w, int h) { return Import(p, CorrectionKind::kFpnc, path, w, h); }
// clang-format on

#define VANTREL_FILES(T)                                                      \
  template HRESULT PL_DfcExport<T>(Pipeline<T>*, const char16_t*, int, int);  \
  template HRESULT PL_FfcExport<T>(Pipeline<T>*, const char16_t*, int, int);  \
  template HRESULT PL_FpncExport<T>(Pipeline<T>*, const char16_t*, int, int); \
  template HRESULT PL_DfcImport<T>(Pipeline<T>*, const char16_t*, int, int);  \
  template HRESULT PL_FfcImport<T>(Pipeline<T>*, const char16_t*, int, int);  \
  template HRESULT PL_FpncImport<T>(Pipeline<T>*, const char16_t*, int, int);
// The templates are defined in this .cpp, so other files can link against these two sample types
// only.
VANTREL_FILES(uint8_t)
VANTREL_FILES(uint16_t)
#undef VANTREL_FILES

}  // namespace vantrel::pl
