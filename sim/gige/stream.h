// The simulated cameras' frame stream: on a start packet a camera streams
// frames of its resolution at a set frame rate and bit rate, in packets of
// the size the start packet asks for, each frame a known pattern with a
// trailer carrying its sequence number and time stamp. On command it drops,
// duplicates and reorders first transmissions with a seeded pseudo-random
// pattern, or loses one frame for good; it answers resend requests from
// the frames it still holds and announces frames it no longer has ("D").
// One thread of its own serves every camera's stream socket.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantrel::gigesim {

// The byte at offset `at` of frame `frame`'s image: what tests compare.
inline uint8_t PatternByte(uint32_t frame, uint64_t at) {
  const uint64_t i = at + frame % 251;
  return static_cast<uint8_t>(i ^ (i >> 8) ^ (i >> 16));
}

struct StreamCamera {
  std::string ip;
  uint16_t port = 59020;
  std::vector<std::pair<uint32_t, uint32_t>> res;  // width, height
  uint32_t extrabytes = 0;  // trailer: sequence number at 24, time stamp at 12 bytes from the end
};

struct StreamFaults {
  uint32_t seed = 1;
  uint32_t drop = 0, dup = 0, reorder = 0;  // per 10000 first transmissions
};

class Streamer {
 public:
  explicit Streamer(std::vector<StreamCamera> cameras);
  ~Streamer();
  Streamer(const Streamer&) = delete;
  Streamer& operator=(const Streamer&) = delete;
  // Binds the stream sockets and starts the thread.
  void Up();
  void SetRate(size_t cam, uint32_t fps, uint32_t mbps);  // mbps 0: as fast as the socket takes
  void SetFaults(size_t cam, const StreamFaults& f);
  void Lose(size_t cam, uint32_t frame);  // that frame is never completed
  // "frames=<n> packets=<n> dropped=<n> resent=<n> requests=<n> gaveup=<n> streaming=<0|1> res=<n> fmt=<n>
  // roi=<l>,<t>,<w>,<h> size=<n>"
  std::string Stat(size_t cam);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vantrel::gigesim
