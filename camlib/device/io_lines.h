// CIo: the I/O-line interface of every camera object: trigger, strobe and
// general-purpose lines and the trigger unit. A camera without board I/O
// keeps this bare form, whose operations all answer E_NOTIMPL; the USB
// cameras carry CIoUsb (usb/io_usb.h). Slot order is part of the contract.
#pragma once

#include <cstdint>

#include "host/types.h"

namespace vantrel {

class CIo {
 public:
  // Odd codes read into *out, even codes write `value` (usb/io_usb.h).
  virtual HRESULT IoControl(uint32_t line, uint32_t code, int32_t value, int32_t* out);  // 0
  virtual HRESULT StoreTriggerSource(uint8_t source);                                    // 1
  // The UART of the I/O unit: bytes written one register write each, and
  // the read-back word; both answer the byte count.
  virtual HRESULT WriteIoBytes(const uint8_t* bytes, uint16_t count);  // 2
  virtual HRESULT ReadIoWord(uint16_t* out);                           // 3

 protected:
  CIo() = default;
  CIo(const CIo&) = delete;
  CIo& operator=(const CIo&) = delete;
  ~CIo() = default;
};

}  // namespace vantrel
