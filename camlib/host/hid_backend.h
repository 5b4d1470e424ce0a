/* HID devices as a back end gives them to the host layer: the real ones are
 * hidraw nodes found through libudev, the simulated ones live in
 * libvantrel-sim.so. Plain C, because the simulator exports it by name.
 * Every call returns a Win32 error number (0 = success). */
#ifndef VANTREL_HOST_HID_BACKEND_H
#define VANTREL_HOST_HID_BACKEND_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct VantrelHidDeviceInfo {
  uint16_t vendor;
  uint16_t product;
  char instance[48]; /* instance part of the interface path, no '#', zero-terminated */
} VantrelHidDeviceInfo;

typedef struct VantrelHidOps {
  uint32_t (*list)(VantrelHidDeviceInfo* out, uint32_t max);
  uint32_t (*open)(const char* instance, void** device);
  void (*close)(void* device);
  /* report[0] is the report identifier. */
  uint32_t (*set_output)(void* device, const uint8_t* report, uint32_t length);
  uint32_t (*get_input)(void* device, uint8_t* report, uint32_t length);
} VantrelHidOps;

typedef const VantrelHidOps* (*VantrelSimHidOpsFn)(void);
#define VANTREL_SIM_HID_OPS "vantrel_sim_hid_ops"

#ifdef __cplusplus
}
#endif

#endif
