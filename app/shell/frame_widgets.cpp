#include "frame_widgets.h"

#include <QAction>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QPushButton>

#include "dpi.h"
#include "lang.h"

OxDockTitle::OxDockTitle(int index, QWidget* parent) : QWidget(parent), m_index(index) {
  setStyleSheet(";");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* button = new QPushButton(QIcon(":/images/hide.png"), QString(), this);
  button->setMinimumSize(20, 20);
  button->setStyleSheet("border: 0px");
  layout->addWidget(button, 0, Qt::AlignRight);
  connect(button, &QPushButton::clicked, this, &OxDockTitle::hideDock);
}

void OxDockTitle::onClickClose() {
  if (auto* dock = qobject_cast<QDockWidget*>(parentWidget())) dock->close();
  emit closeDock(m_index);
}

OxDockBar::OxDockBar(QWidget* parent) : QToolBar(parent) {
  setIconSize(QSize(dpiScaled(20), dpiScaled(20)));
  setFloatable(false);
  setMovable(false);
  setAllowedAreas(Qt::LeftToolBarArea);
  setOrientation(Qt::Vertical);
  QAction* show = addAction(QIcon(":/images/show.png"), QString());
  connect(show, &QAction::triggered, this, &OxDockBar::onHide);
  addSeparator();
  setStyleSheet(";border-bottom: none;");
}

void OxDockBar::clear() {}

void OxDockBar::onHide() {
  hide();
  emit sideBarHidden(false);
}

OxStatusBarItem::OxStatusBarItem(const QString& text, QWidget* parent) : QLabel(parent) {
  setContentsMargins(10, 0, 10, 0);
  setItemText(text);
}

void OxStatusBarItem::setItemText(const QString& text) {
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

void OxAdvBar::stopProcess() {
  if (m_stitching) {
    m_stitching = false;
    emit process(kAdvStitch);
  } else if (m_edfRunning) {
    m_edfRunning = false;
    emit process(kAdvEdf);
  }
}
