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
#include "ResultBox.h"
#include "ScaledPictures.h"
#include "SpokenText.h"
#include "Version.h"
#include "WindowGeometry.h"
#include "WindowText.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>

namespace corvella {
namespace {

QString qStringOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Ctrl, Alt or Meta held: the key is a command for someone else (the menus,
// the desktop), never the board's. Shift alone leaves it the board's.
bool commandModifierHeld(const QKeyEvent& event) {
    return (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) !=
           Qt::NoModifier;
}

} // namespace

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
    lblHelp_ = new HelpPage(boardArea_, helpPageLines(), [this] { hideHelpForUser(); });
    for (int i = 0; i < CellCount; ++i) {
        cells_[static_cast<std::size_t>(i)] = new CellWidget(
            i, boardArea_, [this](int index) { game_.Image3_Click(static_cast<Cell>(index)); },
            [this](int index, const QKeyEvent& event) { return cellKey(index, event); });
    }
    cell(FirstTabStop)->setFocusPolicy(Qt::TabFocus);
    announcer_ = new Announcer(boardArea_);
    lblHelp_->raise();
    game_.Ini();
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

// The help page that covers the board at start-up is read once the window
// is first active, when a screen reader has turned to it.
bool BoardForm::event(QEvent* event) {
    if (event->type() == QEvent::ScreenChangeInternal) {
        loadPictures();
    }
    const bool result = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate && !helpRead_ && lblHelp_->isVisible()) {
        helpRead_ = true;
        announce(spokenHelp());
    }
    return result;
}

const QPixmap& BoardForm::stonePicture(StonePicture picture) const {
    return Image1_[static_cast<std::size_t>(picture)];
}

// Only a name that changes is set: each costs an event on the desktop's bus,
// and Ini shows all 225 cells blank.
void BoardForm::setCellName(int cell, std::optional<StonePicture> stone) {
    const QString name = qStringOf(cellName(static_cast<Cell>(cell), stone).view());
    CellWidget* widget = cells_.at(static_cast<std::size_t>(cell));
    if (widget->accessibleName() != name) {
        widget->setAccessibleName(name);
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

void BoardForm::hideHelpForUser() {
    hideHelp();
    announce(HelpHiddenWords);
}

CellWidget* BoardForm::boardTabStop() const {
    for (CellWidget* cell : cells_) {
        if (cell->focusPolicy() == Qt::TabFocus) {
            return cell;
        }
    }
    return cell(FirstTabStop);
}

void BoardForm::munHelp_Click() {
    lblHelp_->show();
    announce(spokenHelp());
}

bool BoardForm::hidesHelp(const QKeyEvent& event) const {
    const bool hidingKey = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter ||
                           event.key() == Qt::Key_Space || event.key() == Qt::Key_Escape;
    return lblHelp_->isVisible() && hidingKey && !commandModifierHeld(event);
}

void BoardForm::keyPressEvent(QKeyEvent* event) {
    if (hidesHelp(*event)) {
        hideHelpForUser();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool BoardForm::cellKey(int index, const QKeyEvent& event) {
    if (hidesHelp(event) || commandModifierHeld(event)) {
        return false;
    }
    int row = rowOf(index);
    int column = columnOf(index);
    switch (event.key()) {
    case Qt::Key_Left:
        column -= 1;
        break;
    case Qt::Key_Right:
        column += 1;
        break;
    case Qt::Key_Up:
        row -= 1;
        break;
    case Qt::Key_Down:
        row += 1;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        cell(index)->press();
        return true;
    default:
        return false;
    }
    if (row >= 0 && row < BoardSize && column >= 0 && column < BoardSize) {
        CellWidget* next = cell(row * BoardSize + column);
        next->setFocusPolicy(Qt::TabFocus);
        cell(index)->setFocusPolicy(Qt::NoFocus);
        next->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

void BoardForm::announce(std::string_view text) {
    announcer_->announce(qStringOf(text));
}

// Once the box has closed and the game has cleared the board, the board has
// the focus again, at the point last reached by keys; its frame shows only
// if keys had shown it.
bool BoardForm::showMessage(std::string_view text) {
    ResultBox box(qStringOf(text), this);
    box.exec();
    activateWindow();
    QMetaObject::invokeMethod(
        this, [this] { boardTabStop()->setFocus(Qt::ActiveWindowFocusReason); },
        Qt::QueuedConnection);
    return true;
}

} // namespace corvella
