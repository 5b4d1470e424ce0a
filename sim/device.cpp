#include "device.h"

#include <chrono>

namespace vsim {

Device::Device(const VsimConfig& c)
    : config(c), registers(0x10000, 0), fpga(0x10000, 0), eeprom(0x10000, 0xFF), defect(0x400000, 0) {
  registers[0xFE00] = c.boardVersion;
  registers[0xFF00] = c.chipId;
}

Device::~Device() { StopWorker(*this); }

void Device::Record(VsimRecord record) {
  record.timeUs = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                            std::chrono::steady_clock::now().time_since_epoch())
                                            .count());
  transcript.push_back(record);
}

void DeviceDescriptor(const Device& d, uint8_t out[18]) {
  const VsimConfig& c = d.config;
  const uint8_t bytes[18] = {18, 1, 0x00, 0x02, 0xFF, 0xFF, 0xFF, 64,
                             static_cast<uint8_t>(c.vendor), static_cast<uint8_t>(c.vendor >> 8),
                             static_cast<uint8_t>(c.product), static_cast<uint8_t>(c.product >> 8),
                             static_cast<uint8_t>(c.revision), static_cast<uint8_t>(c.revision >> 8),
                             1, 2, 0, 1};
  for (int i = 0; i < 18; ++i) out[i] = bytes[i];
}

}  // namespace vsim
