/* PCIe camera boards as a back end gives them to the host layer: the
 * interface paths of the present boards and the named files below each path
 * (the register file "\user", the stream file "\c2h_0"). No kernel driver
 * for these boards exists on Linux, so the only back end is a simulated
 * board. Plain C, so a simulator can export it by name.
 * Every call returns a Win32 error number (0 = success). */
#ifndef VANTREL_HOST_PCIE_BACKEND_H
#define VANTREL_HOST_PCIE_BACKEND_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct VantrelPcieOps {
  /* Interface paths (UTF-8, Windows form), each followed by '\0'; writes at
   * most `size` bytes and returns the bytes the whole list needs. */
  uint32_t (*list)(char* out, uint32_t size);
  /* `path` is an interface path followed by a file name ("\user"). */
  uint32_t (*open)(const char* path, void** file);
  void (*close)(void* file);
  uint32_t (*pread)(void* file, uint64_t offset, uint8_t* out, uint32_t size, uint32_t* done);
  uint32_t (*pwrite)(void* file, uint64_t offset, const uint8_t* data, uint32_t size, uint32_t* done);
  uint32_t (*ioctl)(void* file, uint32_t code, const void* in, uint32_t in_size, void* out, uint32_t out_size,
                    uint32_t* done);
  /* The stream file: the next bytes the board has sent. */
  uint32_t (*read)(void* file, uint8_t* out, uint32_t size, uint32_t* done);
  /* Ends a read of the stream file in progress (it fails with 995,
   * ERROR_OPERATION_ABORTED), as CancelIoEx does. */
  void (*cancel)(void* file);
} VantrelPcieOps;

/* The simulator's back end, bound by name when VANTREL_SIM is set and no
 * back end is installed. */
typedef const VantrelPcieOps* (*VantrelSimPcieOpsFn)(void);
#define VANTREL_SIM_PCIE_OPS "vantrel_sim_pcie_ops"

#ifdef __cplusplus
}
#endif

#endif
