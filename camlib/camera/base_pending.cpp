// BaseImpl: helpers whose full behaviour comes with the option group, the
// pipeline side. Until then they answer as a camera object without those
// parts must: no option is known, no software binning, no rotation.
#include "camera/base_impl.h"
#include "camera/catalogue.h"
#include "usb/cam.h"

namespace vantrel {

namespace {

constexpr uint8_t kNoBinning = 1;
constexpr uint64_t kCooledFlags = 0x20000 | 0x80;  // cooler control and a cooler

}  // namespace

HRESULT BaseImpl::putOption(uint32_t, int32_t) { return E_NOTIMPL; }

uint8_t BaseImpl::DeviceBinByte() const { return device ? device->binning : kNoBinning; }

bool BaseImpl::PipelineSwapsAxes() const { return false; }

// Cooled models serialise the read on the pipeline side.
HRESULT BaseImpl::ReadTemperature(int16_t* value) {
  if (!device) return E_UNEXPECTED;
  if (model && (model->flag & kCooledFlags) == kCooledFlags) return E_NOTIMPL;
  return device->GetTemperature(value);
}

}  // namespace vantrel
