/*
 * Provides the collapsible frame that concrete panels fill: a header bar above a group box, in a
 * normal and a side-bar presentation. initPanel() asks the derived class for both parts, stacks
 * them and connects the bar's switchHideStatus to hideGroupBox(), so a mouse release seen by the
 * bar's event filter toggles the body. Panel and bar each keep their own side-bar flag, so the
 * mode has to be changed through the panel, which updates both.
 */
#include "panel.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/dpi.h"
#include "common/lang.h"
#include "tool_button.h"

namespace {
const char kHeaderStyle[] = "background-color: rgb(190, 190, 190);";
const char kBodyStyle[] = ";";
// Dark text on every control, and a lighter one on a disabled control, so
// that what the camera or mode cannot use does not read as live. The title
// button takes no clicks by design and keeps the dark text.
const char kPanelStyle[] =
    "*{color:rgb(38, 38, 38);} *:disabled{color:rgb(150, 150, 150);} "
    "OxToolButton:disabled{color:rgb(38, 38, 38);}";
const char kCollapseStyle[] =
    "QPushButton{border:0px;background-color: qlineargradient(spread:reflect, x1:0, y1:0, "
    "x2:0, y2:1, stop:0 rgba(90, 90, 90, 0), stop:1 rgba(50, 50, 50, 0));}";
const char kCollapseIcon[] = ":/images/collapse.svg";
const char kExpandIcon[] = ":/images/expansion.svg";
}  // namespace

OxNavBar::OxNavBar(const QIcon& icon, const QString& title, QWidget* parent) : QToolBar(parent) {
  initBar(icon, title);
  setAttribute(Qt::WA_MouseTracking);
  installEventFilter(this);
}

void OxNavBar::initBar(const QIcon& icon, const QString& label) {
  m_barLayout = new QHBoxLayout;
  m_barLayout->setContentsMargins(0, 0, 0, 0);
  m_titleButton = new OxToolButton(icon, label, this);
  m_titleButton->installEventFilter(this);
  m_collapseButton = new QPushButton;
  m_collapseButton->setIcon(QIcon(kCollapseIcon));
  m_collapseButton->setFlat(true);
  m_collapseButton->setStyleSheet(kCollapseStyle);
  m_collapseButton->installEventFilter(this);
  m_container = new QWidget;
  layoutItems(false);
  // Installing the layout gives the widgets already placed in it m_container as their parent; the
  // collapse button was created without one.
  m_container->setLayout(m_barLayout);
  addWidget(m_container);
  setFixedHeight(dpiScaled(28));
  setAutoFillBackground(true);
}

// Takes the items out and lays them again; the widgets themselves survive.
void OxNavBar::layoutItems(bool sideBar) {
  while (QLayoutItem* item = m_barLayout->takeAt(0)) delete item;
  if (sideBar) {
    m_barLayout->addStretch(0);
    m_barLayout->addWidget(m_titleButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_barLayout->addStretch(0);
    return;
  }
  m_barLayout->addWidget(m_titleButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
  m_barLayout->addStretch(0);
  m_barLayout->addWidget(m_collapseButton, 0, Qt::AlignRight | Qt::AlignVCenter);
}

void OxNavBar::setSideBarMode(bool on) {
  m_sideBar = on;
  applySideBarMode();
}

void OxNavBar::switchSideBarMode() { setSideBarMode(!m_sideBar); }

void OxNavBar::applySideBarMode() {
  // The filter ignores Leave in side-bar mode, so a pointing hand pushed on
  // Enter is taken back here rather than left on the application.
  if (m_sideBar && m_cursorPushed) {
    QApplication::restoreOverrideCursor();
    m_cursorPushed = false;
  }
  m_titleButton->setIconHidden(m_sideBar);
  m_collapseButton->setVisible(!m_sideBar);
  layoutItems(m_sideBar);
}

void OxNavBar::setCollapsedIcon(bool collapsed) {
  m_collapseButton->setIcon(QIcon(collapsed ? kExpandIcon : kCollapseIcon));
}

bool OxNavBar::eventFilter(QObject* watched, QEvent* event) {
  // In side-bar mode the body always shows, so clicks on the bar must not toggle it. Every path
  // returns false, so the filter only observes and the widgets still receive their events.
  if (m_sideBar) return false;
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonRelease &&
      (watched == m_titleButton || watched == this || watched == m_collapseButton)) {
    emit switchHideStatus();
  } else if (watched == this && type == QEvent::Enter && !m_cursorPushed) {
    // Override cursors form a stack for the whole application. m_cursorPushed pairs each push with
    // one restore, so a repeated Enter or a stray Leave cannot unbalance it.
    QApplication::setOverrideCursor(Qt::PointingHandCursor);
    m_cursorPushed = true;
  } else if (watched == this && type == QEvent::Leave && m_cursorPushed) {
    QApplication::restoreOverrideCursor();
    m_cursorPushed = false;
  }
  return false;
}

OxPanel::OxPanel(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

QIcon OxPanel::createIcon(const QString& path) {
  QIcon icon;
  icon.addFile(path, QSize(), QIcon::Normal, QIcon::Off);
  // The same file serves the disabled state, since Qt would otherwise derive a greyed icon for a
  // disabled button.
  icon.addFile(path, QSize(), QIcon::Disabled, QIcon::Off);
  return icon;
}

void OxPanel::makeHeader(const QString& iconPath, const char* titleKey, QWidget* barParent) {
  m_iconPath = iconPath;
  m_title = langText(titleKey);
  m_header = new OxNavBar(createIcon(m_iconPath), m_title, barParent);
}

void OxPanel::makeBody(QLayout* controls) {
  m_body = new QGroupBox;
  // The group box takes ownership of the layout and becomes the parent of the controls in it,
  // including those in nested layouts, so panels can create them without a parent.
  m_body->setLayout(controls);
}

// Calls virtual methods, so it has to run from the constructor of the concrete class or later;
// during the base constructor the overrides are not yet reachable. A part that was not made stays
// null and is skipped.
void OxPanel::initPanel() {
  initHeader();
  if (m_header) connect(m_header, &OxNavBar::switchHideStatus, this, &OxPanel::hideGroupBox);
  initBody();
  m_layout = new QVBoxLayout;
  if (m_header) {
    m_header->setStyleSheet(kHeaderStyle);
    m_layout->addWidget(m_header, 0);
  }
  if (m_body) {
    m_body->setAlignment(Qt::AlignTop);
    m_body->setStyleSheet(kBodyStyle);
    m_layout->addWidget(m_body, 0);
  }
  m_layout->setContentsMargins(0, 0, 0, 0);
  m_layout->setSpacing(0);
  setLayout(m_layout);
  setStyleSheet(kPanelStyle);
}

void OxPanel::hideGroupBox() {
  if (m_sideBar) return;
  m_collapsed = !m_collapsed;
  if (m_body) m_body->setVisible(!m_collapsed);
  if (m_header) m_header->setCollapsedIcon(m_collapsed);
  // The hook runs after the state has changed, so isGroupBoxHidden() already gives the new value
  // inside it.
  onHideStatusChanged();
}

void OxPanel::setSideBarMode(bool on) {
  m_sideBar = on;
  if (m_header) m_header->setSideBarMode(on);
  applyMode();
}

void OxPanel::switchSideBarMode() {
  m_sideBar = !m_sideBar;
  applyMode();
  if (m_header) m_header->switchSideBarMode();
}

void OxPanel::applyMode() {
  // m_collapsed survives side-bar mode: a collapsed panel shows its body while in the side bar and
  // hides it again on leaving.
  if (m_body) m_body->setVisible(m_sideBar || !m_collapsed);
  setMaximumWidth(dpiScaled(m_sideBar ? 320 : 640));
}

void OxPanel::setBodyEnabled(bool on) {
  // The header stays usable. A control disabled by its own setter remains disabled when the body
  // is enabled again.
  if (m_body) m_body->setEnabled(on);
}
