// The main window's file commands and the dialogs behind its settings,
// trigger-options and time-lapse actions.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "common/lang.h"
#include "common/message_box.h"
#include "common/sdk_table.h"
#include "common/settings_store.h"
#include "dialog_answer.h"
#include "imagepro/fits_file.h"
#include "imagepro/image_files.h"
#include "measure/shape_factory.h"
#include "shell/auto_capture_dialog.h"
#include "shell/main_window.h"
#include "shell/save_panel.h"
#include "shell/settings_dialog.h"
#include "shell/settings_pages.h"
#include "shell/tab_widget.h"
#include "shell/trigger_option_dialog.h"
#include "support/tree_paths.h"
#include "views/canvas.h"
#include "views/image_view.h"
#include "views/measure_manager.h"

namespace {
// Drives a MainWindow through its file commands, and its dialogs through their choices, and checks
// the tabs, files, settings and messages that result. The SDK libraries and the language table are
// loaded once, then a new window is built for each test run and torn down after it. Where a
// command opens dialogs, a DialogScript with one answer per expected dialog is set up before the
// call, and its done count is compared afterwards, so an unanswered step fails the test. Some
// tests build a dialog or page by itself and leave the window unused.
void clickBox(OxMessageBox* box, int code) {
  for (auto* b : box->findChildren<OxMessageButton*>())
    if (b->code() == code) return b->click();
  // Reached only if no button carries the code. QFAIL marks the test as failed but returns from
  // this helper alone, so the lambda that called it runs on.
  QFAIL("no such button");
}

// One flat colour makes a single pixel enough to tell later which image was opened or saved. The
// 40 x 30 size is what the tests compare and pass to addView.
QImage filled(QColor c) {
  QImage image(40, 30, QImage::Format_RGB888);
  image.fill(c);
  return image;
}
}  // namespace

// QTest runs the private slots in the order they are declared: initTestCase once, then init and
// cleanup around each test function and each of its data rows.
class FileCommandsTest : public QObject {
  Q_OBJECT
  SdkFuncTable m_table;
  LangTable m_lang;
  // Declared after the two tables, so it is destroyed before them even if cleanup did not get to
  // release it.
  std::unique_ptr<MainWindow> m_window;

 private slots:
  void initTestCase() {
    // The libraries are taken from the build's own folder, and this has to succeed before a window
    // is made: when initTestCase fails, QTest skips the tests.
    QVERIFY(loadSdkLibrariesFrom(m_table, QString(MIROVEX_BIN_DIR) + "/"));
    initLangTable(m_lang);
    // Emptying the store keeps values from an earlier run from changing the defaults that the
    // tests compare. The language written next is what the settings test expects to find as its
    // starting value.
    auto store = openSettingsStore();
    store->clear();
    store->setValue("SettingLang", "en");
  }
  void init() { m_window = std::make_unique<MainWindow>(); }
  // Takes the pages out directly instead of through closeWidgetAt, which would ask whether to save
  // a modified image and wait for an answer that no script gives.
  void cleanup() {
    OxTabWidget* tabs = m_window->tabWidget();
    while (tabs->count() > 0) {
      QWidget* w = tabs->widget(0);
      // Removing a tab from a QTabWidget does not delete its page, so the pointer is fetched first
      // and deleted by hand. Index 0 is used throughout because the remaining tabs move down after
      // each removal.
      tabs->removeTab(0);
      delete w;
    }
    m_window.reset();
  }

  // Files open in a tab titled by their name, FITS as written by the
  // application too; a name already open only selects its tab; what no
  // reader decodes opens nothing and says so.
  void openingFilesMakesTabs() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir().mkpath(dir.path() + "/other"));
    QVERIFY(writeImageFile(filled(Qt::red), dir.path() + "/a.png", 100, nullptr));
    // The same file name in another folder, in another colour: the pixel check further down can
    // then tell which of the two files the tab shows.
    QVERIFY(writeImageFile(filled(Qt::blue), dir.path() + "/other/a.png", 100, nullptr));
    QVERIFY(writeImageFile(filled(Qt::green), dir.path() + "/b.tif", 100, nullptr));
    QFile fits(dir.path() + "/c.fits");
    QVERIFY(fits.open(QIODevice::WriteOnly));
    // The header breaks off after its first card, so the file looks like FITS at the start but
    // gives neither an image size nor pixels.
    fits.write("SIMPLE  =                    T");
    fits.close();
    QVERIFY(writeFitsImage(dir.path() + "/d.fits", filled(Qt::yellow)));
    OxTabWidget* tabs = m_window->tabWidget();
    m_window->onShowImage(QFileInfo(dir.path() + "/a.png"));
    m_window->onShowImage(QFileInfo(dir.path() + "/b.tif"));
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(1), QString("b.tif"));
    // Tabs are matched by file name without the folder. This path differs from the first a.png,
    // yet the count stays at 2, tab 0 is selected and its pixel is still red, not the blue of the
    // new file.
    m_window->onShowImage(QFileInfo(dir.path() + "/other/a.png"));
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(m_window->currentView()->image().pixelColor(1, 1), QColor(Qt::red));
    QVERIFY(!m_window->currentView()->isModified());
    m_window->onShowImage(QFileInfo(dir.path() + "/d.fits"));
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(2), QString("d.fits"));
    QCOMPARE(m_window->currentView()->image().size(), QSize(40, 30));
    // Yellow is (255, 255, 0), so exchanged red and blue planes would come back as cyan (0, 255,
    // 255) and fail here. A grey or green image would not show that.
    QCOMPARE(m_window->currentView()->image().pixelColor(20, 15), QColor(Qt::yellow));
    QString said;
    // The texts of all labels are joined, so the check does not depend on which label of the box
    // holds the file name and which the reason.
    DialogScript answer({on<OxMessageBox>([&said](OxMessageBox* box) {
      for (auto* l : box->findChildren<QLabel*>()) said += l->text();
      clickBox(box, kMsgOk);
    })});
    m_window->onShowImage(QFileInfo(dir.path() + "/c.fits"));
    QCOMPARE(answer.done, 1);
    QVERIFY2(said.contains("c.fits") && said.contains("could not be opened"), qPrintable(said));
    // A QFileInfo without a path adds no tab: the count stays at the three files opened above.
    m_window->onShowImage(QFileInfo(QString()));
    QCOMPARE(tabs->count(), 3);
  }

  // An image saved with its measurement layer opens with its shapes and
  // resolution, and its tab belongs to the file.
  void openingAFileBringsBackItsLayer() {
    QTemporaryDir dir;
    const QString path = dir.filePath("shapes.png");
    {
      // The canvas lives only in this block, so by the time the window opens the file, the shapes
      // and the resolution can come from nowhere but the disk.
      OxPresentWidget canvas(false);
      QImage image(120, 90, QImage::Format_RGB888);
      image.fill(QColor(30, 60, 90));
      canvas.setImage(image);
      OxShape* rect = createShape(kShapeRect);
      // Points 0 and 1 are opposite corners, which makes a rectangle 40 wide and 30 high, well
      // inside the 120 x 90 image.
      rect->setPoint(0, QPointF(10, 10));
      rect->setPoint(1, QPointF(50, 40));
      canvas.measureManager()->setShapes({rect});
      canvas.measureManager()->setResolution(1500);
      // saveImage takes this flag by address, so it needs a named variable that lives through the
      // call.
      const bool layer = true;
      QVERIFY(canvas.saveImage(path, &layer));
    }
    m_window->onShowImage(QFileInfo(path));
    // The cast gives null if the current view is of another class, hence the check before the view
    // is used.
    auto* view = qobject_cast<OxImageView*>(m_window->currentView());
    QVERIFY(view);
    QCOMPARE(view->filePath(), path);
    QVERIFY(!view->unsaved());
    const OxMeasureManager* manager = view->measureManager();
    QCOMPARE(manager->shapes().size(), 1);
    QCOMPARE(manager->resolution(), 1500.0);
  }

  // The CSV export's dialog names its type, and a name typed without an
  // extension is written as a .csv file.
  void csvExportNamesItsTypeAndExtension() {
    QTemporaryDir dir;
    QStringList filters;
    // The filters are read while the dialog is open, since the test holds no pointer to it
    // afterwards. The name chosen has no extension, which leaves adding one to the export.
    DialogScript script({on<QFileDialog>([&](QFileDialog* d) {
      filters = d->nameFilters();
      chooseFile(d, dir.path() + "/meas");
    })});
    m_window->onExportClicked();
    QCOMPARE(script.done, 1);
    QCOMPARE(filters.size(), 1);
    // The part before the first parenthesis must hold a name: a filter such as "Table (*.csv)"
    // passes, while a bare "(*.csv)" leaves an empty string and fails.
    QVERIFY2(filters.first().contains("(*.csv)") && !filters.first().section('(', 0, 0).trimmed().isEmpty(),
             qPrintable(filters.first()));
    QVERIFY(QFileInfo(dir.path() + "/meas.csv").isFile());
    QVERIFY(!QFileInfo(dir.path() + "/meas").exists());
  }

  // A TIFF whose strip is a JPEG stream, which the standard reader rejects,
  // opens through the fallback reader; the same file cut short opens nothing
  // and says so.
  void jpegInTiffOpensThroughTheFallback() {
    QTemporaryDir dir;
    QFile seed(vantrel::test::InSourceTree("fuzz/seeds/jpeg_in_tiff/bars_16x8"));
    QVERIFY(seed.open(QIODevice::ReadOnly));
    const QByteArray bytes = seed.readAll();
    // Both files come from the same bytes, the second holding just the first 300, so the cut is
    // the sole difference between the one that opens and the one that does not.
    for (const auto& [name, data] : {std::pair{"bars.tif", bytes}, {"cut.tif", bytes.left(300)}}) {
      QFile file(dir.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(data);
    }
    {
      // The cut file goes first, while the window has no tabs, so a count of 0 afterwards proves
      // the failed open left nothing behind. The block ends this script before the good file is
      // opened, which should need no dialog.
      DialogScript answer({on<OxMessageBox>([](OxMessageBox* box) { clickBox(box, kMsgOk); })});
      m_window->onShowImage(QFileInfo(dir.filePath("cut.tif")));
      QCOMPARE(answer.done, 1);
    }
    QCOMPARE(m_window->tabWidget()->count(), 0);
    m_window->onShowImage(QFileInfo(dir.filePath("bars.tif")));
    QCOMPARE(m_window->tabWidget()->count(), 1);
    const QImage image = m_window->currentView()->image();
    QCOMPARE(image.size(), QSize(16, 8));
    // JPEG is lossy, so the red value is checked against a bound and not for an exact number.
    QVERIFY(qRed(image.pixel(0, 0)) > 128);  // the first bar is light grey
  }

  // A capture whose save fails keeps its tab: the user is told why, gets the
  // dialog again, and may give up with the image still there.
  void aFailedSaveKeepsTheImageAndItsTab() {
    QTemporaryDir dir;
    auto* view = new OxImageView(true);
    // The view is given no title, so the window supplies one. The test reads it from the tab
    // instead of assuming its wording.
    m_window->addView(view, QString(), 40, 30, 0.0, true);
    view->setImage(filled(Qt::yellow));
    OxTabWidget* tabs = m_window->tabWidget();
    QString title = tabs->tabText(0);
    QString failureText, promptText;
    // The steps are answered in this order: yes to saving, a path in a folder that does not exist,
    // the failure message, then the second file dialog, whose rejection calls off the close.
    DialogScript script({on<OxMessageBox>([&](OxMessageBox* box) {  // save before closing? names the image
                           promptText = box->findChild<QLabel*>()->text();
                           clickBox(box, kMsgYes);
                         }),
                         on<QFileDialog>([&](QFileDialog* d) {  // a folder that does not exist
                           chooseFile(d, dir.path() + "/missing/x.png");
                         }),
                         on<OxMessageBox>([&](OxMessageBox* box) {
                           failureText = box->findChild<QLabel*>()->text();
                           clickBox(box, kMsgOk);
                         }),
                         on<QFileDialog>([](QFileDialog* d) { d->reject(); })});
    // The slot is invoked by name. Caller and tabs share a thread, so the call runs at once and
    // returns after the dialogs are finished, which lets done be compared on the next line.
    QMetaObject::invokeMethod(tabs, "closeWidgetAt", Q_ARG(int, 0));
    QCOMPARE(script.done, 4);
    QVERIFY(title.endsWith('*'));
    title.chop(1);  // the prompt names the image, without the mark of changes
    QVERIFY2(promptText.contains("\"" + title + "\""), qPrintable(promptText));
    QVERIFY(failureText.contains(dir.path() + "/missing/x.png"));
    QCOMPARE(tabs->count(), 1);
    QVERIFY(view->isModified());
    // A name typed without an extension takes the chosen type's.
    DialogScript again({on<QFileDialog>([&](QFileDialog* d) {
      // The filter lists two patterns and the name gets the first of them: "snapshot" with "*.tif
      // *.tiff" becomes snapshot.tif.
      d->selectNameFilter("TIFF (*.tif *.tiff)");
      chooseFile(d, dir.path() + "/snapshot");
    })});
    m_window->onSaveImage();
    QCOMPARE(again.done, 1);
    QVERIFY(QFileInfo(dir.path() + "/snapshot.tif").isFile());
    // A successful save gives the tab the file's name and drops the mark of changes, whatever
    // title the capture had before.
    QCOMPARE(tabs->tabText(0), QString("snapshot.tif"));
    QCOMPARE(m_window->statusBar()->currentMessage(),
             formatLangText(langText("ids_savedto"), {QDir::toNativeSeparators(dir.path() + "/snapshot.tif")}));
    QVERIFY(!view->isModified());
    // The file is read back from disk by Qt, so this checks what was written and not what the view
    // still holds in memory.
    QCOMPARE(QImage(dir.path() + "/snapshot.tif").pixelColor(1, 1), QColor(Qt::yellow));
  }

  // Saving on closing tells the file written on the status line, not the
  // save made before of another image; the question names the image
  // without its mark of changes.
  void savingOnCloseTellsItsFile() {
    QTemporaryDir dir;
    auto* first = new OxImageView(true);
    m_window->addView(first, "snap1.tif", 40, 30, 0.0, true);
    first->setImage(filled(Qt::red));
    auto* second = new OxImageView(true);
    m_window->addView(second, "snap2.png", 40, 30, 0.0, true);
    second->setImage(filled(Qt::blue));
    // The second view is the current one, so this saves snap2.png and puts its name on the status
    // line. That older message is what a close that reports nothing new would leave there.
    DialogScript save({on<QFileDialog>([&](QFileDialog* d) { chooseFile(d, dir.path() + "/snap2.png"); })});
    m_window->onSaveImage();
    QCOMPARE(save.done, 1);
    QString prompt;
    DialogScript closing({on<OxMessageBox>([&](OxMessageBox* box) {
                            prompt = box->findChild<QLabel*>()->text();
                            clickBox(box, kMsgYes);
                          }),
                          on<QFileDialog>([&](QFileDialog* d) { chooseFile(d, dir.path() + "/snap1.tif"); })});
    OxTabWidget* tabs = m_window->tabWidget();
    // The mark shows that the first save did not touch this image, so closing its tab must still
    // raise the question.
    QCOMPARE(tabs->tabText(0), QString("snap1.tif*"));
    QMetaObject::invokeMethod(tabs, "closeWidgetAt", Q_ARG(int, 0));
    QCOMPARE(closing.done, 2);
    QVERIFY2(prompt.contains("\"snap1.tif\""), qPrintable(prompt));
    QVERIFY(QFileInfo(dir.path() + "/snap1.tif").isFile());
    QCOMPARE(m_window->statusBar()->currentMessage(),
             formatLangText(langText("ids_savedto"), {QDir::toNativeSeparators(dir.path() + "/snap1.tif")}));
  }

  // A recording, or a triggered Sequence that saves its frames to file
  // (the trigger options' third show mode), whose folder cannot be made (a
  // file stands where it should be) says which folder, and starts or
  // writes nothing.
  void unmakeableFolderIsNamed_data() {
    QTest::addColumn<bool>("triggered");
    QTest::newRow("recording") << false;
    QTest::newRow("triggered frame") << true;
  }
  void unmakeableFolderIsNamed() {
    QFETCH(bool, triggered);
    QTemporaryDir dir;
    const QString folder = dir.path() + (triggered ? "/Pictures" : "/Videos");
    // An ordinary file takes the folder's name, so making a directory there fails without any need
    // to change permissions.
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString text;
    // Both rows end in the same message, so this step is shared: it is the second dialog of the
    // triggered row and the single one of the recording row.
    const DialogStep noPath = on<OxMessageBox>([&](OxMessageBox* box) {
      text = box->findChild<QLabel*>()->text();
      clickBox(box, kMsgOk);
    });
    if (triggered) {
      DialogScript script({on<OxTriggerOptionDlg>([&](OxTriggerOptionDlg* d) {
                             // Show modes count from 0, so 2 is the third one, which saves frames
                             // to file.
                             d->setShowMode(2);
                             // The panel hands out its rules by value: changing the copy has no
                             // effect until setSaveSettings puts it back. The recording branch
                             // follows the same steps.
                             SaveSettings rules = d->savePanel()->saveSettings();
                             rules.image.folder = folder;
                             d->savePanel()->setSaveSettings(rules);
                             d->accept();
                           }),
                           noPath});
      m_window->onOpenTriggerOptionDlg();
      // The dialog is accepted without complaint about the folder. The message comes when the
      // first frame arrives and has to be saved, which is why it is the script's second step.
      m_window->onMultiTrigger(filled(Qt::red));
      QCOMPARE(script.done, 2);
      // The blocking file is still the folder's one entry, so the frame was not written elsewhere
      // under it.
      QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"Pictures"});
    } else {
      SaveSettings rules = m_window->settingsDialog()->savePanel()->saveSettings();
      rules.video.folder = folder;
      m_window->settingsDialog()->savePanel()->setSaveSettings(rules);
      DialogScript script({noPath});
      // An empty path is how the caller learns that there is nowhere to record to.
      QCOMPARE(m_window->getSaveFilePath(kMediumVideo), QString());
      QCOMPARE(script.done, 1);
    }
    QCOMPARE(text, "Failed to make path: " + QDir::toNativeSeparators(folder));
  }

  // The save dialog names its types; none of its entries is blank.
  void saveDialogNamesItsTypes() {
    auto* view = new OxImageView(true);
    m_window->addView(view, QString(), 40, 30, 0.0, true);
    QStringList filters;
    DialogScript script({on<QFileDialog>([&](QFileDialog* d) {
      filters = d->nameFilters();
      d->reject();
    })});
    m_window->onSaveImage();
    QCOMPARE(filters.size(), 5);
    // Takes the text before the first parenthesis, as the CSV test does, so an entry that consists
    // of patterns alone counts as blank.
    for (const QString& f : filters) QVERIFY(!f.section('(', 0, 0).trimmed().isEmpty());
  }

  // Settings: a cancelled run changes nothing; an accepted one takes every page.
  void settingsDialogTakesItsPagesOnlyWhenAccepted() {
    const MainSettings before = m_window->settings();
    QCOMPARE(before.language, QString("en"));
    OxSetDlg* dialog = m_window->settingsDialog();
    // The same three edits serve both runs, one on each page, so the way the dialog ends is all
    // that separates the cancelled run from the accepted one.
    auto edit = [dialog] {
      dialog->langPanel()->setLanguageCode("def");
      dialog->optionPanel()->list()->item(5)->setData(Qt::CheckStateRole, Qt::Unchecked);
      dialog->shapePanel()->onDefBtnClicked();
    };
    DialogScript cancel({on<OxSetDlg>([&](OxSetDlg* d) {
      edit();
      d->reject();
    })});
    m_window->onSetting();
    QCOMPARE(m_window->settings().language, before.language);
    QCOMPARE(m_window->settings().measureColumns, before.measureColumns);
    DialogScript accept({on<OxSetDlg>([&](OxSetDlg* d) {
      edit();
      d->accept();
    })});
    m_window->onSetting();
    QCOMPARE(m_window->settings().language, QString("def"));
    // The fallback is true, so a list too short to have an entry 5 fails here instead of passing
    // as an unchecked column.
    QVERIFY(!m_window->settings().measureColumns.value(5, true));
    QCOMPARE(m_window->settings().defaultPens.size(), kShapeTypeCount);
    QCOMPARE(m_window->settings().defaultPens.at(3).color, defaultShapeColor(3));
    // Sized by the language list: 21 lines of the font, 7/2 wide and 5/2 high.
    const int p = 21 * QFontMetrics(QApplication::font()).height();
    // With a font height of 16, p is 336 and the size 1176 x 840. Multiplying before dividing
    // matters for odd values: a height of 15 gives p = 315 and a width of 2205 / 2 = 1102, while 7
    // / 2 taken first would give just 945.
    QCOMPARE(dialog->size(), QSize(p * 7 / 2, p * 5 / 2));
  }

  // Pens changed in the settings reach the views already open: a point
  // drawn there afterwards takes them.
  void changedPensReachOpenViews() {
    // The view is opened before the settings run, so it has already been set up with the old pens
    // when the new ones are accepted.
    auto* view = new OxImageView(false);
    m_window->addView(view, "open", 100, 80, 0.0, true);
    view->setImage(QImage(100, 80, QImage::Format_RGB888));
    DialogScript accept({on<OxSetDlg>([](OxSetDlg* d) {
      // The list is a copy indexed by shape type. Only the point's pen is changed in it, and the
      // whole list is then set back.
      QList<ShapePen> pens = d->shapePanel()->defaultPens();
      pens[kShapePoint].width = 12;
      pens[kShapePoint].color = QColor(Qt::cyan);
      d->shapePanel()->setDefaultPens(pens);
      d->accept();
    })});
    m_window->onSetting();
    QCOMPARE(m_window->settings().defaultPens.at(kShapePoint).width, 12);
    OxMeasureManager* manager = view->measureManager();
    manager->setTool(kToolPoint);
    const QPointF at(30, 20);
    // The events go straight to the manager, with the position given both in the event and as an
    // argument, so the view need not be shown on screen.
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    manager->mousePressEvent(&press, at);
    // A release names the left button as the cause but no button as still held, as Qt reports it.
    // Press and release at one spot complete the point.
    QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    manager->mouseReleaseEvent(&release, at);
    QCOMPARE(manager->shapes().size(), 1);
    QCOMPARE(manager->shapes().first()->penWidth, 12);
    QCOMPARE(manager->shapes().first()->penColor, QColor(Qt::cyan));
  }

  // Clicking one of the first three columns must leave it on, and a list of flags of the wrong
  // length must leave the page as it was.
  void optionPageKeepsTheFixedColumnsAndIgnoresWrongLists() {
    OxOptionPanel page;
    const QList<bool> all = page.columnFlags();
    QVERIFY(all.size() > 3);
    for (int i = 0; i < 3; ++i) {  // visibility, lock, type
      page.onItemClicked(page.list()->item(i == 2 ? 2 : i));
      QVERIFY(page.columnFlags().at(i));
    }
    // One flag for a page of more than three columns: the list is dropped as a whole, so column 0
    // is not switched off either.
    page.setColumnFlags({false});
    QCOMPARE(page.columnFlags(), all);
    OxLangPanel lang;
    // A code the page does not offer leaves no language chosen, which languageCode() reports as an
    // empty string. A known code can still be chosen afterwards.
    lang.setLanguageCode("xx");
    QCOMPARE(lang.languageCode(), QString());
    lang.setLanguageCode("en");
    QCOMPARE(lang.languageCode(), QString("en"));
  }

  // The language page offers the system's language, English and only those
  // other languages whose file lies in the language folder.
  void languagePageOffersTheShippedFiles() {
    // Reads the code each button carries as a property, in the order the buttons were created, so
    // the comparisons below check the order on the page as well as the choice.
    const auto codes = [](const OxLangPanel& page) {
      QStringList list;
      for (const QRadioButton* b : page.findChildren<QRadioButton*>()) list << b->property("code").toString();
      return list;
    };
    QCOMPARE(codes(OxLangPanel()), QStringList({"def", "en"}));  // the program's folder ships en.xml alone
    QTemporaryDir dir;
    // The files stay empty, as being there is enough to be offered. xx.xml checks the reverse: a
    // file alone does not add a language the page does not know.
    for (const char* name : {"en.xml", "ja.xml", "de.xml", "xx.xml"}) {
      QFile file(dir.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    OxLangPanel page(nullptr, dir.path() + "/");
    // German comes before Japanese although its file was made later, so the order is the page's
    // own and not that of the files' creation.
    QCOMPARE(codes(page), QStringList({"def", "en", "de", "ja"}));
    // No fr.xml lies in this folder, so the code is refused like an unknown one and the choice is
    // empty.
    page.setLanguageCode("fr");
    QCOMPARE(page.languageCode(), QString());
    page.setLanguageCode("de");
    QCOMPARE(page.languageCode(), QString("de"));
  }

  // The I/O page follows the line, GPIO and output-mode choices.
  void triggerDialogFollowsTheLineChoices() {
    OxTriggerOptionDlg dialog;
    TriggerOption option;
    option.values[5] = 100;
    option.values[6] = 200;
    dialog.setOption(option);
    using D = OxTriggerOptionDlg;
    dialog.combo(D::kLine)->setCurrentIndex(2);
    QCOMPARE(dialog.lineFormatLabel()->text(), QString("TTL"));
    QCOMPARE(dialog.combo(D::kInverter)->currentIndex(), 1);
    QCOMPARE(dialog.box(D::kDebounce)->value(), 200);
    QVERIFY(dialog.combo(D::kGpio)->isEnabled());
    dialog.combo(D::kLine)->setCurrentIndex(0);
    QCOMPARE(dialog.lineFormatLabel()->text(), langText("ids_ioctrloc"));
    QCOMPARE(dialog.box(D::kDebounce)->value(), 100);
    dialog.combo(D::kLine)->setCurrentIndex(2);
    dialog.combo(D::kGpio)->setCurrentIndex(1);  // output
    QVERIFY(dialog.combo(D::kOutputMode)->isEnabled());
    QVERIFY(!dialog.box(D::kDebounce)->isEnabled());
    // The two boxes exclude each other: output mode 3 uses the user value, mode 5 the strobe
    // delay.
    dialog.combo(D::kOutputMode)->setCurrentIndex(3);
    QVERIFY(dialog.box(D::kUserValue)->isEnabled());
    QVERIFY(!dialog.box(D::kStrobeDelay)->isEnabled());
    dialog.combo(D::kOutputMode)->setCurrentIndex(5);
    QVERIFY(dialog.box(D::kStrobeDelay)->isEnabled());
    QVERIFY(!dialog.box(D::kUserValue)->isEnabled());
    // Line 1: the box shows 0, and accepting stores it as the line-0/1 value.
    dialog.combo(D::kLine)->setCurrentIndex(1);
    QCOMPARE(dialog.box(D::kDebounce)->value(), 0);
    dialog.box(D::kDebounce)->setValue(42);
    QMetaObject::invokeMethod(&dialog, "onAccept");
    QCOMPARE(dialog.option().values[5], 42);
    QCOMPARE(dialog.option().values[6], 200);
    QCOMPARE(dialog.option().values[0], 1);
    QCOMPARE(dialog.tabs()->count(), 2);
    dialog.setIoTabShown(false);
    QCOMPARE(dialog.tabs()->count(), 1);
    // The save page can be edited only in a show mode that writes files, so mode 2 enables it and
    // mode 0 disables it again.
    dialog.setShowMode(2);
    QVERIFY(dialog.savePanel()->isEnabled());
    dialog.setShowMode(0);
    QVERIFY(!dialog.savePanel()->isEnabled());
  }

  // Callers get 0 from interval() when every frame is taken, and 0 from count() when the number of
  // frames is not limited by the check box.
  void timeLapseDialogGivesZeroForWhatIsOff() {
    OxAutoCaptureDlg dialog;
    QCOMPARE(dialog.interval(), 5);
    QCOMPARE(dialog.count(), 10);
    QVERIFY(!dialog.everyFrameRadio()->isChecked());
    dialog.everyFrameRadio()->setChecked(true);
    QCOMPARE(dialog.interval(), 0);
    dialog.countCheck()->setChecked(false);
    QCOMPARE(dialog.count(), 0);
    // A minimum of 1 means the interval box itself cannot yield 0, which stays reserved for the
    // every-frame choice.
    QCOMPARE(dialog.intervalBox()->minimum(), 1);
    QCOMPARE(dialog.intervalBox()->maximum(), 3600);
    QCOMPARE(dialog.countBox()->maximum(), 9999);
  }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
