// Flat-field, dark-field and fixed-pattern-noise corrections through the
// exports on a streaming simulated camera: each one-push raises its event,
// an exported table imports again unchanged, and a file that does not fit
// is refused without touching the live table.
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>

#include "devio_host.h"

namespace vantrel::test {
namespace {

using Handle1 = HRESULT(HNerilux);
using FileOp = HRESULT(HNerilux, const nx_wchar*);

// Collects the events the library raises while the test thread waits for them. The mutex guards
// the list, and the object must outlive the stream that was given its address.
struct Events {
  std::mutex mutex;
  std::condition_variable changed;
  // Never cleared, so an event stays found once it has arrived. That works because each kind of
  // correction waits for its own number.
  std::vector<uint32_t> seen;

  // Static because the library takes a plain function pointer; the object comes back through the
  // context.
  static void On(uint32_t e, void* ctx) {
    auto* self = static_cast<Events*>(ctx);
    {
      // The inner block releases the lock before the notification, so the woken thread need not
      // wait for it.
      std::lock_guard<std::mutex> lock(self->mutex);
      self->seen.push_back(e);
    }
    self->changed.notify_all();
  }
  // The list is searched before the first wait, so an event that arrived earlier is not missed.
  // Returns false after 10 seconds without it.
  bool WaitFor(uint32_t e) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10),
                            [&] { return std::find(seen.begin(), seen.end(), e) != seen.end(); });
  }
};

// A file that cannot be opened gives an empty vector, not an error.
std::vector<char> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& path, const std::vector<char>& bytes) {
  // The temporary stream closes at the end of the statement, so the file is complete before an
  // import reads it. An existing file is replaced, which lets each kind reuse the same names.
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct Kind {
  const char* name;
  const char* once;
  const char* exportName;
  const char* importName;
  uint32_t event;
};
constexpr Kind kKinds[] = {
    {"flat field", "Nerilux_FfcOnce", "Nerilux_FfcExport", "Nerilux_FfcImport", 9},
    {"dark field", "Nerilux_DfcOnce", "Nerilux_DfcExport", "Nerilux_DfcImport", 10},
    {"fixed-pattern noise", "Nerilux_FpncOnce", "Nerilux_FpncExport", "Nerilux_FpncImport", 15},
};

class Corrections : public DevioHost {
 protected:
  std::u16string FileIn(const char* name) const { return Wide(Path(name)); }
  std::string Path(const char* name) const { return lib_.dir() / name; }
  // The pointer is valid only as long as the string. A temporary, as in W(Wide(first)), lives
  // until the surrounding call has returned.
  const nx_wchar* W(const std::u16string& s) const { return reinterpret_cast<const nx_wchar*>(s.c_str()); }
};

TEST_F(Corrections, NeedAStreamingCamera) {
  HNerilux h = OpenNew();
  ASSERT_NE(h, nullptr);
  const std::u16string file = FileIn("never.ffc");
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(E_UNEXPECTED, Bind<Handle1>(k.once)(h));
    EXPECT_EQ(E_UNEXPECTED, Bind<FileOp>(k.exportName)(h, W(file)));
  }
}

TEST_F(Corrections, OnePushRaisesItsEventAndFilesImportAgain) {
  HNerilux h = OpenNew();
  ASSERT_NE(h, nullptr);
  Events events;
  // Push mode: frames keep coming without a host that pulls them.
  auto* start = Bind<HRESULT(HNerilux, NxDataCallbackV4, void*, NxEventCallback, void*)>("Nerilux_StartPushModeV4");
  ASSERT_EQ(S_OK, start(
                      h, [](const void*, const NxFrameInfo*, int32_t, void*) {}, nullptr, &Events::On, &events));

  // All kinds share one camera and one stream, so the failed export at the top of each round also
  // shows that the earlier calibrations left this kind without a table.
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    auto* exportFile = Bind<FileOp>(k.exportName);
    auto* importFile = Bind<FileOp>(k.importName);
    const std::u16string none = FileIn("before.bin");
    EXPECT_LT(exportFile(h, W(none)), 0) << "no table before a calibration";

    ASSERT_EQ(S_OK, Bind<Handle1>(k.once)(h));
    ASSERT_TRUE(events.WaitFor(k.event));

    const std::string first = Path("first.bin"), again = Path("again.bin");
    ASSERT_EQ(S_OK, exportFile(h, W(Wide(first))));
    const std::vector<char> table = ReadAll(first);
    // Ends the test before the code below drops the last byte and changes the first one of an
    // empty table.
    ASSERT_GT(table.size(), 25u);
    ASSERT_EQ(S_FALSE, importFile(h, W(Wide(first)))) << "the file replaced a table already there";
    ASSERT_EQ(S_OK, exportFile(h, W(Wide(again))));
    EXPECT_EQ(table, ReadAll(again)) << "import gives back the same table";

    // A truncated file and a file of another kind are refused; the live
    // table stays as it was.
    std::vector<char> cut(table.begin(), table.end() - 1);
    WriteAll(Path("cut.bin"), cut);
    std::vector<char> foreign = table;
    // XOR with a non-zero value always changes the byte, while the length and the rest stay valid.
    foreign[0] = static_cast<char>(foreign[0] ^ 0x5A);
    WriteAll(Path("foreign.bin"), foreign);
    // The last name is never written, so it stands for a file that does not exist.
    for (const char* bad : {"cut.bin", "foreign.bin", "missing.bin"}) {
      SCOPED_TRACE(bad);
      EXPECT_EQ(E_INVALIDARG, importFile(h, W(Wide(Path(bad)))));
      ASSERT_EQ(S_OK, exportFile(h, W(Wide(again))));
      EXPECT_EQ(table, ReadAll(again));
    }
  }
  // The handle is closed only in TearDown, when the local events object is gone, so the stream has
  // to stop here.
  Bind<Handle1>("Nerilux_Stop")(h);
}

}  // namespace
}  // namespace vantrel::test
