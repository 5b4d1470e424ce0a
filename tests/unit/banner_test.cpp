#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "api/banner.h"
#include "support/debug_capture.h"

namespace vantrel {
namespace {

using ::testing::ElementsAre;

host::SystemFacts Facts() {
  host::SystemFacts f;
  f.libraryFile = "libvantrel.so";
  f.programFile = "mirovex";
  f.manufacturer = "Maker";
  f.productName = "Box 9";
  f.family = "Boxes";
  f.processorName = "Some CPU @ 3.0GHz";
  f.physicalCores = 4;
  f.logicalProcessors = 8;
  f.memoryKiB = 16777216;
  f.osName = "linux";
  f.osMajor = 6;
  f.osMinor = 1;
  f.osBuild = 0;
  f.arch = "x64";
  return f;
}

std::vector<std::string> Banner(const host::SystemFacts& f) {
  test::DebugCapture capture;
  WriteBanner(f, "1.2.20261216");
  return capture.messages();
}

TEST(Banner, WritesEveryLineInOrder) {
  EXPECT_THAT(Banner(Facts()), ElementsAre("sdk: libvantrel.so, 1.2.20261216", "exe: mirovex",
                                           "computer: Maker Box 9, Boxes", "cpu: Some CPU @ 3.0GHz",
                                           "cpu: cores = 4, threads = 8", "mem: 16G", "os: linux, 6.1.0", "arch: x64"));
}

TEST(Banner, MemoryIsWrittenInWholeGigabytesOnlyWhenExact) {
  struct Case {
    uint64_t kib;
    const char* line;
  } cases[] = {{16777216, "mem: 16G"},
               {12582912, "mem: 12G"},
               {8388000, "mem: 8191M"},
               {524288, "mem: 512M"},
               {16777216 + 1024, "mem: 16385M"}};
  for (const Case& c : cases) {
    host::SystemFacts f = Facts();
    f.memoryKiB = c.kib;
    EXPECT_EQ(Banner(f)[5], c.line) << c.kib;
  }
}

TEST(Banner, OptionalPartsDropOut) {
  host::SystemFacts f = Facts();
  f.programFile = "caméra";  // not plain ASCII: no exe line
  f.family = "Box";          // already in the text
  f.manufacturer.reset();
  f.processorName = "";
  const auto lines = Banner(f);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], "computer: Box 9");
  EXPECT_EQ(lines[2], "cpu: cores = 4, threads = 8");

  f.productName = "";  // no product: no computer line at all
  f.libraryFile = "";  // unknown module path: no sdk line
  EXPECT_EQ(Banner(f)[0], "cpu: cores = 4, threads = 8");
}

}  // namespace
}  // namespace vantrel
