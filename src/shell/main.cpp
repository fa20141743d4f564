// Kestrila: a desktop tool for a first course in descriptive statistics.
#include "batch/Batch.h"
#include "shell/MainWindow.h"
#include "shell/Startup.h"

#include <QApplication>

int main(int argc, char **argv) {
    // `kestrila stats|table|chart ...` runs without a window; anything else is the window program.
    if (const int status = RunBatch(argc, argv); status >= 0)
        return status;
    QApplication app(argc, argv);
    initApplication();
    createWindows();
    mainWindow->show();
    return app.exec();
}
