// The real device tree's back end refuses node names that do not name a
// USB device or a folder under /sys/devices, so a node text can never reach
// another file; whatever the machine has, listing and walking never fail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/cfgmgr.h"
#include "host/node_sysfs.h"

namespace vantrel::host {
namespace {

TEST(SysfsNodes, ForeignNamesAreNoNodes) {
  const VantrelNodeOps* ops = SysfsNodeOps();
  char text[256];
  for (const char* name : {"USB\\VID_0547&PID_1234\\..", "USB\\VID_0547&PID_1234\\../../../etc",
                           "USB\\VID_0547&PID_1234\\", "SYSFS\\../../etc", "SYSFS\\..\\..", "C:\\Windows", ""}) {
    EXPECT_EQ(ops->property(name, VANTREL_NODE_HARDWARE_ID, text, sizeof text), CR_NO_SUCH_DEVNODE) << name;
    EXPECT_EQ(ops->parent(name, text, sizeof text), CR_NO_SUCH_DEVNODE) << name;
    EXPECT_EQ(ops->set_enabled(name, 1), CR_NO_SUCH_DEVNODE) << name;
  }
}

TEST(SysfsNodes, EveryListedNodeWalksToItsEnd) {
  const VantrelNodeOps* ops = SysfsNodeOps();
  std::vector<char> list(ops->list(nullptr, 0));
  ops->list(list.data(), static_cast<uint32_t>(list.size()));
  for (size_t start = 0; start < list.size();) {
    const std::string id(list.data() + start);
    start += id.size() + 1;
    char hardware[512];
    EXPECT_EQ(ops->property(id.c_str(), VANTREL_NODE_HARDWARE_ID, hardware, sizeof hardware), CR_SUCCESS) << id;
    std::string node = id;
    for (int depth = 0; depth < 32; ++depth) {
      char parent[1024];
      if (ops->parent(node.c_str(), parent, sizeof parent) != CR_SUCCESS) break;
      node = parent;
    }
  }
}

TEST(SysfsNodes, FileTimeBackToItsDate) {
  const uint64_t ticks = 133497504000000000ull;  // 2024-01-15 00:00 UTC
  const FILETIME time = {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  SYSTEMTIME st{};
  ASSERT_TRUE(FileTimeToSystemTime(&time, &st));
  EXPECT_EQ(st.wYear, 2024);
  EXPECT_EQ(st.wMonth, 1);
  EXPECT_EQ(st.wDay, 15);
  EXPECT_EQ(st.wDayOfWeek, 1);  // a Monday
  const FILETIME huge = {0, 0x80000000u};
  EXPECT_FALSE(FileTimeToSystemTime(&huge, &st));
}

}  // namespace
}  // namespace vantrel::host
