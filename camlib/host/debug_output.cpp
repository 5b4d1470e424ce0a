#include "host/debug_output.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vantrel::host {
namespace {

std::atomic<DebugCapture> g_capture{nullptr};
std::atomic<void*> g_captureContext{nullptr};
std::atomic<ErrorTrace> g_errorTrace{nullptr};

bool ToStandardError() {
  // Read once: the environment is not expected to change while the library runs.
  static const bool enabled = [] {
    const char* v = std::getenv("VANTREL_DEBUG_OUTPUT");
    return v != nullptr && std::strcmp(v, "stderr") == 0;
  }();
  return enabled;
}

}  // namespace

void DebugOutput(const char* line) {
  if (DebugCapture capture = g_capture.load(std::memory_order_acquire)) {
    capture(g_captureContext.load(std::memory_order_relaxed), line);
    return;
  }
  if (ToStandardError()) std::fputs(line, stderr);
}

void SetDebugOutputCapture(DebugCapture capture, void* context) {
  g_captureContext.store(context, std::memory_order_relaxed);
  g_capture.store(capture, std::memory_order_release);
}

void SetErrorTrace(ErrorTrace hook) { g_errorTrace.store(hook, std::memory_order_release); }

void TraceError(const char* where, const char* what) {
  if (ErrorTrace hook = g_errorTrace.load(std::memory_order_acquire)) hook(where, what ? what : "", false);
}

void TraceLoadFailure(const char* where, const char* what) {
  if (ErrorTrace hook = g_errorTrace.load(std::memory_order_acquire)) hook(where, what ? what : "", true);
}

}  // namespace vantrel::host
