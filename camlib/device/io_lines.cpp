// The bare I/O-line interface: a camera without board I/O has none of it.
#include "device/io_lines.h"

namespace vantrel {

HRESULT CIo::IoControl(uint32_t, uint32_t, int32_t, int32_t*) { return E_NOTIMPL; }
HRESULT CIo::StoreTriggerSource(uint8_t) { return E_NOTIMPL; }
HRESULT CIo::WriteIoBytes(const uint8_t*, uint16_t) { return E_NOTIMPL; }
HRESULT CIo::ReadIoWord(uint16_t*) { return E_NOTIMPL; }

}  // namespace vantrel
