// The body of a library thread (or of a load hook the host's loader runs),
// run so that no exception leaves it: a thrown exception would end the
// host's process (std::terminate), and the host cannot catch it on a thread
// it did not make. The caller decides what a caught one means (an error
// event, a stream that ends).
#pragma once

#include <exception>

#include "base/trace.h"

namespace vantrel {

// Runs `body`; true when it returned, false when it threw, after the trace
// line "<where>: exception: <what>".
template <typename Body>
bool RunCatching(const char* where, Body&& body) noexcept {
  try {
    body();
    return true;
  } catch (const std::exception& e) {
    LOG_ERROR("%s: exception: %s", where, e.what());
  } catch (...) {
    LOG_ERROR("%s: exception: %s", where, "unknown");
  }
  return false;
}

}  // namespace vantrel
