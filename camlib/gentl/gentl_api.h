// The GenTL C interface as a consumer sees it: the handle and enumeration
// types, the codes this library passes or reads, and the function types of
// the 29 entry points it binds from a producer. Declared here from the
// standard's function list; no producer header is used.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrel::gentl {

using GC_ERROR = int32_t;
using bool8_t = uint8_t;
using TL_HANDLE = void*;
using IF_HANDLE = void*;
using DEV_HANDLE = void*;
using DS_HANDLE = void*;
using PORT_HANDLE = void*;
using BUFFER_HANDLE = void*;
using EVENT_HANDLE = void*;
using EVENTSRC_HANDLE = void*;
// The standard's enumerations are C enums: int-sized.
using INFO_DATATYPE = int32_t;
using INTERFACE_INFO_CMD = int32_t;
using URL_INFO_CMD = int32_t;
using DEVICE_ACCESS_FLAGS = int32_t;
using EVENT_TYPE = int32_t;
using ACQ_START_FLAGS = int32_t;
using ACQ_STOP_FLAGS = int32_t;

// Result codes.
constexpr GC_ERROR GC_ERR_SUCCESS = 0;
// These numbers arrive from producers across a C boundary, so changing one still compiles but
// misreads results. gentl_hr() has no case for this code, GC_ERR_ABORT or
// GC_ERR_PARSING_CHUNK_DATA; all three become E_FAIL.
constexpr GC_ERROR GC_ERR_ERROR = -1001;
constexpr GC_ERROR GC_ERR_NOT_INITIALIZED = -1002;
constexpr GC_ERROR GC_ERR_NOT_IMPLEMENTED = -1003;
// gentl_hr() gives this and GC_ERR_BUSY the same result, so callers of the HRESULT cannot tell
// them apart.
constexpr GC_ERROR GC_ERR_RESOURCE_IN_USE = -1004;
constexpr GC_ERROR GC_ERR_ACCESS_DENIED = -1005;
constexpr GC_ERROR GC_ERR_INVALID_HANDLE = -1006;
constexpr GC_ERROR GC_ERR_INVALID_ID = -1007;
// Reported as E_PENDING together with GC_ERR_NOT_AVAILABLE, not as a hard failure.
constexpr GC_ERROR GC_ERR_NO_DATA = -1008;
constexpr GC_ERROR GC_ERR_INVALID_PARAMETER = -1009;
// Becomes E_DEVICE_GONE, so a transfer error reaches the host as a lost device.
constexpr GC_ERROR GC_ERR_IO = -1010;
constexpr GC_ERROR GC_ERR_TIMEOUT = -1011;
constexpr GC_ERROR GC_ERR_ABORT = -1012;
constexpr GC_ERROR GC_ERR_INVALID_BUFFER = -1013;
constexpr GC_ERROR GC_ERR_NOT_AVAILABLE = -1014;
constexpr GC_ERROR GC_ERR_INVALID_ADDRESS = -1015;
// The start-up and poll code passes fixed arrays and does not retry with a larger one. This answer
// for an interface identifier fails the producer's start-up, while for a device identifier it only
// skips that device.
constexpr GC_ERROR GC_ERR_BUFFER_TOO_SMALL = -1016;
constexpr GC_ERROR GC_ERR_INVALID_INDEX = -1017;
constexpr GC_ERROR GC_ERR_PARSING_CHUNK_DATA = -1018;
constexpr GC_ERROR GC_ERR_INVALID_VALUE = -1019;
constexpr GC_ERROR GC_ERR_RESOURCE_EXHAUSTED = -1020;
constexpr GC_ERROR GC_ERR_OUT_OF_MEMORY = -1021;
constexpr GC_ERROR GC_ERR_BUSY = -1022;

constexpr INFO_DATATYPE INFO_DATATYPE_STRING = 1;
// Selects the text that OpenInterface() stores as tlType, which loopiface() later compares with
// "CL".
constexpr INTERFACE_INFO_CMD INTERFACE_INFO_TLTYPE = 2;
constexpr URL_INFO_CMD URL_INFO_URL = 0;
constexpr DEVICE_ACCESS_FLAGS DEVICE_ACCESS_READONLY = 2;
constexpr DEVICE_ACCESS_FLAGS DEVICE_ACCESS_EXCLUSIVE = 4;
constexpr EVENT_TYPE EVENT_NEW_BUFFER = 1;
constexpr ACQ_START_FLAGS ACQ_START_FLAGS_DEFAULT = 0;
constexpr ACQ_STOP_FLAGS ACQ_STOP_FLAGS_KILL = 1;
// All 64 bits set, the wait without a deadline. The start-up and the poll pass it to the list
// updates, so the manager's thread stays in such a call until the producer returns, and ~CtiMngr,
// which joins that thread, waits as long.
constexpr uint64_t GENTL_INFINITE = 0xFFFFFFFFFFFFFFFFull;

// What EventGetData delivers for EVENT_NEW_BUFFER.
struct EVENT_NEW_BUFFER_DATA {
  // A producer fills this struct as raw bytes, so the order and width of the fields are part of
  // the interface. On a 64-bit platform the handle lies at offset 0 and the user pointer at offset
  // 8.
  BUFFER_HANDLE BufferHandle;
  // The value handed over as `user` when the buffer was announced, which lets the receiver find
  // its own record without a lookup by handle.
  void* pUserPointer;
};
// Two 8-byte pointers give 16 bytes without padding. Where pointers have another size the second
// condition is true and the check does not apply.
static_assert(sizeof(EVENT_NEW_BUFFER_DATA) == 16 || sizeof(void*) != 8, "the new-buffer event is 16 bytes");

extern "C" {
using PGCInitLib = GC_ERROR (*)();
using PGCCloseLib = GC_ERROR (*)();
using PGCReadPort = GC_ERROR (*)(PORT_HANDLE, uint64_t address, void* buffer, size_t* size);
using PGCWritePort = GC_ERROR (*)(PORT_HANDLE, uint64_t address, const void* buffer, size_t* size);
using PGCRegisterEvent = GC_ERROR (*)(EVENTSRC_HANDLE, EVENT_TYPE, EVENT_HANDLE*);
using PGCUnregisterEvent = GC_ERROR (*)(EVENTSRC_HANDLE, EVENT_TYPE);
using PEventGetData = GC_ERROR (*)(EVENT_HANDLE, void* buffer, size_t* size, uint64_t timeoutMs);
using PTLOpen = GC_ERROR (*)(TL_HANDLE*);
using PTLClose = GC_ERROR (*)(TL_HANDLE);
using PTLGetNumInterfaces = GC_ERROR (*)(TL_HANDLE, uint32_t*);
using PTLGetInterfaceID = GC_ERROR (*)(TL_HANDLE, uint32_t index, char* id, size_t* size);
using PTLGetInterfaceInfo = GC_ERROR (*)(TL_HANDLE, const char* id, INTERFACE_INFO_CMD, INFO_DATATYPE*, void* buffer,
                                         size_t* size);
using PTLOpenInterface = GC_ERROR (*)(TL_HANDLE, const char* id, IF_HANDLE*);
using PTLUpdateInterfaceList = GC_ERROR (*)(TL_HANDLE, bool8_t* changed, uint64_t timeoutMs);
using PIFClose = GC_ERROR (*)(IF_HANDLE);
using PIFGetNumDevices = GC_ERROR (*)(IF_HANDLE, uint32_t*);
using PIFGetDeviceID = GC_ERROR (*)(IF_HANDLE, uint32_t index, char* id, size_t* size);
using PIFUpdateDeviceList = GC_ERROR (*)(IF_HANDLE, bool8_t* changed, uint64_t timeoutMs);
using PIFOpenDevice = GC_ERROR (*)(IF_HANDLE, const char* id, DEVICE_ACCESS_FLAGS, DEV_HANDLE*);
using PDevGetPort = GC_ERROR (*)(DEV_HANDLE, PORT_HANDLE*);
using PDevGetDataStreamID = GC_ERROR (*)(DEV_HANDLE, uint32_t index, char* id, size_t* size);
using PDevOpenDataStream = GC_ERROR (*)(DEV_HANDLE, const char* id, DS_HANDLE*);
using PDevClose = GC_ERROR (*)(DEV_HANDLE);
using PDSAnnounceBuffer = GC_ERROR (*)(DS_HANDLE, void* buffer, size_t size, void* user, BUFFER_HANDLE*);
using PDSStartAcquisition = GC_ERROR (*)(DS_HANDLE, ACQ_START_FLAGS, uint64_t count);
using PDSStopAcquisition = GC_ERROR (*)(DS_HANDLE, ACQ_STOP_FLAGS);
using PDSClose = GC_ERROR (*)(DS_HANDLE);
using PDSQueueBuffer = GC_ERROR (*)(DS_HANDLE, BUFFER_HANDLE);
using PGCGetPortURLInfo = GC_ERROR (*)(PORT_HANDLE, uint32_t index, URL_INFO_CMD, INFO_DATATYPE*, void* buffer,
                                       size_t* size);
}

}  // namespace vantrel::gentl
