/*
 * Both opens forward to the transport's open and differ only in its first argument.
 */
#include "models/core/plain_open.h"

namespace vantrel {

HRESULT PlainOpen(CUsb& usb) { return usb.bOpenUSB(false, false); }

HRESULT LegacyStepsOpen(CUsb& usb) { return usb.bOpenUSB(true, false); }

}  // namespace vantrel
