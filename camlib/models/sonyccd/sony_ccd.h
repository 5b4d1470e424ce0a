// The Sony CCD family: 32-bit board registers, the cooler's target and power
// and the fan.
#pragma once

#include <cstdint>

#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

class CSonyCcd : public CSony {
 public:
  HRESULT bWriteFPGA32(uint16_t reg, uint32_t value);
  HRESULT bWriteFPGA32Table(const uint32_t* table, uint32_t entries);
  HRESULT bReadFPGA32(uint16_t reg, uint32_t* value);
  HRESULT SetTECTarget(int32_t target) override;
  HRESULT SetFan(int32_t level) override;
  HRESULT bSetTecPower(uint16_t on);

 protected:
  using CSony::CSony;
};

// The fan duty of a Sony-CCD fan level.
uint16_t SonyCcdFanDuty(int32_t level);

}  // namespace vantrel
