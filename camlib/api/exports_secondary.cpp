// Exports served by the camera's secondary interfaces. A camera without the
// interface answers E_NOTIMPL.
#include "accessory/update_driver.h"
#include "api/exports.h"

using namespace vantrel;

namespace {

const GUID& InterfaceId(IStillImage*) { return IID_IStillImage; }
const GUID& InterfaceId(ISerialNumber*) { return IID_ISerialNumber; }
const GUID& InterfaceId(IVersion*) { return IID_IVersion; }
const GUID& InterfaceId(IST4*) { return IID_IST4; }

// The object counts no references, so none is released afterwards.
template <typename I, typename... P, typename... A>
HRESULT Secondary(HNerilux h, HRESULT (I::*slot)(P...), A... args) {
  ICam* cam = CamOf(h);
  if (!cam) return E_INVALIDARG;
  return Guarded([&] {
    void* found = nullptr;
    cam->QueryInterface(InterfaceId(static_cast<I*>(nullptr)), &found);
    if (!found) return E_NOTIMPL;
    return (static_cast<I*>(found)->*slot)(args...);
  });
}

HRESULT St4Guide(const char* name, HNerilux h, uint32_t direction, uint32_t duration) {
  API_TRACE_AS(name, "%p, %u, %u", h, direction, duration);
  return Secondary(h, &IST4::ST4PlusGuide, direction, duration);
}

}  // namespace

extern "C" {

NERILUX_API HRESULT Nerilux_get_StillResolutionNumber(HNerilux h) {
  return Secondary(h, &IStillImage::get_StillResolutionNumber);
}
NERILUX_API HRESULT Nerilux_get_StillResolution(HNerilux h, uint32_t i, int32_t* w, int32_t* ht) {
  return Secondary(h, &IStillImage::get_StillResolution, i, w, ht);
}
NERILUX_API HRESULT Nerilux_get_SerialNumber(HNerilux h, char* sn) {
  return Secondary(h, &ISerialNumber::get_SerialNumber, sn);
}
NERILUX_API HRESULT Nerilux_get_FwVersion(HNerilux h, char* v) { return Secondary(h, &IVersion::get_FwVersion, v); }
NERILUX_API HRESULT Nerilux_get_HwVersion(HNerilux h, char* v) { return Secondary(h, &IVersion::get_HwVersion, v); }
NERILUX_API HRESULT Nerilux_get_ProductionDate(HNerilux h, char* d) {
  return Secondary(h, &IVersion::get_ProductionDate, d);
}
NERILUX_API HRESULT Nerilux_get_FpgaVersion(HNerilux h, char* v) { return Secondary(h, &IVersion::get_FpgaVersion, v); }
NERILUX_API HRESULT Nerilux_get_Revision(HNerilux h, uint16_t* r) { return Secondary(h, &IVersion::get_Revision, r); }
NERILUX_API HRESULT Nerilux_ST4PlusGuide(HNerilux h, uint32_t dir, uint32_t ms) {
  return St4Guide(__func__, h, dir, ms);
}
NERILUX_API HRESULT HandleST4PlusGuide(HNerilux h, uint32_t dir, uint32_t ms) {
  return St4Guide("Nerilux_ST4PlusGuide", h, dir, ms);
}
NERILUX_API HRESULT Nerilux_ST4PlusGuideState(HNerilux h) { return Secondary(h, &IST4::ST4PlusGuideState); }
NERILUX_API HRESULT HandleST4PlusGuideState(HNerilux h) { return Secondary(h, &IST4::ST4PlusGuideState); }

// One flash block through the firmware update's block writer.
NERILUX_API HRESULT DllWriteFlashBlock(HNerilux h, int32_t noVerify, uint32_t zone, const void* data, uint32_t length,
                                       uint32_t address, uint32_t blockSize) {
  ICam* cam = CamOf(h);
  if (!cam) return E_INVALIDARG;
  return Guarded([&] {
    void* found = nullptr;
    cam->QueryInterface(IID_IUpdate, &found);
    if (!found) return E_NOTIMPL;
    return write_flash_block(static_cast<IUpdate*>(found), noVerify != 0, zone, data, length, address, blockSize);
  });
}

}  // extern "C"
