// The PCIe stream engine: opens the board's stream file, tells the board the
// stream's geometry and starts it, and reads each frame straight into a
// front buffer of the camera on a thread of its own until the last share of
// the engine goes.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "device/front_buffer.h"
#include "pcie/pci_cam.h"

namespace vantrel::pcie {

// Bits per sample the board is told for a pixel-format code; 0 for codes
// outside the table.
uint8_t PixelFormatBits(uint8_t code);

constexpr uint8_t kStreamStart = 0x0E;
constexpr uint8_t kStreamStop = 0x0C;

class PciEng {
 public:
  // Gives a free front buffer (asked with none), or none.
  using BufferProvider = std::function<FrontBuffer*(FrontBuffer*)>;
  // Takes a filled buffer and how many bytes its read brought.
  using FrameDone = std::function<void(FrontBuffer*, uint32_t)>;
  // Told once, on the loop's thread, that a fault (no memory) ended the loop
  // while the stream was still wanted.
  using StreamFault = std::function<void()>;

  // Starts the stream for the camera's current pixel format; result() tells
  // how the start went. Hold the engine only as a share.
  PciEng(std::shared_ptr<PciCam> record, uint8_t pixelFormat, BufferProvider provider, FrameDone done,
         StreamFault fault = nullptr);
  ~PciEng();
  PciEng(const PciEng&) = delete;
  PciEng& operator=(const PciEng&) = delete;

  HRESULT result() const { return result_; }
  // Sends the stream file a control code without data, beside a read in
  // progress; a Win32 error when there is no stream file or the board refuses.
  DWORD Control(uint32_t code);

 private:
  // What the loop uses, shared with its thread: a stop from inside the
  // frame-done callback destroys the engine while the loop is still in it.
  struct LoopState {
    BufferProvider provider;
    FrameDone done;
    StreamFault fault;
    std::atomic<bool> running{true};
    std::unique_ptr<host::PcieFile> stream;
  };
  static void Loop(const std::shared_ptr<LoopState>& state);
  uint32_t StreamParameter(const char* name);

  std::shared_ptr<PciCam> record_;
  std::shared_ptr<LoopState> state_;
  HRESULT result_ = S_OK;
  std::thread thread_;
};

}  // namespace vantrel::pcie
