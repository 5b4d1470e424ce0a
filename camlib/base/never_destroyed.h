// A process-wide object that the C++ run-time never destroys: the library's
// unload step empties it, and at process exit that step runs after the
// static destructors. It lives in static storage, so no heap block is left
// behind when an unloaded library's pointer to it is unmapped.
#pragma once

#include <new>

namespace vantrel {

// One object per type T, constructed on first use.
template <typename T>
T& NeverDestroyed() {
  alignas(T) static unsigned char storage[sizeof(T)];
  static T* const object = new (storage) T;
  return *object;
}

}  // namespace vantrel
