// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PressReleaseClick.h"

#include <QWidget>

#include <functional>

class QPixmap;

namespace corvella {

// One board cell, Image3(index): a 19 x 19 area (cellRect) that shows one of the shared
// pictures and reports a click (press and release on it) while enabled.
// Enabled and disabled cells look the same: the picture is drawn as it is,
// never greyed.
class CellWidget : public QWidget {
public:
    CellWidget(int index, QWidget* parent, std::function<void(int)> onClick);

    // Shows the picture, which must outlive the cell; nullptr shows blank.
    void setPicture(const QPixmap* picture);
    const QPixmap* picture() const { return picture_; }
    int index() const { return index_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
    const QPixmap* picture_ = nullptr;
    PressReleaseClick click_;
    std::function<void(int)> onClick_;
};

} // namespace corvella
