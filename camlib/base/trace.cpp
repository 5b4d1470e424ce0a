#include "base/trace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>

#include "host/clock.h"
#include "host/debug_output.h"
#include "host/wtext.h"

namespace vantrel {

std::atomic<uint32_t> g_logFlags{0};

namespace {

constexpr size_t kLineBuffer = 2048;

// The one log file of the process, opened once and kept.
std::atomic<FILE*> g_logFile{nullptr};
// Monotonic milliseconds at which the probe opened the file (0 for the host's file).
std::atomic<uint32_t> g_fileBase{0};

struct Hms {
  unsigned hours, minutes, seconds, millis;
};

Hms HmsOf(uint32_t ms) {
  // Hours are not wrapped at 24: a process that runs for days shows 25:00:00.
  return {ms / 3600000u, (ms / 1000u % 3600u) / 60u, ms / 1000u % 60u, ms % 1000u};
}

LocalStamp NowLocal() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  // clang-format off
  return {local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
          static_cast<int>(ts.tv_nsec / 1000000)};
  // clang-format on
}

void WriteFileLine(FILE* file, const char* message) {
  char line[kLineBuffer + 64];  // room for the stamp, so the newline survives a cut message
  const uint32_t tid = host::ThreadId();
  if (LogFlags() & kLogLocalTime)
    FormatLocalFileLine(line, sizeof line, NowLocal(), tid, message);
  else
    FormatFileLine(line, sizeof line, host::MonotonicMs() - g_fileBase.load(std::memory_order_relaxed), tid, message);
  // One formatted write per line: the stream serialises whole calls, so
  // lines of different threads never mix.
  std::fputs(line, file);
  std::fflush(file);
}

// Every ordered arrangement of `count` different letters of "aglx",
// recursively in letter order.
void Arrange(std::string& prefix, size_t count, std::vector<std::string>& out) {
  if (prefix.size() == count) {
    out.push_back(prefix);
    return;
  }
  for (char letter : std::string("aglx")) {
    if (prefix.find(letter) != std::string::npos) continue;
    prefix.push_back(letter);
    Arrange(prefix, count, out);
    prefix.pop_back();
  }
}

bool Exists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

// Opens a probed file without following a symbolic link, and only when it
// is a regular file owned by this user: the file beside the library must not
// become a way to write elsewhere.
FILE* OpenProbedFile(const std::string& path, bool append) {
  const int fd = open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | (append ? O_APPEND : 0));
  if (fd < 0) return nullptr;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid() || (!append && ftruncate(fd, 0) != 0)) {
    close(fd);
    return nullptr;
  }
  FILE* file = fdopen(fd, append ? "a" : "w");
  if (!file) close(fd);
  return file;
}

}  // namespace

void UpdateLogFlags(uint32_t clear, uint32_t set) {
  uint32_t old = g_logFlags.load(std::memory_order_relaxed);
  while (!g_logFlags.compare_exchange_weak(old, (old & ~clear) | set, std::memory_order_relaxed)) {
  }
}

int FormatDebugLine(char* out, size_t size, uint32_t ms, uint32_t tid, const char* message) {
  const Hms t = HmsOf(ms);
  return std::snprintf(out, size, "#:[%u:%02u:%02u.%03u][%u]%s\n", t.hours, t.minutes, t.seconds, t.millis, tid,
                       message);
}

int FormatFileLine(char* out, size_t size, uint32_t elapsedMs, uint32_t tid, const char* message) {
  const Hms t = HmsOf(elapsedMs);
  return std::snprintf(out, size, "[%02u:%02u:%02u.%03u][%u]%s%s", t.hours, t.minutes, t.seconds, t.millis, tid,
                       message, "\n");
}

int FormatLocalFileLine(char* out, size_t size, const LocalStamp& at, uint32_t tid, const char* message) {
  return std::snprintf(out, size, "[%02d%02d %02d:%02d:%02d.%03d][%u]%s%s", at.month, at.day, at.hour, at.minute,
                       at.second, at.millisecond, tid, message, "\n");
}

void log_print(const char* format, ...) {
  char message[kLineBuffer];
  va_list args;
  va_start(args, format);
  std::vsnprintf(message, sizeof message, format, args);  // cut at the buffer's end
  va_end(args);

  if (FILE* file = g_logFile.load(std::memory_order_acquire)) {
    WriteFileLine(file, message);
    return;
  }
  char line[kLineBuffer + 64];  // room for the stamp, so the newline survives a cut message
  FormatDebugLine(line, sizeof line, host::MonotonicMs(), host::ThreadId(), message);
  host::DebugOutput(line);
}

std::vector<LogCandidate> LogFileCandidates(const std::string& libraryPath) {
  std::vector<LogCandidate> out;
  const size_t dot = libraryPath.rfind('.');
  if (dot == std::string::npos) return out;
  std::vector<std::string> sets{""};
  for (size_t n = 1; n <= 4; ++n) {
    std::string prefix;
    Arrange(prefix, n, sets);
  }
  const std::string stem = libraryPath.substr(0, dot + 1);
  for (const std::string& letters : sets) out.push_back({stem + letters + "log", letters});
  return out;
}

bool ProbeLogFile(const std::string& libraryPath) {
  for (const LogCandidate& c : LogFileCandidates(libraryPath)) {
    if (!Exists(c.path)) continue;
    const auto has = [&](char letter) { return c.letters.find(letter) != std::string::npos; };
    FILE* file = OpenProbedFile(c.path, has('a'));
    if (!file) continue;
    FILE* expected = nullptr;
    if (!g_logFile.compare_exchange_strong(expected, file, std::memory_order_acq_rel)) {
      std::fclose(file);  // a file is already open: never a second one
      return false;
    }
    g_fileBase.store(host::MonotonicMs(), std::memory_order_relaxed);
    UpdateLogFlags(0x70300, kLogVerbose | (has('g') ? kLogRegister : 0u) | (has('l') ? kLogLocalTime : 0u) |
                                (has('x') ? kLogGentlDump : 0u));
    return true;
  }
  return false;
}

HRESULT OpenHostLogFile(const std::string& path) {
  if (g_logFile.load(std::memory_order_acquire)) return E_UNEXPECTED;
  FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    switch (errno) {
      case ENOENT:
      case EEXIST:
      case EINVAL:
        return E_INVALIDARG;
      case EACCES:
        return E_ACCESSDENIED;
      default:
        return E_FAIL;
    }
  }
  FILE* expected = nullptr;
  if (!g_logFile.compare_exchange_strong(expected, file, std::memory_order_acq_rel)) {
    std::fclose(file);
    return E_UNEXPECTED;
  }
  g_fileBase.store(0, std::memory_order_relaxed);
  UpdateLogFlags(0, kLogLocalTime);
  return S_OK;
}

HRESULT SetLogLevel(int32_t level) {
  uint32_t clear = 0, set = 0;
  switch (level) {
    case 0:
      clear = kLevelBits;
      break;
    case 1:
      clear = kLogDebug | kLogVerbose;
      set = kLogError;
      break;
    case 2:
      clear = kLevelBits;
      set = kLogDebug;
      break;
    case 3:
    case 4:
      clear = kLevelBits;
      set = kLogVerbose;
      break;
    default:
      return E_INVALIDARG;
  }
  uint32_t old = g_logFlags.load(std::memory_order_relaxed);
  uint32_t next;
  do {
    if ((old & kLevelBits) == set) return S_FALSE;  // level 0 with no level set lands here too
    next = (old & ~clear) | set;
  } while (!g_logFlags.compare_exchange_weak(old, next, std::memory_order_relaxed));
  return S_OK;
}

bool LogFileOpen() { return g_logFile.load(std::memory_order_acquire) != nullptr; }

void CloseLogFileAtUnload() {
  if (FILE* file = g_logFile.exchange(nullptr, std::memory_order_acq_rel)) std::fclose(file);
}

std::string TraceText(const char16_t* text) { return text ? host::ToUtf8(text) : "(null)"; }

}  // namespace vantrel
