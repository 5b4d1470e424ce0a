// Loads libvantrel.so the way a host does: from its own folder, by path,
// binding exports by name. Each test loads a fresh copy beside its own ini,
// log and registry files, and unloads it at the end.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "nerilux.h"
#include "support/library_copy.h"
#include "support/temp_dir.h"

namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;
using vantrel::test::ReadFile;
using vantrel::test::TempDir;
using vantrel::test::WriteFile;

class Library : public ::testing::Test {
 protected:
  void Load() { ASSERT_TRUE(lib_.Load()) << dlerror(); }
  template <typename Fn>
  Fn* Bind(const char* name) {
    return lib_.Bind<Fn>(name);
  }
  std::string Log() const { return lib_.Log(); }
  // What the library writes to standard error while `run` runs, with the
  // debugger output there.
  template <typename Run>
  std::string StandardError(Run&& run) {
    const std::string errPath = dir_ / "stderr.txt";
    const int saved = dup(2);
    const int file = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, 2);
    setenv("VANTREL_DEBUG_OUTPUT", "stderr", 1);
    run();
    dup2(saved, 2);
    close(file);
    close(saved);
    return ReadFile(errPath);
  }

  vantrel::test::LibraryCopy lib_;
  const TempDir& dir_ = lib_.dir();
};

TEST_F(Library, StartUpWritesBannerAndLevelIntoTheProbedLog) {
  WriteFile(dir_ / "libvantrel.log", "stale\n");
  Load();
  const std::string log = Log();
  EXPECT_THAT(log, Not(HasSubstr("stale")));
  EXPECT_THAT(
      log, ContainsRegex("^\\[00:00:00\\.[0-9]{3}\\]\\[[0-9]+\\]sdk: libvantrel\\.so, [0-9]+\\.[0-9]+\\.[0-9]{8}\n"));
  EXPECT_THAT(log, HasSubstr("]cpu: cores = "));
  EXPECT_THAT(log, ContainsRegex("\\]mem: [0-9]+[MG]\n"));
  EXPECT_THAT(log, ContainsRegex("\\]simd: true\n.*\\]log: verbose\n"));

  auto* getFlags = Bind<uint32_t()>("DllgetPrivateFlag");
  EXPECT_EQ(getFlags() & 0xE000, 0xE000u);  // verbose, SIMD and primitives allowed
}

TEST_F(Library, RegistryOverridesTheIniBesideTheLibrary) {
  WriteFile(dir_ / "libvantrel.log", "");
  WriteFile(dir_ / "libvantrel.ini", "LogLevel=error\nFrontEnd=1\nDisableSIMD=3898961\n");
  std::filesystem::create_directories(dir_ / "registry/HKLM");
  WriteFile(dir_ / "registry/HKLM/SYSTEM.reg", "\"LogLevel\"=dword:00000002\n");
  Load();
  EXPECT_THAT(Log(), ContainsRegex("\\]simd: true\n"));  // the banner comes before the configuration
  EXPECT_THAT(Log(), HasSubstr("]log: debug\n"));
  EXPECT_THAT(Log(), Not(HasSubstr("DllCfg:")));  // the ini's error level silences the setting traces
  EXPECT_EQ(Bind<uint32_t()>("DllgetPrivateFlag")() & 0xC300, 0x200u);
}

TEST_F(Library, WithoutALogFileLinesGoToTheDebuggerOutput) {
  EXPECT_THAT(StandardError([this] { Load(); }),
              ContainsRegex("#:\\[[0-9]+:[0-9]{2}:[0-9]{2}\\.[0-9]{3}\\]\\[[0-9]+\\]log: none\n"));
}

// A simulator that VANTREL_SIM asks for and that will not load is in the
// trace at any level, with the loader's message for each place the library
// looks, once however often the host enumerates: the host itself sees only
// that no camera is there.
TEST_F(Library, ASimulatorThatWillNotLoadIsInTheTrace) {
  const struct {
    const char* name;
    const char* beside;  // the file beside the library; null: none
  } kCases[] = {{"no simulator", nullptr}, {"not a library", "not a shared object\n"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    vantrel::test::LibraryCopy lib;
    const std::string beside = lib.dir() / "libvantrel-sim.so";
    if (c.beside) WriteFile(beside, c.beside);
    // The loader's own messages, beside the library and by name (no
    // simulator is in this process or on the search path).
    std::string messages[2];
    const char* const places[2] = {beside.c_str(), "libvantrel-sim.so"};
    for (int i = 0; i < 2; ++i) {
      ASSERT_EQ(dlopen(places[i], RTLD_NOW | RTLD_LOCAL), nullptr);
      messages[i] = dlerror();
    }
    setenv("VANTREL_SIM", "usb:0547:132a", 1);
    const std::string err = StandardError([&lib] {
      ASSERT_TRUE(lib.Load()) << dlerror();
      auto* enumerate = lib.Bind<uint32_t(NxCamDevice*)>("Nerilux_EnumV2");
      NxCamDevice list[128] = {};
      EXPECT_EQ(enumerate(list), 0u);
      EXPECT_EQ(enumerate(list), 0u);
    });
    unsetenv("VANTREL_SIM");
    for (const std::string& message : messages) {
      const std::string line = "]VANTREL_SIM: no simulator: " + message + "\n";
      size_t count = 0;
      for (size_t at = err.find(line); at != std::string::npos; at = err.find(line, at + 1)) ++count;
      EXPECT_EQ(count, 1u) << line << "in:\n" << err;
    }
  }
}

TEST_F(Library, LogExportsAndPrivateFlags) {
  Load();
  auto* level = Bind<HRESULT(int32_t)>("Nerilux_log_Level");
  auto* file = Bind<HRESULT(const nx_wchar*)>("Nerilux_log_File");
  auto* put = Bind<uint32_t(uint32_t, uint32_t)>("DllputPrivateFlag");
  auto* get = Bind<uint32_t()>("DllgetPrivateFlag");

  EXPECT_EQ(level(0), NX_S_FALSE);
  EXPECT_EQ(level(2), NX_S_OK);
  EXPECT_EQ(level(2), NX_S_FALSE);
  EXPECT_EQ(level(7), NX_E_INVALIDARG);

  EXPECT_EQ(put(0x80000, 0x80000), 0u);
  EXPECT_TRUE(get() & 0x80000);
  put(0, 0x80000);
  EXPECT_FALSE(get() & 0x80000);
  put(0x400, 0);
  EXPECT_TRUE(get() & 0x400);

  const std::string narrow = dir_ / "host.log";
  const std::u16string path(narrow.begin(), narrow.end());
  EXPECT_EQ(file(path.c_str()), NX_S_OK);
  EXPECT_TRUE(get() & 0x20000);
  EXPECT_EQ(file(path.c_str()), NX_E_UNEXPECTED);
  EXPECT_EQ(file(nullptr), NX_E_UNEXPECTED);
}

TEST_F(Library, IdentityTexts) {
  Load();
  EXPECT_STREQ(Bind<const char*()>("DllPrefix")(), "Nerilux");
  const std::string version = Bind<const char*()>("DllVersion")();
  EXPECT_THAT(version, ::testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]{8}"));
  const std::u16string wide = Bind<const nx_wchar*()>("Nerilux_Version")();
  EXPECT_EQ(std::string(wide.begin(), wide.end()), version);
}

TEST_F(Library, UnloadsWithNothingOpen) {
  Load();
  EXPECT_TRUE(lib_.Unload());
}

}  // namespace
