// The side dock bar: one button per control panel, each showing its panel in
// a column beside the bar.
#include <QSignalSpy>
#include <QTest>

#include "common/lang.h"
#include "panels/cam_list_panel.h"
#include "shell/frame_widgets.h"

class DockBarTest : public QObject {
  Q_OBJECT
  LangTable m_lang;

 private slots:
  void initTestCase() { initLangTable(m_lang); }

  void buttonsShowTheirPanelBesideTheBar() {
    QWidget window;
    window.resize(800, 600);
    auto* bar = new OxDockBar(&window);
    bar->setGeometry(0, 0, 30, 150);
    auto* first = new OxCamListPanel(&window);
    auto* second = new OxCamListPanel(&window);
    first->setMinimumHeight(400);  // taller than the space below its button
    bar->addPanel(first);
    bar->addPanel(second);
    bar->addPanel(nullptr);
    window.show();
    const QList<QAction*> actions = bar->panelActions();
    QCOMPARE(actions.size(), 2);
    QVERIFY(actions[0]->isCheckable() && !actions[0]->isChecked());

    actions[1]->trigger();
    QCOMPARE(bar->currentPanel(), second);
    QVERIFY(bar->popup()->isVisible() && second->isVisible() && actions[1]->isChecked());

    actions[0]->trigger();
    QCOMPARE(bar->currentPanel(), first);
    QVERIFY(!second->isVisible() && first->isVisible() && actions[0]->isChecked());
    // The column's bottom lines up with the bar's.
    const QRect popup = bar->popup()->geometry();
    QCOMPARE(popup.left(), bar->geometry().right() + 1 + 2);
    QCOMPARE(popup.bottom(), bar->geometry().bottom());

    // The shown panel's button again closes the column.
    actions[0]->trigger();
    QVERIFY(!bar->currentPanel());
    QVERIFY(!bar->popup()->isVisible() && !first->isVisible());
    QVERIFY(!actions[0]->isChecked());

    QSignalSpy hidden(bar, &OxDockBar::sideBarHidden);
    actions[1]->trigger();
    bar->onHide();
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(hidden[0][0].toBool(), false);
    QVERIFY(!bar->isVisible() && !bar->currentPanel());
    QVERIFY(!actions[1]->isChecked());

    bar->clear();
    QVERIFY(bar->panelActions().isEmpty());
    QVERIFY(!bar->popup()->isVisible());
  }
};

QTEST_MAIN(DockBarTest)
#include "dock_bar_test.moc"
