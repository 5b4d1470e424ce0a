#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/trace.h"
#include "support/debug_capture.h"
#include "support/temp_dir.h"

namespace vantrel {
namespace {

using test::DebugCapture;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;
using ::testing::ElementsAre;
using ::testing::MatchesRegex;

// Every test starts with no log file and an empty flag word.
class Trace : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    CloseLogFileAtUnload();
    g_logFlags.store(0);
  }
};

std::string Line(int (*format)(char*, size_t, uint32_t, uint32_t, const char*), uint32_t ms) {
  char buf[256];
  format(buf, sizeof buf, ms, 4711, "Tag: a = 1");
  return buf;
}

TEST_F(Trace, DebugLineSplitsMillisecondsWithoutWrappingHours) {
  struct Case {
    uint32_t ms;
    const char* line;
  } cases[] = {
      {0, "#:[0:00:00.000][4711]Tag: a = 1\n"},
      {12, "#:[0:00:00.012][4711]Tag: a = 1\n"},
      {3723004, "#:[1:02:03.004][4711]Tag: a = 1\n"},
      {90000000, "#:[25:00:00.000][4711]Tag: a = 1\n"},
      {4294967295u, "#:[1193:02:47.295][4711]Tag: a = 1\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Line(FormatDebugLine, c.ms), c.line) << c.ms;
}

TEST_F(Trace, FileLinePadsHoursAndCountsFromTheFileBase) {
  EXPECT_EQ(Line(FormatFileLine, 12), "[00:00:00.012][4711]Tag: a = 1\n");
  EXPECT_EQ(Line(FormatFileLine, 3723004), "[01:02:03.004][4711]Tag: a = 1\n");
  EXPECT_EQ(Line(FormatFileLine, 100 * 3600000u), "[100:00:00.000][4711]Tag: a = 1\n");

  char buf[128];
  FormatLocalFileLine(buf, sizeof buf, {3, 7, 9, 5, 2, 45}, 9, "x: y");
  EXPECT_STREQ(buf, "[0307 09:05:02.045][9]x: y\n");
}

TEST_F(Trace, MessagesGoToTheDebuggerOutputWithoutALogFile) {
  DebugCapture capture;
  log_print("%s: hr = 0x%08x", "Open", 0x80070057u);
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_THAT(capture.lines()[0], MatchesRegex("#:\\[[0-9]+:[0-9]{2}:[0-9]{2}\\.[0-9]{3}\\]\\[[0-9]+\\]"
                                               "Open: hr = 0x80070057\n"));
}

TEST_F(Trace, LongMessageIsCutAtTheBuffer) {
  DebugCapture capture;
  log_print("%s", std::string(5000, 'z').c_str());
  ASSERT_EQ(capture.messages().size(), 1u);
  EXPECT_EQ(capture.messages()[0], std::string(2047, 'z'));
  EXPECT_EQ(capture.lines()[0].back(), '\n');
}

TEST_F(Trace, CandidatesComeInProbeOrder) {
  const auto c = LogFileCandidates("/opt/x/libvantrel.so");
  ASSERT_EQ(c.size(), 65u);
  std::vector<std::string> letters;
  for (const auto& each : c) letters.push_back(each.letters);
  EXPECT_THAT(
      std::vector<std::string>(letters.begin(), letters.begin() + 17),
      ElementsAre("", "a", "g", "l", "x", "ag", "al", "ax", "ga", "gl", "gx", "la", "lg", "lx", "xa", "xg", "xl"));
  EXPECT_EQ(letters[17], "agl");
  EXPECT_EQ(letters[18], "agx");
  EXPECT_EQ(letters[19], "alg");
  EXPECT_EQ(letters.back(), "xlga");
  EXPECT_EQ(c[0].path, "/opt/x/libvantrel.log");
  EXPECT_EQ(c[5].path, "/opt/x/libvantrel.aglog");
  EXPECT_TRUE(LogFileCandidates("/opt/x/noextension").empty());
}

TEST_F(Trace, ProbeTruncatesAndSelectsVerbose) {
  TempDir dir;
  const std::string lib = dir / "libvantrel.so";
  WriteFile(dir / "libvantrel.log", "old contents\n");
  g_logFlags.store(0x300 | kFlagSimd);

  ASSERT_TRUE(ProbeLogFile(lib));
  EXPECT_EQ(LogFlags(), kLogVerbose | kFlagSimd);
  log_print("%s: %u", "Probe", 7u);
  EXPECT_THAT(ReadFile(dir / "libvantrel.log"), MatchesRegex("\\[00:00:00\\.[0-9]{3}\\]\\[[0-9]+\\]Probe: 7\n"));
}

TEST_F(Trace, ProbeAppendsForLetterAAndPrefersFewerLetters) {
  TempDir dir;
  WriteFile(dir / "libvantrel.lglog", "");
  WriteFile(dir / "libvantrel.glog", "");
  WriteFile(dir / "libvantrel.alog", "kept\n");
  ASSERT_TRUE(ProbeLogFile(dir / "libvantrel.so"));
  log_print("appended");
  EXPECT_THAT(ReadFile(dir / "libvantrel.alog"), MatchesRegex("kept\n\\[.*\\]appended\n"));
  EXPECT_EQ(ReadFile(dir / "libvantrel.glog"), "");
}

TEST_F(Trace, ProbeLettersSetTheirBits) {
  struct Case {
    const char* file;
    uint32_t flags;
  } cases[] = {
      {"libvantrel.glog", kLogVerbose | kLogRegister},
      {"libvantrel.lxlog", kLogVerbose | kLogLocalTime | kLogGentlDump},
      {"libvantrel.xllog", kLogVerbose | kLogLocalTime | kLogGentlDump},
  };
  for (const Case& c : cases) {
    Reset();
    TempDir dir;
    WriteFile(dir / c.file, "");
    ASSERT_TRUE(ProbeLogFile(dir / "libvantrel.so")) << c.file;
    EXPECT_EQ(LogFlags(), c.flags) << c.file;
  }
}

TEST_F(Trace, ProbeRefusesLinksAndOtherKinds) {
  TempDir dir;
  const std::string target = dir / "elsewhere.txt";
  WriteFile(target, "precious\n");
  ASSERT_EQ(symlink(target.c_str(), (dir / "libvantrel.log").c_str()), 0);
  ASSERT_EQ(mkdir((dir / "libvantrel.alog").c_str(), 0700), 0);
  WriteFile(dir / "libvantrel.glog", "");

  ASSERT_TRUE(ProbeLogFile(dir / "libvantrel.so"));
  EXPECT_EQ(ReadFile(target), "precious\n");  // the link was not followed
  EXPECT_EQ(LogFlags(), kLogVerbose | kLogRegister);
}

TEST_F(Trace, NoCandidateChangesNothing) {
  TempDir dir;
  g_logFlags.store(0x200);
  EXPECT_FALSE(ProbeLogFile(dir / "libvantrel.so"));
  EXPECT_EQ(LogFlags(), 0x200u);
  EXPECT_FALSE(LogFileOpen());
}

TEST_F(Trace, HostLogFileUsesLocalTimeAndRefusesASecond) {
  TempDir dir;
  g_logFlags.store(kLogDebug);
  ASSERT_EQ(OpenHostLogFile(dir / "host.log"), S_OK);
  EXPECT_EQ(LogFlags(), kLogDebug | kLogLocalTime);
  log_print("%s", "hello");
  EXPECT_THAT(ReadFile(dir / "host.log"),
              MatchesRegex("\\[[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3}\\]\\[[0-9]+\\]hello\n"));
  EXPECT_EQ(OpenHostLogFile(dir / "second.log"), E_UNEXPECTED);
}

TEST_F(Trace, HostLogFileMapsOpenErrors) {
  EXPECT_EQ(OpenHostLogFile("/nonexistent-dir/x/host.log"), E_INVALIDARG);
  EXPECT_EQ(OpenHostLogFile(""), E_INVALIDARG);
  EXPECT_FALSE(LogFileOpen());
}

TEST_F(Trace, LogLevelTable) {
  EXPECT_EQ(SetLogLevel(0), S_FALSE);  // nothing to clear
  EXPECT_EQ(SetLogLevel(2), S_OK);
  EXPECT_EQ(SetLogLevel(2), S_FALSE);
  EXPECT_EQ(LogFlags() & kLevelBits, 0x200u);
  EXPECT_EQ(SetLogLevel(1), S_OK);
  EXPECT_EQ(LogFlags() & kLevelBits, 0x100u);
  EXPECT_EQ(SetLogLevel(4), S_OK);
  EXPECT_EQ(SetLogLevel(3), S_FALSE);
  EXPECT_EQ(LogFlags() & kLevelBits, 0x8000u);
  EXPECT_EQ(SetLogLevel(7), E_INVALIDARG);
  EXPECT_EQ(SetLogLevel(-1), E_INVALIDARG);
  EXPECT_EQ(SetLogLevel(0), S_OK);
  EXPECT_EQ(LogFlags(), 0u);
}

TEST_F(Trace, TraceMacrosTestTheirMasks) {
  DebugCapture capture;
  struct Case {
    uint32_t flags;
    size_t lines;  // of one error, one debug and one verbose trace
  } cases[] = {{0, 0}, {kLogError, 1}, {kLogDebug, 2}, {kLogVerbose, 3}, {kLogRegister, 0}};
  for (const Case& c : cases) {
    capture.clear();
    g_logFlags.store(c.flags);
    LOG_ERROR("e");
    LOG_DEBUG("d");
    LOG_VERBOSE("v");
    EXPECT_EQ(capture.lines().size(), c.lines) << std::hex << c.flags;
  }
}

}  // namespace
}  // namespace vantrel
