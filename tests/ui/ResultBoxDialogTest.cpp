// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowGeometry.h"
#include "WindowTest.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

// The result box as the X server and a window manager see it: a dialog of
// the window with a title and a close button only, that stays beside the
// window and hands the keyboard back to it when it closes. These run without
// a window manager and under openbox (tests/WithOpenbox.sh sets
// CORVELLA_WINDOW_MANAGER); ResultBoxUnderALateWindowManager starts openbox
// itself once the window is up.
namespace corvella {
namespace {

// Shows `look` each event that reaches `watched`, before the object itself.
class EventSpy : public QObject {
public:
    EventSpy(QObject& watched, std::function<void(QEvent*)> look)
        : watched_(watched), look_(std::move(look)) {
        watched_.installEventFilter(this);
    }
    ~EventSpy() override { watched_.removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        look_(event);
        return false;
    }

private:
    QObject& watched_;
    std::function<void(QEvent*)> look_;
};

bool underWindowManager() {
    return qEnvironmentVariableIsSet("CORVELLA_WINDOW_MANAGER");
}

// Runs an X tool (xprop, xdotool) and returns what it printed, letting the
// window's events through meanwhile.
QString x11Tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 30000))
        << program.toStdString();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QString windowId(const QWidget& widget) {
    return QString::number(widget.winId());
}

// The value of an X property of a window as xprop prints it, after the
// name and " = " or ": ".
QString property(const QWidget& widget, const char* name) {
    const QString line =
        x11Tool(QStringLiteral("xprop"), {QStringLiteral("-notype"), QStringLiteral("-id"),
                                          windowId(widget), QString::fromLatin1(name)});
    static const QRegularExpression value(QStringLiteral("^[A-Z_]+(?: = |: )(.*)$"));
    return value.match(line).captured(1);
}

// Whether the X server shows the window (it is mapped and not minimised).
bool viewable(const QWidget& widget) {
    return x11Tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId(widget)})
        .contains(QStringLiteral("Map State: IsViewable"));
}

class ResultBoxDialog : public testing::WindowTest {
protected:
    void SetUp() override {
        form.move(40, 60);
        WindowTest::SetUp();
    }

    // Ends a two-player game with side 0's five on row 7 and hands the open,
    // painted box to `whileOpen`; the box is closed with its button if
    // `whileOpen` leaves it open.
    void withResultBox(const std::function<void(QMessageBox&)>& whileOpen) {
        driver.choose(MenuItem::mnuHuman);
        driver.choose(MenuItem::mnuStart);
        EXPECT_TRUE(driver.clickCellsLookingAtTheResult(
            {110, 125, 111, 126, 112, 127, 113, 128, 114}, whileOpen))
            << "no result box opened";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
};

TEST_F(ResultBoxDialog, IsADialogOfTheWindowWithATitleAndACloseButtonOnly) {
    withResultBox([&](QMessageBox& box) {
        EXPECT_TRUE(property(box, "_NET_WM_WINDOW_TYPE").startsWith("_NET_WM_WINDOW_TYPE_DIALOG"));
        EXPECT_TRUE(property(box, "WM_TRANSIENT_FOR")
                        .endsWith(QStringLiteral("0x%1").arg(form.winId(), 0, 16)));
        EXPECT_EQ(property(box, "_NET_WM_NAME"), QStringLiteral("\"Corvella\""));
        // Motif hints: flags, functions, decorations. Functions: move and
        // close, not all and no minimise or maximise; decorations: a title and
        // no minimise or maximise button.
        const QStringList motif = property(box, "_MOTIF_WM_HINTS").split(QStringLiteral(", "));
        ASSERT_GE(motif.size(), 3) << motif.join(' ').toStdString();
        const uint functions = motif[1].toUInt(nullptr, 16);
        const uint decorations = motif[2].toUInt(nullptr, 16);
        EXPECT_EQ(functions & (0x01 | 0x04 | 0x08 | 0x10 | 0x20), 0x04u | 0x20u)
            << motif.join(' ').toStdString();
        EXPECT_EQ(decorations & (0x08 | 0x20 | 0x40), 0x08u) << motif.join(' ').toStdString();
        if (underWindowManager()) {
            // What the window manager offers for it: the title bar and close,
            // no maximise or resize. It says so once it has framed the box,
            // which on a busy machine can come after the box is shown.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return property(box, "_NET_WM_ALLOWED_ACTIONS").contains("_NET_WM_ACTION") &&
                           box.windowHandle()->frameMargins().top() > 0;
                },
                30000))
                << "waited 30 s for openbox to frame the box";
            const QString actions = property(box, "_NET_WM_ALLOWED_ACTIONS");
            EXPECT_TRUE(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")));
            EXPECT_FALSE(actions.contains(QStringLiteral("MAXIMIZE"))) << actions.toStdString();
            EXPECT_FALSE(actions.contains(QStringLiteral("RESIZE"))) << actions.toStdString();
            EXPECT_GT(box.windowHandle()->frameMargins().top(),
                      box.windowHandle()->frameMargins().bottom());
        }
        QTest::keyClick(box.button(QMessageBox::Ok), Qt::Key_Return);
    });
}

// A window manager may still offer to minimise a dialog (openbox does, and
// minimises the window with it); the box and the window stay in view, the
// box where it was.
// A screen reader reads the box as an alert whose own text is the result,
// which it says before the labels inside.
TEST_F(ResultBoxDialog, IsAnAlertWhoseTextIsTheResult) {
    withResultBox([&](QMessageBox& box) {
        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&box);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
        QAccessibleTextInterface* text = alert->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(box.text().isEmpty());
        EXPECT_EQ(text->text(0, text->characterCount()), box.text());
        EXPECT_EQ(text->text(2, 1), QString());
    });
}

TEST_F(ResultBoxDialog, CannotBeMinimisedAwayFromTheWindow) {
    if (!underWindowManager()) {
        GTEST_SKIP() << "no window manager runs to minimise the box "
                        "(window_x11_openbox_tests runs this under openbox)";
    }
    withResultBox([&](QMessageBox& box) {
        const QRect boxBefore = box.frameGeometry();
        const QRect windowBefore = form.frameGeometry();
        // The box hears of the window manager's minimising before it comes
        // back; only then is its coming back worth waiting for.
        bool minimised = false;
        EventSpy spy(box, [&](QEvent* event) {
            minimised = minimised || (event->type() == QEvent::WindowStateChange &&
                                      (box.windowState() & Qt::WindowMinimized) != 0);
        });
        x11Tool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), windowId(box)});
        EXPECT_TRUE(QTest::qWaitFor([&] { return minimised; }, 30000))
            << "waited 30 s for the window manager to minimise the box";
        EXPECT_TRUE(QTest::qWaitFor([&] { return viewable(box) && viewable(form); }, 30000))
            << "box " << viewable(box) << " window " << viewable(form);
        EXPECT_EQ(box.frameGeometry(), boxBefore);
        EXPECT_EQ(form.frameGeometry(), windowBefore);
        EXPECT_FALSE(box.isMinimized());
        EXPECT_FALSE(form.isMinimized());
        QTest::keyClick(box.button(QMessageBox::Ok), Qt::Key_Return);
    });
}

// Return typed on the keyboard closes the box; the window then has the
// keyboard focus, so that Alt+G typed next opens the Game menu.
TEST_F(ResultBoxDialog, GivesTheKeyboardBackToTheWindowWhenItCloses) {
    withResultBox([&](QMessageBox& box) {
        EXPECT_EQ(x11Tool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}),
                  windowId(box));
        x11Tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        EXPECT_TRUE(QTest::qWaitFor([&box] { return !box.isVisible(); }, 30000));
    });
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return x11Tool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}) ==
                   windowId(form);
        },
        30000));
    x11Tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+g")});
    QMenu* game = form.menuBar()->actions().front()->menu();
    EXPECT_TRUE(QTest::qWaitFor([game] { return game->isVisible(); }, 30000));
    game->close();
}

// A window manager that starts after the window is up frames it without
// Qt's widget learning the frame; the box must still keep off the board.
using ResultBoxUnderALateWindowManager = ResultBoxDialog;

TEST_F(ResultBoxUnderALateWindowManager, KeepsOffTheBoard) {
    QProcess openbox;
    openbox.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    ASSERT_TRUE(openbox.waitForStarted());
    // Generous limits: each waits for the window manager, which a busy
    // machine keeps waiting.
    // Framed once the window learns its frame, which the box's place is
    // reckoned from. On a busy machine openbox now and then fails to open
    // the display at first: it is started again.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (openbox.state() == QProcess::NotRunning) {
                openbox.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
            }
            return !property(form, "_NET_FRAME_EXTENTS").isEmpty() &&
                   !form.windowHandle()->frameMargins().isNull();
        },
        30000))
        << "waited 30 s for openbox to frame the window";

    withResultBox([&](QMessageBox& box) {
        // Every pixel of the board on the screen is the window's own, once
        // the window manager has framed and placed the window and the box
        // (on a busy machine that comes a while after the box is shown).
        const QImage drawn =
            form.boardArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto covered = [&] {
            const QPoint board = form.boardArea()->mapToGlobal(QPoint(0, 0));
            const QImage screen =
                form.screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
            int pixels = 0;
            for (int y = 0; y < BoardPixels; ++y) {
                for (int x = 0; x < BoardPixels; ++x) {
                    pixels += screen.pixel(board + QPoint(x, y)) != drawn.pixel(x, y);
                }
            }
            return pixels;
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return covered() == 0; }, 30000))
            << "waited 30 s for openbox to place the box off the board: " << covered()
            << " pixels covered; box frame at " << box.frameGeometry().x() << ","
            << box.frameGeometry().y();
        QTest::keyClick(box.button(QMessageBox::Ok), Qt::Key_Return);
    });
    openbox.terminate();
    openbox.waitForFinished();
}

} // namespace
} // namespace corvella
