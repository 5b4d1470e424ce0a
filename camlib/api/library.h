// Library start-up and shutdown, and the process-wide state they own.
#pragma once

#include <cstdint>
#include <string>

namespace vantrel {

// Start-up at load: `modulePath` is the library's own file ("" when unknown).
void InitDll(const std::string& modulePath);
// Shutdown at unload. Cameras still open are not closed.
void FiniDll();

// Hands the model groups' rows to the process-wide catalogue and installs the
// catalogue's block-size walk for the configuration; once (later calls do
// nothing). InitDll makes this call before it reads the configuration;
// in-process tests that need the models make it themselves.
void StartCatalogue();

// Reads libvantrel.ini beside the library (when present), then the registry
// values under HKEY_LOCAL_MACHINE\SYSTEM, and applies both.
void ReadLibraryConfiguration(const std::string& modulePath);

}  // namespace vantrel
