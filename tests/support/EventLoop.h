#pragma once
// Waiting on the event loop in tests: until the events queued now are handled, or until a condition holds.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <functional>

// Handles the events queued now and those they queue in turn (a few rounds); no timer that lies ahead.
inline void settle() {
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

// Runs the event loop until `done` holds, for at most `ms` milliseconds; tells whether it came to hold.
inline bool waitUntil(const std::function<bool()> &done, int ms = 5000) {
    const QDeadlineTimer deadline(ms);
    settle();
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}
