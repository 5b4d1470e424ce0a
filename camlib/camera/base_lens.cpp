// The auto-focus operations of a lens model's camera object: they set and
// read its lens controller, which does the focusing on its own thread.
#include <cstring>

#include "base/model_flags.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "camera/lens_control.h"
#include "device/cam.h"

namespace vantrel {
namespace {

constexpr uint32_t kHighestMode = 4;
constexpr uint32_t kSmallestRegion = 8;
// The values run on from 0x3030, so kRegionHeight is 0x3034; a name inserted in the middle would
// move the registers after it.
enum : uint16_t { kRegionOn = 0x3030, kRegionLeft, kRegionBottom, kRegionWidth, kRegionHeight };

}  // namespace

// Works on a local copy, so rebasing leaves the controller's own record alone. With a lower end of
// -200, an upper end of 1000 and the motor at 300, the caller reads 0, 1200 and 500.
HRESULT BaseImpl::get_LensInfo(LensInfo* info) {
  if (!afLens) return E_NOTIMPL;
  if (!info) return E_POINTER;
  LensInfo copy = afLens->Info();
  // Motor positions go out counted from the lower end of the travel.
  copy.upperEnd = static_cast<int16_t>(copy.upperEnd - copy.lowerEnd);
  copy.motorPosition = static_cast<int16_t>(copy.motorPosition - copy.lowerEnd);
  // Cleared last, because both subtractions above need the real lower end.
  copy.lowerEnd = 0;
  std::memcpy(info, &copy, sizeof copy);
  return S_OK;
}

HRESULT BaseImpl::get_AFState(int32_t* mode, int32_t* state1, int32_t* state2) {
  if (!afLens) return E_NOTIMPL;
  if (!mode || !state1 || !state2) return E_POINTER;
  afLens->State(mode, state1, state2);
  return S_OK;
}

HRESULT BaseImpl::put_AFMode(uint32_t mode, int32_t fixedWindow, uint32_t nearLimit, uint32_t farLimit) {
  if (!afLens) return E_NOTIMPL;
  if (mode > kHighestMode) return E_INVALIDARG;
  LOG_DEBUG("%s: mode = %u, fixwd = %d, near = %u, far = %u", "AF_Set_Mode", mode, fixedWindow, nearLimit, farLimit);
  afLens->SetMode(mode, fixedWindow != 0, nearLimit, farLimit);
  return S_OK;
}

HRESULT BaseImpl::put_AFRoi(uint32_t xOffset, uint32_t yOffset, uint32_t xWidth, uint32_t yHeight) {
  if (!afLens) return E_NOTIMPL;
  // Zero offsets with zero width ask for a reset. This comes before the device test, so a reset
  // works without a device.
  if (!xOffset && !yOffset && !xWidth) {
    afLens->SetRegion({}, true);
    return S_OK;
  }
  if (!device) return E_UNEXPECTED;
  const uint32_t w = device->BinnedWidth(), h = device->BinnedHeight();
  // Offset and width are each held to w before they are added, so a huge argument cannot wrap the
  // sum round to a small one.
  if (xWidth < kSmallestRegion || yHeight < kSmallestRegion || xOffset >= w || yOffset >= h || xWidth > w ||
      yHeight > h || xOffset + xWidth > w || yOffset + yHeight > h)
    return E_INVALIDARG;
  // The caller counts y from the top, the lens side from the bottom edge: h = 1080, yOffset = 100
  // and yHeight = 200 give 780.
  const auto bottom = static_cast<uint16_t>(h - yOffset - yHeight);
  LOG_DEBUG("%s: %hu, %hu, %hu, %hu", "CL_Set_AF_ROI", static_cast<uint16_t>(xOffset / 4), bottom,
            static_cast<uint16_t>(xWidth / 4), static_cast<uint16_t>(yHeight));
  afLens->SetRegion(
      {static_cast<uint16_t>(xWidth), static_cast<uint16_t>(yHeight), static_cast<uint16_t>(xOffset), bottom}, false);
  WriteRegister(kRegionOn, 1);
  // The controller got whole pixels, but the horizontal registers count in fours and drop the
  // remainder: an offset of 102 is written as 25.
  WriteRegister(kRegionLeft, static_cast<uint16_t>(xOffset / 4));
  WriteRegister(kRegionBottom, bottom);
  WriteRegister(kRegionWidth, static_cast<uint16_t>(xWidth / 4));
  WriteRegister(kRegionHeight, static_cast<uint16_t>(yHeight));
  return S_OK;
}

HRESULT BaseImpl::get_AFRoi(int32_t* xOffset, int32_t* yOffset, int32_t* xWidth, int32_t* yHeight) {
  if (!afLens) return E_NOTIMPL;
  const LensRegion r = afLens->Region();
  const int32_t h = device ? static_cast<int32_t>(device->BinnedHeight()) : 0;
  if (xOffset) *xOffset = r.left;
  // Undoes the flip made in put_AFRoi: 1080 - 200 - 780 gives 100 again. A null output is skipped,
  // so a caller can ask for one value alone.
  if (yOffset) *yOffset = h - r.height - r.bottom;
  if (xWidth) *xWidth = r.width;
  if (yHeight) *yHeight = r.height;
  return S_OK;
}

HRESULT BaseImpl::put_AFAperture(int32_t aperture) {
  if (!afLens) return E_NOTIMPL;
  LOG_DEBUG("%s: %u", "AF_Set_Aperture", static_cast<uint32_t>(aperture));
  // Only values from -128 to 127 pass through this narrowing unchanged.
  afLens->SetAperture(static_cast<int8_t>(aperture));
  return S_OK;
}

HRESULT BaseImpl::put_AFFMPos(int32_t position) {
  if (!afLens) return E_NOTIMPL;
  LOG_DEBUG("%s: %d", "AF_Set_FMPos", position);
  afLens->SetFocusPosition(position);
  return S_OK;
}

}  // namespace vantrel
