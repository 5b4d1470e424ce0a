#pragma once
// Actions of the measurement tool bar: OxAction carries a tool kind and may
// offer variants of its tool in an icon-only drop-down menu, drawn by
// IconProxyStyle.

#include <QAction>
#include <QIcon>
#include <QList>
#include <QProxyStyle>

class QMenu;

class OxAction : public QAction {
  Q_OBJECT
 public:
  OxAction(int toolType, QObject* parent);
  // With a menu of variants; the action carries the variant last chosen,
  // defaultType at first.
  OxAction(int defaultType, const QList<int>& types, const QList<QIcon>& icons, QObject* parent);
  ~OxAction() override;

  int toolType() const { return m_toolType; }

 public slots:
  // A variant was chosen: the action takes its kind and triggers itself,
  // so whoever listens to the action sees the chosen variant.
  void onTriggered(QAction* action);

 private:
  int m_toolType;
  QMenu* m_menu = nullptr;
};

// Menu items as icons only, 24 pixels, on a highlight when selected or
// checked.
class IconProxyStyle : public QProxyStyle {
 public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
};
