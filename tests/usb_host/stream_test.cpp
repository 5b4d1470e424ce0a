#include <atomic>
#include <thread>

#include "sim_fixture.h"

namespace vantrel::host {
namespace {

// 64 x 32 pixels of one byte, no trailer: 2048 bytes, four blocks of 512.
constexpr uint32_t kBlock = 512;
constexpr uint32_t kSlots = 4;

struct Reader {
  explicit Reader(const SimCamera& camera) : session(camera.Path()), pipe(0x80 | camera.config.frameEndpoint) {
    for (auto& e : events) e = new Event(true, false);
  }
  ~Reader() {
    if (session.usb) Abort();  // reaps every read before the buffers go
    for (auto* e : events) delete e;
  }
  BOOL Submit(uint32_t slot) {
    ov[slot] = OVERLAPPED{};
    ov[slot].hEvent = events[slot];
    const BOOL ok = WinUsbSession::Bind<PFN_WinUsb_ReadPipe>("WinUsb_ReadPipe")(session.usb, pipe, buffers[slot],
                                                                                kBlock, nullptr, &ov[slot]);
    refused[slot] = ok || GetLastError() == kErrorIoPending ? 0 : GetLastError();
    return ok;
  }
  // Waits for the slot and returns its byte count, or ~0u with the error in GetLastError.
  DWORD Complete(uint32_t slot) {
    if (refused[slot]) {  // the device was already gone when the read was queued
      SetLastError(refused[slot]);
      return ~0u;
    }
    if (!events[slot]->Wait(5000)) return ~0u;
    DWORD n = 0;
    const BOOL ok = WinUsbSession::Bind<PFN_WinUsb_GetOverlappedResult>("WinUsb_GetOverlappedResult")(
        session.usb, &ov[slot], &n, false);
    return ok ? n : ~0u;
  }
  BOOL Abort() { return WinUsbSession::Bind<PFN_WinUsb_AbortPipe>("WinUsb_AbortPipe")(session.usb, pipe); }

  WinUsbSession session;
  uint8_t pipe;
  Event* events[kSlots];
  OVERLAPPED ov[kSlots];
  DWORD refused[kSlots] = {};
  alignas(256) uint8_t buffers[kSlots][kBlock];
};

TEST(SimStream, FrameArrivesInBlocksThenAZeroLengthRead) {
  SimCamera camera(0x132A, false, 64, 32);
  Reader r(camera);
  ASSERT_NE(nullptr, r.session.usb);
  std::vector<uint8_t> expected(vsim_frame_bytes(camera.id)), frame;
  ASSERT_EQ(4 * kBlock, expected.size());
  vsim_render_frame(camera.id, 0, expected.data(), static_cast<uint32_t>(expected.size()));
  for (uint32_t block = 0; block < 5; ++block) {
    const uint32_t slot = block % kSlots;
    EXPECT_FALSE(r.Submit(slot));
    EXPECT_EQ(kErrorIoPending, GetLastError());
    const DWORD n = r.Complete(slot);
    EXPECT_EQ(block < 4 ? kBlock : 0u, n) << block;
    if (n != ~0u) frame.insert(frame.end(), r.buffers[slot], r.buffers[slot] + n);
  }
  EXPECT_EQ(expected, frame);
  EXPECT_EQ(0, frame[0]);  // grey ramp: black on the left, white on the right
  EXPECT_EQ(255, frame[63]);
}

TEST(SimStream, ReadsInFlightCompleteInOrderWhileControlTrafficRuns) {
  SimCamera camera(0x132A, false, 64, 32);
  Reader r(camera);
  ASSERT_NE(nullptr, r.session.usb);
  std::atomic<bool> stop{false};
  std::thread control([&] {
    auto transfer = WinUsbSession::Bind<PFN_WinUsb_ControlTransfer>("WinUsb_ControlTransfer");
    DWORD done = 0;
    while (!stop) transfer(r.session.usb, {0x40, 0x89, 0, 0, 0}, nullptr, 0, &done, nullptr);
  });
  uint32_t frames = 0, bytes = 0;
  for (uint32_t slot = 0; slot < kSlots; ++slot) r.Submit(slot);
  for (uint32_t block = 0; block < 50; ++block) {
    const uint32_t slot = block % kSlots;
    const DWORD n = r.Complete(slot);
    ASSERT_NE(~0u, n);
    bytes += n;
    frames += n == 0;
    r.Submit(slot);
  }
  stop = true;
  control.join();
  EXPECT_EQ(10u, frames);  // every fifth read ends a frame
  EXPECT_EQ(40 * kBlock, bytes);
}

TEST(SimStream, FaultsEndReadsWithTheirErrors) {
  SimCamera camera(0x132A, false, 64, 32);
  Reader r(camera);
  ASSERT_NE(nullptr, r.session.usb);
  vsim_fault(camera.id, VSIM_FAULT_BULK_TIMEOUT, 0, 1);
  r.Submit(0);
  EXPECT_EQ(~0u, r.Complete(0));
  EXPECT_EQ(kErrorSemTimeout, GetLastError());

  vsim_fault(camera.id, VSIM_FAULT_BLOCK_LENGTH, 20, 1);
  r.Submit(1);
  EXPECT_EQ(kBlock - 20, r.Complete(1));

  vsim_fault(camera.id, VSIM_FAULT_UNPLUG_AFTER, 1, 0);
  r.Submit(2);
  r.Submit(3);
  EXPECT_EQ(kBlock, r.Complete(2));
  EXPECT_EQ(~0u, r.Complete(3));
  EXPECT_EQ(kErrorGenFailure, GetLastError());
}

TEST(SimStream, AbortEndsEveryQueuedReadBeforeItReturns) {
  VsimConfig config;
  vsim_default_config(0x132A, &config);
  config.frameIntervalMs = 60000;  // nothing arrives: the reads stay queued
  SimCamera camera(0x132A);
  camera.config = config;
  camera.id = vsim_add(&config);
  Reader r(camera);
  ASSERT_NE(nullptr, r.session.usb);
  for (uint32_t slot = 0; slot < kSlots; ++slot) r.Submit(slot);
  ASSERT_TRUE(r.Abort());
  EXPECT_EQ(0u, vsim_pending_reads(camera.id));
  for (uint32_t slot = 0; slot < kSlots; ++slot) {
    EXPECT_TRUE(r.events[slot]->IsSet());
    EXPECT_EQ(~0u, r.Complete(slot));
    EXPECT_EQ(kErrorOperationAborted, GetLastError());
  }
}

}  // namespace
}  // namespace vantrel::host
