// The CCD board (boards/ccd_boards.h): an FPGA whose registers are written
// plain (request 0x0D), an analogue front end written in one of two forms
// (the setup fields or five data bytes, request 0x08; some boards tell at
// the open which, and their sensor's mosaic with it), a frame gate behind
// the trigger, and frames that come per sample, at a fixed size, in
// interlaced fields or as one of two sensor modes. The sensor's programs,
// exposure and gain (sensor/ccd_afe_sensor.h) are rows it writes here.
#pragma once

#include <cstdint>
#include <memory>

#include "models/board/board.h"
#include "models/boards/ccd_boards.h"
#include "usb/cusb.h"

namespace vantrel {

class CcdBoard : public Board {
 public:
  // The camera's own steps inside the sensor's sequences.
  virtual CameraSide& Camera() = 0;
  // A front-end row in the board's form, and in the five-byte form whatever
  // the board's; whether the board's form is the five-byte one.
  virtual HRESULT WriteAfe(uint16_t reg, uint32_t value) = 0;
  virtual HRESULT WriteAfeFiveByte(uint16_t reg, uint32_t value) = 0;
  virtual bool FiveByteForm() const = 0;
  // FPGA {register, value} pairs (pause rows wait); the first failure ends them.
  virtual HRESULT WriteFpgaTable(const uint16_t* pairs, uint16_t count) = 0;
  // The stream's FIFO reset and a legacy start step, as the transport sends them.
  virtual HRESULT FifoReset() = 0;
  virtual HRESULT LegacyStep(uint8_t step) = 0;

 protected:
  CcdBoard() = default;
};

// The board over `usb`, the generic camera's transport.
std::unique_ptr<CcdBoard> NewCcdBoard(CUsb& usb, const CcdBoardDesc& desc);

// The five data bytes of the five-byte front-end write, before masking.
void AfeV2Bytes(uint16_t reg, uint32_t value, uint8_t out[5]);

}  // namespace vantrel
