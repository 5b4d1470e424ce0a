// The device configuration manager (cfgmgr32) as the device-node operations
// call it on Windows: present device instance identifiers, node handles,
// node properties, parents, and disabling and enabling a node.
//
// Back ends: the real device tree from sysfs, where disabling and enabling a
// USB device writes its `authorized` attribute, and the simulator's nodes for
// its cameras when VANTREL_SIM is set. Node handles of both live in one
// process-wide table and stay valid while the library is loaded.
#pragma once

#include <cstdint>

#include "host/types.h"

namespace vantrel::host {

using DEVINST = DWORD;
using CONFIGRET = DWORD;
using DEVPROPTYPE = DWORD;

constexpr CONFIGRET CR_SUCCESS = 0;
constexpr CONFIGRET CR_OUT_OF_MEMORY = 2;
constexpr CONFIGRET CR_INVALID_POINTER = 3;
constexpr CONFIGRET CR_INVALID_FLAG = 4;
constexpr CONFIGRET CR_NO_SUCH_DEVNODE = 13;
constexpr CONFIGRET CR_FAILURE = 19;
constexpr CONFIGRET CR_BUFFER_SMALL = 26;
constexpr CONFIGRET CR_INVALID_DEVICE_ID = 30;
constexpr CONFIGRET CR_NO_SUCH_VALUE = 37;
constexpr CONFIGRET CR_ACCESS_DENIED = 51;

constexpr uint32_t CM_GETIDLIST_FILTER_PRESENT = 0x100;
constexpr uint32_t CM_LOCATE_DEVNODE_NORMAL = 0;
constexpr uint32_t CM_DISABLE_UI_NOT_OK = 4;

constexpr DEVPROPTYPE DEVPROP_TYPE_STRING = 0x12;
constexpr DEVPROPTYPE DEVPROP_TYPE_STRING_LIST = 0x2012;
constexpr DEVPROPTYPE DEVPROP_TYPE_FILETIME = 0x10;

// The property keys the device-node operations read.
struct DEVPROPKEY {
  GUID fmtid;
  DWORD pid;
};
constexpr DEVPROPKEY DEVPKEY_Device_InstanceId = {
    {0x78c34fc8, 0x104a, 0x4aca, {0x9e, 0xa4, 0x52, 0x4d, 0x52, 0x99, 0x6e, 0x57}}, 256};
constexpr DEVPROPKEY DEVPKEY_Device_HardwareIds = {
    {0xa45c254e, 0xdf1c, 0x4efd, {0x80, 0x20, 0x67, 0xd1, 0x46, 0xa8, 0x50, 0xe0}}, 3};
constexpr DEVPROPKEY DEVPKEY_Device_FriendlyName = {
    {0xa45c254e, 0xdf1c, 0x4efd, {0x80, 0x20, 0x67, 0xd1, 0x46, 0xa8, 0x50, 0xe0}}, 14};
constexpr DEVPROPKEY DEVPKEY_Device_DeviceDesc = {
    {0xa45c254e, 0xdf1c, 0x4efd, {0x80, 0x20, 0x67, 0xd1, 0x46, 0xa8, 0x50, 0xe0}}, 2};
constexpr DEVPROPKEY DEVPKEY_Device_Manufacturer = {
    {0xa45c254e, 0xdf1c, 0x4efd, {0x80, 0x20, 0x67, 0xd1, 0x46, 0xa8, 0x50, 0xe0}}, 13};
constexpr DEVPROPKEY DEVPKEY_Device_DriverProvider = {
    {0xa8b865dd, 0x2e3d, 0x4094, {0xad, 0x97, 0xe5, 0x93, 0xa7, 0x0c, 0x75, 0xd6}}, 9};
constexpr DEVPROPKEY DEVPKEY_Device_DriverVersion = {
    {0xa8b865dd, 0x2e3d, 0x4094, {0xad, 0x97, 0xe5, 0x93, 0xa7, 0x0c, 0x75, 0xd6}}, 3};
constexpr DEVPROPKEY DEVPKEY_Device_DriverDate = {
    {0xa8b865dd, 0x2e3d, 0x4094, {0xad, 0x97, 0xe5, 0x93, 0xa7, 0x0c, 0x75, 0xd6}}, 2};

// FILETIME: 100-nanosecond intervals since 1601-01-01; SYSTEMTIME its calendar form.
struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};
struct SYSTEMTIME {
  int16_t wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
};
BOOL FileTimeToSystemTime(const FILETIME* time, SYSTEMTIME* out);

// The seven functions, signatures as in cfgmgr32.h (lengths in characters).
using PFN_CM_Get_Device_ID_List_SizeW = CONFIGRET (*)(DWORD* length, const char16_t* filter, DWORD flags);
using PFN_CM_Get_Device_ID_ListW = CONFIGRET (*)(const char16_t* filter, char16_t* buffer, DWORD length, DWORD flags);
using PFN_CM_Locate_DevNodeW = CONFIGRET (*)(DEVINST* node, const char16_t* id, DWORD flags);
using PFN_CM_Get_DevNode_PropertyW = CONFIGRET (*)(DEVINST node, const DEVPROPKEY* key, DEVPROPTYPE* type,
                                                   uint8_t* buffer, DWORD* size, DWORD flags);
using PFN_CM_Disable_DevNode = CONFIGRET (*)(DEVINST node, DWORD flags);
using PFN_CM_Enable_DevNode = CONFIGRET (*)(DEVINST node, DWORD flags);
using PFN_CM_Get_Parent = CONFIGRET (*)(DEVINST* parent, DEVINST node, DWORD flags);

// LoadLibrary / GetProcAddress of "CfgMgr32.dll": the module is a token that
// is never unloaded; unknown names give null.
void* LoadCfgMgrLibrary(const char16_t* name);
void* GetCfgMgrProcAddress(void* module, const char* name);

}  // namespace vantrel::host
