/*
 * Builds both faces of the frame speed panel at once, the speed level and the bandwidth with frame
 * rate, and switches between them by visibility alone. The speed and bandwidth sliders report
 * through signals; the frame-rate slider and the value labels are left to the host through their
 * accessors.
 */
#include "frame_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

#include "common/lang.h"
#include "slider_rows.h"

namespace {
// The two stretches keep the value between caption and end label. The row has no parent until
// addLayout takes it over.
QHBoxLayout* captionRow(QLabel* caption, QLabel* value, QLabel* end) {
  auto* row = new QHBoxLayout;
  row->addWidget(caption);
  row->addStretch();
  row->addWidget(value);
  row->addStretch();
  row->addWidget(end);
  return row;
}
}  // namespace

OxFramePanel::OxFramePanel(QWidget* host) : OxTitledPanel(host, ":/images/speed.svg", "ids_framerate") { initPanel(); }

void OxFramePanel::initBody() {
  m_speed = makePanelSlider();
  m_speed->setRange(0, 3);
  m_speed->setTickInterval(1);
  m_speed->setTickPosition(QSlider::TicksAbove);
  // QWIDGETSIZE_MAX means no height limit, which leaves room for the tick marks.
  m_speed->setMaximumHeight(QWIDGETSIZE_MAX);
  m_frameRate = makePanelSlider();
  m_bandwidth = makePanelSlider();
  m_bandwidth->setRange(0, 100);
  m_bandwidth->setTickInterval(1);
  // Set before the connection below, so the starting 100 is not reported; the label gets its
  // matching text by hand.
  m_bandwidth->setValue(100);
  m_low = new QLabel(langText("IDD_CAMERASPEED.low"));
  m_high = new QLabel(langText("IDD_CAMERASPEED.high"));
  m_bandwidthCaption = new QLabel(langText("ids_bandw"));
  m_bandwidthValue = new QLabel("100%");
  m_bandwidthMaximum = new QLabel("100%");
  m_frameRateCaption = new QLabel(langText("ids_framerate"));
  m_frameRateValue = new QLabel;
  m_frameRateRange = new QLabel;
  auto* note = new QLabel(langText("IDD_CAMERASPEED.com"));
  note->setWordWrap(true);

  auto* grid = new QGridLayout;
  grid->addWidget(m_low, 0, 0, Qt::AlignLeft);
  grid->addWidget(m_high, 0, 7, Qt::AlignRight);
  grid->addWidget(m_speed, 1, 0, 1, 8);
  grid->addLayout(captionRow(m_bandwidthCaption, m_bandwidthValue, m_bandwidthMaximum), 2, 0, 1, 8);
  grid->addWidget(m_bandwidth, 3, 0, 1, 8);
  grid->addLayout(captionRow(m_frameRateCaption, m_frameRateValue, m_frameRateRange), 4, 0, 1, 8);
  grid->addWidget(m_frameRate, 5, 0, 1, 8);
  grid->addWidget(note, 6, 0, 4, 8);
  connect(m_speed, &QSlider::valueChanged, this, &OxFramePanel::valueFrameSpeedChanged);
  connect(m_bandwidth, &QSlider::valueChanged, this, &OxFramePanel::valueBandWidthChanged);
  makeBody(grid);
}

void OxFramePanel::setFrameSpeed(int value, int minimum, int maximum) {
  setSliderValue(m_speed, value, minimum, maximum);
}

void OxFramePanel::showSpeedLevel() { showFace(false); }
void OxFramePanel::showBandwidth() { showFace(true); }

// A new control must join one of these lists, or it stays visible on both faces, as the note does.
void OxFramePanel::showFace(bool bandwidth) {
  for (QWidget* w : {static_cast<QWidget*>(m_speed), static_cast<QWidget*>(m_low), static_cast<QWidget*>(m_high)})
    w->setVisible(!bandwidth);
  // The type is spelled out because a list mixing QSlider and QLabel pointers has no type to
  // deduce.
  for (QWidget* w :
       std::initializer_list<QWidget*>{m_frameRate, m_bandwidth, m_bandwidthCaption, m_bandwidthValue,
                                       m_bandwidthMaximum, m_frameRateCaption, m_frameRateValue, m_frameRateRange})
    w->setVisible(bandwidth);
}
