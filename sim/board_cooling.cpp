#include "board_cooling.h"

#include <algorithm>

#include "device.h"

namespace vsim {
namespace {

// Board registers of the cooled boards.
constexpr uint16_t kTemperature = 0x4000, kTecPower = 0x4200, kTecTarget = 0x4300;
constexpr int32_t kAmbient = 250;         // 25.0 degC
constexpr uint64_t kUsPerTenth = 100000;  // the sensor moves 1 degC a second

constexpr uint16_t kCooledProducts[] = {0x12A9, 0x12AA, 0x15CE, 0x15CF, 0x157C, 0x157D, 0x15DB, 0x15DC};

bool Cooled(uint16_t product) {
  return std::find(std::begin(kCooledProducts), std::end(kCooledProducts), product) != std::end(kCooledProducts);
}

}  // namespace

void CoolingUpdate(Device& d) {
  if (!Cooled(d.config.product)) return;
  CoolingState& c = d.cooling;
  const uint64_t now = NowUs();
  if (!c.lastUs) c.lastUs = now;
  const int32_t target = d.registers[kTecPower] == 1 ? static_cast<int16_t>(d.registers[kTecTarget]) : kAmbient;
  const auto steps = static_cast<int32_t>(std::min<uint64_t>((now - c.lastUs) / kUsPerTenth, 10000));
  c.lastUs += static_cast<uint64_t>(steps) * kUsPerTenth;
  c.tenths = c.tenths < target ? std::min(target, c.tenths + steps) : std::max(target, c.tenths - steps);
}

void CoolingBeforeWrite(Device& d, uint16_t reg) {
  if (reg == kTecPower || reg == kTecTarget) CoolingUpdate(d);
}

bool CoolingRead(Device& d, uint16_t reg, uint16_t* value) {
  if (reg != kTemperature || !Cooled(d.config.product)) return false;
  CoolingUpdate(d);
  *value = static_cast<uint16_t>(static_cast<int16_t>(d.cooling.tenths));
  return true;
}

}  // namespace vsim
