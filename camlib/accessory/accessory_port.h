// What an accessory's command logic needs of its USB device: the board's
// FPGA registers. The device class answers it over its USB transport; tests
// answer it with a recording fake.
#pragma once

#include <cstdint>

#include "host/types.h"

namespace vantrel {

class AccessoryPort {
 public:
  virtual HRESULT WriteFpga(uint16_t reg, uint32_t value) = 0;
  virtual HRESULT ReadFpga(uint16_t reg, uint32_t* value) = 0;
  // The four bytes of a register read as the board sends them (request 0x0C,
  // not masked): byte 2 is 8 when the reading is valid on current boards.
  virtual HRESULT ReadFpgaBytes(uint16_t reg, uint8_t out[4]) = 0;
  virtual bool Legacy() const = 0;  // boards of the legacy kind send no validity byte

 protected:
  ~AccessoryPort() = default;
};

}  // namespace vantrel
