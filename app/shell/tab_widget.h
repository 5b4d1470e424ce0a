#pragma once
// The central tab widget: one view per tab, closed from the tab's button, a
// double click or the context menu, with a save prompt for modified views.

#include <QTabWidget>

class QMenu;

class OxTabWidget : public QTabWidget {
  Q_OBJECT
 public:
  explicit OxTabWidget(QWidget* parent);

  // Closes every tab but the one at keep (-1: all); false when the user cancelled.
  bool closeAllExcept(int keep);
  void setCurrentModified(bool modified);

 protected slots:
  void closeWidgetAt(int index);
  void onCloseAct();
  void onCloseOtherAct();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int askSave(int index, int buttons);
  // False when the view was to be saved and was not: it stays with its tab.
  bool removeView(int index, bool save);

  QMenu* m_menu = nullptr;
};

// Marks or unmarks a tab title: a trailing "*" while modified.
QString markedTitle(const QString& title, bool modified);
