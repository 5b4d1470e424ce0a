/*
 * Answers the host's PCIe calls from boards held in memory. Open finds a board by path and puts it
 * in a handle, and the other file calls go through that handle to the board. A register request is
 * checked and carried out before Write returns, which leaves the acknowledge word and any reply
 * for later Reads to copy out. Frames take a separate path: QueueFrames fills a queue that
 * ReadFrame waits on until a frame or a cancel comes. mutex_ is not recursive, so a method that
 * locks it, such as Poke or Peek, must not be called with it held.
 */
#include "pcie/board.h"

#include <algorithm>
#include <cstring>

#include "pcie/pci_wire.h"

namespace vantrel::sim {
namespace {

constexpr uint32_t kErrorFileNotFound = 2;
constexpr uint32_t kErrorNotConnected = 1167;
constexpr uint32_t kErrorNoData = 232;
constexpr uint32_t kErrorAborted = 995;

// The wire is big-endian: bytes 12 34 (hex) read as 0x1234.
uint16_t Get16(const uint8_t* at) { return static_cast<uint16_t>(at[0] << 8 | at[1]); }
uint32_t Get32(const uint8_t* at) { return uint32_t{Get16(at)} << 16 | Get16(at + 2); }
void Put64(uint8_t* at, uint64_t v) {
  for (int i = 7; i >= 0; --i, v >>= 8) at[i] = static_cast<uint8_t>(v);
}

std::mutex g_boardsMutex;
std::vector<std::shared_ptr<PcieBoard>> g_boards;

// What a file handle points to. The shared pointer keeps the board alive after ClearPcieBoards,
// and the cancel flag belongs to the handle, so cancelling one file leaves the board's other
// readers waiting.
struct OpenFile {
  std::shared_ptr<PcieBoard> board;
  bool stream;
  std::atomic<bool> cancelled{false};
};

// Returns the bytes the whole list needs, even when `out` is null or too small, so a caller can
// ask for the size first. Paths "a" and "bc" give a, NUL, b, c, NUL: 5 bytes.
uint32_t List(char* out, uint32_t size) {
  std::string all;
  {
    std::lock_guard<std::mutex> lock(g_boardsMutex);
    for (const auto& b : g_boards) all += b->path() + '\0';
  }
  if (out && size) std::memcpy(out, all.data(), std::min<size_t>(size, all.size()));
  return static_cast<uint32_t>(all.size());
}

uint32_t Open(const char* path, void** file) {
  const std::string p = path;
  std::lock_guard<std::mutex> lock(g_boardsMutex);
  for (const auto& b : g_boards) {
    for (const char* name : {"\\user", "\\c2h_0"}) {
      // The letter after the backslash tells the stream file from the register file; a board with
      // its stream file switched off reports it as not found.
      if (p != b->path() + name || (name[1] == 'c' && !b->hasStreamFile)) continue;
      ++b->openFiles;
      *file = new OpenFile{b, name[1] == 'c'};
      return 0;
    }
  }
  return kErrorFileNotFound;
}

void Close(void* file) {
  auto* f = static_cast<OpenFile*>(file);
  // Count down before the delete, which may release the last reference to the board.
  --f->board->openFiles;
  delete f;
}

uint32_t Pread(void* file, uint64_t offset, uint8_t* out, uint32_t size, uint32_t* done) {
  return static_cast<OpenFile*>(file)->board->Read(offset, out, size, done);
}

uint32_t Pwrite(void* file, uint64_t offset, const uint8_t* data, uint32_t size, uint32_t* done) {
  return static_cast<OpenFile*>(file)->board->Write(offset, data, size, done);
}

uint32_t Ioctl(void* file, uint32_t code, const void*, uint32_t, void* out, uint32_t outSize, uint32_t* done) {
  static const char kSys[] = "vsim-pcie 1.0";
  auto* f = static_cast<OpenFile*>(file);
  if (f->stream) {
    if (code != 0x220024) return 1;
    f->board->FlushFrames();
    return 0;
  }
  if (code != 0x220004 || !out) return 1;  // ERROR_INVALID_FUNCTION
  *done = std::min<uint32_t>(outSize, sizeof kSys - 1);
  std::memcpy(out, kSys, *done);
  return 0;
}

uint32_t ReadStream(void* file, uint8_t* out, uint32_t size, uint32_t* done) {
  auto* f = static_cast<OpenFile*>(file);
  *done = 0;
  if (!f->stream) return kErrorNoData;
  return f->board->ReadFrame(out, size, done, f->cancelled);
}

void Cancel(void* file) {
  auto* f = static_cast<OpenFile*>(file);
  // The flag is set before the wake, or a woken reader would find nothing changed and sleep again.
  // Nothing clears it, so later stream reads on this handle abort too.
  f->cancelled = true;
  f->board->WakeReaders();
}

// Filled by position: the order must match the members of VantrelPcieOps.
const VantrelPcieOps kOps = {List, Open, Close, Pread, Pwrite, Ioctl, ReadStream, Cancel};

}  // namespace

void PcieBoard::Poke(uint64_t address, const void* data, size_t count) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto* bytes = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < count; ++i) memory_[address + i] = bytes[i];
}

std::vector<uint8_t> PcieBoard::Peek(uint64_t address, size_t count) const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<uint8_t> out(count, 0);
  for (size_t i = 0; i < count; ++i) {
    // Bytes never written read as 0; find, unlike operator[], does not add them to the map.
    auto it = memory_.find(address + i);
    if (it != memory_.end()) out[i] = it->second;
  }
  return out;
}

void PcieBoard::PutDescription(uint64_t manifest, uint64_t fileAddress, const std::string& file) {
  uint8_t pointer[8];
  Put64(pointer, manifest);
  Poke(0x1D0, pointer, sizeof pointer);
  // A big-endian count of one entry, then a 64-byte entry with the file's address at its byte 8
  // and its size at byte 16; the rest stays zero.
  uint8_t table[8 + 64] = {};
  Put64(table, 1);
  Put64(table + 8 + 8, fileAddress);
  Put64(table + 8 + 16, file.size());
  Poke(manifest, table, sizeof table);
  Poke(fileAddress, file.data(), file.size());
}

// Frame numbering carries on after a flush, so dropped frames show as a gap in the numbers the
// reader sees.
void PcieBoard::FlushFrames() {
  std::lock_guard<std::mutex> lock(mutex_);
  frames_.clear();
  ++flushes;
}

// Takes effect when the next request is answered and lasts until changed; a reply already built
// stays as it is. A write request is affected by kStaleAck alone.
void PcieBoard::SetFault(PcieFault fault) {
  std::lock_guard<std::mutex> lock(mutex_);
  fault_ = fault;
}

void PcieBoard::SetPresent(bool present) {
  std::lock_guard<std::mutex> lock(mutex_);
  present_ = present;
}

uint32_t PcieBoard::refused() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return refused_;
}

std::vector<std::array<uint8_t, 28>> PcieBoard::boardCommands() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return commands_;
}

uint32_t PcieBoard::Write(uint64_t offset, const uint8_t* data, uint32_t size, uint32_t* done) {
  std::unique_lock<std::mutex> lock(mutex_);
  *done = 0;
  if (!present_) return kErrorNotConnected;
  if (offset != pcie::kRequestOffset) return 87;  // ERROR_INVALID_PARAMETER
  *done = size;
  if (size == pcie::kBoardCommandSize && data[0] == 0x05 && data[1] == 0x05) {
    std::array<uint8_t, 28> command;
    std::memcpy(command.data(), data, command.size());
    commands_.push_back(command);
    return 0;
  }
  // Request locks the mutex again through Poke and Peek, so holding it here would deadlock.
  lock.unlock();
  Request(data, size);
  return 0;
}

// A request whose checksums or layout do not hold is dropped unanswered, as
// the board drops it: the library's wait for the acknowledge runs out.
void PcieBoard::Request(const uint8_t* m, uint32_t size) {
  // The size is tested first so that a short message is not read past its end. The length field
  // counts from byte 16: a write of 4 data bytes is 28 bytes long and carries 12.
  const bool framed = size >= 24 && m[0] == 0x01 && m[1] == 0x00 && Get16(m + 2) == pcie::PciChecksum(m + 8, 8) &&
                      Get16(m + 4) == pcie::PciChecksum(m + 8, size - 8) && Get16(m + 12) == size - 16;
  const uint16_t command = framed ? Get16(m + 10) : 0;
  const uint16_t id = framed ? Get16(m + 14) : 0;
  const uint32_t address = framed ? Get32(m + 20) : 0;
  if (command == pcie::kCommandReadMem && size == pcie::kReadRequestSize) {
    Answer(id, address, Get16(m + 26));
  } else if (command == pcie::kCommandWriteMem) {
    Poke(address, m + 24, size - 24);
    std::lock_guard<std::mutex> lock(mutex_);
    writeAck_ = pcie::AckWord(fault_ == PcieFault::kStaleAck ? static_cast<uint16_t>(id - 1) : id);
  } else {
    std::lock_guard<std::mutex> lock(mutex_);
    ++refused_;
  }
}

void PcieBoard::Answer(uint16_t id, uint32_t address, uint16_t count) {
  // Peek takes the lock itself, so the data is fetched before it is taken here.
  const std::vector<uint8_t> data = Peek(address, count);
  std::lock_guard<std::mutex> lock(mutex_);
  const uint16_t replyId = fault_ == PcieFault::kReplyId ? static_cast<uint16_t>(id + 1) : id;
  reply_ = pcie::ReadReply(replyId, data.data(), count, fault_ == PcieFault::kStatus ? 0x8001 : 0);
  switch (fault_) {
    case PcieFault::kHeaderChecksum:
      reply_[2] ^= 0x01;
      break;
    case PcieFault::kMessageChecksum:
      reply_[4] ^= 0x01;
      break;
    case PcieFault::kShortReply:
      // Cuts the reply halfway through its data: of 8 bytes asked for, 4 remain.
      reply_.resize(pcie::kPrefixAndHeader + count / 2);
      break;
    case PcieFault::kOversizedLength: {
      // For 8 bytes asked, the reply holds 72: the 8 real ones, then 64 of 0xEE. It is built anew
      // so that its checksums cover the longer data.
      std::vector<uint8_t> big(count + 64u, 0xEE);
      std::memcpy(big.data(), data.data(), count);
      reply_ = pcie::ReadReply(id, big.data(), static_cast<uint16_t>(count + 64));
      break;
    }
    default:
      break;
  }
  // The cast wraps the previous number within 16 bits: id 0 gives 0xFFFF.
  readAck_ = pcie::AckWord(fault_ == PcieFault::kStaleAck ? static_cast<uint16_t>(id - 1) : id);
}

// Reading consumes nothing: an acknowledge or reply can be read again until a later request
// replaces it. An offset that matches none of the three succeeds with 0 bytes.
uint32_t PcieBoard::Read(uint64_t offset, uint8_t* out, uint32_t size, uint32_t* done) {
  std::lock_guard<std::mutex> lock(mutex_);
  *done = 0;
  if (!present_) return kErrorNotConnected;
  const uint8_t* from = nullptr;
  size_t have = 0;
  if (offset == pcie::kReadAckOffset) {
    from = readAck_.data(), have = readAck_.size();
  } else if (offset == pcie::kWriteAckOffset) {
    from = writeAck_.data(), have = writeAck_.size();
  } else if (offset == pcie::kReplyOffset) {
    from = reply_.data(), have = reply_.size();
  }
  *done = static_cast<uint32_t>(std::min<size_t>(size, have));
  if (*done) std::memcpy(out, from, *done);
  return 0;
}

void PcieBoard::QueueFrames(uint32_t count, uint32_t size) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (uint32_t i = 0; i < count; ++i) {
      std::vector<uint8_t> frame(size);
      for (uint32_t j = 0; j < size; ++j) frame[j] = static_cast<uint8_t>(j);
      // The number overwrites the start of the ramp: frame 258 of 6 bytes is 02 01 00 00 04 05. A
      // frame under 4 bytes keeps only the number's low bytes.
      for (uint32_t j = 0; j < 4 && j < size; ++j) frame[j] = static_cast<uint8_t>(frameNumber_ >> (8 * j));
      ++frameNumber_;
      frames_.push_back(std::move(frame));
    }
  }
  framesReady_.notify_all();
}

uint32_t PcieBoard::ReadFrame(uint8_t* out, uint32_t size, uint32_t* done, const std::atomic<bool>& cancelled) {
  std::unique_lock<std::mutex> lock(mutex_);
  framesReady_.wait(lock, [&] { return cancelled.load() || !frames_.empty(); });
  // Tested before the queue is touched, so a cancel wins over waiting frames and leaves them
  // queued.
  if (cancelled) return kErrorAborted;
  const std::vector<uint8_t>& frame = frames_.front();
  *done = static_cast<uint32_t>(std::min<size_t>(size, frame.size()));
  if (*done) std::memcpy(out, frame.data(), *done);
  frames_.pop_front();
  const uint32_t read = ++framesRead_;
  // Copied under the lock and called after its release, so the hook may itself call the board, for
  // instance to queue more frames.
  const ReadHook hook = readHook_;
  void* const ctx = readHookCtx_;
  lock.unlock();
  if (hook) hook(ctx, read);
  return 0;
}

void PcieBoard::SetReadHook(ReadHook hook, void* ctx) {
  std::lock_guard<std::mutex> lock(mutex_);
  readHook_ = hook;
  readHookCtx_ = ctx;
}

size_t PcieBoard::queuedFrames() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return frames_.size();
}

void PcieBoard::WakeReaders() {
  { std::lock_guard<std::mutex> lock(mutex_); }
  framesReady_.notify_all();
}

void AddPcieBoard(std::shared_ptr<PcieBoard> board) {
  std::lock_guard<std::mutex> lock(g_boardsMutex);
  g_boards.push_back(std::move(board));
}

// Only empties the list: open handles still hold their boards.
void ClearPcieBoards() {
  std::lock_guard<std::mutex> lock(g_boardsMutex);
  g_boards.clear();
}

const VantrelPcieOps* SimPcieOps() { return &kOps; }

}  // namespace vantrel::sim
