// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardForm.h"

#include "AccessibleWidgets.h"
#include "Announcer.h"
#include "BundledFonts.h"
#include "CellWidget.h"
#include "HelpPage.h"
#include "HelpText.h"
#include "ProgramIcon.h"
#include "QtKeys.h"
#include "QtText.h"
#include "ResultBox.h"
#include "ScaledPictures.h"
#include "SpokenText.h"
#include "Version.h"
#include "WindowGeometry.h"
#include "WindowText.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QTimer>

#include <utility>

namespace corvella {
BoardForm::BoardForm(RandomSource* random)
    : game_(*this, random != nullptr ? *random : clockRandom_) {
    installAccessibleWidgets();
    loadBundledFonts();
    // The window was made before the fonts: take them now rather than when
    // the event loop delivers the change, so that nothing is measured in the
    // old font first.
    QCoreApplication::sendPostedEvents(this, QEvent::ApplicationFontChange);
    setObjectName(QStringLiteral("BoardForm"));
    setWindowTitle(QStringLiteral("Corvella " CORVELLA_VERSION));
    setWindowIcon(programIcon());

    boardArea_ = new QWidget(this);
    boardArea_->setFixedSize(BoardPixels, BoardPixels);
    boardArea_->setAccessibleName(qStringOf(BoardName));
    board_ = new QLabel(boardArea_);
    board_->setGeometry(0, 0, BoardPixels, BoardPixels);
    loadPictures();
    setCentralWidget(boardArea_);
    createMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The window is set up in two steps. First the help text, built while the
    // window object is made; then, before it first shows, the 225 cells over
    // the board's points and a fresh game (Ini), which blanks and disables
    // them. The help page is raised last so that it covers the cells.
    lblHelp_ = new HelpPage(boardArea_, helpPageLines(), [this] { hideHelpForUser(true); });
    for (int i = 0; i < CellCount; ++i) {
        cells_[static_cast<std::size_t>(i)] = new CellWidget(
            i, boardArea_, focus_,
            [this](int index) { game_.Image3_Click(static_cast<Cell>(index)); },
            [this](int index, const QKeyEvent& event) { return windowKey(index, event); });
    }
    boardTabStop()->setFocusPolicy(Qt::TabFocus);
    announcer_ = new Announcer(boardArea_);
    lblHelp_->raise();
    game_.Ini();
    QAccessible::installActivationObserver(this);
}

BoardForm::~BoardForm() {
    QAccessible::removeActivationObserver(this);
}

// The pictures drawn for the display's scale; the cells keep pointing at
// the same two stone pictures, so a stone on the board takes the new one.
void BoardForm::loadPictures() {
    const qreal ratio = devicePixelRatioF();
    board_->setPixmap(scaledPicture(QStringLiteral("board"), ratio));
    Image1_[0] = scaledPicture(QStringLiteral("black"), ratio);
    Image1_[1] = scaledPicture(QStringLiteral("white"), ratio);
    for (CellWidget* cell : cells_) {
        if (cell != nullptr) {
            cell->update();
        }
    }
}

bool BoardForm::event(QEvent* event) {
    if (event->type() == QEvent::ScreenChangeInternal) {
        loadPictures();
    }
    const bool result = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate) {
        readHelpAtStartUp();
        QTimer::singleShot(0, this, [this] { tellUnsaid(); });
    }
    return result;
}

// The help page is read as it takes the focus: a screen reader keeps the
// focus's own event when a busy desktop floods it, and drops the other kinds
// that could carry the words. A window started while a screen reader runs
// learns so from the desktop's bus only after it has shown, on a busy
// machine after it is active, and a focus event sent before goes nowhere:
// once the screen reader is heard, the focus is told again. A reader that
// already has it there says nothing more.
void BoardForm::readHelpAtStartUp() {
    if (!helpRead_ && QAccessible::isActive() && isActiveWindow() && lblHelp_->hasFocus()) {
        helpRead_ = true;
        follow({.event = FocusEvent::StartUp}, spokenHelp());
    }
}

FocusPlace BoardForm::focusPlace() const {
    const QWidget* focused = QApplication::focusWidget();
    if (focused == lblHelp_) {
        return FocusPlace::HelpPage;
    }
    if (focused != nullptr && focused->parentWidget() == boardArea_) {
        return FocusPlace::Board;
    }
    return keysAway() ? FocusPlace::MenuBar : FocusPlace::Elsewhere;
}

namespace {

// The reason a cell is given the focus for, which shows its frame or not.
Qt::FocusReason focusReason(FocusFrame frame) {
    switch (frame) {
    case FocusFrame::Shown:
        return Qt::OtherFocusReason;
    case FocusFrame::Hidden:
        return Qt::MouseFocusReason;
    default:
        return Qt::ActiveWindowFocusReason;
    }
}

} // namespace

FocusOutcome BoardForm::ruled(FocusContext context) const {
    context.was = focusPlace();
    context.helpShown = lblHelp_->isVisible();
    context.stack = ReaderStack::Desktop;
    return focusOutcome(context);
}

// The help page's and the start-up's words are the event's own; the game's
// commands announce theirs.
void BoardForm::follow(const FocusContext& context, std::string_view words, int point) {
    const FocusOutcome outcome = ruled(context);
    placeFocus(outcome);
    tell(outcome, words, point);
}

void BoardForm::placeFocus(const FocusOutcome& outcome) {
    switch (outcome.goes) {
    case FocusGoes::ToPoint:
        boardTabStop()->setFocus(focusReason(outcome.frame));
        break;
    case FocusGoes::ToHelpPage:
        if (lblHelp_->hasFocus()) {
            QAccessibleEvent focused(lblHelp_, QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
        } else {
            lblHelp_->setFocus(Qt::OtherFocusReason);
        }
        break;
    default:
        if (outcome.frame != FocusFrame::AsItWas) {
            focus_.showFrame(outcome.frame == FocusFrame::Shown);
            boardTabStop()->update();
        }
    }
}

void BoardForm::tell(const FocusOutcome& outcome, std::string_view words, int point) {
    if (outcome.words != WordsGo::Announced && outcome.words != WordsGo::OnPoint) {
        return;
    }
    const CellWidget* named = isCell(point) ? cell(point) : boardTabStop();
    const std::string said = sentence(
        {words}, outcome.withPoint ? named->accessibleName().toStdString() : std::string());
    if (!said.empty()) {
        announce(said);
    }
}

// The bridge to the screen reader has just come up; it is whole once the
// event that brought it has been handled.
void BoardForm::accessibilityActiveChanged(bool active) {
    if (active) {
        QTimer::singleShot(0, this, [this] { readHelpAtStartUp(); });
    }
}

const QPixmap& BoardForm::stonePicture(StonePicture picture) const {
    return Image1_[static_cast<std::size_t>(picture)];
}

// Only a name that changes is set: each costs an event on the desktop's bus,
// and Ini shows all 225 cells blank. A screen reader's braille keeps the
// focused cell's line as it wrote it: Orca 43 does not write it again for
// a name change (it cannot read the name in Qt's event), and the flash of
// the announcement that follows puts back the line from before it. A text
// selection change, on a cell that has no text to select, makes Orca write
// the line again without saying anything.
void BoardForm::setCellName(int cell, std::optional<StonePicture> stone) {
    const QString name = qStringOf(cellName(static_cast<Cell>(cell), stone).view());
    CellWidget* widget = cells_.at(static_cast<std::size_t>(cell));
    if (widget->accessibleName() != name) {
        widget->setAccessibleName(name);
        ++renamedCells_;
        if (widget->hasFocus()) {
            QAccessibleTextSelectionEvent event(widget, 0, 0);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void BoardForm::showBlank(int cell) {
    cells_.at(static_cast<std::size_t>(cell))->setPicture(nullptr);
    setCellName(cell, std::nullopt);
}

void BoardForm::showStone(int cell, StonePicture picture) {
    cells_.at(static_cast<std::size_t>(cell))->setPicture(&stonePicture(picture));
    setCellName(cell, picture);
}

void BoardForm::setCellEnabled(int cell, bool enabled) {
    cells_.at(static_cast<std::size_t>(cell))->setTakesStone(enabled);
}

void BoardForm::setMenuEnabled(MenuItem item, bool enabled) {
    menuItem(item)->setEnabled(enabled);
}

bool BoardForm::isMenuChecked(MenuItem item) const {
    return menuItem(item)->isChecked();
}

void BoardForm::setMenuChecked(MenuItem item, bool checked) {
    menuItem(item)->setChecked(checked);
}

// The focus leaves the page for the board before the page goes, without the
// frame that Qt's own move to the next widget would draw.
void BoardForm::hideHelp() {
    if (lblHelp_->hasFocus()) {
        boardTabStop()->setFocus(Qt::ActiveWindowFocusReason);
    }
    lblHelp_->hide();
}

// The focus leaves the page before the page goes, where the focus rules
// send it, without the frame that Qt's own move to the next widget would
// draw; a screen reader says where a focus that moves went, and the words
// after it.
void BoardForm::hideHelpForUser(bool byClick) {
    const FocusOutcome outcome = ruled({.event = FocusEvent::HelpHidden, .byClick = byClick});
    placeFocus(outcome);
    hideHelp();
    tell(outcome, HelpHiddenWords);
}

// The page takes the focus, and with it is read, once the menu has closed
// and given the focus back to where it was.
void BoardForm::munHelp_Click() {
    lblHelp_->show();
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (lblHelp_->isVisible()) {
                follow({.event = FocusEvent::HelpShown});
            }
        },
        Qt::QueuedConnection);
}

void BoardForm::keyPressEvent(QKeyEvent* event) {
    if (!windowKey(NoCell, *event)) {
        QMainWindow::keyPressEvent(event);
    }
}

bool BoardForm::windowKey(int focusedCell, const QKeyEvent& event) {
    KeyContext context;
    context.helpShown = lblHelp_->isVisible();
    context.focusedCell = focusedCell;
    context.focusedHoldsStone = isCell(focusedCell) && cell(focusedCell)->picture() != nullptr;
    context.enabledItems = game_.enabledItems();
    const KeyAction action = keyAction(keyPressOf(event), context);
    switch (action.effect) {
    case KeyEffect::Nothing:
        return true;
    case KeyEffect::HideHelp:
        hideHelpForUser(false);
        return true;
    case KeyEffect::SayPoint:
        follow({.event = FocusEvent::QuietKey}, {}, action.cell);
        return true;
    case KeyEffect::MoveFocus:
        moveFocus(static_cast<Cell>(action.cell));
        return true;
    case KeyEffect::PlaceStone:
        cell(action.cell)->press();
        return true;
    default:
        return false;
    }
}

void BoardForm::moveFocus(Cell point) {
    CellWidget* left = boardTabStop();
    focus_.moveTo(point);
    CellWidget* next = boardTabStop();
    next->setFocusPolicy(Qt::TabFocus);
    if (left != next) {
        left->setFocusPolicy(Qt::NoFocus);
    }
    next->setFocus(Qt::OtherFocusReason);
}

// The board is the window's one tab stop: Tab leaves the focus where it is,
// and a screen reader, which hears of no focus change, would say nothing.
// The point that keeps the focus is said instead, and the key is taken:
// passed on, it would come here again from each widget up to the window.
bool BoardForm::focusNextPrevChild(bool next) {
    CellWidget* stop = boardTabStop();
    const bool onTheBoard = stop->hasFocus();
    const bool handled = QMainWindow::focusNextPrevChild(next);
    if (onTheBoard && stop->hasFocus()) {
        follow({.event = FocusEvent::TabOnBoard});
        return true;
    }
    return handled;
}

// A command chosen in a menu tells what it did while the menu is still open,
// and the result box closed while the window is not yet active again; a
// screen reader says nothing of a notification sent then. The words wait
// until the window has the keys back.
void BoardForm::announce(std::string_view text) {
    unsaid_.append(qStringOf(text));
    tellUnsaid();
}

bool BoardForm::keysAway() const {
    return QApplication::activePopupWidget() != nullptr ||
           QApplication::activeModalWidget() != nullptr || !isActiveWindow();
}

// After a command that renamed many points (Clear, or the board emptied as
// the result box closes, with many stones) the focus is told again first: a
// screen reader behind the flood of their events drops the flood as it
// takes a focus, and then hears what comes after it; it says nothing of a
// focus it has already. A move renames two or three.
void BoardForm::tellUnsaid() {
    constexpr int FloodingRenames = 8;
    if (unsaid_.isEmpty() || keysAway()) {
        return;
    }
    QWidget* focused = QApplication::focusWidget();
    if (std::exchange(renamedCells_, 0) >= FloodingRenames && focused != nullptr &&
        isAncestorOf(focused)) {
        QAccessibleEvent focus(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    for (const QString& words : std::exchange(unsaid_, {})) {
        announcer_->announce(words);
    }
}

// Once the box has closed and the game has cleared the board, the focus
// goes where the focus rules send it, and the clearing is told.
// The move that ended the game is heard before the box opens over it.
ResultClosing BoardForm::showMessage(std::string_view text, std::string_view lastMove) {
    if (!lastMove.empty()) {
        announce(lastMove);
    }
    ResultBox box(qStringOf(text), this);
    box.exec();
    const bool unread = QAccessible::isActive() && !box.resultRead();
    activateWindow();
    QMetaObject::invokeMethod(
        this,
        [this] {
            follow({.event = FocusEvent::ResultClosed});
            tellUnsaid();
        },
        Qt::QueuedConnection);
    return unread ? ResultClosing::Unread : ResultClosing::Read;
}

} // namespace corvella
