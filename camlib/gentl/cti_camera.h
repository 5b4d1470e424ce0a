// The camera object of a GenTL camera: the handle a host opens by a "^"
// identifier, whose device part (CtiDevice) claims the camera's interface,
// opens it exclusively, takes every setting through the camera's register
// description and streams through the acquisition engine.
#pragma once

namespace vantrel {
struct ICam;
}

namespace vantrel::gentl {

// The factory of the open path: a handle, or null when no GenTL camera has
// that identifier or its open fails.
ICam* new_cticam(const char16_t* id, const char16_t* params);

}  // namespace vantrel::gentl
