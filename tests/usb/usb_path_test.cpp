/*
 * Checks the text forms that name a USB camera: interface paths are parsed into vendor and product
 * numbers, short texts of index and product are parsed and built, and class texts are compared
 * without regard to case. The tests call free functions and share no state, so their order does
 * not matter.
 */
#include "usb/usb_path.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

struct PathCase {
  const char16_t* path;
  bool ok;
  uint16_t vid, pid;
};

TEST(UsbPath, InterfacePaths) {
  const PathCase cases[] = {
      {u"\\\\?\\usb#vid_0547&pid_1234#5&abc#{a5dcbf10-6530-11d2-901f-00c04fb951ed}", true, 0x0547, 0x1234},
      {u"\\\\?\\USB#VID_0547&PID_14AB#X", true, 0x0547, 0x14AB},
      {u"\\\\?\\usb#vid_0547&pid_0000#x", false, 0, 0},  // product 0 does not parse
      {u"\\\\?\\usb#vid_0000&pid_1234#x", false, 0, 0},
      {u"\\\\?\\Usb#vid_0547&pid_1234#x", false, 0, 0},  // mixed case matches neither pattern
      {u"\\\\?\\usb#vid_0547&PID_1234#x", false, 0, 0},
      {u"3-1234", false, 0, 0},
      {u"", false, 0, 0},
  };
  for (const PathCase& c : cases) {
    uint16_t vid = 0, pid = 0;
    EXPECT_EQ(ParseUsbPath(c.path, &vid, &pid), c.ok);
    // For a refused path only the result counts; what the parser leaves in the two outputs is not
    // settled here.
    if (c.ok) {
      EXPECT_EQ(vid, c.vid);
      EXPECT_EQ(pid, c.pid);
    }
  }
  EXPECT_FALSE(ParseUsbPath(nullptr, nullptr, nullptr));
}

TEST(UsbPath, IndexPaths) {
  uint32_t index = 0;
  uint16_t pid = 0;
  EXPECT_TRUE(ParseIndexPath(u"3-14ab", &index, &pid));
  EXPECT_EQ(index, 3u);
  EXPECT_EQ(pid, 0x14AB);
  EXPECT_TRUE(ParseIndexPath(u"3-0000", &index, &pid));  // parses; the open refuses product 0
  EXPECT_EQ(pid, 0);
  EXPECT_FALSE(ParseIndexPath(u"3", &index, &pid));
  EXPECT_FALSE(ParseIndexPath(u"-1234", &index, &pid));
  // Eleven digits exceed 4294967295, the largest 32-bit index, so the text is refused and not
  // wrapped to a smaller number.
  EXPECT_FALSE(ParseIndexPath(u"99999999999-1234", &index, &pid));
  EXPECT_EQ(IndexPathText(19, 0x14ab), u"19-14ab");
  EXPECT_EQ(DriverDeviceName(0, 0x1234), u"nerilux-0-1234");
}

TEST(UsbPath, ClassTextComparesWithoutCase) {
  EXPECT_TRUE(EqualsNoCase(u"{A5DCBF10-6530-11d2-901f-00C04FB951ED}", u"{a5dcbf10-6530-11d2-901f-00c04fb951ed}"));
  EXPECT_FALSE(EqualsNoCase(u"{a5dcbf10}", u"{a5dcbf10-}"));
}

}  // namespace
}  // namespace vantrel
