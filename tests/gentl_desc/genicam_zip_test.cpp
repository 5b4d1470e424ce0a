// Zipped descriptions: the first file of the archive, and the archives that
// give no description (damaged, empty, or larger than a description may be).
#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <vector>

#include "gentl/genicam_xml.h"
#include "gentl/genicam_zip.h"
#include "gentl/stored_zip.h"
#include "support/temp_dir.h"

namespace vantrel::gentl {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

std::string Zip(const Files& files) {
  test::TempDir dir;
  const std::string path = dir / "d.zip";
  zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  for (const auto& [name, content] : files) {
    zip_fileinfo info{};
    zipOpenNewFileInZip64(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION,
                          0);
    zipWriteInFileInZip(zf, content.data(), static_cast<unsigned>(content.size()));
    zipCloseFileInZip(zf);
  }
  zipClose(zf, nullptr);
  return test::ReadFile(path);
}

// The archive with the uncompressed size of its central directory entry
// changed: a directory that lies about what inflates.
std::string LyingSize(std::string zip, uint32_t size) {
  const size_t entry = zip.find("PK\x01\x02");
  for (int i = 0; i < 4; ++i) zip[entry + 24 + i] = static_cast<char>(size >> (8 * i));
  return zip;
}

TEST(ZippedDescription, GivesTheFirstFile) {
  const std::string xml = "<RegisterDescription><Integer Name='A'/></RegisterDescription>";
  std::string text = "stale";
  EXPECT_TRUE(unzip(Zip({{"camera.xml", xml}, {"other.xml", "<x/>"}}), text));
  EXPECT_EQ(text, xml);
}

TEST(ZippedDescription, RefusesArchivesThatGiveNoDescription) {
  const std::string big(kMaxDescriptionBytes + 1, ' ');  // inflates from a few KiB
  const std::string good = Zip({{"camera.xml", "<RegisterDescription/>"}});
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"not an archive", "<RegisterDescription/>"},
      {"nothing", ""},
      {"cut short", good.substr(0, good.size() / 2)},
      {"empty first file", Zip({{"empty.xml", ""}, {"camera.xml", "<x/>"}})},
      {"inflates past the cap", Zip({{"camera.xml", big}})},
      {"directory understates the size", LyingSize(Zip({{"camera.xml", big}}), 100)},
      {"directory overstates the size", LyingSize(good, 1000)},
      // Both headers claim more than the stored file holds: the CRC is never checked.
      {"stored file shorter than its headers say", vsim::gentl::StoredZip({{"camera.xml", "<x/>"}}, 100)},
      {"no files", Zip({})},
      {"archive itself too large", good + std::string(kMaxDescriptionBytes, '\0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = "stale";
    EXPECT_FALSE(unzip(c.bytes, text));
    EXPECT_TRUE(text.empty());
  }
}

}  // namespace
}  // namespace vantrel::gentl
