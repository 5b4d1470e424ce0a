// A simulated camera unplugged and plugged in again, heard the way the
// application hears real devices on Linux: the simulator announces each
// change as the udev daemon does, and the main window's device monitor
// brings the camera list up to date. The program runs itself again in a
// user, network and mount namespace of its own (unshare -Urnm), where a
// udev daemon's control file can be made and the announcements reach no
// listener outside the test.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTest>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../app/dialog_answer.h"
#include "../app/window_fixture.h"
#include "camera/camera.h"
#include "common/lang.h"
#include "host/device_monitor.h"
#include "panels/cam_list_panel.h"
#include "shell/main_window.h"
#include "vantrel_sim.h"

namespace {
const char kMarker[] = "MIROVEX_HOT_PLUG_NAMESPACE";

// Before anything else: run again inside the namespaces, or note why not.
struct Reexec {
  Reexec() {
    if (std::getenv(kMarker)) return;
    if (std::system("unshare -Urnm true >/dev/null 2>&1") != 0) {
      setenv(kMarker, "unshare -Urnm is not permitted here", 1);
      return;
    }
    char self[PATH_MAX] = {};
    if (readlink("/proc/self/exe", self, sizeof(self) - 1) <= 0) return;
    std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
    std::vector<std::string> args = {"unshare", "-Urnm", "--", self};
    for (size_t at = all.find('\0'); at != std::string::npos && at + 1 < all.size();) {
      const size_t end = all.find('\0', at + 1);
      args.push_back(all.substr(at + 1, end - at - 1));
      at = end;
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv(kMarker, "1", 1);
    execvp(argv[0], argv.data());
    setenv(kMarker, "the namespaces could not be entered", 1);
  }
} g_reexec;

// A udev daemon's control file on a /run of the namespace's own, so that
// the device monitor listens to the daemon's announcements.
bool fakeUdevDaemon(QString* why) {
  if (mount("none", "/run", "tmpfs", 0, "mode=0755") != 0) return *why = "cannot mount /run", false;
  if (mkdir("/run/udev", 0755) != 0) return *why = "cannot make /run/udev", false;
  QFile control("/run/udev/control");
  if (!control.open(QIODevice::WriteOnly)) return *why = "cannot make /run/udev/control", false;
  return true;
}
}  // namespace

class HotPlugTest : public QObject {
  Q_OBJECT
  SdkFuncTable m_table;
  LangTable m_lang;
  std::unique_ptr<MainWindow> m_window;

  OxCtrlPanel* host() { return m_window->ctrlPanel(); }
  QStringList listedNames() {
    QStringList names;
    for (const OXCamList& e : host()->camListPanel()->cameras()) names << e.name;
    return names;
  }

 private slots:
  void initTestCase() {
    const QByteArray marker = qgetenv(kMarker);
    if (marker != "1") QSKIP(marker.constData());
    QString why;
    if (!fakeUdevDaemon(&why)) QSKIP(qPrintable(why));
    qputenv("VANTREL_SIM_UEVENT", "1");
    qRegisterMetaType<eViewType>("eViewType");
    qRegisterMetaType<eErrors>("eErrors");
    QVERIFY(loadWindowTables(m_table, m_lang));
    m_window = freshMainWindow();
    auto* monitor = m_window->findChild<OxDeviceMonitor*>();
    QVERIFY(monitor && monitor->isActive());
    QCOMPARE(monitor->source(), QByteArray("udev"));
  }
  void cleanupTestCase() {
    if (!m_window) return;
    DialogAnswerer no({kMsgNo, kMsgNo});
    m_window->close();
    m_window.reset();
  }

  // The open camera unplugged leaves the list; plugged in again, it is
  // listed once more and opens, with no rescan by the user.
  void anUnpluggedCameraComesBack() {
    QCOMPARE(listedNames(), QStringList{"UCMOS01200KPA"});
    host()->camListPanel()->onCamClicked(0);
    QVERIFY(host()->camera());
    QTRY_VERIFY_WITH_TIMEOUT(host()->camera()->frameCount() > 0, 10000);
    {
      DialogAnswerer ok({kMsgOk, kMsgOk});
      QVERIFY(vsim_unplug(1));
      QTRY_VERIFY_WITH_TIMEOUT(!host()->camera(), 10000);
      QTRY_COMPARE(listedNames(), QStringList{langText("ids_nodevice")});
      QCOMPARE(ok.shown.size(), 1);
      QCOMPARE(ok.shown.first().text, langText("ids_surpriseremoval"));
    }
    QVERIFY(vsim_add_spec("usb:0547:110f:live") > 0);
    QTRY_COMPARE_WITH_TIMEOUT(listedNames(), QStringList{"UCMOS01200KPA"}, 10000);
    host()->camListPanel()->onCamClicked(0);
    QVERIFY(host()->camera());
    QTRY_VERIFY_WITH_TIMEOUT(host()->camera()->frameCount() > 0, 10000);
  }
};

QTEST_MAIN(HotPlugTest)
#include "hot_plug_test.moc"
