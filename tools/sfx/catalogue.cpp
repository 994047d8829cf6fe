/*
 * Renders the game's effects and music into memory on several threads, then writes them as WAV
 * files with a text manifest per folder, or measures them into a table. A clip's id is its
 * position in the effect or music list. File names, manifests and the removal of stale files all
 * derive from those two lists, so reordering a list changes ids everywhere at once.
 */
#include "catalogue.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include "effects.h"
#include "music.h"
#include "wav.h"

namespace sfx {
namespace {

namespace fs = std::filesystem;

// The leading zero makes text order match number order: "02" sorts before "10", where "2" would
// not. This holds up to id 99.
std::string twoDigits(std::size_t id) {
    char text[24];
    std::snprintf(text, sizeof text, "%02zu", id);
    return text;
}

// The fields described here must stay in step with the lines that soundManifest and musicManifest
// build.
std::string manifestHeader(const char* what) {
    return std::string("# ") + what +
           " of the game, written by tools/sfx at build time.\n"
           "# One line per clip, in id order: <id> <constant> <file> <loop>\n"
           "#   id        position of the clip in the list the sound manager loads (0-based)\n"
           "#   constant  name of the id in clGameDefs (for music, the track name)\n"
           "#   file      WAV file in this folder; sorted file names follow the ids\n"
           "#   loop      1 when the clip loops seamlessly, 0 when it plays once\n"
           "# Fields are separated by one space; lines starting with '#' are comments.\n";
}

struct Job {
    bool music;
    std::size_t id;
};

// A finished clip with its folder and names, so writing and measuring need not go back to the
// lists.
struct Rendered {
    std::string folder;
    std::string file;
    std::string constant;
    bool loop;
    Buffer samples;
};

// Music first: the longest jobs start early and the effects fill in around them.
std::vector<Rendered> renderEverything() {
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < musicCount(); ++i) jobs.push_back({true, i});
    for (std::size_t i = 0; i < effectCount(); ++i) jobs.push_back({false, i});
    // Sized once up front: each job writes its own slot, so the threads need no lock and the order
    // does not depend on who finishes first.
    std::vector<Rendered> out(jobs.size());
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        // The atomic increment hands each index to exactly one worker. Each worker overshoots once
        // before it stops: 70 jobs on 4 threads leave the counter at 74.
        for (std::size_t j = next++; j < jobs.size(); j = next++) {
            const Job& job = jobs[j];
            if (job.music) {
                const TrackDef& def = musicList()[job.id];
                // Music is marked as looping here without a flag in its definition, matching the
                // fixed 1 in musicManifest.
                out[j] = {kMusicsFolder, musicFileName(job.id), std::string(def.name), true, renderMusic(job.id)};
            } else {
                const EffectDef& def = effectList()[job.id];
                out[j] = {kSoundsFolder, effectFileName(job.id), std::string(def.constant), def.loop, renderEffect(job.id)};
            }
        }
    };
    // The library may report 0 when the thread count is unknown; the clamp turns that into 1 and
    // caps large machines at 8.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    // Counting starts at 1 because the calling thread works too.
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    // The workers hold references to this function's locals, so all must finish before it returns.
    for (std::thread& t : pool) t.join();
    return out;
}

// Full scale is 0 dB and half of it about -6.0 dB. Zero has no logarithm, so silence reads as
// -120.
double toDb(double value) { return value > 0.0 ? 20.0 * std::log10(value) : -120.0; }

void printTable(std::ostream& out, const std::vector<Rendered>& clips) {
    out << "folder  file                                  loop   seconds  peak dB   rms dB  attack ms\n";
    for (const Rendered& c : clips) {
        const Buffer& s = c.samples;
        const float peak = peakOf(s);
        double sum = 0.0;
        for (float v : s) sum += static_cast<double>(v) * v;
        const double rms = s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size()));
        // Attack is the time to the first sample that reaches half the peak: sample 441 at a rate
        // of 44100 would be 10.0 ms. With a peak of 0 the search stops at once.
        std::size_t attack = 0;
        while (attack < s.size() && std::abs(s[attack]) < 0.5f * peak) ++attack;
        char line[160];
        std::snprintf(line, sizeof line, "%-7s %-37s %4d %9.3f %8.1f %8.1f %10.1f\n", c.folder.c_str(), c.file.c_str(),
                      c.loop ? 1 : 0, static_cast<double>(s.size()) / kRate, toDb(peak), toDb(rms),
                      1000.0 * static_cast<double>(attack) / kRate);
        out << line;
    }
}

}  // namespace

std::size_t effectCount() { return effectList().size(); }
std::size_t musicCount() { return musicList().size(); }

// The constant must begin with "cSOUND_", since its length is cut off without a check: id 0 with
// cSOUND_CLICK_TAP becomes "00_click_tap.wav". An id out of range throws.
std::string effectFileName(std::size_t id) {
    std::string stem(effectList().at(id).constant.substr(std::string_view("cSOUND_").size()));
    // The cast to unsigned char matters because tolower is undefined for negative values.
    for (char& ch : stem) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return twoDigits(id) + "_" + stem + ".wav";
}

// No number is added, as the track name already carries its own.
std::string musicFileName(std::size_t id) { return std::string(musicList().at(id).name) + ".wav"; }

Buffer renderEffect(std::size_t id) { return effectList().at(id).render(); }

// The definition is passed to its own render function, so one function can serve several tracks.
Buffer renderMusic(std::size_t id) {
    const TrackDef& def = musicList().at(id);
    return def.render(def);
}

std::string soundManifest() {
    std::string text = manifestHeader("Sound effects");
    for (std::size_t id = 0; id < effectCount(); ++id) {
        const EffectDef& def = effectList()[id];
        text += std::to_string(id) + " " + std::string(def.constant) + " " + effectFileName(id) + " " +
                (def.loop ? "1" : "0") + "\n";
    }
    return text;
}

std::string musicManifest() {
    std::string text = manifestHeader("Music tracks");
    for (std::size_t id = 0; id < musicCount(); ++id)
        text += std::to_string(id) + " " + std::string(musicList()[id].name) + " " + musicFileName(id) + " 1\n";
    return text;
}

// Everything is rendered before the disk is touched. A folder that cannot be created ends the work
// at once, while a failed file is noted and the rest are still written, so one run lists all the
// write failures.
bool writeAll(const std::string& assetDir, std::ostream* report, std::ostream& errors) {
    const std::vector<Rendered> clips = renderEverything();
    bool ok = true;
    for (const char* folder : {kSoundsFolder, kMusicsFolder}) {
        const fs::path dir = fs::path(assetDir) / folder;
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec) {
            errors << "sfx: cannot create " << dir.string() << ": " << ec.message() << "\n";
            return false;
        }
        // A renamed or dropped clip must not linger: it would shift every id after it.
        for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
            // Other files, the manifest among them, are left alone.
            if (entry.path().extension() != ".wav") continue;
            const std::string name = entry.path().filename().string();
            // Folder and name must both match, so an effect's file lying in the music folder
            // counts as stale.
            const bool current = std::any_of(clips.begin(), clips.end(),
                                             [&](const Rendered& c) { return c.folder == folder && c.file == name; });
            if (!current) fs::remove(entry.path(), ec);
        }
    }
    for (const Rendered& c : clips) {
        const std::string path = (fs::path(assetDir) / c.folder / c.file).string();
        if (!writeFile(path, encodeWav(c.samples, kRate))) {
            errors << "sfx: cannot write " << path << "\n";
            ok = false;
        }
    }
    auto writeText = [&](const char* folder, const std::string& text) {
        const std::string path = (fs::path(assetDir) / folder / kManifestName).string();
        if (!writeFile(path, std::vector<std::uint8_t>(text.begin(), text.end()))) {
            errors << "sfx: cannot write " << path << "\n";
            ok = false;
        }
    };
    writeText(kSoundsFolder, soundManifest());
    writeText(kMusicsFolder, musicManifest());
    if (report) printTable(*report, clips);
    return ok;
}

// Renders the whole catalogue anew, so it costs as much synthesis as writeAll.
void printReport(std::ostream& out) { printTable(out, renderEverything()); }

}  // namespace sfx
