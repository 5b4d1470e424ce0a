#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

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

// The renderer writes every byte of a frame, so a frame rendered over an
// earlier one's bytes (as the device renders each frame over the last)
// reads as one rendered into zeros, up to the end of the buffer: in each
// form of sample, with the trailer, the markers and the padding of packed
// rows.
TEST(SimStream, EveryByteOfAFrameIsRenderedOverWhatWasThere) {
  const struct {
    const char* form;
    uint16_t width, height;
    uint8_t bytesPerPixel, packed12, uyvy, msbSamples, markers, scene;
    uint16_t trailerBytes;
  } forms[] = {
      {"8-bit samples, a 68-byte trailer", 64, 32, 1, 0, 0, 0, 0, VSIM_SCENE_BARS, 68},
      {"16-bit samples of a chart, markers", 66, 30, 2, 0, 0, 0, 1, VSIM_SCENE_CHART, 20},
      {"16-bit samples high bits first", 64, 32, 2, 0, 0, 1, 0, VSIM_SCENE_BARS, 0},
      {"RGB pixels", 62, 20, 3, 0, 0, 0, 0, VSIM_SCENE_BARS, 12},
      {"UYVY pixels", 64, 16, 2, 0, 1, 0, 0, VSIM_SCENE_BARS, 68},
      {"UYVY pixels of an odd width", 63, 16, 2, 0, 1, 0, 0, VSIM_SCENE_BARS, 68},
      {"packed 12-bit samples of an odd width", 61, 17, 1, 1, 0, 0, 0, VSIM_SCENE_BARS, 68},
  };
  constexpr uint32_t kBeyond = 40;  // bytes of the buffer after the frame
  for (const auto& f : forms) {
    SCOPED_TRACE(f.form);
    SimCamera camera(0x132A, false, f.width, f.height);
    VsimConfig c = camera.config;
    c.bytesPerPixel = f.bytesPerPixel;
    c.packed12 = f.packed12;
    c.uyvy = f.uyvy;
    c.msbSamples = f.msbSamples;
    c.bitDepth = f.bytesPerPixel == 2 ? 12 : 8;
    c.frameMarkers = f.markers;
    c.fpgaVersion = f.markers;
    c.scene = f.scene;
    c.trailerBytes = f.trailerBytes;
    const int id = vsim_add(&c);
    const uint32_t length = vsim_frame_bytes(id) + kBeyond;
    std::vector<uint8_t> zeros(length, 0), earlier(length, 0xA5);
    ASSERT_EQ(1, vsim_render_frame(id, 7, zeros.data(), length));
    ASSERT_EQ(1, vsim_render_frame(id, 7, earlier.data(), length));
    EXPECT_EQ(zeros, earlier);
    EXPECT_TRUE(std::all_of(zeros.end() - kBeyond, zeros.end(), [](uint8_t v) { return v == 0; }));
  }
}

// Frames after the first are rendered over the bytes of the one before:
// each reads as rendered on its own, its number in its trailer.
TEST(SimStream, EachFrameOfAStreamReadsAsRenderedOnItsOwn) {
  SimCamera camera(0x132A, false, 64, 32);
  camera.config.trailerBytes = 68;
  camera.id = vsim_add(&camera.config);
  Reader r(camera);
  ASSERT_NE(nullptr, r.session.usb);
  const uint32_t bytes = vsim_frame_bytes(camera.id);
  ASSERT_EQ(4 * kBlock + 68, bytes);
  std::vector<uint8_t> last;
  for (uint32_t number = 0; number < 3; ++number) {
    SCOPED_TRACE(testing::Message() << "frame " << number);
    std::vector<uint8_t> expected(bytes), frame;
    ASSERT_EQ(1, vsim_render_frame(camera.id, number, expected.data(), bytes));
    EXPECT_NE(last, expected);
    while (frame.size() < bytes) {
      EXPECT_FALSE(r.Submit(0));
      const DWORD n = r.Complete(0);
      ASSERT_NE(~0u, n);
      ASSERT_NE(0u, n);
      frame.insert(frame.end(), r.buffers[0], r.buffers[0] + n);
    }
    EXPECT_EQ(expected, frame);
    last = expected;
  }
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

// A camera that pauses a minute before each frame: nothing arrives, the
// reads stay queued.
SimCamera PausingCamera() {
  SimCamera camera(0x132A);
  camera.config.frameIntervalMs = 60000;
  camera.id = vsim_add(&camera.config);
  return camera;
}

// A removal while the device holds its frame back fails every read queued,
// on every pipe, with the error of a read sent after it, as a USB stack
// fails the transfers of a device that goes.
TEST(SimStream, RemovalFailsEveryQueuedReadAsAReadAfterIt) {
  const SimCamera camera = PausingCamera();
  Reader r(camera);
  ASSERT_NE(nullptr, r.session.usb);
  const uint8_t framePipe = r.pipe;
  for (uint32_t slot = 0; slot + 1 < kSlots; ++slot) r.Submit(slot);
  r.pipe = 0x83;  // a pipe that carries no frames
  r.Submit(kSlots - 1);
  r.pipe = framePipe;
  ASSERT_EQ(kSlots, vsim_pending_reads(camera.id));
  ASSERT_TRUE(vsim_unplug(camera.id));
  for (uint32_t slot = 0; slot < kSlots; ++slot) {
    SCOPED_TRACE(slot);
    SetLastError(0);
    EXPECT_EQ(~0u, r.Complete(slot));
    EXPECT_EQ(kErrorGenFailure, GetLastError());
  }
  EXPECT_EQ(0u, vsim_pending_reads(camera.id));
  EXPECT_FALSE(r.Submit(0));
  EXPECT_EQ(kErrorGenFailure, r.refused[0]);
}

TEST(SimStream, AbortEndsEveryQueuedReadBeforeItReturns) {
  const SimCamera camera = PausingCamera();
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
