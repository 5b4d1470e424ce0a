// The pure parts of the GenTL consumer: description URLs, zipped
// descriptions, the folder a "file:" URL may name, the producer-file rules,
// the search path and the result mapping.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/hresult.h"
#include "gentl/description_url.h"
#include "gentl/enumeration.h"
#include "gentl/producer.h"

namespace fs = std::filesystem;
using namespace vantrel;
using namespace vantrel::gentl;

TEST(DescriptionUrl, LocalUrls) {
  struct Row {
    const char* url;
    bool ok;
    const char* name;
    uint64_t address, length;
  } rows[] = {
      {"local:xml.zip;F0000000;3A2?SchemaVersion=1.0.0", true, "xml.zip", 0xF0000000, 0x3A2},
      {"LOCAL:cam.xml;10;20", true, "cam.xml", 0x10, 0x20},
      {"local:///cam.xml;0x10;0x20", true, "cam.xml", 0x10, 0x20},
      {"local:cam.xml;10", false, "", 0, 0},     // three parts
      {"local:cam.xml;10;0", false, "", 0, 0},   // nothing to read
      {"local:cam.xml;zz;10", false, "", 0, 0},  // not hexadecimal
      {"local:cam.xml;10;1G", false, "", 0, 0},
      {"local:cam.xml;10000000000000000;10", false, "", 0, 0},  // 17 digits
      {"local:cam.xml;10;1000001", false, "", 0, 0},            // above the cap
      {"file:cam.xml;10;20", false, "", 0, 0},
  };
  for (const Row& r : rows) {
    LocalUrl u;
    EXPECT_EQ(ParseLocalUrl(r.url, u), r.ok) << r.url;
    if (!r.ok) continue;
    EXPECT_EQ(u.fileName, r.name) << r.url;
    EXPECT_EQ(u.address, r.address) << r.url;
    EXPECT_EQ(u.length, r.length) << r.url;
  }
  LocalUrl u;
  EXPECT_FALSE(ParseLocalUrl("local:a;1;1" + std::string(kMaxUrlBytes, 'x'), u));
}

TEST(DescriptionUrl, FileUrls) {
  struct Row {
    const char* url;
    const char* path;  // null: refused
  } rows[] = {
      {"file:///opt/grabber/dir%20name/cam.xml?x=1", "/opt/grabber/dir name/cam.xml"},
      {"file:cam.xml", "cam.xml"},
      {"file:///a/%2541.xml", "/a/%41.xml"},  // decoded once
      {"file://host/a.xml", nullptr},
      {"file:///a/%00.xml", nullptr},
      {"file:///a/%zz.xml", nullptr},
      {"file:///a/%4", nullptr},
      {"file:?x", nullptr},
      {"FILE:///a.xml", nullptr},
      {"http://example.com/a.xml", nullptr},
  };
  for (const Row& r : rows) {
    std::string path;
    EXPECT_EQ(FileUrlPath(r.url, path), r.path != nullptr) << r.url;
    if (r.path) {
      EXPECT_EQ(path, r.path) << r.url;
    }
  }
  EXPECT_EQ(KindOf("LOCAL:x"), UrlKind::kLocal);
  EXPECT_EQ(KindOf("FILE:x"), UrlKind::kOther);
  EXPECT_TRUE(IsZipName("a.zip"));
  EXPECT_FALSE(IsZipName("a.ZIP"));
  for (const char* bad : {"", ".", "..", "../x.xml", "a/b.xml"}) EXPECT_FALSE(PlainFileName(bad)) << bad;
  EXPECT_TRUE(PlainFileName("cam.xml"));
}

TEST(FileUrlFolder, OnlyFilesOfTheProducersFolder) {
  const fs::path root = fs::temp_directory_path() / ("gentl_folder_" + std::to_string(getpid()));
  fs::create_directories(root / "producer");
  std::ofstream(root / "producer" / "cam.xml") << "<x/>";
  std::ofstream(root / "outside.xml") << "<y/>";
  fs::create_symlink(root / "outside.xml", root / "producer" / "link.xml");
  const std::string folder = (root / "producer").string();
  EXPECT_EQ(FileInFolder((root / "producer" / "cam.xml").string(), folder), (root / "producer" / "cam.xml").string());
  EXPECT_EQ(FileInFolder("cam.xml", folder), (root / "producer" / "cam.xml").string());
  for (const std::string& bad :
       {(root / "outside.xml").string(), std::string("../outside.xml"), std::string("link.xml"),
        std::string("missing.xml"), std::string("/etc/passwd"), std::string(".")})
    EXPECT_EQ(FileInFolder(bad, folder), "") << bad;
  std::string text;
  read_file((root / "producer" / "cam.xml").string(), text);
  EXPECT_EQ(text, "<x/>");
  fs::remove_all(root);
}

TEST(ProducerFiles, RefusedUnlessOnlyItsOwnerMayChangeIt) {
  struct Row {
    uid_t owner;
    mode_t mode;
    bool refused;
  } rows[] = {
      {1000, S_IFREG | 0755, false}, {0, S_IFREG | 0755, false},   {1000, S_IFREG | 0775, false},
      {1000, S_IFREG | 0757, true},  {1000, S_IFREG | 0666, true}, {1001, S_IFREG | 0755, true},
      {1000, S_IFDIR | 0755, true},
  };
  for (const Row& r : rows)
    EXPECT_EQ(ProducerRefusal(r.owner, r.mode, 1000) != nullptr, r.refused) << r.owner << " " << std::oct << r.mode;
}

TEST(ProducerFiles, QuirksAndLists) {
  EXPECT_TRUE(QuirksOf("/x/tlactivesilicon_fbd02.cti").activesilicon);
  EXPECT_TRUE(QuirksOf("/x/ITKCXPBoardTL.cti").itk);
  EXPECT_TRUE(QuirksOf("/x/CameraLink_GenTL.cti").cl);
  EXPECT_TRUE(QuirksOf("/x/coaxlink.cti").keepsOpen());
  EXPECT_FALSE(QuirksOf("/x/MvFGProducerCXP.cti").keepsOpen());
  EXPECT_EQ(SearchFolders("/a;;/b:/c;"), (std::vector<std::string>{"/a", "/b", "/c"}));
  const char16_t list[] = u"/a/x.cti\0/b/y.cti\0\0/c/z.cti";
  EXPECT_EQ(SplitPathList(list), (std::vector<std::string>{"/a/x.cti", "/b/y.cti"}));
  EXPECT_TRUE(SplitPathList(u"").empty());
  const std::vector<std::string> caller{"/a//x.cti", "", "/b/y.cti"};
  EXPECT_EQ(ProducerPaths(&caller), (std::vector<std::string>{"/a/x.cti"}));
}

TEST(ProducerFiles, SearchPathFindsTheKnownNamesInOrder) {
  const fs::path root = fs::temp_directory_path() / ("gentl_search_" + std::to_string(getpid()));
  for (const char* f : {"a/coaxlink.cti", "a/MvFGProducerCML.cti", "a/other.cti", "b/ItkCXPBoardTL.cti"}) {
    fs::create_directories((root / f).parent_path());
    std::ofstream(root / f) << "";
  }
  const std::string value = (root / "a").string() + ";;" + (root / "missing").string() + ";" + (root / "b").string();
  setenv("GENICAM_GENTL64_PATH", value.c_str(), 1);
  // clang-format off
  EXPECT_EQ(ProducerPaths(nullptr), (std::vector<std::string>{(root / "a/MvFGProducerCML.cti").string(),
                                                              (root / "a/coaxlink.cti").string(),
                                                              (root / "b/ItkCXPBoardTL.cti").string()}));
  // clang-format on
  unsetenv("GENICAM_GENTL64_PATH");
  EXPECT_TRUE(ProducerPaths(nullptr).empty());
  fs::remove_all(root);
}

TEST(ProducerFiles, ClProtocolMapWrittenOnlyWhenMissingOrEmpty) {
  const fs::path root = fs::temp_directory_path() / ("gentl_clmap_" + std::to_string(getpid()));
  fs::create_directories(root);
  const fs::path file = root / "CLProtocolMap.txt";
  std::ofstream(file).close();
  setenv("GENICAM_CLPROTOCOL", root.c_str(), 1);
  WriteClProtocolMap();
  std::string text;
  read_file(file.string(), text);
  EXPECT_EQ(text, "Active Silicon#PHX001.1.1:GenICam#GenCP_01_00");
  std::ofstream(file) << "mine";
  WriteClProtocolMap();
  read_file(file.string(), text);
  EXPECT_EQ(text, "mine");
  setenv("GENICAM_CLPROTOCOL", (root / "none").c_str(), 1);
  WriteClProtocolMap();
  EXPECT_FALSE(fs::exists(root / "none"));
  unsetenv("GENICAM_CLPROTOCOL");
  fs::remove_all(root);
}

TEST(GentlResult, Mapping) {
  struct Row {
    GC_ERROR in;
    HRESULT out;
  } rows[] = {
      {0, S_OK},
      {5, 5},
      {GC_ERR_BUSY, static_cast<HRESULT>(0x800700AAu)},
      {GC_ERR_RESOURCE_IN_USE, static_cast<HRESULT>(0x800700AAu)},
      {GC_ERR_OUT_OF_MEMORY, E_OUTOFMEMORY},
      {GC_ERR_RESOURCE_EXHAUSTED, E_OUTOFMEMORY},
      {GC_ERR_INVALID_HANDLE, E_INVALIDARG},
      {GC_ERR_BUFFER_TOO_SMALL, E_INVALIDARG},
      {GC_ERR_NOT_AVAILABLE, E_PENDING},
      {GC_ERR_NO_DATA, E_PENDING},
      {GC_ERR_TIMEOUT, RPC_E_TIMEOUT},
      {GC_ERR_IO, E_DEVICE_GONE},
      {GC_ERR_ACCESS_DENIED, E_ACCESSDENIED},
      {GC_ERR_NOT_IMPLEMENTED, E_NOTIMPL},
      {GC_ERR_NOT_INITIALIZED, E_UNEXPECTED},
      {GC_ERR_ABORT, E_FAIL},
      {GC_ERR_ERROR, E_FAIL},
      {-1018, E_FAIL},
      {-5000, E_FAIL},
  };
  for (const Row& r : rows) EXPECT_EQ(gentl_hr(r.in), r.out) << r.in;
}

TEST(CameraIds, FormAndProducerIndex) {
  EXPECT_EQ(CameraId(1, "dev"), "^1^dev");
  EXPECT_EQ(CameraId(256, "dev"), "^0^dev");
  uint32_t index = 99;
  EXPECT_TRUE(ProducerOf("^12^dev^x", index));
  EXPECT_EQ(index, 12u);
  for (const char* bad : {"", "^", "^1", "^^dev", "^x^dev", "1^2^", "^12345678^dev"})
    EXPECT_FALSE(ProducerOf(bad, index)) << bad;
}
