/*
 * Checks OxMessageBox from the outside: which buttons a bit mask produces and in what order, which
 * code execBox returns for a key press, a rejection or a scripted answer, and how the window and
 * its text are set up. The captions are put into the language table once before the tests run, and
 * the button checks compare against them.
 */
#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include "common/lang.h"
#include "common/message_box.h"
#include "dialog_answer.h"

class MessageBoxTest : public QObject {
  Q_OBJECT
  LangTable m_table;

 private slots:
  void initTestCase() {
    initLangTable(m_table);
    // The expected captions further down repeat these texts, so a change here needs the same
    // change there.
    const QList<QPair<QString, QString>> texts = {{"ids_yes", "Yes"},
                                                  {"ids_no", "No"},
                                                  {"IDD_PROMTSAVE.yes", "Yes All"},
                                                  {"IDD_PROMTSAVE.no", "No All"},
                                                  {"IDD_SFT.con", "Go on"},
                                                  {"ids_cancel", "Cancel"},
                                                  {"ids_ok", "OK"},
                                                  {"IDD_SFT.res", "Again"}};
    for (const auto& t : texts) m_table.insert(t.first, t.second);
  }

  void buttonsFollowTheFixedOrder_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QStringList>("texts");
    // 192 is 64 + 128, giving Cancel and OK.
    QTest::newRow("ok cancel") << 192 << QStringList{"Cancel", "OK"};
    QTest::newRow("save prompt pair") << 12 << QStringList{"Yes All", "No All"};
    QTest::newRow("all eight") << 255
                               << QStringList{"Yes", "No", "Yes All", "No All", "Go on", "Cancel", "OK", "Again"};
    // The mask is 384; bit 256 adds no button, so just 128 shows.
    QTest::newRow("high bits ignored") << (256 | 128) << QStringList{"OK"};
    QTest::newRow("none") << 0 << QStringList{};
  }
  void buttonsFollowTheFixedOrder() {
    QFETCH(int, buttons);
    QFETCH(QStringList, texts);
    OxMessageBox box(nullptr, "text", buttons, 128);
    QStringList shown;
    // The list follows child order, so the comparison checks sequence as well as content.
    for (auto* b : box.findChildren<OxMessageButton*>()) shown << b->text();
    QCOMPARE(shown, texts);
  }

  void keysAndClicksGiveTheCodes() {
    {
      OxMessageBox box(nullptr, "text", 192, 128);
      // Queued before execBox because that call blocks; the timer fires once its event loop runs.
      QTimer::singleShot(0, [&] { QTest::keyClick(&box, Qt::Key_Return); });
      QCOMPARE(box.execBox(), 128);
    }
    {
      OxMessageBox box(nullptr, "text", 192, 128);
      QTimer::singleShot(0, [&] { QTest::keyClick(&box, Qt::Key_Escape); });
      QCOMPARE(box.execBox(), 64);
    }
    {
      // With no buttons at all, rejecting still yields 64, the code Escape gives above.
      OxMessageBox box(nullptr, "text", 0, 128);
      QTimer::singleShot(0, [&] { box.reject(); });
      QCOMPARE(box.execBox(), 64);
    }
    DialogAnswerer answers({8});
    OxMessageBox box(nullptr, "text", 79, 2);
    QCOMPARE(box.execBox(), 8);
    QCOMPARE(answers.shown.value(0).defaultButton, QString("Yes"));
  }

  void windowAndText() {
    OxMessageBox box(nullptr, "<b>bold</b>", 128, 128);
    QCOMPARE(box.windowTitle(), QString("Mirovex"));
    QVERIFY(!(box.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(box.windowFlags() & Qt::WindowContextHelpButtonHint));
    auto* label = box.findChild<QLabel*>();
    QVERIFY(label);
    QVERIFY(Qt::mightBeRichText(label->text()));
    QCOMPARE(label->textFormat(), Qt::AutoText);
    // Equal minimum and maximum sizes mean the user can't resize the box.
    QCOMPARE(box.minimumSize(), box.maximumSize());
  }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
