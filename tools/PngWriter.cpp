// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PngWriter.h"

#include <zlib.h>

#include <fstream>

namespace corvella::tools {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Shifts of 24, 16, 8 and 0 put the most significant byte first, and the cast keeps the low eight
// bits of each: 334 becomes 00 00 01 4E.
void putBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void putChunk(Bytes& out, const char type[4], const Bytes& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Kept as an index because the inserts below may reallocate the buffer, which would invalidate
    // a pointer.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the type and the data but not the length before them, hence the four
    // extra bytes.
    const uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    putBigEndian(out, static_cast<std::uint32_t>(crc));
}

// Signature, header, any extra chunks, the compressed rows (each led by filter
// type 0) and the end chunk.
bool writeFile(const std::string& path, int width, int height, std::uint8_t bitDepth,
               std::uint8_t colourType, const std::vector<std::pair<const char*, Bytes>>& extra,
               const Bytes& rows) {
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    // The zeros select deflate compression, the standard filter method and no interlacing, and
    // bring the header to its required 13 bytes.
    header.insert(header.end(), {bitDepth, colourType, 0, 0, 0});
    putChunk(png, "IHDR", header);
    // Written in the caller's order and ahead of the pixel data, since PNG wants PLTE before tRNS
    // and both before IDAT.
    for (const auto& [type, data] : extra) {
        putChunk(png, type, data);
    }
    // First the worst-case length, to size the buffer; compress2 replaces it with the length used,
    // to which the buffer is then cut.
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    Bytes compressed(size);
    if (compress2(compressed.data(), &size, rows.data(), static_cast<uLong>(rows.size()), 9) !=
        Z_OK) {
        // The file is not yet opened here, so one already at this path stays as it was.
        return false;
    }
    compressed.resize(size);
    putChunk(png, "IDAT", compressed);
    putChunk(png, "IEND", {});

    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(file);
}

} // namespace

bool writePng(const std::string& path, const IndexedPicture& picture) {
    Bytes palette;
    Bytes alpha;
    for (const Rgba& colour : picture.palette) {
        palette.insert(palette.end(), {colour.r, colour.g, colour.b});
        alpha.push_back(colour.a);
    }
    Bytes rows;
    for (int y = 0; y < picture.height; ++y) {
        rows.push_back(0);
        for (int x = 0; x < picture.width; x += 2) {
            // Past the right edge this gives 0, which fills the spare half byte that ends a row of
            // odd width.
            const auto index = [&](int at) {
                return at < picture.width
                           ? picture.pixels[static_cast<std::size_t>(y * picture.width + at)]
                           : 0;
            };
            // The left pixel takes the high half: indices 3 and 10 give 0x3A. A right index above
            // 15 would spill into its neighbour.
            rows.push_back(static_cast<std::uint8_t>(index(x) << 4 | index(x + 1)));
        }
    }
    return writeFile(path, picture.width, picture.height, 4, 3,
                     {{"PLTE", palette}, {"tRNS", alpha}}, rows);
}

bool writePng(const std::string& path, const RgbaPicture& picture) {
    Bytes rows;
    for (int y = 0; y < picture.height; ++y) {
        rows.push_back(0);
        for (int x = 0; x < picture.width; ++x) {
            const Rgba& p = picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
            rows.insert(rows.end(), {p.r, p.g, p.b, p.a});
        }
    }
    // Colour type 6 at 8 bits is RGBA, so a row 28 pixels wide takes 1 + 4 * 28 = 113 bytes.
    return writeFile(path, picture.width, picture.height, 8, 6, {}, rows);
}

} // namespace corvella::tools
