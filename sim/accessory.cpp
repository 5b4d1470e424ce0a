// The accessories' boards keep their state in the FPGA register map: the
// adapter's motor position in register 1, its digital temperature sensor in
// register 9; the filter wheel reports its slot in the high byte of register
// 1 (byte 0 of the reply). Moves arrive at once.
#include "accessory.h"

#include "device.h"

namespace vsim {
namespace {

constexpr uint16_t kAdapter = 0x14AD, kWheel = 0xBF10;
// 25.0 degC on the adapter's digital sensor: top 11 bits in 0.125 degC.
constexpr uint16_t kDigitalTemperature = (25 * 8) << 5;

void AdapterWrite(Device& d, uint16_t reg, uint16_t value) {
  std::vector<uint32_t>& f = d.fpga;
  switch (reg) {
    case 0xFF00:
      f[1] = value;
      break;  // sets the position counter
    case 9:
      f[9] = kDigitalTemperature;
      break;  // a set-up write; reads give the sensor
    case 2:
      if (value == 1) {
        // The board undoes the reverse setting the host applied to the direction.
        const bool down = (f[4] != 0) != (d.registers[16] != 0);
        const uint32_t steps = f[3];
        f[1] = down ? (f[1] > steps ? f[1] - steps : 0) : f[1] + steps;
      }
      f[2] = 0;  // arrived
      break;
    default:
      break;
  }
}

void WheelWrite(Device& d, uint16_t reg, uint16_t value) {
  std::vector<uint32_t>& f = d.fpga;
  if (reg == 1 && value == 1) f[1] = 0;  // reset: back at slot 0
  if (reg == 2) f[1] = static_cast<uint32_t>(value & 0xFF) << 8;
}

}  // namespace

void AccessoryFpgaWrite(Device& d, uint16_t reg, uint16_t value) {
  if (d.config.product == kAdapter) AdapterWrite(d, reg, value);
  if (d.config.product == kWheel) WheelWrite(d, reg, value);
}

}  // namespace vsim
