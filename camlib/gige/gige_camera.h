// The camera object of a GigE camera, as far as the connection carries it:
// the handle a host opens by "~", "ip:", "mac:", "sn:" or "name:", whose
// device takes the camera's session at open (open, keep-alive, close) and
// passes the camera's events and its removal to the host. Settings and the
// frame stream come with the stream engine and the full camera object.
#pragma once

namespace vantrel {
struct ICam;
}

namespace vantrel::gige {

// The factory of the open path: a handle, or null when no GigE camera has
// that identifier or its open fails.
ICam* new_gcam(const char16_t* id, const char16_t* params);

}  // namespace vantrel::gige
