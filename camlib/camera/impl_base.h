// ImplBase: the ICam table with the answer of a camera object that lacks an
// operation (E_NOTIMPL, nothing, a null record or no still frame). The camera
// object overrides the operations it has; generating every slot from the one
// list means a slot can never be left without a body.
#pragma once

#include "camera/icam.h"

namespace vantrel {

class ImplBase : public ICam {
 public:
#define NERILUX_IMPL_BASE_DECLARE(slot, R, name, params) R name params override;
  NERILUX_ICAM_SLOTS(NERILUX_IMPL_BASE_DECLARE)
#undef NERILUX_IMPL_BASE_DECLARE

 protected:
  ImplBase() = default;
  ~ImplBase() = default;
};

}  // namespace vantrel
