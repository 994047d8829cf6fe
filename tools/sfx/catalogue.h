// The full sound list of the game: file names in load order, rendering, the manifests, and
// the report a person reads to compare levels.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include "synth.h"

namespace sfx {

// Folder names inside the build's asset folder.
inline constexpr const char* kSoundsFolder = "Sounds";
inline constexpr const char* kMusicsFolder = "Musics";
inline constexpr const char* kManifestName = "manifest.txt";

std::size_t effectCount();
std::size_t musicCount();

// "00_click_tap.wav" ... "61_truck_skid.wav": sorted order is id order.
std::string effectFileName(std::size_t id);
// "00_Music_Menu.wav" ...
std::string musicFileName(std::size_t id);

Buffer renderEffect(std::size_t id);
Buffer renderMusic(std::size_t id);

// Manifest text for each folder (format in the header comment it starts with).
std::string soundManifest();
std::string musicManifest();

// Renders everything (in parallel; the result does not depend on the thread count) and
// writes <assetDir>/Sounds and <assetDir>/Musics with their manifests, removing stale WAV
// files there so the folder's sorted order stays the id order. With a report stream, a table
// of duration, peak, RMS and attack per clip is printed. False on any write failure.
bool writeAll(const std::string& assetDir, std::ostream* report, std::ostream& errors);

// The same table without writing any file.
void printReport(std::ostream& out);

}  // namespace sfx
