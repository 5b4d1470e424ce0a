// Finding attached USB cameras and turning an identifier into a camera
// object.
#pragma once

#include <memory>
#include <vector>

#include "device/catalogue.h"
#include "host/types.h"
#include "nerilux.h"

namespace vantrel {

using CamDevice = ::NxCamDevice;

// Appends the attached USB cameras: kernel-driver names first, then the
// devices of the interface classes.
void EnumUsb(std::vector<CamDevice>& list);
// Appends the devices of one device-interface class.
void EnumUsbInterfaces(std::vector<CamDevice>& list, const GUID* interfaceClass, const char16_t* classText);
// Builds the camera object of an identifier; null when nothing matches or
// the model cannot be built. A listed model whose camera object the library
// does not hold yet leaves E_NOTIMPL in the calling thread's last error.
ICam* OpenUsb(const char16_t* id, const char16_t* params);

// The factory of the rows of a listed model whose camera object the library
// does not hold yet: it builds nothing and leaves E_NOTIMPL in the calling
// thread's last error. A row without a factory opens as if it named this one.
ICam* NoCameraObjectYet(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// Fills a record; a text longer than the record's field is cut.
CamDevice MakeCamDevice(const char16_t* name, const char16_t* id, size_t idLength, const CamModel* model);

}  // namespace vantrel
