// Kestrila: a desktop tool for a first course in descriptive statistics.
#include "shell/Kestrila.h"
#include "shell/Unit2.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    InitApplication();
    CreateForms();
    Form2->show();
    return app.exec();
}
