#pragma once
// Program start: the application's fonts and the six windows, created in their fixed order.

class QApplication;

// Fonts and application-wide settings; call once after the QApplication exists.
void initApplication();
// Creates the windows in their fixed order (main, guide, guide topic, data entry, options, chart copy, box plot
// and quartiles, comparison); only the main window is shown by the caller.
void createWindows();
// Destroys every window and puts the working variables back to their start values (tests).
void destroyWindows();
