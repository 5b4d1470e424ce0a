// The library's trace log and its global flag word.
//
// Every trace site tests bits of the flag word before it formats anything, so
// a silent site costs one relaxed load and one bit test:
//   LOG_ERROR("%s: err = %s", "InitDll", e.what());
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/types.h"

namespace vantrel {

// Bits of the global flag word.
enum LogFlag : uint32_t {
  kLogError = 0x100,          // level "error"
  kLogDebug = 0x200,          // level "debug"
  kLogDefect = 0x400,         // dump of the defect table (with verbose)
  kLogGige = 0x800,           // GigE debugging, read by hosts only
  kLogLut = 0x1000,           // dump of tone-curve tables (with verbose)
  kFlagIpp = 0x2000,          // image primitives allowed
  kFlagSimd = 0x4000,         // SIMD kernels allowed
  kLogVerbose = 0x8000,       // level "verbose"
  kLogRegister = 0x10000,     // every vendor request and register write
  kLogLocalTime = 0x20000,    // log-file lines carry the local date and time
  kLogGentlDump = 0x40000,    // GenTL device descriptions are written out
  kFlagBareOpen = 0x80000,    // open without chip check, store or first-open steps
  kFlagIppTables = 0x100000,  // with kFlagIpp: the image primitives build the pipeline's tables too
};

// The masks that trace sites test: the levels are cumulative.
constexpr uint32_t kTraceError = kLogError | kLogDebug | kLogVerbose;
constexpr uint32_t kTraceDebug = kLogDebug | kLogVerbose;
constexpr uint32_t kTraceVerbose = kLogVerbose;
// The three level bits, of which the level operations keep at most one.
constexpr uint32_t kLevelBits = kLogError | kLogDebug | kLogVerbose;
static_assert(kTraceError == 0x8300 && kTraceDebug == 0x8200, "the level masks trace sites test");

extern std::atomic<uint32_t> g_logFlags;

inline uint32_t LogFlags() { return g_logFlags.load(std::memory_order_relaxed); }
inline bool LogOn(uint32_t mask) { return (LogFlags() & mask) != 0; }
// Sets the flag word to (flags AND NOT clear) OR set, atomically.
void UpdateLogFlags(uint32_t clear, uint32_t set);

// Formats one message (cut at 2,048 bytes) and writes it as one trace line:
// to the log file when one is open, else to the debugger output. It never
// tests the flag word; callers do.
void log_print(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Line forms, exposed for tests. Each returns what snprintf returns.
int FormatDebugLine(char* out, size_t size, uint32_t ms, uint32_t tid, const char* message);
int FormatFileLine(char* out, size_t size, uint32_t elapsedMs, uint32_t tid, const char* message);
struct LocalStamp {
  int month, day, hour, minute, second, millisecond;
};
int FormatLocalFileLine(char* out, size_t size, const LocalStamp& at, uint32_t tid, const char* message);

// The candidate log-file names beside a library file, in probe order
// (65 names, none when the path has no '.').
struct LogCandidate {
  std::string path;
  std::string letters;
};
std::vector<LogCandidate> LogFileCandidates(const std::string& libraryPath);
// Opens the first candidate that exists and is a regular file of this user,
// selecting the verbose level and the letters' extra bits. True when one opened.
bool ProbeLogFile(const std::string& libraryPath);
// Opens the host's log file (Nerilux_log_File).
HRESULT OpenHostLogFile(const std::string& path);
HRESULT SetLogLevel(int32_t level);
bool LogFileOpen();
// Closes the log file when the library is unloaded, as the C run-time does at
// module detach, so no stream outlives the module.
void CloseLogFileAtUnload();

// A UTF-16 argument as the trace prints it ("(null)" for a null text).
std::string TraceText(const char16_t* text);

}  // namespace vantrel

#define VANTREL_TRACE_IF(mask, ...)                                \
  do {                                                             \
    if (::vantrel::LogOn(mask)) ::vantrel::log_print(__VA_ARGS__); \
  } while (0)
#define LOG_ERROR(...) VANTREL_TRACE_IF(::vantrel::kTraceError, __VA_ARGS__)
#define LOG_DEBUG(...) VANTREL_TRACE_IF(::vantrel::kTraceDebug, __VA_ARGS__)
#define LOG_VERBOSE(...) VANTREL_TRACE_IF(::vantrel::kTraceVerbose, __VA_ARGS__)
