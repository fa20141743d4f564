// Test entry point: a QApplication (offscreen unless a display platform is named) with the program's fonts.
#include "shell/Startup.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

int main(int argc, char **argv) {
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || (std::string(platform) == "xcb" && !std::getenv("DISPLAY"))) {
        // Without a display the X tests skip themselves: they ask for the xcb platform.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    initApplication();
    return RUN_ALL_TESTS();
}
