// Overlapped requests of USB files: the completion path shared by ReadFile
// and WinUsb_ReadPipe. While a request is queued the record's InternalHigh
// holds its file, so the completion needs no allocation.
#include "host/usb_file.h"

namespace vantrel::host {
namespace {

void OnComplete(void* context, uint32_t error, uint32_t transferred) {
  auto* ov = static_cast<OVERLAPPED*>(context);
  auto* file = reinterpret_cast<UsbFile*>(ov->InternalHigh);
  Event* event = ov->hEvent;
  {
    std::lock_guard<std::mutex> lock(file->mutex);
    ov->InternalHigh = transferred;
    ov->Internal = error;
  }
  // The event is set before the request stops counting as outstanding, so a
  // close that waits for the count cannot free the event under us.
  if (event) event->Set();
  std::lock_guard<std::mutex> lock(file->mutex);
  --file->outstanding;
  file->changed.notify_all();
}

}  // namespace

BOOL SubmitOverlappedRead(UsbFile* file, uint8_t endpoint, void* buffer, DWORD length, OVERLAPPED* ov) {
  if (ov->hEvent) ov->hEvent->Reset();
  {
    std::lock_guard<std::mutex> lock(file->mutex);
    ++file->outstanding;
    ov->Internal = kErrorIoPending;
    ov->InternalHigh = reinterpret_cast<uintptr_t>(file);
  }
  const uint32_t error =
      file->ops->submit(file->device, endpoint, static_cast<uint8_t*>(buffer), length, OnComplete, ov);
  if (error != 0) {
    std::lock_guard<std::mutex> lock(file->mutex);
    --file->outstanding;
    ov->Internal = error;
    ov->InternalHigh = 0;
    file->changed.notify_all();
  }
  SetLastError(error != 0 ? error : kErrorIoPending);
  return false;
}

BOOL OverlappedResult(UsbFile* file, OVERLAPPED* ov, DWORD* transferred, BOOL wait) {
  if (!ov) {
    SetLastError(kErrorInvalidParameter);
    return false;
  }
  std::unique_lock<std::mutex> lock(file->mutex);
  if (ov->Internal == kErrorIoPending) {
    if (!wait) {
      SetLastError(kErrorIoIncomplete);
      return false;
    }
    file->changed.wait(lock, [ov] { return ov->Internal != kErrorIoPending; });
  }
  if (transferred) *transferred = static_cast<DWORD>(ov->InternalHigh);
  const auto error = static_cast<DWORD>(ov->Internal);
  SetLastError(error);
  return error == 0;
}

BOOL FinishSync(DWORD error, DWORD transferred, DWORD* out, OVERLAPPED* ov) {
  if (out) *out = transferred;
  if (ov) {
    ov->Internal = error;
    ov->InternalHigh = transferred;
    if (ov->hEvent) ov->hEvent->Set();
  }
  SetLastError(error);
  return error == 0;
}

}  // namespace vantrel::host
