// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace corvella::tools {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// A picture whose pixels are indices into a palette of at most 16 colours;
// written as an indexed PNG (4 bits per pixel, alpha through tRNS).
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<Rgba> palette;
    std::vector<std::uint8_t> pixels; // row by row, palette indices

    IndexedPicture(int w, int h, std::vector<Rgba> colours, std::uint8_t fill = 0)
        : width(w), height(h), palette(std::move(colours)),
          pixels(static_cast<std::size_t>(w * h), fill) {}
    std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// A picture of full colour pixels with alpha, written as an RGBA PNG.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    RgbaPicture(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h)) {}
    Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Both return false when the file cannot be written.
bool writePng(const std::string& path, const IndexedPicture& picture);
bool writePng(const std::string& path, const RgbaPicture& picture);

} // namespace corvella::tools
