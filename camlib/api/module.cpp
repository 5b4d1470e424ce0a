// Module identity and the load and unload hooks of libvantrel.so: the ELF
// constructor and destructor stand in for process attach and detach.
#include "api/library.h"
#include "base/thread_guard.h"
#include "base/trace.h"
#include "host/module_path.h"
#include "host/registry.h"
#include "host/usb.h"

namespace {

// The host's loader runs these: nothing may leave them. A start-up that
// runs short of memory leaves a library that lists fewer cameras (or none),
// and an unload that does keeps what it could not release.
__attribute__((constructor)) void VantrelAttach() {
  vantrel::RunCatching("InitDll", [] { vantrel::InitDll(vantrel::host::ModulePath()); });
}

__attribute__((destructor)) void VantrelDetach() {
  vantrel::RunCatching("FiniDll", [] {
    vantrel::FiniDll();
    vantrel::CloseLogFileAtUnload();
    vantrel::host::ReleaseUsbAtUnload();
    vantrel::host::ReleaseRegistryAtUnload();
  });
}

}  // namespace
