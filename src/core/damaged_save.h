// What a loader does with a save file it found damaged: keep the player's bytes under a name of
// their own before the next save replaces the file, and say so in one WARNING for the file.
#pragma once

#include <string>
#include <string_view>

namespace damaged_save {

// "N values out of range held to their meaning", for the file's one WARNING.
std::string heldText(int aHeld);

// Keeps `aPath` beside itself as `aPath` + `aSuffix` (".bad", then ".bad.2", ...; a second damaged
// file never replaces the first), copied, or moved aside whole when it is far too large to copy
// (`aMoveAside`). One WARNING, "`aWho` -> ...", names where it went and how many values were held
// (`aHeld`). A file that is gone, or one the game may not write (held after a failed read), is
// not touched; its held values are still said.
void keep(const std::string& aPath, std::string_view aSuffix, bool aMoveAside, int aHeld, std::string_view aWho);

}  // namespace damaged_save
