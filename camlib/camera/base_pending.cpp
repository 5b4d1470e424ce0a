// BaseImpl: small helpers over the device and pipeline sides: the binning
// byte, the pipeline's rotation, the temperature read.
#include "camera/base_impl.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "pipeline/binning/binning.h"

namespace vantrel {

namespace {

constexpr uint8_t kNoBinning = 1;

}  // namespace

// Frames of a format the binning step leaves alone keep their size: their
// front buffers carry no factor, and the size reported to the host is theirs.
uint8_t BaseImpl::DeviceBinByte() const {
  if (!device || (pl && !pl::BinsFormat(pl->pixelFormat))) return kNoBinning;
  return device->binning;
}

bool BaseImpl::PipelineSwapsAxes() const { return pl && pl->IsRotate90(); }

// Cooled models read through the pipeline side, between its cooler
// switches (they share one busy byte), so a read never lands inside one.
HRESULT BaseImpl::ReadTemperature(int16_t* value) {
  if (!device) return E_UNEXPECTED;
  if (pl && model && (model->flag & modelflag::kCooled) == modelflag::kCooled)
    return pl->GetTemperatureBetweenSwitches(value);
  return device->GetTemperature(value);
}

}  // namespace vantrel
