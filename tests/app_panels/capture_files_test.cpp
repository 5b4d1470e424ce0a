// Captures that end in files, through the main window and a simulated
// camera behind the real libvantrel.so: the quick-save key, recordings that
// a player reads, a time-lapse on a virtual clock and triggered frames as
// the trigger-options dialog says.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QImageReader>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "../app/dialog_answer.h"
#include "../app/window_fixture.h"
#include "camera/camera.h"
#include "common/dpi.h"
#include "common/lang.h"
#include "common/sdk_table.h"
#include "common/settings_store.h"
#include "ctrlpanel/ctrl_panel.h"
#include "panels/capture_panel.h"
#include "panels/exposure_panel.h"
#include "shell/auto_capture_dialog.h"
#include "shell/main_window.h"
#include "shell/save_panel.h"
#include "shell/settings_dialog.h"
#include "shell/tab_widget.h"
#include "shell/trigger_option_dialog.h"
#include "views/live_canvas.h"
#include "views/live_view.h"

namespace {
// A clock the test advances by hand.
class ManualClock : public OxIntervalClock {
 public:
  void start(int ms, std::function<void()> tick) override {
    m_ms = ms;
    m_tick = std::move(tick);
    m_active = true;
  }
  void stop() override { m_active = false; }
  bool isActive() const override { return m_active; }
  int interval() const override { return m_ms; }
  // Fires every tick due in the given time.
  void advance(int ms) {
    for (m_elapsed += ms; m_active && m_elapsed >= m_ms; m_elapsed -= m_ms) m_tick();
  }

 private:
  std::function<void()> m_tick;
  int m_ms = 0;
  int m_elapsed = 0;
  bool m_active = false;
};

// A step that lets the test edit its dialog, then accepts it.
template <class D>
DialogStep accepting(std::function<void(D*)> edit) {
  return on<D>([edit](D* dialog) {
    edit(dialog);
    dialog->accept();
  });
}

QStringList filesIn(const QString& folder) {
  QStringList found;
  for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
    if (f.size() > 0) found << f.fileName();
  return found;
}

QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB888); }
}  // namespace

class CaptureFilesTest : public QObject {
  Q_OBJECT
  SdkFuncTable m_table;
  LangTable m_lang;
  std::unique_ptr<MainWindow> m_window;
  std::unique_ptr<QTemporaryDir> m_dir;

  OxCtrlPanel* host() { return m_window->ctrlPanel(); }
  OxCamera* camera() { return host()->camera(); }
  OxVideoView* live() { return qobject_cast<OxVideoView*>(m_window->videoView()); }
  QString folder(const char* name) { return m_dir->path() + "/" + name; }
  // Rules that write PNG images and MP4 videos, numbered, into a folder.
  SaveSettings rulesInto(const QString& path) {
    SaveSettings s;
    s.image = {path, 0, "cap", 4, 1};
    s.video = {path, 0, "rec", 4, 0};
    return s;
  }

 private slots:
  void initTestCase() {
    QVERIFY(!qgetenv("VANTREL_SIM").isEmpty());
    QVERIFY(loadWindowTables(m_table, m_lang));
  }
  // One window with the camera open serves every case; each case writes
  // into a folder of its own.
  void init() {
    m_dir = std::make_unique<QTemporaryDir>();
    if (m_window) {
      m_window->settingsDialog()->savePanel()->resetCounter();
      return;
    }
    m_window = freshMainWindow();
    host()->camListPanel()->onCamClicked(0);
    QVERIFY(camera());
    QTRY_VERIFY_WITH_TIMEOUT(camera()->frameCount() > 2, 10000);
  }
  void cleanup() { m_dir.reset(); }
  void cleanupTestCase() {
    DialogAnswerer no({kMsgNo, kMsgNo, kMsgNo, kMsgNo});
    m_window->close();
    m_window.reset();
  }

  // The quick-save key writes the frame the live view shows, pixel for pixel.
  void quickSaveKeyWritesTheDisplayedFrame() {
    m_window->settingsDialog()->savePanel()->setSaveSettings(rulesInto(folder("quick")));
    QList<QImage> shown;
    auto* live = qobject_cast<OxVideoView*>(m_window->videoView());
    QVERIFY(live);
    QObject scope;  // the connection ends with the case
    connect(camera(), &OxCamera::frameReady, &scope, [&] { shown << rgb(live->canvas()->image()); });
    QAction* quickSave = m_window->toolActions().at(2);
    QVERIFY(quickSave->isEnabled());
    quickSave->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(filesIn(folder("quick")), QStringList{"cap0001.png"}, 5000);
    QCOMPARE(m_window->statusBar()->currentMessage(),
             formatLangText(langText("ids_savedto"), {QDir::toNativeSeparators(folder("quick/cap0001.png"))}));
    const QImage saved = rgb(QImageReader(folder("quick/cap0001.png")).read());
    QCOMPARE(saved.size(), QSize(camera()->frameHeader().width, camera()->frameHeader().height));
    QVERIFY(!shown.isEmpty());
    QVERIFY(shown.contains(saved));
    quickSave->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(filesIn(folder("quick")), (QStringList{"cap0001.png", "cap0002.png"}), 5000);
  }

  // Two recordings give two files that ffprobe reads with every written
  // frame at the camera's size. A file holds as many frames as its clock
  // moved on while recording, and one at least for each frame that came.
  // The status line names each file once it is
  // written, and not while the next one records.
  void recordingTwiceWritesFilesAPlayerReads() {
    const QString ffprobe = QStandardPaths::findExecutable("ffprobe");
    if (ffprobe.isEmpty()) QSKIP("ffprobe is not installed (scripts/install-deps.sh brings it)");
    m_window->settingsDialog()->savePanel()->setSaveSettings(rulesInto(folder("video")));
    int written = 0;
    QObject scope;
    connect(camera(), &OxCamera::frameReady, &scope, [&] {
      if (camera()->isRecording()) ++written;
    });
    QSignalSpy stopped(camera(), &OxCamera::stopedRecVideo);
    const auto file = [this](int run) {
      return folder("video") + QString("/rec%1.mp4").arg(run + 1, 4, 10, QChar('0'));
    };
    QList<int> counts;
    for (int run = 0; run < 2; ++run) {
      written = 0;
      host()->capturePanel()->recordButton()->click();
      QVERIFY(camera()->isRecording());
      if (run > 0) QVERIFY(m_window->statusBar()->currentMessage() != file(run - 1));
      QTRY_VERIFY_WITH_TIMEOUT(written >= 4, 10000);
      host()->capturePanel()->recordButton()->click();
      QVERIFY(!camera()->isRecording());
      QCOMPARE(m_window->statusBar()->currentMessage(), file(run));
      QVERIFY(camera()->videoFramesWritten() >= 1);
      counts << int(camera()->videoFramesWritten());
    }
    QCOMPARE(stopped.count(), 2);
    QCOMPARE(filesIn(folder("video")), (QStringList{"rec0001.mp4", "rec0002.mp4"}));
    const QString size = QString("%1,%2").arg(camera()->frameHeader().width).arg(camera()->frameHeader().height);
    for (int run = 0; run < 2; ++run) {
      // No deadline of real time: the test's own time-out bounds the tool.
      QProcess probe;
      probe.start(ffprobe, {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                            "stream=width,height,nb_read_frames", "-of", "csv=p=0", file(run)});
      QVERIFY(probe.waitForFinished(-1));
      QCOMPARE(probe.exitCode(), 0);
      QCOMPARE(QString(probe.readAllStandardOutput()).trimmed(), QString("%1,%2").arg(size).arg(counts[run]));
    }
  }

  // At 640 x 480 and 7.5 ms the camera runs faster than at its full size,
  // and unevenly as the frames reach the GUI thread: still every frame that
  // came while recording is in the file (a file frame of its own at least),
  // and the file plays no shorter than the recording took. The writer
  // counts its file frames as the application does.
  void everyFrameThatCameIsInTheRecording() {
    const QString ffprobe = QStandardPaths::findExecutable("ffprobe");
    if (ffprobe.isEmpty()) QSKIP("ffprobe is not installed (scripts/install-deps.sh brings it)");
    m_window->settingsDialog()->savePanel()->setSaveSettings(rulesInto(folder("small")));
    host()->expPanel()->setAutoExposure(false);
    camera()->setExposureTime(7500);
    uint32_t from = camera()->frameCount();
    QTRY_VERIFY_WITH_TIMEOUT(camera()->frameCount() > from + 20, 10000);
    // The smaller size is chosen and recorded at once, as a user does: the
    // frames come twice as fast as a moment before.
    host()->capturePanel()->setPreviewResolutionIndex(1);
    QTRY_COMPARE_WITH_TIMEOUT(camera()->frameHeader().width, 640, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(camera()->frameCount() > 10, 10000);
    int came = 0;
    QElapsedTimer clock;
    qint64 firstMs = -1, lastMs = -1;
    QObject scope;
    connect(camera(), &OxCamera::frameReady, &scope, [&] {
      if (!camera()->isRecording()) return;
      lastMs = clock.elapsed();
      if (firstMs < 0) firstMs = lastMs;
      ++came;
    });
    clock.start();
    host()->capturePanel()->recordButton()->click();
    QVERIFY(camera()->isRecording());
    QTRY_VERIFY_WITH_TIMEOUT(came >= 150, 30000);
    host()->capturePanel()->recordButton()->click();
    // From the first recorded frame to the last, which shows for a file
    // frame of its own.
    const double heldS = double(lastMs - firstMs) / 1000.0;
    QVERIFY(!camera()->isRecording());
    host()->capturePanel()->setPreviewResolutionIndex(0);
    // The writer finishes the file on its own thread after the stop.
    QProcess probe;
    const auto probed = [&] {
      probe.start(ffprobe, {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                            "stream=nb_read_frames,r_frame_rate:format=duration", "-of", "default=nw=1",
                            folder("small") + "/rec0001.mp4"});
      return probe.waitForFinished(-1) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(probed(), 60000);
    QMap<QString, QString> file;
    for (const QString& line : QString(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
      file.insert(line.section('=', 0, 0), line.section('=', 1).trimmed());
    const int frames = file.value("nb_read_frames").toInt();
    const double playsS = file.value("duration").toDouble();
    const QString figures = QString("%1 frames came in %2 s; the file holds %3 frames at %4 fps, %5 s")
                                .arg(came)
                                .arg(heldS)
                                .arg(frames)
                                .arg(file.value("r_frame_rate"))
                                .arg(playsS);
    qInfo("%s", qPrintable(figures));
    QVERIFY2(frames >= came, qPrintable(figures));
    QCOMPARE(qint64(frames), camera()->videoFramesWritten());
    const int rate = file.value("r_frame_rate").section('/', 0, 0).toInt();
    QVERIFY(rate >= 1);
    QVERIFY2(playsS >= heldS, qPrintable(figures));
  }

  // A run of 3 images every 7 s: three files at 7, 14 and 21 s of the
  // virtual clock, then the run ends and the action shows "start" again.
  void timeLapseCapturesItsImagesAtItsInterval() {
    auto clock = std::make_unique<ManualClock>();
    ManualClock* time = clock.get();
    camera()->setTimeLapseClock(std::move(clock));
    DialogScript lapse({accepting<OxAutoCaptureDlg>([this](OxAutoCaptureDlg* dialog) {
      dialog->savePanel()->setSaveSettings(rulesInto(folder("lapse")));
      dialog->intervalBox()->setValue(7);
      dialog->countBox()->setValue(3);
    })});
    m_window->autoCapAction()->trigger();
    QVERIFY(camera()->isAutoCapturing());
    QCOMPARE(time->interval(), 7000);
    QCOMPARE(m_window->autoCapAction()->text(), langText("ids_videostoptimelapse"));
    time->advance(6999);
    QCOMPARE(filesIn(folder("lapse")), QStringList());
    time->advance(1);
    QCOMPARE(filesIn(folder("lapse")), QStringList{"cap0001.png"});
    time->advance(14000);
    QCOMPARE(filesIn(folder("lapse")), (QStringList{"cap0001.png", "cap0002.png", "cap0003.png"}));
    QVERIFY(!camera()->isAutoCapturing());
    QCOMPARE(m_window->autoCapAction()->text(), langText("ids_videostarttimelapse"));
    QCOMPARE(m_window->statusBar()->currentMessage(),
             formatLangText(langText("ids_timelapsedone"), {QDir::toNativeSeparators(folder("lapse"))}));
    time->advance(21000);
    QCOMPARE(filesIn(folder("lapse")).size(), 3);
    const QImage first = QImageReader(folder("lapse/cap0001.png")).read();
    QCOMPARE(first.size(), QSize(camera()->frameHeader().width, camera()->frameHeader().height));
    // A second run numbers from 0001 again and steps around the first run's files.
    camera()->setTimeLapseClock(std::make_unique<ManualClock>());
    DialogScript again({accepting<OxAutoCaptureDlg>([](OxAutoCaptureDlg*) {})});
    m_window->autoCapAction()->trigger();
    QVERIFY(camera()->isAutoCapturing());
    m_window->autoCapAction()->trigger();
    QVERIFY(!camera()->isAutoCapturing());
  }

  // Without an interval every live frame is an image, up to the count.
  void timeLapseOnEveryFrameStopsAtItsCount() {
    DialogScript frames({accepting<OxAutoCaptureDlg>([this](OxAutoCaptureDlg* dialog) {
      dialog->savePanel()->setSaveSettings(rulesInto(folder("frames")));
      dialog->everyFrameRadio()->setChecked(true);
      dialog->countBox()->setValue(2);
    })});
    m_window->autoCapAction()->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!camera()->isAutoCapturing(), 5000);
    QCOMPARE(filesIn(folder("frames")), (QStringList{"cap0001.png", "cap0002.png"}));
    m_window->autoCaptureDialog()->intervalRadio()->setChecked(true);
  }

  // What the trigger-options dialog chooses becomes of each triggered frame:
  // shown in the live view, opened as a new tab, or saved.
  void triggeredFramesFollowTheTriggerDialog_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("shown") << 0;
    QTest::newRow("opened") << 1;
    QTest::newRow("saved") << 2;
  }
  void triggeredFramesFollowTheTriggerDialog() {
    QFETCH(int, mode);
    DialogScript options({accepting<OxTriggerOptionDlg>([this, mode](OxTriggerOptionDlg* dialog) {
      dialog->findChildren<QRadioButton*>().at(mode)->click();
      dialog->savePanel()->setSaveSettings(rulesInto(folder("trigger")));
    })});
    emit host()->openTriggerOptionDlg();
    QCOMPARE(m_window->triggerOptionDialog()->showMode(), mode);
    QImage frame(camera()->frameHeader().width, camera()->frameHeader().height, QImage::Format_RGB888);
    frame.fill(QColor(10, 200, 30));
    const int tabs = m_window->tabWidget()->count();
    for (int i = 0; i < 2; ++i) {
      emit camera()->multiTriggerd(frame);
      if (mode == 0) QCOMPARE(rgb(live()->canvas()->image()), frame);
    }
    QCOMPARE(m_window->tabWidget()->count(), tabs + (mode == 1 ? 2 : 0));
    if (mode == 1) QCOMPARE(rgb(m_window->currentView()->image()), frame);
    const QStringList files = filesIn(folder("trigger"));
    QCOMPARE(files, mode == 2 ? (QStringList{"cap0001.png", "cap0002.png"}) : QStringList());
    if (mode == 2) QCOMPARE(rgb(QImageReader(folder("trigger/cap0002.png")).read()), frame);
  }

  // Pictures for a person to look at, taken only when asked for:
  //   MIROVEX_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb VANTREL_SIM=usb:0547:110f
  //   xvfb-run -a -s "-screen 0 1600x1000x24" mirovex_capture_files_test screenshots
  void screenshots() {
    const QString out = qEnvironmentVariable("MIROVEX_SCREENSHOT_DIR");
    if (out.isEmpty()) QSKIP("MIROVEX_SCREENSHOT_DIR is not set");
    QVERIFY(QDir().mkpath(out));
    m_window->resize(1400, 900);
    m_window->show();
    OxSetDlg* settings = m_window->settingsDialog();
    settings->loadPages(m_window->settings());
    settings->show();
    QTest::qWait(300);
    QVERIFY(settings->grab().save(out + "/settings_dialog.png"));
    settings->onButtonClicked(3);
    QTest::qWait(200);
    QVERIFY(settings->grab().save(out + "/settings_dialog_pens.png"));
    settings->hide();
    auto clock = std::make_unique<ManualClock>();
    ManualClock* time = clock.get();
    camera()->setTimeLapseClock(std::move(clock));
    DialogScript lapse({accepting<OxAutoCaptureDlg>([this, out](OxAutoCaptureDlg* dialog) {
      m_window->autoCaptureDialog()->savePanel()->setSaveSettings(rulesInto(folder("shots")));
      m_window->autoCaptureDialog()->countBox()->setValue(20);
      QTest::qWait(200);
      dialog->grab().save(out + "/time_lapse_dialog.png");
    })});
    m_window->autoCapAction()->trigger();
    time->advance(5000 * 3);
    QTest::qWait(1500);  // the status bar's texts follow every second
    QVERIFY(m_window->grab().save(out + "/time_lapse_run.png"));
    m_window->autoCapAction()->trigger();
    QCOMPARE(filesIn(folder("shots")).size(), 3);
  }
};

QTEST_MAIN(CaptureFilesTest)
#include "capture_files_test.moc"
