/* The operations every USB back end supplies to the host layer: libusb for
 * real devices, libvantrel-sim.so for simulated ones. Plain C, because the
 * simulator is loaded with dlopen and exports these by name.
 *
 * Every call returns a Win32 error number (0 = success). A device handle is
 * the back end's own pointer. Bulk reads complete through the callback, from
 * a thread of the back end; abort and close return only after every affected
 * read has completed (callback run), so the caller may free its buffers. */
#ifndef VANTREL_HOST_USB_BACKEND_H
#define VANTREL_HOST_USB_BACKEND_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* How a device is reached: through WinUSB or through the maker's driver. */
enum { VANTREL_USB_WINUSB = 0, VANTREL_USB_KERNEL_DRIVER = 1 };

typedef struct VantrelUsbDeviceInfo {
  uint16_t vendor;
  uint16_t product;
  uint8_t binding;     /* VANTREL_USB_WINUSB or VANTREL_USB_KERNEL_DRIVER */
  uint8_t driverIndex; /* kernel-driver devices: the index of "nerilux-%u-%04x" */
  uint8_t makerClass;  /* 1: also listed under the maker's interface class */
  char instance[48];   /* instance part of the interface path, no '#', zero-terminated */
} VantrelUsbDeviceInfo;

typedef void (*VantrelUsbComplete)(void* context, uint32_t error, uint32_t transferred);

typedef struct VantrelUsbOps {
  /* Snapshot of present devices: fills up to max entries, returns the count. */
  uint32_t (*list)(VantrelUsbDeviceInfo* out, uint32_t max);
  /* Exclusive open of the device with that instance text. */
  uint32_t (*open)(const char* instance, void** device);
  void (*close)(void* device);
  /* setup = the 8-byte USB setup packet; data has setup's wLength bytes. */
  uint32_t (*control)(void* device, const uint8_t* setup, uint8_t* data, uint32_t* transferred, uint32_t timeoutMs);
  uint32_t (*descriptor)(void* device, uint8_t type, uint8_t index, uint16_t language, uint8_t* buffer, uint32_t length,
                         uint32_t* transferred);
  /* Queues one read on the IN endpoint (address with bit 0x80); 0x80 itself
   * names the device's frame pipe (the kernel driver's pipe 0). */
  uint32_t (*submit)(void* device, uint8_t endpoint, uint8_t* buffer, uint32_t length, VantrelUsbComplete done,
                     void* context);
  /* Ends every read of the endpoint (0x80: frame pipe; 0: all) with error 995. */
  uint32_t (*abort)(void* device, uint8_t endpoint);
  uint32_t (*reset_pipe)(void* device, uint8_t endpoint);
  uint32_t (*write)(void* device, uint8_t endpoint, const uint8_t* buffer, uint32_t length, uint32_t* transferred,
                    uint32_t timeoutMs);
  /* The kernel driver's I/O-control codes (simulated devices only). */
  uint32_t (*ioctl)(void* device, uint32_t code, const void* in, uint32_t inLength, void* out, uint32_t outLength,
                    uint32_t* returned);
  void (*set_mask_word)(void* device, uint16_t word);
} VantrelUsbOps;

/* The simulator's entry point, resolved by this name. */
typedef const VantrelUsbOps* (*VantrelSimUsbOpsFn)(void);
#define VANTREL_SIM_USB_OPS "vantrel_sim_usb_ops"

#ifdef __cplusplus
}
#endif

#endif
