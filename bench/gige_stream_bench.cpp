// GigE stream measurements against the simulated camera in a network
// namespace of this program's own (no datagram leaves it): delivered frames
// per second and the CPU this process spends receiving, against the rate the
// camera paces, and frames completed and resend requests at each loss rate.
// Usage: gige_stream_bench <width> <height> <mtu> <mbps> [fps ...]
//   mtu 1500 gives 1408-byte packets, 9000 gives 8800-byte packets; the
//   camera paces its packets at <mbps> (0: as fast as it can send).
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "gige/engine.h"
#include "gige/gcam.h"
#include "gige/manager.h"
#include "nerilux.h"
#include "netns.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Datagrams the kernel dropped for a full receive buffer, in this namespace.
uint64_t ReceiveBufferDrops() {
  FILE* f = std::fopen("/proc/net/snmp", "r");
  if (!f) return 0;
  char head[1024] = {}, values[1024] = {};
  uint64_t drops = 0;
  while (std::fgets(head, sizeof head, f)) {
    if (std::strncmp(head, "Udp:", 4) != 0 || !std::fgets(values, sizeof values, f)) continue;
    std::vector<std::string> names, numbers;
    for (char* t = std::strtok(head, " \n"); t; t = std::strtok(nullptr, " \n")) names.push_back(t);
    for (char* t = std::strtok(values, " \n"); t; t = std::strtok(nullptr, " \n")) numbers.push_back(t);
    for (size_t i = 0; i < names.size() && i < numbers.size(); ++i)
      if (names[i] == "RcvbufErrors") drops = std::stoull(numbers[i]);
    break;
  }
  std::fclose(f);
  return drops;
}

// The frame sink does what the camera object does: one copy of every packet
// into a frame buffer.
struct Sink {
  std::vector<uint8_t> frame;
  std::atomic<uint64_t> frames{0};
  void operator()(vantrel::gige::GPkt* const* p, uint32_t n, uint32_t) {
    size_t at = 0;
    for (uint32_t i = 0; i < n; ++i) {
      const size_t k = std::min<size_t>(p[i]->length, frame.size() - at);
      std::memcpy(frame.data() + at, p[i]->payload, k);
      at += k;
    }
    ++frames;
  }
};

struct Run {
  double fps, cpu;
  uint64_t delivered, sent, dropped, requests, asked, gaveUp, kernelDrops;
  int rcvbuf;
};

Run Measure(vantrel::test::SimCameras& sim, vantrel::gige::GCam& cam, uint32_t frameBytes, double seconds) {
  Sink sink;
  sink.frame.resize(frameBytes + 8192);
  const std::string before = sim.Order("sstat 0");
  const uint64_t k0 = ReceiveBufferDrops();
  vantrel::gige::StreamParams params;
  auto engine = std::make_shared<vantrel::gige::GEng>(cam, params, std::ref(sink));
  std::this_thread::sleep_for(300ms);  // the stream settles
  const uint64_t f0 = sink.frames.load();
  const double c0 = CpuSeconds();
  const auto t0 = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
  const uint64_t f1 = sink.frames.load();
  const double c1 = CpuSeconds();
  const auto& s = engine->stats();
  Run r{};
  r.requests = s.requests.load();
  r.asked = s.lost.load();
  r.rcvbuf = engine->receiveBuffer();
  engine.reset();
  const std::string after = sim.Order("sstat 0");
  r.kernelDrops = ReceiveBufferDrops() - k0;
  r.fps = (f1 - f0) / wall;
  r.cpu = 100.0 * (c1 - c0) / wall;
  r.delivered = sink.frames.load();
  r.sent = vantrel::test::StatField(after, "frames") - vantrel::test::StatField(before, "frames");
  r.dropped = vantrel::test::StatField(after, "dropped") - vantrel::test::StatField(before, "dropped");
  r.gaveUp = vantrel::test::StatField(after, "gaveup") - vantrel::test::StatField(before, "gaveup");
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s <width> <height> <mtu> <mbps> [fps ...]\n", argv[0]);
    return 2;
  }
  std::string why;
  if (!vantrel::test::InTestNetwork(&why)) {
    std::fprintf(stderr, "network namespaces unavailable: %s\n", why.c_str());
    return 0;
  }
  const std::string w = argv[1], h = argv[2], mtu = argv[3], mbps = argv[4];
  std::vector<uint32_t> rates;
  for (int i = 5; i < argc; ++i) rates.push_back(static_cast<uint32_t>(std::atoi(argv[i])));
  if (rates.empty()) rates = {10, 30, 60, 120};
  vantrel::test::SimCameras sim;
  if (!sim.Start({"10.77.0.2,SN1,Cam,GCMOS01,extra=64,kind=2,res=" + w + "x" + h}, {"10.77.0.2"})) return 1;
  const std::string ip = vantrel::test::IpTool();
  if (vantrel::test::Run({ip, "link", "set", "va", "mtu", mtu}) != 0 ||
      sim.InCameraNet({"link", "set", "vb", "mtu", mtu}) != 0)
    return 1;
  setenv("VANTREL_NET_INTERFACES", "va", 1);
  Nerilux_GigeEnable(nullptr, nullptr);
  std::shared_ptr<vantrel::gige::GCam> cam;
  for (int i = 0; i < 300 && !(cam = vantrel::gige::gige_lookup("sn:SN1")); ++i) std::this_thread::sleep_for(20ms);
  if (!cam || cam->open(false, nullptr) < 0) return 1;
  const uint32_t frameBytes = static_cast<uint32_t>(std::stoul(w) * std::stoul(h) + 64);
  std::printf("%sx%s, payload %d bytes, frame %u bytes, paced at %s Mbit/s\n", w.c_str(), h.c_str(), cam->payloadSize(),
              frameBytes, mbps.c_str());

  std::printf("paced fps | delivered fps | CPU %% | receive buffer | kernel drops\n");
  for (uint32_t fps : rates) {
    sim.Order("faults 0 1 0 0 0");
    sim.Order("stream 0 " + std::to_string(fps) + " " + mbps);
    const Run r = Measure(sim, *cam, frameBytes, 2.0);
    std::printf("%9u | %13.1f | %5.1f | %d | %llu\n", fps, r.fps, r.cpu, r.rcvbuf,
                static_cast<unsigned long long>(r.kernelDrops));
  }
  std::printf(
      "loss %% | frames sent | completed | packets dropped | kernel drops | resend requests | packets asked | "
      "requests per lost packet\n");
  for (uint32_t loss : {0u, 10u, 100u, 500u}) {
    sim.Order("faults 0 11 " + std::to_string(loss) + " 0 0");
    sim.Order("stream 0 " + std::to_string(rates.front()) + " " + mbps);
    const Run r = Measure(sim, *cam, frameBytes, 2.0);
    const uint64_t lost = r.dropped + r.kernelDrops;
    std::printf("%6.1f | %11llu | %9llu | %15llu | %12llu | %15llu | %13llu | %.2f\n", loss / 100.0,
                static_cast<unsigned long long>(r.sent), static_cast<unsigned long long>(r.delivered),
                static_cast<unsigned long long>(r.dropped), static_cast<unsigned long long>(r.kernelDrops),
                static_cast<unsigned long long>(r.requests), static_cast<unsigned long long>(r.asked),
                lost ? double(r.requests) / lost : 0.0);
  }
  cam->close();
  return 0;
}
