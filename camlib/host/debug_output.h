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
// `always`: the line is written whatever the trace level.
using ErrorTrace = void (*)(const char* where, const char* what, bool always);
void SetErrorTrace(ErrorTrace hook);
// At the trace's error level.
void TraceError(const char* where, const char* what);
// Whatever the level: a module the user named outside the library's options
// (the simulator VANTREL_SIM asks for) that will not load, which a host
// would otherwise see only as cameras that are not there.
void TraceLoadFailure(const char* where, const char* what);

}  // namespace vantrel::host
