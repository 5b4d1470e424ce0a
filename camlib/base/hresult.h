// Result codes of the camera object beyond the common ones of host/types.h.
#pragma once

#include "host/types.h"

namespace vantrel {

constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_PENDING = static_cast<HRESULT>(0x8000000Au);
constexpr HRESULT RPC_E_WRONG_THREAD = static_cast<HRESULT>(0x8001010Eu);
constexpr HRESULT RPC_E_TIMEOUT = static_cast<HRESULT>(0x8001011Fu);
// The device stopped answering: a transfer timed out or failed, or its
// chip-identifier poll ran out. Raised as the private event of that name too.
constexpr HRESULT E_DEVICE_GONE = static_cast<HRESULT>(0x8007001Fu);

// The first failing code of a sequence that goes on past failures: Keep()
// each step's code; Result() is the first failure, else S_OK.
class FirstFailure {
 public:
  explicit FirstFailure(HRESULT first = S_OK) { Keep(first); }
  void Keep(HRESULT hr) {
    if (first_ >= 0 && hr < 0) first_ = hr;
  }
  HRESULT Result() const { return first_ < 0 ? first_ : S_OK; }

 private:
  HRESULT first_ = S_OK;
};

}  // namespace vantrel
