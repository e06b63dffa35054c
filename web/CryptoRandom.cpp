// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CryptoRandom.h"

#include <emscripten/emscripten.h>

namespace {

EM_JS(unsigned, cryptoRandomBits, (), {
    const bits = new Uint32Array(1);
    globalThis.crypto.getRandomValues(bits);
    return bits[0];
});

} // namespace

namespace corvella {

std::uint32_t CryptoRandom::next() {
    return cryptoRandomBits();
}

} // namespace corvella
