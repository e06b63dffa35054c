// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

namespace corvella::testing {

// A committed picture from assets/ as plain pixels in the given format,
// whatever scale its file name ("@2x") gives it.
inline QImage assetPixels(const QString& name, QImage::Format format = QImage::Format_ARGB32) {
    QImage image = QImage(QStringLiteral(CORVELLA_ASSETS_DIR "/") + name).convertToFormat(format);
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace corvella::testing
