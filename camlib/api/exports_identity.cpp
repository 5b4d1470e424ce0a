// Exports that need no camera: the library's identity, the trace log and the
// global flag word.
#include "api/exports.h"
#include "base/trace.h"
#include "host/wtext.h"
#include "version.h"

using namespace vantrel;

extern "C" {

NERILUX_API const char* DllPrefix(void) { return "Nerilux"; }

NERILUX_API const char* DllVersion(void) { return VANTREL_VERSION_TEXT; }

NERILUX_API const nx_wchar* Nerilux_Version(void) { return VANTREL_VERSION_WIDE; }

NERILUX_API const nx_wchar* DllCamName(void) { return u"Nerilux"; }

// The same name under the manager's older export.
NERILUX_API const nx_wchar* DllMmgrName(void) { return DllCamName(); }

NERILUX_API const nx_wchar* DllCompany(void) { return u"Corvane"; }

NERILUX_API HRESULT Nerilux_log_File(const nx_wchar* path) {
  if (LogFileOpen()) return E_UNEXPECTED;
  if (!path) return E_INVALIDARG;  // what the C run-time reports for a null name
  return Guarded([&] { return OpenHostLogFile(host::ToUtf8(path)); });
}

NERILUX_API HRESULT Nerilux_log_Level(int32_t level) { return SetLogLevel(level); }

NERILUX_API uint32_t DllputPrivateFlag(uint32_t value, uint32_t mask) {
  UpdateLogFlags(mask, value);
  return 0;
}

NERILUX_API uint32_t DllgetPrivateFlag(void) { return LogFlags(); }

}  // extern "C"
