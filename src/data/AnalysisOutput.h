#pragma once
// The pop-up menu of the analysis windows' charts and summary tables: the picture copied, the summary copied
// as tab-separated text, the picture printed with the summary under it, or saved as PNG, SVG or PDF. Every
// output draws the picture with the same drawing as the window.
#include "chart/ChartImage.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QWidget;
namespace platform {
class StringGrid;
}

class AnalysisPopup : public QObject {
    Q_OBJECT
  public:
    // `draw` draws the whole picture into a rectangle of `size()`'s size; `fileName` is proposed by the save
    // dialog.
    AnalysisPopup(QWidget *window, platform::StringGrid *summary, QString fileName,
                  std::function<QSize()> size, chart::ChartDrawing draw);

    QMenu *menu = nullptr;
    QAction *copyPictureAction = nullptr;
    QAction *copySummaryAction = nullptr;
    QAction *printAction = nullptr;
    QAction *saveImageAction = nullptr;

    // The menu comes up where `widget` is right-clicked.
    void attach(QWidget *widget);

    void copyPicture();
    void copySummary();
    void print();
    void saveImage();
    // The picture at its size, as the copy takes it.
    QImage picture() const;

  private:
    QWidget *m_window;
    platform::StringGrid *m_summary;
    QString m_fileName;
    std::function<QSize()> m_size;
    chart::ChartDrawing m_draw;
};
