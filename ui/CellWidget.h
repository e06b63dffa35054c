// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PressReleaseClick.h"

#include <QWidget>

#include <functional>

class QPixmap;

namespace corvella {

class BoardFocus;

// One board cell, Image3(index): a 19 x 19 area (cellRect) that shows one of the shared
// pictures and reports a click (press and release on it) while it takes
// stones. A cell that takes none looks the same, and can still take the
// focus, so that the board can be read by keys at any time.
//
// The board takes one place in the focus chain: the cell at the board's
// focus point has Tab focus, the others none, so a click never focuses a
// cell. It draws the dotted frame while it has the focus and the board's
// focus shows the frame.
class CellWidget : public QWidget {
public:
    // `onKey` sees each key pressed on the cell first and says whether it
    // used it; keys it leaves go on to the window. `focus` outlives the cell.
    CellWidget(int index, QWidget* parent, BoardFocus& focus, std::function<void(int)> onClick,
               std::function<bool(int, const QKeyEvent&)> onKey);

    // Shows the picture, which must outlive the cell; nullptr shows blank.
    void setPicture(const QPixmap* picture);
    const QPixmap* picture() const { return picture_; }
    int index() const { return index_; }
    // A click by other means than the mouse (a key, assistive technology):
    // reported while the cell takes stones.
    void press();
    // The cell's enabled flag: whether it reports clicks.
    bool takesStone() const { return takesStone_; }
    void setTakesStone(bool takes);
    // Whether a click places a stone here: the cell takes stones and shows
    // none. Assistive technology reads any other cell as unavailable.
    bool available() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Tells assistive technology when available() has changed.
    void availabilityChanged(bool before);
    void tellAvailability();

    int index_;
    BoardFocus& focus_;
    const QPixmap* picture_ = nullptr;
    PressReleaseClick click_;
    std::function<void(int)> onClick_;
    std::function<bool(int, const QKeyEvent&)> onKey_;
    bool takesStone_ = true;
};

} // namespace corvella
