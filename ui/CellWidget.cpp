// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CellWidget.h"

#include "CellGeometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace corvella {

CellWidget::CellWidget(int index, QWidget* parent, std::function<void(int)> onClick)
    : QWidget(parent), index_(index), onClick_(std::move(onClick)) {
    setObjectName(QStringLiteral("Image3_%1").arg(index));
    // Transparent: the board picture shows wherever the stone does not.
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(cellRect(index));
}

void CellWidget::setPicture(const QPixmap* picture) {
    if (picture_ != picture) {
        picture_ = picture;
        update();
    }
}

void CellWidget::paintEvent(QPaintEvent*) {
    if (picture_ != nullptr) {
        QPainter(this).drawPixmap(0, 0, *picture_);
    }
}

void CellWidget::mousePressEvent(QMouseEvent* event) {
    click_.press(event);
}

void CellWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(event, rect()) && isEnabled()) {
        onClick_(index_);
    }
}

} // namespace corvella
