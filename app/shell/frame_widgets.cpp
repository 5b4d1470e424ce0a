/*
 * Implements the frame's small widgets, which turn clicks into signals and leave the consequences
 * to the receivers. The dock bar pairs the actions of its group with its panels by position and
 * shows at most one panel at a time in a separate column. The processing bar keeps one flag per
 * process and sends the same signal for start and stop.
 */
#include "frame_widgets.h"

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/dpi.h"
#include "common/lang.h"
#include "panels/hist_panel.h"
#include "panels/panel.h"

OxDockTitle::OxDockTitle(int index, QWidget* parent) : QWidget(parent), m_index(index) {
  setStyleSheet(";");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* button = new QPushButton(QIcon(":/images/hide.svg"), QString(), this);
  button->setMinimumSize(20, 20);
  button->setStyleSheet("border: 0px");
  layout->addWidget(button, 0, Qt::AlignRight);
  connect(button, &QPushButton::clicked, this, &OxDockTitle::hideDock);
}

// closeDock is sent with the index from construction even when the parent is not a dock.
void OxDockTitle::onClickClose() {
  if (auto* dock = qobject_cast<QDockWidget*>(parentWidget())) dock->close();
  emit closeDock(m_index);
}

OxDockBar::OxDockBar(QWidget* parent) : QToolBar(parent) {
  m_group = new QActionGroup(this);
  m_group->setExclusive(true);
  connect(m_group, &QActionGroup::triggered, this, &OxDockBar::onActionTriggered);
  setIconSize(QSize(dpiScaled(20), dpiScaled(20)));
  setFloatable(false);
  setMovable(false);
  setAllowedAreas(Qt::LeftToolBarArea);
  setOrientation(Qt::Vertical);
  QAction* show = addAction(QIcon(":/images/show.svg"), QString());
  connect(show, &QAction::triggered, this, &OxDockBar::onHide);
  addSeparator();
  // An empty, disabled action that marks the end of the panel buttons: addPanel inserts before it,
  // so they keep the order of adding.
  m_anchor = addAction(QString());
  m_anchor->setEnabled(false);
  // The column is a child of the bar's parent, not of the bar, which would clip it to its own
  // area.
  m_popup = new QWidget(parent);
  m_popupLayout = new QVBoxLayout(m_popup);
  m_popupLayout->setSpacing(3);
  m_popupLayout->setContentsMargins(1, 1, 1, 1);
  m_popup->hide();
  setStyleSheet(";border-bottom: none;");
}

QList<QAction*> OxDockBar::panelActions() const { return m_group->actions(); }

void OxDockBar::addPanel(OxPanel* panel) {
  if (!panel) return;
  // An action created with the group as its parent joins the group by itself. It is appended there
  // as the panel is to m_panels, so both share one index.
  auto* action = new QAction(OxPanel::createIcon(panel->iconPath()), panel->title(), m_group);
  action->setCheckable(true);
  action->setChecked(false);
  m_panels << panel;
  insertAction(m_anchor, action);
}

void OxDockBar::clear() {
  m_popup->hide();
  // actions() returns its own list, so removing actions inside the loop does not disturb it. The
  // panels are not deleted.
  for (QAction* action : m_group->actions()) {
    m_group->removeAction(action);
    removeAction(action);
    delete action;
  }
  m_panels.clear();
  m_current = nullptr;
}

// A click shows the panel beside its button, kept within the bar's height;
// a click on the shown panel's button closes the column.
void OxDockBar::onActionTriggered(QAction* action) {
  const int c = m_group->actions().indexOf(action);
  for (OxPanel* panel : m_panels) panel->hide();
  // In an exclusive group a click cannot uncheck the checked button, though triggered still fires.
  // It is unchecked by hand here and checked again below if its panel is to be shown.
  if (c >= 0) m_group->actions().at(c)->setChecked(false);
  m_popup->hide();
  if (c < 0 || c >= m_panels.size()) return;
  OxPanel* panel = m_panels.at(c);
  if (panel == m_current) {
    m_current = nullptr;
    return;
  }
  action->setChecked(true);
  m_popup->show();
  m_popupLayout->addWidget(panel);
  panel->show();
  m_popup->adjustSize();
  const QWidget* button = widgetForAction(action);
  int y = button ? button->geometry().top() : 0;
  // With a bar 600 high, a column of 250 and a button at 400, the column would end at 650, so it
  // moves up to 350.
  if (y + m_popup->height() > height()) y = height() - m_popup->height();
  const QPoint at(width() + 2, y);
  m_popup->move(m_popup->parentWidget() ? mapTo(m_popup->parentWidget(), at) : mapToGlobal(at));
  m_popup->raise();
  m_current = panel;
  if (auto* hist = qobject_cast<OxHistPanel*>(panel)) hist->onHideStatusChanged();
}

void OxDockBar::onHide() {
  for (QAction* action : m_group->actions()) action->setChecked(false);
  hide();
  // Without this, the next click on the same button would count as closing its panel.
  m_current = nullptr;
  emit sideBarHidden(false);
}

OxStatusBarItem::OxStatusBarItem(const QString& text, QWidget* parent) : QLabel(parent) {
  setContentsMargins(10, 0, 10, 0);
  setItemText(text);
}

void OxStatusBarItem::setItemText(const QString& text) {
  // A hidden item takes no room in the status bar, so an empty text removes it from view.
  setHidden(text.isEmpty());
  setText(text);
  update();
}

void OxStatusBarItem::mouseDoubleClickEvent(QMouseEvent*) { emit itemDoubleClicked(); }

OxAdvBar::OxAdvBar(QWidget* parent) : QToolBar(parent) {
  setStyleSheet(";");
  setIconSize(QSize(g_toolIconSize, g_toolIconSize));
  setAllowedAreas(Qt::TopToolBarArea);
  setFloatable(false);
  m_stitch = addAction(QIcon(":/images/evf.svg"), langText("ids_stitch"));
  m_edf = addAction(QIcon(":/images/edf.svg"), langText("ids_edf"));
  connect(m_stitch, &QAction::triggered, this, &OxAdvBar::onEVFActionClicked);
  connect(m_edf, &QAction::triggered, this, &OxAdvBar::onEDFActionClicked);
  m_stitch->setShortcut(QKeySequence("Alt+T"));
  m_edf->setShortcut(QKeySequence("Alt+F"));
  setActionsEnabled(false);
}

void OxAdvBar::setActionsEnabled(bool on) {
  m_stitch->setEnabled(on);
  m_edf->setEnabled(on);
}

// The first click disables the other action, the second enables it again. Both send the same
// signal, so a receiver has to treat it as a toggle.
void OxAdvBar::onEVFActionClicked() {
  const bool wasRunning = m_stitching;
  m_stitching = !m_stitching;
  m_edf->setEnabled(wasRunning);
  emit process(kAdvStitch);
}

void OxAdvBar::onEDFActionClicked() {
  const bool wasRunning = m_edfRunning;
  m_edfRunning = !m_edfRunning;
  m_stitch->setEnabled(wasRunning);
  emit process(kAdvEdf);
}

// Sends the signal a second click would send, but leaves the enabled states alone;
// MainWindow::setAdvBarEnabled sets them right after.
void OxAdvBar::stopProcess() {
  if (m_stitching) {
    m_stitching = false;
    emit process(kAdvStitch);
  } else if (m_edfRunning) {
    m_edfRunning = false;
    emit process(kAdvEdf);
  }
}
