#include "pcie/pci_eng.h"

#include "base/thread_guard.h"
#include "base/trace.h"
#include "gentl/genicam_access.h"
#include "pcie/pci_port.h"

namespace vantrel::pcie {

uint8_t PixelFormatBits(uint8_t code) {
  static constexpr uint8_t kBits[] = {8, 10, 12, 14, 16, 12, 16, 24, 24, 8, 12, 12, 12, 11, 16, 16, 16, 16, 16, 10};
  return code < std::size(kBits) ? kBits[code] : 0;
}

PciEng::PciEng(std::shared_ptr<PciCam> record, uint8_t pixelFormat, BufferProvider provider, FrameDone done,
               StreamFault fault)
    : record_(std::move(record)), state_(std::make_shared<LoopState>()) {
  state_->provider = std::move(provider);
  state_->done = std::move(done);
  state_->fault = std::move(fault);
  PciBase& device = *record_->device();
  LOG_DEBUG("%s: id = %s", "PciEng", device.id().c_str());
  DWORD error = 0;
  state_->stream = host::PcieFile::Open(device.path() + "\\c2h_0", &error);
  if (!state_->stream) {
    LOG_ERROR("%s: errno = %u, %s", "PciEng", error, device.id().c_str());
    result_ = HresultFromWin32(error);
  }
  if (record_->description()) {
    const uint32_t tap = StreamParameter("DeviceTapGeometry");
    const uint32_t cl = StreamParameter("ClConfiguration");
    const uint8_t bits = PixelFormatBits(pixelFormat);
    const HRESULT hr = device.WriteMode(static_cast<uint8_t>(cl), bits, tap);
    LOG_DEBUG("%s: tap = 0x%08x, bits = %hhu, cl = %hhu, hr = 0x%08x", "WriteMode", tap, bits, static_cast<uint8_t>(cl),
              static_cast<unsigned>(hr));
  }
  const HRESULT started = device.WriteFPGA(kStreamStart);
  if (result_ >= 0) result_ = started;
  // A fault ends the loop and with it the frames; unless a stop ended the
  // stream meanwhile, the camera is told, so that the host hears of it.
  if (result_ >= 0)
    thread_ = std::thread([state = state_] {
      if (!RunCatching("loop", [&] { Loop(state); }) && state->running.load() && state->fault) state->fault();
    });
}

// A single-entry enumeration gives its value without a device read; a
// missing feature or a failed read gives 0.
uint32_t PciEng::StreamParameter(const char* name) {
  const gentl::TLCamXml& xml = *record_->description();
  const gentl::TLNode* node = xml.find(name);
  if (!node) return 0;
  if (node->enumeration.count() == 1) return node->enumeration.values[0];
  uint32_t value = 0;
  const HRESULT hr = gentl::TLReadIntegral(PciReadPort(record_->device()), &xml, name, &value);
  return hr < 0 ? 0 : value;
}

DWORD PciEng::Control(uint32_t code) {
  constexpr DWORD kErrorInvalidHandle = 6;
  if (!state_->stream) return kErrorInvalidHandle;
  DWORD done = 0;
  return state_->stream->Control(code, nullptr, 0, nullptr, 0, &done);
}

void PciEng::Loop(const std::shared_ptr<LoopState>& state) {
  LOG_DEBUG("%s: <--", "loop");
  while (state->running.load()) {
    FrontBuffer* buffer = state->provider(nullptr);
    if (!buffer) {
      std::this_thread::yield();
      continue;
    }
    DWORD got = 0;
    const DWORD error = state->stream->Read(buffer->data, buffer->size, &got);
    if (error) {
      LOG_ERROR("%s: errno = %u", "loop", error);
      continue;
    }
    state->done(buffer, got);
  }
  LOG_DEBUG("%s: -->", "loop");
}

PciEng::~PciEng() {
  LOG_DEBUG("%s: id = %s", "~PciEng", record_->device()->id().c_str());
  if (thread_.joinable()) {
    state_->running.store(false);
    if (thread_.get_id() == std::this_thread::get_id()) {
      thread_.detach();  // the loop ends on its own when the callback returns
    } else {
      state_->stream->Cancel();  // a read the board never completes would hold the stop for good
      thread_.join();
    }
  }
  record_->device()->WriteFPGA(kStreamStop);
}

}  // namespace vantrel::pcie
