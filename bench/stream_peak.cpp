// A host's whole life with one camera, to be measured from outside: the
// first camera opened through the C exports of libvantrel.so (loaded by
// path, with the simulator of its tree), streamed in pull mode at its first
// resolution until a few frames have been pulled, stopped and closed. Its
// peak resident memory is what `/usr/bin/time -f %M` reports, for example
// of the 557-megapixel camera:
//
//   VANTREL_SIM=usb:0547:15b6 /usr/bin/time -f %M stream_peak [frames] [how] [bits] [raw]
//
// how: "video" (the default) runs free until `frames` are pulled;
// "trigger" is software trigger mode with a 10 ms exposure and one
// Trigger(frames) after the start; "sweep" runs a trigger sweep's phases in
// that mode (a second before any trigger, a loop of 4 s, its stop and 2 s,
// Trigger(3)); "switch" pulls a frame of video, switches to software
// trigger, flushes and fires Trigger(frames). The frames are pulled at
// `bits` (24 by default; 8 gives the samples of a mono camera); "raw" asks
// for the sensor's data (NX_OPTION_RAW). It prints the frames pulled and
// the resolution, and fails when the camera does not open, start or give
// its frames in time.
#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "nerilux.h"
#include "support/tree_paths.h"
#include "sweep_host.h"

namespace {

using sweephost::Bind;

struct Events {
  std::mutex mutex;
  std::condition_variable changed;
  uint32_t images = 0;
  static void On(uint32_t e, void* ctx) {
    if (e != NX_EVENT_IMAGE) return;
    auto& self = *static_cast<Events*>(ctx);
    {
      std::lock_guard<std::mutex> lock(self.mutex);
      ++self.images;
    }
    self.changed.notify_all();
  }
};

}  // namespace

int main(int argc, char** argv) {
  const uint32_t frames = argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 3;
  const bool sweep = argc > 2 && std::strcmp(argv[2], "sweep") == 0;
  const bool toTrigger = argc > 2 && std::strcmp(argv[2], "switch") == 0;
  const bool trigger = sweep || (argc > 2 && std::strcmp(argv[2], "trigger") == 0);
  const int32_t bits = argc > 3 ? std::atoi(argv[3]) : 24;
  const bool raw = argc > 4 && std::strcmp(argv[4], "raw") == 0;
  // The simulator first, from the same tree: the library finds it by name
  // once it is in the process.
  void* sim = dlopen(VANTREL_SIM_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  void* lib = sim ? dlopen(VANTREL_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL) : nullptr;
  if (!lib) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  const HNerilux h = Bind<HNerilux(uint32_t)>(lib, "Nerilux_OpenByIndex")(0);
  if (!h) {
    std::fprintf(stderr, "no camera (is VANTREL_SIM set?)\n");
    return 1;
  }
  auto putOption = Bind<HRESULT(HNerilux, uint32_t, int32_t)>(lib, "Nerilux_put_Option");
  if (raw && putOption(h, NX_OPTION_RAW, 1) < 0) {
    std::fprintf(stderr, "the camera refuses raw data\n");
    return 1;
  }
  if (trigger) {
    putOption(h, NX_OPTION_TRIGGER, 1);
    Bind<HRESULT(HNerilux, int32_t)>(lib, "Nerilux_put_AutoExpoEnable")(h, 0);
    Bind<HRESULT(HNerilux, uint32_t)>(lib, "Nerilux_put_ExpoTime")(h, 10000);
  }
  int32_t w = 0, hgt = 0;
  Bind<HRESULT(HNerilux, int32_t*, int32_t*)>(lib, "Nerilux_get_Size")(h, &w, &hgt);
  const std::unique_ptr<uint8_t[]> out(new uint8_t[size_t(w) * size_t(hgt) * size_t((bits + 7) / 8)]);

  Events events;
  auto pull = Bind<HRESULT(HNerilux, void*, int32_t, uint32_t*, uint32_t*)>(lib, "Nerilux_PullImage");
  if (Bind<HRESULT(HNerilux, NxEventCallback, void*)>(lib, "Nerilux_StartPullModeWithCallback")(h, Events::On,
                                                                                                &events) < 0) {
    std::fprintf(stderr, "the start failed\n");
    return 1;
  }
  auto fire = Bind<HRESULT(HNerilux, uint16_t)>(lib, "Nerilux_Trigger");
  uint32_t pulled = 0, seen = 0;
  // Pulls what comes for `span`, or until `n` frames more have been pulled.
  auto pullFor = [&](std::chrono::steady_clock::duration span, uint32_t n) {
    const auto deadline = std::chrono::steady_clock::now() + span;
    for (uint32_t got = 0; got < n && std::chrono::steady_clock::now() < deadline;) {
      {
        std::unique_lock<std::mutex> lock(events.mutex);
        events.changed.wait_until(lock, deadline, [&] { return events.images != seen; });
        seen = events.images;
      }
      uint32_t fw = 0, fh = 0;
      // Never past the deadline: a camera that delivers faster than it is
      // pulled would otherwise keep this loop going for ever.
      while (got < n && std::chrono::steady_clock::now() < deadline && pull(h, out.get(), bits, &fw, &fh) == 0)
        ++got, ++pulled;
    }
  };
  if (sweep) {
    // Before any trigger, a loop, its stop and a count of 3, each phase's
    // frames printed.
    uint32_t mark = 0;
    auto phase = [&](const char* name) {
      std::printf("%s: %u\n", name, pulled - mark);
      mark = pulled;
    };
    pullFor(std::chrono::seconds(1), UINT32_MAX);
    phase("before");
    fire(h, 0xFFFF);
    pullFor(std::chrono::seconds(4), UINT32_MAX);
    phase("loop");
    fire(h, 0);
    pullFor(std::chrono::seconds(2), UINT32_MAX);
    phase("stop");
    fire(h, 3);
    pullFor(std::chrono::seconds(20), 3);
    phase("count");
  } else if (toTrigger) {
    // Switched to software trigger while streaming: a frame of the video
    // stream, the switch, then a flush and Trigger(frames).
    pullFor(std::chrono::seconds(20), 1);
    putOption(h, NX_OPTION_TRIGGER, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Bind<HRESULT(HNerilux)>(lib, "Nerilux_Flush")(h);
    fire(h, static_cast<uint16_t>(frames));
    pullFor(std::chrono::seconds(20), frames);
  } else {
    if (trigger) fire(h, static_cast<uint16_t>(frames));
    pullFor(std::chrono::minutes(1), frames);
  }
  Bind<HRESULT(HNerilux)>(lib, "Nerilux_Stop")(h);
  Bind<void(HNerilux)>(lib, "Nerilux_Close")(h);
  std::printf("%u frames of %dx%d pulled at %d bits%s%s\n", pulled, w, hgt, bits, raw ? " raw" : "",
              sweep       ? ", swept"
              : trigger   ? ", triggered"
              : toTrigger ? ", switched to trigger"
                          : "");
  return sweep || pulled >= frames ? 0 : 1;
}
