// The simulated PCIe boards as the loaded simulator offers them: the back
// end the library's PCIe seam binds by name, and the test interface.
#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/pcie_backend.h"
#include "pcie/board.h"
#include "vantrel_sim.h"

namespace {

using vantrel::sim::PcieBoard;

std::mutex g_mutex;
// The test interface's own list, apart from the one the back end searches. Entries are only
// appended, so an id keeps naming the same board, even after ClearPcieBoards.
std::vector<std::shared_ptr<PcieBoard>> g_added;

std::shared_ptr<PcieBoard> Find(int id) {
  std::lock_guard<std::mutex> lock(g_mutex);
  // Ids count from 1, so 0, which the add call returns on failure, finds nothing. The lower bound
  // is tested before the cast, which would turn a negative id into a huge index.
  return id >= 1 && static_cast<size_t>(id) <= g_added.size() ? g_added[id - 1] : nullptr;
}

}  // namespace

extern "C" {

VSIM_API const VantrelPcieOps* vantrel_sim_pcie_ops(void) { return vantrel::sim::SimPcieOps(); }

int vsim_add_pcie(const char* interfacePath) {
  if (!interfacePath) return 0;
  auto board = std::make_shared<PcieBoard>(interfacePath);
  vantrel::sim::AddPcieBoard(board);
  std::lock_guard<std::mutex> lock(g_mutex);
  g_added.push_back(std::move(board));
  // The size is read under the lock that covered the append, so two threads adding boards get
  // different ids.
  return static_cast<int>(g_added.size());
}

int vsim_pcie_poke(int id, uint64_t address, const void* data, uint32_t length) {
  const std::shared_ptr<PcieBoard> b = Find(id);
  if (!b || (!data && length)) return 0;
  b->Poke(address, data, length);
  return 1;
}

int vsim_pcie_peek(int id, uint64_t address, void* out, uint32_t length) {
  const std::shared_ptr<PcieBoard> b = Find(id);
  if (!b || (!out && length)) return 0;
  const std::vector<uint8_t> bytes = b->Peek(address, length);
  if (length) std::memcpy(out, bytes.data(), length);
  return 1;
}

int vsim_pcie_description(int id, uint64_t manifest, uint64_t fileAddress, const void* file, uint32_t length) {
  const std::shared_ptr<PcieBoard> b = Find(id);
  if (!b || (!file && length)) return 0;
  // Built with an explicit length because the file is binary and may contain zero bytes.
  b->PutDescription(manifest, fileAddress, std::string(static_cast<const char*>(file), length));
  return 1;
}

int vsim_pcie_queue_frames(int id, uint32_t count, uint32_t size) {
  const std::shared_ptr<PcieBoard> b = Find(id);
  if (!b) return 0;
  b->QueueFrames(count, size);
  return 1;
}

// A null hook turns the calls off. A read already under way may have copied the previous hook and
// can still run it after this returns, so the old `ctx` must outlive such reads.
int vsim_pcie_read_hook(int id, void (*hook)(void* ctx, uint32_t framesRead), void* ctx) {
  const std::shared_ptr<PcieBoard> b = Find(id);
  if (!b) return 0;
  b->SetReadHook(hook, ctx);
  return 1;
}

uint32_t vsim_pcie_queued(int id) {
  const std::shared_ptr<PcieBoard> b = Find(id);
  return b ? static_cast<uint32_t>(b->queuedFrames()) : 0;
}

uint32_t vsim_pcie_flushes(int id) {
  const std::shared_ptr<PcieBoard> b = Find(id);
  return b ? static_cast<uint32_t>(b->flushes.load()) : 0;
}

// Returns how many commands the board holds, not how many were copied: with 5 held and `max` 2,
// two are copied and 5 is returned. A null `out` just counts.
uint32_t vsim_pcie_commands(int id, uint8_t (*out)[28], uint32_t max) {
  const std::shared_ptr<PcieBoard> b = Find(id);
  if (!b) return 0;
  const auto commands = b->boardCommands();
  for (uint32_t i = 0; out && i < max && i < commands.size(); ++i) std::memcpy(out[i], commands[i].data(), 28);
  return static_cast<uint32_t>(commands.size());
}

}  // extern "C"
