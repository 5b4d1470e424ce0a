// Module identity and the load and unload hooks of libvantrel.so: the ELF
// constructor and destructor stand in for process attach and detach.
#include "api/library.h"
#include "base/trace.h"
#include "host/module_path.h"
#include "host/registry.h"
#include "host/usb.h"

namespace {

__attribute__((constructor)) void VantrelAttach() { vantrel::InitDll(vantrel::host::ModulePath()); }

__attribute__((destructor)) void VantrelDetach() {
  vantrel::FiniDll();
  vantrel::CloseLogFileAtUnload();
  vantrel::host::ReleaseUsbAtUnload();
  vantrel::host::ReleaseRegistryAtUnload();
}

}  // namespace
