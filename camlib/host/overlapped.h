// Handles, overlapped records, the thread's last error and multi-event waits
// of the Windows I/O model, as the USB transport uses them.
//
// A HANDLE is an opaque pointer; INVALID_HANDLE_VALUE is all ones. Calls that
// fail return FALSE (or an invalid handle) and leave the Win32 error number in
// the calling thread's last error (GetLastError), exactly as on Windows.
//
// Events are the camera layer's `Event` (camlib/camera/event.h), so a stop
// event made by the camera object and the transport's request events can be
// waited on together.
#pragma once

#include <cstdint>

#include "host/event.h"
#include "host/types.h"

namespace vantrel::host {

using HANDLE = void*;
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(~uintptr_t{0});

// Win32 error numbers the USB transport branches on or reports.
constexpr DWORD kErrorInvalidFunction = 1;       // ERROR_INVALID_FUNCTION
constexpr DWORD kErrorFileNotFound = 2;          // ERROR_FILE_NOT_FOUND: no such device
constexpr DWORD kErrorAccessDenied = 5;          // ERROR_ACCESS_DENIED: device in use
constexpr DWORD kErrorInvalidHandle = 6;         // ERROR_INVALID_HANDLE
constexpr DWORD kErrorNotEnoughMemory = 8;       // ERROR_NOT_ENOUGH_MEMORY
constexpr DWORD kErrorGenFailure = 31;           // ERROR_GEN_FAILURE: device failed or gone
constexpr DWORD kErrorNotSupported = 50;         // ERROR_NOT_SUPPORTED
constexpr DWORD kErrorInvalidParameter = 87;     // ERROR_INVALID_PARAMETER
constexpr DWORD kErrorInsufficientBuffer = 122;  // ERROR_INSUFFICIENT_BUFFER
constexpr DWORD kErrorSemTimeout = 121;          // ERROR_SEM_TIMEOUT: transfer timed out
constexpr DWORD kErrorBusy = 170;                // ERROR_BUSY
constexpr DWORD kErrorMoreData = 234;            // ERROR_MORE_DATA: device sent more than asked
constexpr DWORD kErrorNoMoreItems = 259;         // ERROR_NO_MORE_ITEMS: end of a device list
constexpr DWORD kErrorOperationAborted = 995;    // ERROR_OPERATION_ABORTED: request cancelled
constexpr DWORD kErrorIoIncomplete = 996;        // ERROR_IO_INCOMPLETE: not finished yet
constexpr DWORD kErrorIoPending = 997;           // ERROR_IO_PENDING: request queued

DWORD GetLastError();
void SetLastError(DWORD error);

// An asynchronous request's record. The caller keeps it (and the buffer)
// alive until the request has completed: until its event fired, or until
// AbortPipe / CloseHandle / WinUsb_Free returned, which reap every request.
// Internal and InternalHigh belong to the host layer while the request is in
// flight; read the result with GetOverlappedResult / WinUsb_GetOverlappedResult.
struct OVERLAPPED {
  uintptr_t Internal;      // Win32 error of the completed request; kErrorIoPending while queued
  uintptr_t InternalHigh;  // bytes transferred
  DWORD Offset;
  DWORD OffsetHigh;
  Event* hEvent;  // manual-reset event set when the request completes
};

// WaitForMultipleObjects over events: WAIT_OBJECT_0 + i for the first
// signalled event (all of them with waitAll), WAIT_TIMEOUT, or WAIT_FAILED
// for a null or empty list. An auto-reset event is consumed by the wait.
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFFu;
constexpr DWORD INFINITE = 0xFFFFFFFFu;
DWORD WaitForEvents(Event* const* events, DWORD count, bool waitAll, DWORD timeoutMs);

}  // namespace vantrel::host
