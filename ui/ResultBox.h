// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>

namespace corvella {

// The modal box that announces a result: title "Corvella", the message, one
// OK button that reads "确定" in any locale and shows its text alone, no
// icon. It opens beside the window rather than centred over it, so the line
// that ended the game stays in view while the box is open. To a window
// manager it is a dialog of the window with a title bar and a close button
// only, and it does not stay minimised.
class ResultBox : public QMessageBox {
public:
    ResultBox(const QString& text, QWidget* window);

    // Whether assistive technology has asked for the result's text since
    // the box was made: a screen reader asks as it reads the box, and keys
    // typed ahead can close the box before it has.
    bool resultRead() const { return resultRead_; }
    void noteResultRead() const { resultRead_ = true; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    mutable bool resultRead_ = false;
};

} // namespace corvella
