// The simulated GenTL producer for tests: a copy of it under a producer's
// file name in a folder of the test's own (each copy is a separate producer
// with its own state), the functions that steer it, and a stand-in for the
// register-map reader for tests whose descriptions only name a model.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "device/catalogue.h"
#include "gentl/camera_record.h"
#include "gentl/enumeration.h"
#include "support/tree_paths.h"

namespace gentl_test {

namespace fs = std::filesystem;

class SimProducer {
 public:
  // `fileName`: the name the library's search looks for.
  explicit SimProducer(const char* fileName = "MvFGProducerCXP.cti", mode_t mode = 0755) {
    static int serial = 0;
    folder_ = fs::temp_directory_path() / ("gentl_sim_" + std::to_string(getpid()) + "_" + std::to_string(++serial));
    fs::create_directories(folder_);
    path_ = (folder_ / fileName).string();
    fs::copy_file(VANTREL_GENTL_SIM_PATH, path_);
    chmod(path_.c_str(), mode);
    lib_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
    plug = Bind<void(uint32_t)>("vgsim_plug");
    interfaces = Bind<void(uint32_t, const char*)>("vgsim_interfaces");
    describe = Bind<void(uint32_t, const char*, uint64_t, const void*, size_t)>("vgsim_describe");
    fail = Bind<void(const char*, int32_t, uint32_t)>("vgsim_fail");
    rename = Bind<void(uint32_t, const char*)>("vgsim_rename");
    calls = Bind<uint64_t(const char*)>("vgsim_calls");
    openDevices = Bind<uint32_t()>("vgsim_open_devices");
    peek = Bind<uint32_t(uint32_t, uint64_t)>("vgsim_peek");
    openStreams = Bind<uint32_t()>("vgsim_open_streams");
    stray = Bind<void(void*, void*)>("vgsim_stray");
    hook = Bind<void(const char*, void (*)(void*, uint64_t), void*)>("vgsim_hook");
  }
  // The copy stays loaded (producers are never unloaded), and so does its
  // file until the process ends: the loader knows a library by its inode, so
  // a new copy on a freed inode would be taken for the old one.
  ~SimProducer() { Leftovers().push_back(folder_); }
  SimProducer(const SimProducer&) = delete;
  SimProducer& operator=(const SimProducer&) = delete;

  const std::string& path() const { return path_; }
  const fs::path& folder() const { return folder_; }

  void (*plug)(uint32_t mask);
  void (*interfaces)(uint32_t count, const char* type);
  void (*describe)(uint32_t camera, const char* url, uint64_t address, const void* bytes, size_t size);
  void (*fail)(const char* function, int32_t error, uint32_t successes);
  void (*rename)(uint32_t camera, const char* id);
  uint64_t (*calls)(const char* function);
  uint32_t (*openDevices)();
  uint32_t (*peek)(uint32_t camera, uint64_t address);  // camera 2: the interface
  uint32_t (*openStreams)();
  // A made-up new-buffer event (buffer handle, user pointer) ahead of the next frame.
  void (*stray)(void* handle, void* user);
  // `fn` (null: none) runs inside every call of `function` on the caller's
  // thread, the producer's lock released: "DSQueueBuffer" (value 0), and
  // "EventGetData" inside a filled buffer's hand-over (value: its frame number).
  void (*hook)(const char* function, void (*fn)(void* ctx, uint64_t value), void* ctx);

 private:
  template <typename Fn>
  Fn* Bind(const char* name) {
    return reinterpret_cast<Fn*>(dlsym(lib_, name));
  }
  struct Folders : std::vector<fs::path> {
    ~Folders() {
      std::error_code ec;
      for (const fs::path& f : *this) fs::remove_all(f, ec);
    }
  };
  static Folders& Leftovers() {
    static Folders folders;
    return folders;
  }
  fs::path folder_;
  std::string path_;
  void* lib_ = nullptr;
};

// Stands in for the GenICam reader: the model is named by the description's
// ModelName attribute; a description without one is not understood.
inline void InstallModelNameReader() {
  static std::mutex mutex;
  static std::map<std::string, std::pair<std::u16string, vantrel::CamModel>> models;
  vantrel::gentl::SetCamMapBuilder([](const vantrel::gentl::CtiDescription& d, const vantrel::gentl::CtiReadPort&) {
    vantrel::gentl::CtiCamMap m;
    const size_t at = d.text.find("ModelName=\"");
    if (at == std::string::npos) return m;
    const size_t end = d.text.find('"', at + 11);
    if (end == std::string::npos) return m;
    const std::string name = d.text.substr(at + 11, end - at - 11);
    std::lock_guard<std::mutex> lock(mutex);
    auto& entry = models[name];
    if (entry.first.empty()) {
      entry.first.assign(name.begin(), name.end());
      entry.second.name = entry.first.c_str();
    }
    m.status = 0;
    m.model = &entry.second;
    return m;
  });
}

// Tests over the simulated producer, with the library's own reader.
class SimTest : public ::testing::Test {
 protected:
  void SetUp() override { vantrel::gentl::SetCamMapBuilder(vantrel::gentl::DescribeCamera); }
};

}  // namespace gentl_test
