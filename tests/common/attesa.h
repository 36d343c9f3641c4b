#pragma once
// Lets the window system and the event loop run for a while, as a user would wait for a
// window to show and paint.
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

inline void attendi(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}
