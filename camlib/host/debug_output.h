// The debugger output: where trace lines go while no log file is open.
// Silent by default; standard error when VANTREL_DEBUG_OUTPUT=stderr; a test
// may install a capture that receives every line instead.
#pragma once

namespace vantrel::host {

// Passes one complete line (it ends with '\n') to the debugger output.
void DebugOutput(const char* line);

using DebugCapture = void (*)(void* context, const char* line);
// Installs a capture (null restores the default). Not for use while other
// threads are tracing.
void SetDebugOutputCapture(DebugCapture capture, void* context);

// Errors the platform layer meets (a module that will not load) reach the
// library's trace through this hook, which start-up installs: the layer
// itself knows nothing of trace flags or log files. Unset, they are dropped.
using ErrorTrace = void (*)(const char* where, const char* what);
void SetErrorTrace(ErrorTrace hook);
void TraceError(const char* where, const char* what);

}  // namespace vantrel::host
