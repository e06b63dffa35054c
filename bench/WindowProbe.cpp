// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the window for bench/window_figures.sh. Modes:
//   game  - start-up of the game's window: prints the wall-clock time (ns since
//           the epoch) when its first frame is painted, and the resident memory
//   bare  - the same for a bare Qt window with a menu bar of five menus
//   click - the time from a click on a cell to the computer's stone painted,
//           over a game, one line per move in microseconds
#include "BoardForm.h"
#include "CellGeometry.h"
#include "CellWidget.h"
#include "WindowGeometry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

QByteArray residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed();
        }
    }
    return "?";
}

// Reports the first paint of any widget of `window`, once it is on screen.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : window_(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!seen_ && event->type() == QEvent::Paint && widget != nullptr &&
            widget->window() == window_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                std::printf("painted %lld\nrss %s\n", nowNs(), residentKiB().constData());
                QApplication::quit();
            });
        }
        return false;
    }

private:
    QWidget* window_;
    bool seen_ = false;
};

// Notes when each cell last painted.
class CellPaints : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            if (auto* cell = dynamic_cast<corvella::CellWidget*>(watched)) {
                paintedAt[static_cast<std::size_t>(cell->index())] = clock.nsecsElapsed();
            }
        }
        return false;
    }
    QElapsedTimer clock;
    std::array<qint64, corvella::CellCount> paintedAt{};
};

int clickTimes(corvella::BoardForm& form) {
    using namespace corvella;
    form.menuItem(MenuItem::mnuStart)->trigger();
    CellPaints paints;
    paints.clock.start();
    qApp->installEventFilter(&paints);
    // Far-apart clicks: the computer builds its line and wins after a few
    // moves; the result box would then wait for a user, so the run stops at
    // the first click that does not leave the game going.
    const int clicks[] = {0, 14, 210, 224, 2, 12, 212, 222, 30, 44, 180, 194, 4, 10, 60, 74};
    for (int cell : clicks) {
        const GameState& s = form.game().state();
        if (s.position.Board[cell] != 0) {
            continue;
        }
        if (s.MoveCount > 0 && s.position.LineWin(Side1Weight) < NoCell) {
            break;
        }
        const int before = s.MoveCount;
        const QPoint at = form.boardArea()->mapTo(&form, cellCentre(cell));
        const qint64 clicked = paints.clock.nsecsElapsed();
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        if (s.MoveCount != before + 2) {
            break;
        }
        const auto reply = static_cast<std::size_t>(s.History[s.MoveCount]);
        while (paints.paintedAt[reply] < clicked &&
               paints.clock.nsecsElapsed() - clicked < 1000000000) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        std::printf("click-to-paint %lld\n", (paints.paintedAt[reply] - clicked) / 1000);
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("game");
    if (mode == QLatin1String("bare")) {
        QMainWindow window;
        for (const char* title : {"Game", "Order", "Difficulty", "Action", "Opponent"}) {
            window.menuBar()
                ->addMenu(QString::fromLatin1(title))
                ->addAction(QStringLiteral("Item"));
        }
        window.setCentralWidget(new QWidget);
        window.centralWidget()->setFixedSize(corvella::BoardPixels, corvella::BoardPixels);
        FirstPaint first(&window);
        window.show();
        return QApplication::exec();
    }
    corvella::BoardForm form;
    if (mode == QLatin1String("click")) {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) {
            return 1;
        }
        return clickTimes(form);
    }
    FirstPaint first(&form);
    form.show();
    return QApplication::exec();
}
