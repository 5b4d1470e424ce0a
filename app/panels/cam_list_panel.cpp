#include "cam_list_panel.h"

#include <QFrame>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
const char kLinkStyle[] = "QLabel{color:rgb(0, 100, 255); text-decoration: underline}";
const char kPlainStyle[] = "color:rgb(38, 38, 38);";

// Empties a layout item by item, nested layouts first. Widgets go later, not
// at once: a list refresh may run inside a slot of the label being removed.
void clearLayout(QLayout* layout) {
  while (QLayoutItem* item = layout->takeAt(0)) {
    if (QLayout* nested = item->layout()) {
      clearLayout(nested);
      delete nested;
      continue;
    }
    if (QWidget* widget = item->widget()) {
      widget->hide();
      widget->deleteLater();
    }
    delete item;
  }
}
}  // namespace

OxLabel::OxLabel(const QString& text, int kind, int index, QWidget* parent)
    : QLabel(text, parent), m_kind(kind), m_index(index) {}

void OxLabel::enterEvent(QEvent*) {
  if (m_kind == 0) return;
  setStyleSheet(kLinkStyle);
  setCursor(Qt::PointingHandCursor);
}

void OxLabel::leaveEvent(QEvent*) {
  if (m_kind == 0) return;
  setStyleSheet(kPlainStyle);
  setCursor(Qt::ArrowCursor);
}

void OxLabel::mousePressEvent(QMouseEvent* event) {
  if (m_kind != 0 && event->button() == Qt::LeftButton) emit onCamClicked(m_index);
}

OxCamListPanel::OxCamListPanel(QWidget* host) : OxPanel(nullptr), m_host(host) { initPanel(); }

void OxCamListPanel::initHeader() { makeHeader(":/images/camera.svg", "ids_cameralist", m_host); }

void OxCamListPanel::initBody() {
  m_listLayout = new QVBoxLayout;
  addSeparator();
  makeBody(m_listLayout);
}

void OxCamListPanel::addSeparator() {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  m_listLayout->addWidget(line);
}

void OxCamListPanel::addCamera(const QString& name, int kind, int index) {
  for (const OXCamList& e : m_entries)
    if (e.kind == kind && e.name == name) return;
  m_entries.append(OXCamList{kind, name, index});
  auto* label = new OxLabel(name, kind, m_entries.size() - 1, nullptr);
  m_listLayout->addWidget(label);
  addSeparator();
  connect(label, &OxLabel::onCamClicked, this, &OxCamListPanel::onCamClicked);
}

void OxCamListPanel::clearCameras() {
  clearLayout(m_listLayout);
  addSeparator();
  m_entries.clear();
}

void OxCamListPanel::onCamClicked(int position) {
  if (position >= 0 && position < m_entries.size()) emit camClicked(m_entries.at(position));
}
