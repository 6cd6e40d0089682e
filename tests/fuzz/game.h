#pragma once

#include <string>

#include "drive/driver.h"

namespace fuzz {

/// The whole game, headless on a fresh installation, launched at the first call and kept for the
/// rest of the run, with the kit started.
drive::Driver& Game();

/// Lets `frames` frames pass. Throws when the engine caught an exception meanwhile, or the protocol
/// library complained: no outside input may cause either.
void Play(int frames);

/// The text between `from` and the next `separator` (or the end), and moves `from` past it.
std::string_view NextPiece(std::string_view bytes, size_t& from, char separator = '\0');

}  // namespace fuzz
