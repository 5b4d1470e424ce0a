#include "capture_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

#include "common/dpi.h"
#include "common/lang.h"

OxCapturePanel::OxCapturePanel(QWidget* host) : OxPanel(nullptr), m_host(host) {}

void OxCapturePanel::initHeader() { makeHeader(":/images/res.svg", "ids_capres", m_host); }

void OxCapturePanel::initBody() { makeBody(buildCaptureControls()); }

QPushButton* OxCapturePanel::makeButton(const char* icon, const char* textKey, int key) {
  auto* button = new QPushButton(QIcon(icon), langText(textKey), m_host);
  button->setEnabled(false);
  button->setFixedHeight(g_largeIconSize);
  button->setIconSize(QSize(dpiScaled(45), dpiScaled(45)));
  button->setShortcut(QKeySequence(key));
  return button;
}

QLayout* OxCapturePanel::buildCaptureControls() {
  m_captureButton = makeButton(":/images/capture.svg", "ids_snap", Qt::Key_F8);
  m_recordButton = makeButton(":/images/record_start.svg", "ids_reco", Qt::Key_F9);
  connect(m_captureButton, &QPushButton::clicked, this, &OxCapturePanel::clickedBtnCapture);
  connect(m_recordButton, &QPushButton::clicked, this, &OxCapturePanel::clickedBtnRecord);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_captureButton);
  buttons->addWidget(m_recordButton);

  m_previewCombo = new QComboBox;
  m_snapCombo = new QComboBox;
  connect(m_previewCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &OxCapturePanel::curPrevResIndexChanged);
  connect(m_snapCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &OxCapturePanel::curSnapResIndexChanged);
  const Qt::Alignment labelAlign = Qt::AlignLeft | Qt::AlignVCenter;
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(langText("IDD_CAMERATRIGGER.live")), 0, 0, labelAlign);
  grid->addWidget(m_previewCombo, 0, 1, 1, 5);
  grid->addWidget(new QLabel(langText("ids_snap") + ":"), 1, 0, labelAlign);
  grid->addWidget(m_snapCombo, 1, 1, 1, 5);

  auto* column = new QVBoxLayout;
  column->addLayout(buttons);
  column->addLayout(grid);
  return column;
}

void OxCapturePanel::setItemEnabled(int item, bool on) {
  QWidget* const controls[] = {m_captureButton, m_recordButton, m_snapCombo, m_previewCombo};
  if (item >= 0 && item < int(std::size(controls))) controls[item]->setEnabled(on);
}

void OxCapturePanel::clearResolutions() {
  m_previewCombo->clear();
  m_snapCombo->clear();
}

void OxCapturePanel::addPreviewResolution(const QString& text) { m_previewCombo->addItem(text); }
void OxCapturePanel::addSnapResolution(const QString& text) { m_snapCombo->addItem(text); }
void OxCapturePanel::setPreviewResolutionIndex(int index) { m_previewCombo->setCurrentIndex(index); }
void OxCapturePanel::setSnapResolutionIndex(int index) { m_snapCombo->setCurrentIndex(index); }

void OxCapturePanel::setRecordState(bool recording) {
  m_recordButton->setIcon(QIcon(recording ? ":/images/record_stop.svg" : ":/images/record_start.svg"));
  m_recordButton->setText(langText(recording ? "ids_stop" : "ids_reco"));
  m_recordButton->setShortcut(QKeySequence(Qt::Key_F9));
}

OxNCapturePanel::OxNCapturePanel(QWidget* host) : OxCapturePanel(host) { initPanel(); }
