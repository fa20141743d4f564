// Test entry point: a QApplication (offscreen unless a display platform is named) with the program's fonts.
#include "shell/Kestrila.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    InitApplication();
    return RUN_ALL_TESTS();
}
