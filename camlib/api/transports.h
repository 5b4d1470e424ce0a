// What the transport exports call of the network and frame-grabber
// transports. A transport that is not built into the library answers as one
// that is not there: no start, no camera found.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "host/types.h"
#include "nerilux.h"

namespace vantrel {

// The host's hot-plug callback with its context; an empty callable when the
// host gave none and the caller asked for that.
using Hotplug = std::function<void()>;
Hotplug WrapHotplug(NxHotplugCallback fn, void* ctx);

// Starts the GigE transport (first call) or installs the callable (later).
HRESULT GigeInit(Hotplug hotplug);
// Starts the GenTL consumer with the producer list (null: from the
// environment); the number of producers found, 1 for any later call.
HRESULT CtiInit(const char16_t* paths, Hotplug hotplug);
// Creates the PCIe manager with the callable; called once per process.
void PciCreate(Hotplug hotplug);

// The identity of a GigE camera as its transport knows it.
struct GigeIdentity {
  uint16_t baseTimeout = 0;
  uint8_t mac[6] = {};
  uint8_t mode = 0;           // address mode
  std::string address[3];     // dotted IPv4 texts; the first is the camera's
};
// False when GigE is not started or no camera has that identifier.
bool GigeFind(const std::u16string& id, GigeIdentity* out);
// Sends an identity command (code 0 MAC, 1 IP) to the camera of `id`.
HRESULT GigeSend(const std::u16string& id, uint32_t code, const uint8_t* data, uint32_t length,
                 uint32_t timeoutMs);

// The firmware update driver: the package at `path` into the camera `id`.
HRESULT UpdateFirmware(const std::u16string& id, const char16_t* path, NxProgressCallback fn, void* ctx);

}  // namespace vantrel
