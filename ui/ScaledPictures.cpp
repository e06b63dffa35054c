// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScaledPictures.h"

#include "WindowGeometry.h"

#include <QGuiApplication>

#include <cmath>

namespace corvella {

QPixmap scaledPicture(const QString& name, qreal ratio) {
    const PictureScale* scale = &PictureScales[std::size(PictureScales) - 1];
    for (const PictureScale& candidate : PictureScales) {
        // A ratio within rounding of a scale takes that scale's picture.
        if (candidate.factor >= ratio - 1e-6) {
            scale = &candidate;
            break;
        }
    }
    const QString file = QStringLiteral(":/%1%2.png").arg(name, QLatin1String(scale->suffix));
    if (std::abs(scale->factor - ratio) <= 1e-6) {
        QPixmap picture(file);
        picture.setDevicePixelRatio(scale->factor);
        return picture;
    }
    const QImage drawn = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto size = [&](int pixels) {
        return static_cast<int>(std::lround(pixels * ratio / scale->factor));
    };
    QPixmap picture =
        QPixmap::fromImage(drawn.scaled(size(drawn.width()), size(drawn.height()),
                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

void prepareHighDpi() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

} // namespace corvella
