// Real USB devices over libusb-1.0. One event thread per process completes
// the asynchronous bulk reads; abort and close cancel the device's reads and
// wait until libusb has handed every one of them back.
#include <libusb.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "host/debug_output.h"
#include "host/overlapped.h"
#include "host/usb_backends.h"
#include "host/usb_libusb_wire.h"

namespace vantrel::host {
namespace {

// Exists once per process, in g_context. The thread must be joined before this is deleted, since
// destroying a joinable std::thread ends the process.
struct Context {
  libusb_context* usb = nullptr;
  std::atomic<bool> running{true};
  std::thread events;
};

// Bookkeeping for one queued transfer. Submit allocates it and OnRead deletes it; if queuing
// fails, Submit deletes it itself.
struct Read {
  libusb_transfer* transfer;
  VantrelUsbComplete done;
  void* context;
  struct Device* device;
};

// One opened device with interface 0 claimed. The mutex guards the list of reads, and reaped is
// signalled whenever one leaves it.
struct Device {
  libusb_device_handle* handle = nullptr;
  uint8_t frameEndpoint = 0x81;
  std::mutex mutex;
  std::condition_variable reaped;
  std::vector<Read*> reads;  // queued, not yet handed back
};

std::mutex g_mutex;
Context* g_context = nullptr;

// Null until LibusbOps has succeeded; List then reports no devices and Open reports
// kErrorFileNotFound.
libusb_context* Usb() { return g_context ? g_context->usb : nullptr; }

// The completions run on this thread. Nothing may leave it: a fault is
// traced and the next round handles the events again, since every open
// device's reads complete here.
void RunEvents(Context* context) noexcept {
  while (context->running) {
    try {
      // Waits at most 100 ms per round, so a cleared running flag is noticed even if no event
      // arrives.
      timeval tv{0, 100000};
      libusb_handle_events_timeout_completed(context->usb, &tv, nullptr);
    } catch (const std::exception& e) {
      TraceError("libusb events", e.what());
    } catch (...) {
      TraceError("libusb events", "unknown exception");
    }
  }
}

void Instance(libusb_device* device, char* out, unsigned size) {
  uint8_t ports[8];
  const int count = libusb_get_port_numbers(device, ports, 8);
  // A negative count is an error and is treated as no ports, which gives a text such as "1-".
  FormatUsbInstance(libusb_get_bus_number(device), ports, count > 0 ? count : 0, out, size);
}

uint32_t List(VantrelUsbDeviceInfo* out, uint32_t max) {
  libusb_device** devices = nullptr;
  // A failed listing gives a negative count and leaves the pointer null, so both the loop and the
  // release are skipped.
  const ssize_t count = Usb() ? libusb_get_device_list(Usb(), &devices) : 0;
  uint32_t n = 0;
  for (ssize_t i = 0; i < count && n < max; ++i) {
    libusb_device_descriptor d{};
    // A device whose descriptor can't be read is left out without using up an output slot.
    if (libusb_get_device_descriptor(devices[i], &d) != 0) continue;
    VantrelUsbDeviceInfo& info = out[n++];
    std::memset(&info, 0, sizeof info);
    info.vendor = d.idVendor;
    info.product = d.idProduct;
    // Each device is reported as bound to WinUSB, so it opens by interface path and a
    // kernel-driver name never matches it.
    info.binding = VANTREL_USB_WINUSB;
    Instance(devices[i], info.instance, sizeof info.instance);
  }
  // The 1 also drops the list's reference on each device; a handle from libusb_open holds its own.
  if (devices) libusb_free_device_list(devices, 1);
  return n;
}

uint8_t FirstBulkIn(libusb_device* device) {
  libusb_config_descriptor* config = nullptr;
  uint8_t found = 0x81;
  if (libusb_get_active_config_descriptor(device, &config) != 0) return found;
  if (config->bNumInterfaces > 0 && config->interface[0].num_altsetting > 0) {
    const libusb_interface_descriptor& alt = config->interface[0].altsetting[0];
    // Walks backwards so that the endpoint listed first wins: with bulk inputs 0x81 and 0x82 in
    // that order, found becomes 0x82 and then 0x81. Without a bulk input or a readable
    // configuration it stays 0x81.
    for (int e = alt.bNumEndpoints - 1; e >= 0; --e) {
      const libusb_endpoint_descriptor& ep = alt.endpoint[e];
      if ((ep.bEndpointAddress & 0x80) && (ep.bmAttributes & 3) == LIBUSB_TRANSFER_TYPE_BULK)
        found = ep.bEndpointAddress;
    }
  }
  libusb_free_config_descriptor(config);
  return found;
}

uint32_t OpenHandle(libusb_device* device, void** out) {
  libusb_device_handle* handle = nullptr;
  int rc = libusb_open(device, &handle);
  if (rc != 0) return Win32FromLibusbError(rc);
  // Has to precede the claim, which is when libusb detaches a kernel driver. The result is ignored
  // because some platforms don't support this.
  libusb_set_auto_detach_kernel_driver(handle, 1);
  rc = libusb_claim_interface(handle, 0);  // exclusive, as WinUSB opens are
  if (rc != 0) {
    libusb_close(handle);
    return Win32FromLibusbError(rc);
  }
  auto* d = new Device;
  d->handle = handle;
  d->frameEndpoint = FirstBulkIn(device);
  *out = d;
  return 0;
}

uint32_t Open(const char* instance, void** out) {
  libusb_device** devices = nullptr;
  const ssize_t count = Usb() ? libusb_get_device_list(Usb(), &devices) : 0;
  uint32_t error = kErrorFileNotFound;
  for (ssize_t i = 0; i < count; ++i) {
    char text[48];
    // Built by the same function as in List, so the instance text from a listing finds its device
    // again as long as it stays on the same port.
    Instance(devices[i], text, sizeof text);
    if (std::strcmp(text, instance) == 0) {
      error = OpenHandle(devices[i], out);
      break;
    }
  }
  if (devices) libusb_free_device_list(devices, 1);
  return error;
}

void LIBUSB_CALL OnRead(libusb_transfer* transfer) {
  auto* read = static_cast<Read*>(transfer->user_data);
  Device* device = read->device;
  // The completion runs before the read leaves the list. Abort waits for the list, so when it
  // returns the completions of the reads it waited for have already run. The device mutex is not
  // held during the call.
  read->done(read->context, Win32FromTransferStatus(transfer->status), static_cast<uint32_t>(transfer->actual_length));
  std::lock_guard<std::mutex> lock(device->mutex);
  for (auto it = device->reads.begin(); it != device->reads.end(); ++it)
    if (*it == read) {
      device->reads.erase(it);
      break;
    }
  libusb_free_transfer(transfer);
  delete read;
  device->reaped.notify_all();
}

uint32_t Submit(void* handle, uint8_t endpoint, uint8_t* buffer, uint32_t length, VantrelUsbComplete done,
                void* context) {
  auto* device = static_cast<Device*>(handle);
  // 0x80 is the number ReadFile passes for the frame endpoint found at open.
  if (endpoint == 0x80) endpoint = device->frameEndpoint;
  libusb_transfer* transfer = libusb_alloc_transfer(0);
  if (!transfer) return kErrorNotEnoughMemory;
  auto* read = new Read{transfer, done, context, device};
  // The last argument is the time-out; 0 means none, so the read ends by data, error or
  // cancellation.
  libusb_fill_bulk_transfer(transfer, device->handle, endpoint, buffer, static_cast<int>(length), OnRead, read, 0);
  // Held across both submitting and listing. The transfer may complete at once on the event
  // thread, and OnRead must find it in the list; otherwise a deleted read would be added
  // afterwards and Abort would wait for it forever.
  std::lock_guard<std::mutex> lock(device->mutex);
  const int rc = libusb_submit_transfer(transfer);
  // The completion is not called for a read that was never queued; SubmitOverlappedRead takes back
  // its own count on this error.
  if (rc != 0) {
    libusb_free_transfer(transfer);
    delete read;
    return Win32FromLibusbError(rc);
  }
  device->reads.push_back(read);
  return 0;
}

// Cancels the reads of one endpoint, or of every endpoint for 0. Must not be called from a
// completion: that read is still listed, so the wait would never end.
uint32_t Abort(void* handle, uint8_t endpoint) {
  auto* device = static_cast<Device*>(handle);
  if (endpoint == 0x80) endpoint = device->frameEndpoint;
  std::unique_lock<std::mutex> lock(device->mutex);
  auto pending = [&] {
    for (Read* r : device->reads)
      if (endpoint == 0 || r->transfer->endpoint == endpoint) return true;
    return false;
  };
  for (Read* r : device->reads)
    if (endpoint == 0 || r->transfer->endpoint == endpoint) libusb_cancel_transfer(r->transfer);
  // Cancelling only asks; the transfer comes back through OnRead. The wait releases the mutex,
  // which OnRead needs to remove the read.
  device->reaped.wait(lock, [&] { return !pending(); });
  return 0;
}

uint32_t ResetPipe(void* handle, uint8_t endpoint) {
  auto* device = static_cast<Device*>(handle);
  if (endpoint == 0x80) endpoint = device->frameEndpoint;
  return Win32FromLibusbError(libusb_clear_halt(device->handle, endpoint));
}

void Close(void* handle) {
  auto* device = static_cast<Device*>(handle);
  // Must come first, as queued transfers still use the handle and OnRead still uses the device
  // object.
  Abort(device, 0);
  libusb_release_interface(device->handle, 0);
  libusb_close(device->handle);
  delete device;
}

uint32_t Control(void* handle, const uint8_t* setup, uint8_t* data, uint32_t* transferred, uint32_t timeoutMs) {
  auto* device = static_cast<Device*>(handle);
  // libusb builds its own setup packet, so the little-endian fields are taken apart: bytes 00 02
  // give value 0x0200.
  const uint16_t value = static_cast<uint16_t>(setup[2] | setup[3] << 8);
  const uint16_t index = static_cast<uint16_t>(setup[4] | setup[5] << 8);
  const uint16_t length = static_cast<uint16_t>(setup[6] | setup[7] << 8);
  const int rc = libusb_control_transfer(device->handle, setup[0], setup[1], value, index, data, length, timeoutMs);
  *transferred = rc > 0 ? static_cast<uint32_t>(rc) : 0;
  // libusb returns the number of bytes moved or a negative code, so 0 bytes is a success.
  return rc >= 0 ? 0 : Win32FromLibusbError(rc);
}

uint32_t Descriptor(void* handle, uint8_t type, uint8_t index, uint16_t language, uint8_t* buffer, uint32_t length,
                    uint32_t* transferred) {
  uint8_t setup[8];
  // The packet's length field has 16 bits. Without the limit a buffer of 0x10000 bytes would ask
  // for 0.
  DescriptorSetup(type, index, language, static_cast<uint16_t>(length > 0xFFFF ? 0xFFFF : length), setup);
  return Control(handle, setup, buffer, transferred, 5000);
}

uint32_t Write(void* handle, uint8_t endpoint, const uint8_t* buffer, uint32_t length, uint32_t* transferred,
               uint32_t timeoutMs) {
  auto* device = static_cast<Device*>(handle);
  int done = 0;
  // A time-out may come after part of the data went out; done then holds that part and is reported
  // along with the error.
  const int rc = libusb_bulk_transfer(device->handle, endpoint, const_cast<uint8_t*>(buffer), static_cast<int>(length),
                                      &done, timeoutMs);
  *transferred = static_cast<uint32_t>(done);
  return Win32FromLibusbError(rc);
}

uint32_t IoControl(void*, uint32_t, const void*, uint32_t, void*, uint32_t, uint32_t* returned) {
  *returned = 0;
  return kErrorInvalidFunction;  // the maker's kernel driver does not exist here
}

// Does nothing for real devices, yet SetDeviceMaskWord still returns TRUE.
void SetMaskWord(void*, uint16_t) {}

// clang-format off
constexpr VantrelUsbOps kOps = {List,  Open,     Close, Control,   Descriptor, Submit,
                                Abort, ResetPipe, Write, IoControl, SetMaskWord};
// clang-format on

}  // namespace

const VantrelUsbOps* LibusbOps() {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (!g_context) {
    libusb_context* usb = nullptr;
    // g_context stays null on failure, so the next call tries again.
    if (libusb_init(&usb) != 0) return nullptr;
    g_context = new Context;
    g_context->usb = usb;
    // Started last, because RunEvents reads the context's usb pointer at once.
    g_context->events = std::thread(RunEvents, g_context);
  }
  return &kOps;
}

// Devices must be closed before this, since Abort waits for completions that the event thread
// delivers. A later LibusbOps call starts afresh.
void ReleaseLibusb() {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (!g_context) return;
  g_context->running = false;
  // Wakes the thread from its wait, so the join need not sit out the 100 ms.
  libusb_interrupt_event_handler(g_context->usb);
  g_context->events.join();
  libusb_exit(g_context->usb);
  delete g_context;
  g_context = nullptr;
}

}  // namespace vantrel::host
