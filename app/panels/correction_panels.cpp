#include "correction_panels.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/lang.h"
#include "slider_rows.h"

OxCorrectionPanel::OxCorrectionPanel(QWidget* host, const char* icon, const char* titleKey, const char* tipKey)
    : OxTitledPanel(host, icon, titleKey), m_tipKey(tipKey) {}

void OxCorrectionPanel::initBody() {
  m_capture = new QPushButton(labelText("ids_capture"));
  m_enable = new QCheckBox(labelText("ids_en"));
  m_enable->setEnabled(false);
  m_count = new QSpinBox;
  m_count->setRange(1, 99);
  m_count->setValue(10);
  m_progress = new QLabel;
  auto* count = new QHBoxLayout;
  count->addWidget(new QLabel(langText("ids_qu")));
  count->addWidget(m_count);
  auto* grid = new QGridLayout;
  grid->addWidget(m_enable, 0, 0, 1, 7, Qt::AlignLeft);
  grid->addWidget(m_progress, 0, 7, 1, 1, Qt::AlignRight);
  grid->addWidget(m_capture, 1, 0, 1, 4, Qt::AlignLeft);
  grid->addLayout(count, 1, 5, 1, 4, Qt::AlignRight);
  auto* column = new QVBoxLayout;
  column->addLayout(grid);
  if (m_tipKey) {
    auto* tip = new QLabel(langText(m_tipKey));
    tip->setWordWrap(true);
    column->addWidget(tip);
  }
  makeBody(column);
}

int OxCorrectionPanel::captureCount() const { return m_count->value(); }
void OxCorrectionPanel::setCaptureText(const QString& text) { m_capture->setText(text); }
void OxCorrectionPanel::setProgressText(const QString& text) { m_progress->setText(text); }
void OxCorrectionPanel::setStatus(bool checked) { m_enable->setChecked(checked); }
void OxCorrectionPanel::setStatusEnabled(bool enabled) { m_enable->setEnabled(enabled); }

OxDfcPanel::OxDfcPanel(QWidget* host) : OxCorrectionPanel(host, ":/images/dfc.svg", "ids_dfc", "IDD_CAMERADFC.tip") {
  initPanel();
  connect(captureButton(), &QPushButton::clicked, this, [this] { emit clickedDfcCapture(); });
  connect(enableBox(), &QCheckBox::stateChanged, this, [this] { emit dfcStatusChanged(enableBox()->isChecked()); });
}

OxFfcPanel::OxFfcPanel(QWidget* host) : OxCorrectionPanel(host, ":/images/ffc.svg", "ids_ffc", "IDD_CAMERAFFC.tip") {
  initPanel();
  connect(captureButton(), &QPushButton::clicked, this, [this] { emit clickedFfcCapture(captureCount()); });
  connect(enableBox(), &QCheckBox::stateChanged, this, [this] { emit ffcStatusChanged(enableBox()->isChecked()); });
}

OxFpncPanel::OxFpncPanel(QWidget* host) : OxCorrectionPanel(host, ":/images/fpnc.svg", "ids_fpnc", nullptr) {
  initPanel();
  connect(captureButton(), &QPushButton::clicked, this, [this] { emit clickedFpncCapture(captureCount()); });
  connect(enableBox(), &QCheckBox::stateChanged, this, [this] { emit fpncStatusChanged(enableBox()->isChecked()); });
}
