/* The device tree as a back end gives it to the host layer's device-node
 * calls: the real one from sysfs, the simulator's for its cameras. Plain C,
 * because the simulator is loaded with dlopen and exports it by name.
 *
 * A node is named by its instance identifier ("USB\VID_0547&PID_1234\..."),
 * texts are UTF-8, and every call returns a configuration-manager result
 * code (0 = success, 37 = no such value, 51 = access denied). */
#ifndef VANTREL_HOST_NODE_BACKEND_H
#define VANTREL_HOST_NODE_BACKEND_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The properties a back end answers, as texts. The hardware identifiers are
 * the first one only; the driver date is "yyyymmdd". */
enum {
  VANTREL_NODE_HARDWARE_ID = 1,
  VANTREL_NODE_FRIENDLY_NAME = 2,
  VANTREL_NODE_DESCRIPTION = 3,
  VANTREL_NODE_MANUFACTURER = 4,
  VANTREL_NODE_DRIVER_PROVIDER = 5,
  VANTREL_NODE_DRIVER_VERSION = 6,
  VANTREL_NODE_DRIVER_DATE = 7
};

typedef struct VantrelNodeOps {
  /* Instance identifiers of the present nodes, each followed by '\0'; writes
   * at most `size` bytes and returns the bytes the whole list needs. */
  uint32_t (*list)(char* out, uint32_t size);
  uint32_t (*property)(const char* node, uint32_t property, char* out, uint32_t size);
  uint32_t (*parent)(const char* node, char* out, uint32_t size);
  /* Enables (1) or disables (0) the node: a disabled device leaves the bus. */
  uint32_t (*set_enabled)(const char* node, int enable);
} VantrelNodeOps;

typedef const VantrelNodeOps* (*VantrelSimNodeOpsFn)(void);
#define VANTREL_SIM_NODE_OPS "vantrel_sim_node_ops"

#ifdef __cplusplus
}
#endif

#endif
