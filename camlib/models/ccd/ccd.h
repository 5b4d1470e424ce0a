// The CCD family: board registers written plain, and the analogue front end
// in its two write forms.
#pragma once

#include <cstdint>

#include "usb/cusb.h"

namespace vantrel {

class CCcd : public CUsb {
 public:
  HRESULT bWriteFPGA(uint16_t reg, uint16_t value) { return SendWrite(0x0D, value, reg, false); }
  HRESULT bWriteFPGATable(const uint16_t* table, uint16_t entries);
  HRESULT bWriteAfe(uint16_t reg, uint32_t value);
  HRESULT bWriteAfeV2(uint16_t reg, uint32_t value);
  uint8_t altAfe = 0;

 protected:
  using CUsb::CUsb;
};

// The five data bytes of the alternative front-end write, before masking.
void AfeV2Bytes(uint16_t reg, uint32_t value, uint8_t out[5]);

}  // namespace vantrel
