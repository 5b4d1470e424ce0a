// The LED light source and the firmware updater: the open of each as its
// description, read by one class.
#include "models/accessory/accessories.h"

namespace vantrel {

const ChipAccessoryOpen kLedLightSourceOpen = {0x326A, 0xFFFF, true, 0xFEFF};
const ChipAccessoryOpen kFwUpdatorOpen = {0x331B, 0, false, 0xFE00};

HRESULT CChipAccessory::OpenUSB() {
  UsbModelConsts consts = kUsb;
  consts.chipId = open_.chipId;
  if (open_.chipFpgaReg) {
    const HRESULT hr = bOpenUSB(consts.legacyStart, consts.selectInterface);
    if (hr < 0) return hr;
    const HRESULT poll = ChipPollAtOpen(*this, open_.chipFpgaReg, TimedChipPoll(consts.chipId));
    if (poll < 0) return poll;
  } else {
    const HRESULT hr = UsbOpenWithChipId(*this, consts);
    if (hr < 0) return hr;
  }
  return open_.versionFromFpga ? bReadFPGA(open_.versionReg, &fpgaVersion) : bReadReg(open_.versionReg, &fpgaVersion);
}

}  // namespace vantrel
