// The Sony CCD family: 32-bit board registers, the cooler's target and power
// and the fan.
#pragma once

#include <cstdint>

#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

// The family's 32-bit board registers of the cooler and the fan: the
// cooler's target and power, the fan's duty and the word written before it
// (1000), the frame memory's real-time switch (0 before the fan runs) and
// the two power-down steps.
namespace sonyccdreg {
constexpr uint16_t kTecTarget = 0x2600, kTecPower = 0x2700;
constexpr uint16_t kFanDuty = 0x2300, kFanBeforeDuty = 0x2400;
constexpr uint16_t kRealtime = 0xB000;
constexpr uint16_t kPowerDownA = 0xE000, kPowerDownB = 0xF000;
}  // namespace sonyccdreg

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
