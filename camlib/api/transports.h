// What the transport exports call of the network and frame-grabber
// transports. A transport that is not built into the library yet answers as
// one that is not there: no start, no camera found.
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

// Starts the GigE transport (first call: 0) or installs the callable
// (later calls: 1).
HRESULT GigeInit(Hotplug hotplug);
// Starts the GenTL consumer with the producer list (null: from the
// environment): 0 for the first call, 1 for any later call.
HRESULT CtiInit(const char16_t* paths, Hotplug hotplug);
// Creates the PCIe manager with the callable; called once per process.
void PciCreate(Hotplug hotplug);

// The firmware update driver: the package at `path` into the camera `id`.
HRESULT UpdateFirmware(const std::u16string& id, const char16_t* path, NxProgressCallback fn, void* ctx);

}  // namespace vantrel
