// The maker's kernel driver as the simulated device answers it: the eleven
// I/O-control codes on a device file.
#include <cstring>

#include "device.h"
#include "host/overlapped.h"
#include "host/usb_driver.h"

namespace vsim {
namespace {

using namespace vantrel::host;

// Lets a thread block on one queued read. It lives on ReadPipe's stack, so ReadPipe may not return
// before OnSyncRead has finished with it.
struct SyncRead {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  uint32_t error = 0, count = 0;
};

void OnSyncRead(void* context, uint32_t error, uint32_t count) {
  auto* read = static_cast<SyncRead*>(context);
  std::lock_guard<std::mutex> lock(read->mutex);
  read->error = error;
  read->count = count;
  read->finished = true;
  // Notified with the lock still held: the waiter can't wake, return and destroy `read` until this
  // function has released it.
  read->done.notify_all();
}

// Call without d.mutex: the device's thread needs it to answer the read this one waits for.
uint32_t ReadPipe(Device& d, void* out, uint32_t length, uint32_t* returned) {
  SyncRead read;
  const uint32_t error = QueueRead(d, {d.FramePipe(), static_cast<uint8_t*>(out), length, OnSyncRead, &read});
  // A refused read is not waited for, as no completion would come to set `finished`; the count
  // stays at the 0 HandleIoctl stored.
  if (error) return error;
  std::unique_lock<std::mutex> lock(read.mutex);
  // The predicate also covers a read that completes before this wait begins, whose notification
  // would otherwise be missed.
  read.done.wait(lock, [&] { return read.finished; });
  *returned = read.count;
  return read.error;
}

// `out` is the data stage in both directions: its length fills the setup packet even for a
// host-to-device request (0x40), while `in` holds just the request's fields.
uint32_t VendorRequest(Device& d, const void* in, uint32_t inLength, void* out, uint32_t outLength,
                       uint32_t* returned) {
  NeriluxVendorRequest r;
  // The setup packet has 16 bits for the length: 0x10040 would go out as 0x0040.
  if (inLength < sizeof r || outLength > 0xFFFF) return kErrorInvalidParameter;
  std::memcpy(&r, in, sizeof r);
  // clang-format off
  const uint8_t setup[8] = {static_cast<uint8_t>(r.direction ? 0xC0 : 0x40), r.request,
                            static_cast<uint8_t>(r.value), static_cast<uint8_t>(r.value >> 8),
                            static_cast<uint8_t>(r.index), static_cast<uint8_t>(r.index >> 8),
                            static_cast<uint8_t>(outLength), static_cast<uint8_t>(outLength >> 8)};
  // clang-format on
  std::lock_guard<std::mutex> lock(d.mutex);
  return HandleControl(d, setup, static_cast<uint8_t*>(out), returned);
}

uint32_t State(Device& d, uint32_t code, const void* in, uint32_t inLength, void* out, uint32_t outLength,
               uint32_t* returned) {
  std::lock_guard<std::mutex> lock(d.mutex);
  switch (code) {
    case IOCTL_NERILUX_GET_DESCRIPTOR:
      if (outLength < 18) return kErrorInsufficientBuffer;
      DeviceDescriptor(d, static_cast<uint8_t*>(out));
      *returned = 18;
      return 0;
    case IOCTL_NERILUX_SET_INTERFACE:
      if (inLength < 2) return kErrorInvalidParameter;
      // Byte 1 of the input is the alternate setting: 1 selects it, any other value deselects it.
      // Byte 0 is ignored.
      d.alternateSelected = static_cast<const uint8_t*>(in)[1] == 1;
      return 0;
    case IOCTL_NERILUX_GET_INTERFACE: {
      if (outLength < 4) return kErrorInsufficientBuffer;
      const int32_t state = d.alternateSelected ? 1 : 0;
      std::memcpy(out, &state, 4);
      *returned = 4;
      return 0;
    }
    case IOCTL_NERILUX_DEVICE_GONE:
      if (outLength < 1) return kErrorInsufficientBuffer;
      *static_cast<uint8_t*>(out) = d.present ? 0 : 1;
      *returned = 1;
      return 0;
    default:  // reset port, follow-up of the interface selection, pipe write
      return 0;
  }
}

}  // namespace

uint32_t HandleIoctl(Device& d, uint32_t code, const void* in, uint32_t inLength, void* out, uint32_t outLength,
                     uint32_t* returned) {
  *returned = 0;
  VsimRecord r{};
  r.kind = VSIM_RECORD_IOCTL;
  r.code = code;
  {
    // The lock ends with this block because the handlers below take the non-recursive mutex
    // themselves or wait for reads to complete.
    std::lock_guard<std::mutex> lock(d.mutex);
    // Recorded before the presence check, so the transcript also shows codes sent to an unplugged
    // device.
    d.Record(r);
    // DEVICE_GONE still passes, since it has to report the absence: State answers it with 1.
    if (!d.present && code != IOCTL_NERILUX_DEVICE_GONE) return kErrorGenFailure;
  }
  switch (code) {
    case IOCTL_NERILUX_VENDOR_REQUEST:
      return VendorRequest(d, in, inLength, out, outLength, returned);
    case IOCTL_NERILUX_READ_PIPE:
      return ReadPipe(d, out, outLength, returned);
    case IOCTL_NERILUX_ABORT_PIPE:
      // Blocks until the pipe's pending reads have completed, so their callbacks have run when the
      // code returns.
      AbortReads(d, d.FramePipe());
      return 0;
    // The data is dropped and reported as written in full.
    case IOCTL_NERILUX_WRITE_PIPE:
      *returned = outLength;
      return 0;
    case IOCTL_NERILUX_RESET_PIPE: {
      std::lock_guard<std::mutex> lock(d.mutex);
      return ResetFramePipe(d);
    }
    case IOCTL_NERILUX_GET_DESCRIPTOR:
    case IOCTL_NERILUX_RESET_PORT:
    case IOCTL_NERILUX_SET_INTERFACE:
    case IOCTL_NERILUX_GET_INTERFACE:
    case IOCTL_NERILUX_INTERFACE_DONE:
    case IOCTL_NERILUX_DEVICE_GONE:
      return State(d, code, in, inLength, out, outLength, returned);
    default:
      return kErrorInvalidFunction;
  }
}

}  // namespace vsim
