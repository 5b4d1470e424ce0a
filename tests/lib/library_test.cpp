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
  const std::string errPath = dir_ / "stderr.txt";
  const int saved = dup(2);
  const int file = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(file, 2);
  setenv("VANTREL_DEBUG_OUTPUT", "stderr", 1);
  Load();
  dup2(saved, 2);
  close(file);
  close(saved);
  EXPECT_THAT(ReadFile(errPath), ContainsRegex("#:\\[[0-9]+:[0-9]{2}:[0-9]{2}\\.[0-9]{3}\\]\\[[0-9]+\\]log: none\n"));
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
