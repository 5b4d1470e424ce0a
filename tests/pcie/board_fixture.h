// A simulated board for the PCIe tests: its interface path and identifier,
// a virtual device clock for the acknowledge waits, and a camera whose zipped
// description the board holds in device memory.
#pragma once

#include <zip.h>

#include <memory>
#include <string>

#include "host/clock.h"
#include "host/pcie_file.h"
#include "pcie/board.h"
#include "support/temp_dir.h"
#include "support/tree_paths.h"

namespace vantrel::pcie::test {

inline const std::string kPath =
    "\\\\?\\pci#ven_1e4d&dev_0101&subsys_00011e4d&rev_01#4&1a2b3c4d&0&0008#{a8af2540-e35c-458a-b92c-7236b55ec8d9}";
inline const std::string kId = "1e4d&0101&00011e4d&01#4&1a2b3c4d&0&0008";
constexpr uint64_t kManifest = 0x20000, kFile = 0x40000;

inline uint32_t g_now = 0;
inline void VirtualSleep(uint32_t ms) { g_now += ms ? ms : 1; }
inline uint32_t VirtualTicks() { return g_now; }

inline std::string Zipped(const std::string& name, const std::string& content) {
  vantrel::test::TempDir dir;
  const std::string path = (dir.path() / "d.zip").string();
  zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  zip_fileinfo info{};
  zipOpenNewFileInZip64(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0);
  zipWriteInFileInZip(zf, content.data(), static_cast<unsigned>(content.size()));
  zipCloseFileInZip(zf);
  zipClose(zf, nullptr);
  return vantrel::test::ReadFile(path);
}

// The camera description of the GenTL tests, with `extra` features added.
inline std::string Description(const std::string& extra = "") {
  std::string xml = vantrel::test::ReadFile(vantrel::test::InSourceTree("tests/gentl_desc/camera.xml"));
  xml.insert(xml.rfind("  </Category>"), extra);
  return xml;
}

// Installs the simulated boards with one board of kPath on a virtual clock.
class BoardTest {
 public:
  BoardTest() {
    host::SetDeviceClock(VirtualSleep, VirtualTicks);
    host::SetPcieOps(sim::SimPcieOps());
    board = std::make_shared<sim::PcieBoard>(kPath);
    sim::AddPcieBoard(board);
  }
  ~BoardTest() {
    host::SetPcieOps(nullptr);
    sim::ClearPcieBoards();
    host::SetDeviceClock(nullptr, nullptr);
  }

  // A camera of the model `name` whose description the board holds zipped.
  void Camera(const std::string& name, const std::string& userId, const std::string& extra = "") {
    Text(0x00, name, 32);
    Text(0x20, name, 16);
    Text(0x30, "SN-" + name, 16);
    Text(0x40, userId, 8);
    board->Poke(0x100, "\x90\x09\x00\x00", 4);  // 2448 wide
    board->Poke(0x104, "\x08\x00", 2);          // 2048 high
    board->PutDescription(kManifest, kFile, Zipped("camera.xml", Description(extra)));
  }
  void Text(uint64_t address, const std::string& text, size_t field) {
    std::string padded = text;
    padded.resize(field, '\0');
    board->Poke(address, padded.data(), padded.size());
  }

  std::shared_ptr<sim::PcieBoard> board;
};

}  // namespace vantrel::pcie::test
