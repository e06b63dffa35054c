// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace corvella {

// The stone pictures a cell can show: Image1(0) and Image1(1).
enum class StonePicture { Black = 0, White = 1 };
inline constexpr int StonePictureCount = 2;

} // namespace corvella
