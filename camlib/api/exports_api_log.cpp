// The API trace line that the setter-shaped exports write, and what an
// export answers for an exception it stopped.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>

#include "api/exports.h"
#include "host/wtext.h"

namespace vantrel {

void log_api(const char* name, const char* format, ...) {
  char args[2048];
  va_list ap;
  va_start(ap, format);
  std::vsnprintf(args, sizeof(args), format, ap);  // a longer text is cut
  va_end(ap);
  if (const char* tail = std::strchr(name, '_'))
    log_print("%s%s: arg = (%s)", "Nerilux", tail, args);
  else
    log_print("%s: arg = (%s)", name, args);
}

HRESULT CaughtFault() noexcept {
  try {
    throw;
  } catch (const std::bad_alloc& e) {
    LOG_ERROR("%s: %s", "exception", e.what());
    return E_OUTOFMEMORY;
  } catch (const std::exception& e) {
    LOG_ERROR("%s: %s", "exception", e.what());
  } catch (...) {
    LOG_ERROR("%s: %s", "exception", "unknown");
  }
  return E_UNEXPECTED;
}

}  // namespace vantrel
