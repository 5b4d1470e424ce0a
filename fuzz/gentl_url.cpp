// A GenTL device's description URL and the zip archive it may name, as a
// producer hands them over: the URL forms are read within their bounds or
// refused, and the archive is unpacked within the description cap or
// refused, never read beyond its bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/trace.h"
#include "gentl/description_url.h"
#include "gentl/enumeration.h"

using namespace vantrel::gentl;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vantrel::g_logFlags.store(0);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // The first line is the URL (as the port's 512-byte buffer holds it), the rest a zip.
  const size_t eol = bytes.find('\n');
  const std::string url = bytes.substr(0, std::min(eol, kMaxUrlBytes));
  LocalUrl local;
  if (ParseLocalUrl(url, local)) {
    if (local.length == 0 || local.length > kMaxDescriptionBytes) __builtin_trap();
    PlainFileName(local.fileName);
  }
  std::string path;
  if (FileUrlPath(url, path) && path.empty()) __builtin_trap();
  if (eol != std::string::npos) {
    std::string text;
    if (unzip(bytes.substr(eol + 1), text) && (text.empty() || text.size() > kMaxDescriptionBytes)) __builtin_trap();
  }
  return 0;
}
