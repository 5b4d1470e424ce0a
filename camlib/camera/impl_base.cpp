// The answers of a camera object that lacks an operation, one per slot of
// the list, chosen by the operation's result type.
#include "camera/impl_base.h"

#include <type_traits>

#include "base/frame_info.h"

namespace vantrel {
namespace {

template <typename R>
R Lacking() {
  if constexpr (std::is_void_v<R>) {
    return;
  } else if constexpr (std::is_pointer_v<R>) {
    return nullptr;
  } else if constexpr (std::is_same_v<R, StillGrabResult>) {
    StillGrabResult none{};
    none.result = -1;
    none.pixelFormat = kPixelFormatNone;
    return none;
  } else {
    static_assert(std::is_same_v<R, HRESULT>, "a result type without an answer");
    return E_NOTIMPL;
  }
}

}  // namespace

// The stubs take their parameters by name, as the list writes them, and use none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define NERILUX_IMPL_BASE_DEFINE(slot, R, name, params) \
  R ImplBase::name params { return Lacking<R>(); }
NERILUX_ICAM_SLOTS(NERILUX_IMPL_BASE_DEFINE)
#undef NERILUX_IMPL_BASE_DEFINE
#pragma GCC diagnostic pop

}  // namespace vantrel
