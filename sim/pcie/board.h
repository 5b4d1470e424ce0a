// A simulated PCIe camera board behind the host layer's PCIe seam: its
// register file answers register requests as the board does (acknowledge
// words, read replies with checksums, board commands), its device memory
// holds registers, the manifest and the zipped description, and it takes
// faults on command.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/pcie_backend.h"

namespace vantrel::sim {

enum class PcieFault {
  kNone,
  kHeaderChecksum,   // the reply's header checksum is wrong
  kMessageChecksum,  // the reply's message checksum is wrong
  kShortReply,       // the reply ends inside its data
  kOversizedLength,  // the reply claims more data than was asked (checksums right)
  kReplyId,          // the reply answers another request (checksums right)
  kStatus,           // the reply carries an error status
  kStaleAck,         // the acknowledge word names the previous request
};

class PcieBoard {
 public:
  explicit PcieBoard(std::string interfacePath) : path_(std::move(interfacePath)) {}

  const std::string& path() const { return path_; }
  void Poke(uint64_t address, const void* data, size_t count);
  std::vector<uint8_t> Peek(uint64_t address, size_t count) const;
  // Puts a manifest at `manifest` whose first entry names `file` at `fileAddress`,
  // and points register 0x1D0 at it.
  void PutDescription(uint64_t manifest, uint64_t fileAddress, const std::string& file);

  void SetFault(PcieFault fault);
  void SetPresent(bool present);  // an absent board fails every read and write
  // Requests refused for a bad checksum or layout (never acknowledged).
  uint32_t refused() const;
  std::vector<std::array<uint8_t, 28>> boardCommands() const;
  std::atomic<int> openFiles{0};
  std::atomic<bool> hasStreamFile{true};

  // Frames the stream file gives, in order: `count` frames of `size` bytes,
  // each starting with its 32-bit number (little-endian) counted on from the
  // last one queued; the rest of a frame is a ramp.
  void QueueFrames(uint32_t count, uint32_t size);
  // The next frame, waiting for one until `cancelled` is set (then 995).
  uint32_t ReadFrame(uint8_t* out, uint32_t size, uint32_t* done, const std::atomic<bool>& cancelled);
  // A function that each read of a frame runs on its reader's thread, once
  // the frame is out and the board's lock released, with the frames read so
  // far (null: none).
  using ReadHook = void (*)(void* ctx, uint32_t framesRead);
  void SetReadHook(ReadHook hook, void* ctx);
  void WakeReaders();
  size_t queuedFrames() const;  // not read yet
  // The stream file's flush code: the frames not yet read are dropped.
  void FlushFrames();
  std::atomic<int> flushes{0};

  uint32_t Write(uint64_t offset, const uint8_t* data, uint32_t size, uint32_t* done);
  uint32_t Read(uint64_t offset, uint8_t* out, uint32_t size, uint32_t* done);

 private:
  void Request(const uint8_t* message, uint32_t size);
  void Answer(uint16_t id, uint32_t address, uint16_t count);

  const std::string path_;
  mutable std::mutex mutex_;
  std::map<uint64_t, uint8_t> memory_;
  PcieFault fault_ = PcieFault::kNone;
  bool present_ = true;
  uint32_t refused_ = 0;
  std::array<uint8_t, 4> readAck_{};
  std::array<uint8_t, 4> writeAck_{};
  std::vector<uint8_t> reply_;
  std::vector<std::array<uint8_t, 28>> commands_;
  std::condition_variable framesReady_;
  std::deque<std::vector<uint8_t>> frames_;
  uint32_t frameNumber_ = 0;
  uint32_t framesRead_ = 0;
  ReadHook readHook_ = nullptr;
  void* readHookCtx_ = nullptr;
};

// The boards the back end lists, in order.
void AddPcieBoard(std::shared_ptr<PcieBoard> board);
void ClearPcieBoards();
const VantrelPcieOps* SimPcieOps();

}  // namespace vantrel::sim
