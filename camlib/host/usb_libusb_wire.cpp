/*
 * Translates between libusb's terms and those of the host layer, without touching a device or
 * keeping state. Two switches turn return codes and transfer statuses into Win32 errors, with a
 * general failure for anything unlisted. The other two functions fill buffers owned by the caller:
 * the setup bytes of a descriptor request and the text for a device's place on the bus.
 */
#include "host/usb_libusb_wire.h"

#include <libusb.h>

#include <cstdio>

#include "host/overlapped.h"

namespace vantrel::host {

DWORD Win32FromLibusbError(int error) {
  switch (error) {
    case LIBUSB_SUCCESS:
      return 0;
    case LIBUSB_ERROR_ACCESS:
    case LIBUSB_ERROR_BUSY:
      return kErrorAccessDenied;  // held by someone else: "busy"
    case LIBUSB_ERROR_NOT_FOUND:
      return kErrorFileNotFound;
    case LIBUSB_ERROR_TIMEOUT:
      return kErrorSemTimeout;
    case LIBUSB_ERROR_INTERRUPTED:
      return kErrorOperationAborted;
    case LIBUSB_ERROR_OVERFLOW:
      return kErrorMoreData;
    case LIBUSB_ERROR_NO_MEM:
      return kErrorNotEnoughMemory;
    case LIBUSB_ERROR_INVALID_PARAM:
      return kErrorInvalidParameter;
    case LIBUSB_ERROR_NOT_SUPPORTED:
      return kErrorNotSupported;
    default:
      return kErrorGenFailure;  // I/O error, stall, vanished device, other
  }
}

DWORD Win32FromTransferStatus(int status) {
  switch (status) {
    case LIBUSB_TRANSFER_COMPLETED:
      return 0;
    case LIBUSB_TRANSFER_TIMED_OUT:
      return kErrorSemTimeout;
    case LIBUSB_TRANSFER_CANCELLED:
      return kErrorOperationAborted;
    case LIBUSB_TRANSFER_OVERFLOW:
      return kErrorMoreData;
    default:
      return kErrorGenFailure;  // error, stall, no device
  }
}

// Two-byte fields go low byte first. Type 2, index 0, language 0 and length 9 give 80 06 00 02 00
// 00 09 00.
void DescriptorSetup(uint8_t type, uint8_t index, uint16_t language, uint16_t length, uint8_t setup[8]) {
  const uint8_t bytes[8] = {LIBUSB_ENDPOINT_IN,
                            LIBUSB_REQUEST_GET_DESCRIPTOR,
                            index,
                            type,
                            static_cast<uint8_t>(language),
                            static_cast<uint8_t>(language >> 8),
                            static_cast<uint8_t>(length),
                            static_cast<uint8_t>(length >> 8)};
  for (int i = 0; i < 8; ++i) setup[i] = bytes[i];
}

// Bus 1 with ports 4 and 2 gives "1-4.2". snprintf returns the length it needed, so the loop stops
// once used reaches size; size - used can't wrap and the text is cut but terminated.
void FormatUsbInstance(uint8_t bus, const uint8_t* ports, int count, char* out, unsigned size) {
  int used = std::snprintf(out, size, "%u-", bus);
  for (int i = 0; i < count && used > 0 && static_cast<unsigned>(used) < size; ++i)
    used += std::snprintf(out + used, size - used, i ? ".%u" : "%u", ports[i]);
}

}  // namespace vantrel::host
