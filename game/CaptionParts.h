// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace corvella {

// A menu caption as designed: "&" marks the access key, the letter after
// it, which is shown underlined; the "&" itself is not shown. Leading spaces
// are part of the caption. Every front end reads its captions through these.
struct CaptionParts {
    std::string_view before; // up to the "&", or the whole caption
    std::string_view key;    // the letter after the "&", or empty
    std::string_view after;  // what follows the letter
};

constexpr CaptionParts captionParts(std::string_view caption) {
    const auto at = caption.find('&');
    if (at == std::string_view::npos || at + 1 >= caption.size()) {
        return {caption, {}, {}};
    }
    return {caption.substr(0, at), caption.substr(at + 1, 1), caption.substr(at + 2)};
}

// The access key as an upper-case ASCII letter, or 0 for a caption without
// one ("帮助(P)").
constexpr char accessKey(std::string_view caption) {
    const std::string_view key = captionParts(caption).key;
    if (key.empty()) {
        return 0;
    }
    const char letter = key.front();
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// The caption as shown: " 游戏(G)".
inline std::string shownCaption(std::string_view caption) {
    const CaptionParts parts = captionParts(caption);
    return std::string(parts.before).append(parts.key).append(parts.after);
}

// The command's name said aloud: the caption without its leading spaces
// and without the bracketed access key, "开始" for "开始(&S)".
constexpr std::string_view commandWords(std::string_view caption) {
    const auto first = caption.find_first_not_of(' ');
    caption.remove_prefix(first == std::string_view::npos ? caption.size() : first);
    return caption.substr(0, caption.find('('));
}

} // namespace corvella
