// The firmware update driver: brings a camera's flash up to a firmware
// package's images through the camera object's update interface, with
// progress from 0 to 100 to a host callback.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/hresult.h"
#include "device/cam_types.h"

namespace vantrel {

struct ICam;
struct IUpdate;

// Opens a camera from an open text, as the open export does; null when
// nothing opens.
using CameraOpener = std::function<ICam*(const char16_t* text)>;

// Updates the camera named by `id` (bare identifier) from the package file
// at `path`. A package that names every model ("*") fits every camera.
HRESULT update(const std::u16string& id, const char16_t* path, ProgressCallback fn, void* ctx,
               const CameraOpener& open);

// Writes one block of flash and, unless `noVerify`, reads it back, up to
// five times. `length` may not exceed `blockSize`, which is at most 1 MiB.
HRESULT write_flash_block(IUpdate* update, bool noVerify, uint32_t zone, const void* data, uint32_t length,
                          uint32_t address, uint32_t blockSize);

}  // namespace vantrel
