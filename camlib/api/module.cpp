// Module identity and the load and unload hooks of libvantrel.so: the ELF
// constructor and destructor stand in for process attach and detach.
#include <dlfcn.h>

#include "api/library.h"
#include "base/trace.h"
#include "host/registry.h"
#include "host/usb.h"

namespace {

__attribute__((constructor)) void VantrelAttach() {
  Dl_info info{};
  const bool known = dladdr(reinterpret_cast<void*>(&VantrelAttach), &info) != 0 && info.dli_fname;
  vantrel::InitDll(known ? info.dli_fname : "");
}

__attribute__((destructor)) void VantrelDetach() {
  vantrel::FiniDll();
  vantrel::CloseLogFileAtUnload();
  vantrel::host::ReleaseUsbAtUnload();
  vantrel::host::ReleaseRegistryAtUnload();
}

}  // namespace
