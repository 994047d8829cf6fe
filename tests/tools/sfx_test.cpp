// The synthesised sounds and music: what the build writes into the asset folder, read back
// as a player's device would, plus the building blocks the clips rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "sfx/catalogue.h"
#include "sfx/music.h"
#include "sfx/synth.h"
#include "sfx/voice.h"
#include "sfx/wav.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = SHAMBLE_TEST_ASSETS;

// A file that cannot be opened gives an empty vector, which readWav then reports as shorter than a
// header.
std::vector<std::uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The caller makes sure that four bytes exist at this offset. The top byte is widened to unsigned
// before the shift, since a value of 128 or more shifted by 24 does not fit an int.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// A WAV file checked field by field; samples empty when any field is wrong.
struct Wav {
    std::vector<std::int16_t> samples;
    std::string problem;
};

// Reports the first fault found and stops there. The length test has to come first, because the
// later tests read fixed offsets up to byte 43 without checking them. A file that passes has
// exactly a 44-byte header followed by 16-bit samples to its end, which is what lets the loop
// below step through it in twos.
Wav readWav(const fs::path& path) {
    const std::vector<std::uint8_t> b = readBytes(path);
    Wav w;
    auto tag = [&](std::size_t at) { return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4); };
    if (b.size() < 44) w.problem = "shorter than a header";
    else if (tag(0) != "RIFF" || tag(8) != "WAVE" || tag(12) != "fmt " || tag(36) != "data") w.problem = "chunk tags";
    else if (le32(b, 4) != b.size() - 8) w.problem = "RIFF size";
    else if (le32(b, 16) != 16 || le16(b, 20) != 1) w.problem = "not PCM";
    else if (le16(b, 22) != 1) w.problem = "not mono";
    else if (le32(b, 24) != static_cast<std::uint32_t>(sfx::kRate)) w.problem = "sample rate";
    else if (le32(b, 28) != static_cast<std::uint32_t>(sfx::kRate) * 2 || le16(b, 32) != 2 || le16(b, 34) != 16) w.problem = "16-bit layout";
    else if (le32(b, 40) != b.size() - 44 || (b.size() - 44) % 2 != 0) w.problem = "data size";
    if (!w.problem.empty()) return w;
    for (std::size_t at = 44; at < b.size(); at += 2) w.samples.push_back(static_cast<std::int16_t>(le16(b, at)));
    if (w.samples.empty()) w.problem = "no samples";
    return w;
}

struct Entry {
    int id;
    std::string constant, file;
    int loop;
};

// Reads one entry per line as four fields separated by blanks, skipping empty lines and those
// starting with #. A line that does not parse fails the running test but is still added, so the
// entry count stays equal to the number of listed lines.
std::vector<Entry> readManifest(const fs::path& path) {
    std::ifstream in(path);
    std::vector<Entry> entries;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Entry e{};
        fields >> e.id >> e.constant >> e.file >> e.loop;
        EXPECT_FALSE(fields.fail()) << line;
        entries.push_back(e);
    }
    return entries;
}

double peakOf(const std::vector<std::int16_t>& s) {
    int peak = 0;
    // Widening to int first matters for -32768, whose absolute value does not fit 16 bits.
    for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

// Loudest 50 ms: short clips with long quiet tails still count as sounding.
double loudestWindowRms(const std::vector<std::int16_t>& s) {
    // A running sum of squares: each step adds the new sample and removes the one that has just
    // left the window, so the cost does not grow with the window. The squares are whole numbers
    // small enough for a double to hold their sum exactly, so the subtraction leaves no drift.
    const std::size_t window = sfx::samplesFor(0.05);
    double best = 0.0, sum = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        sum += static_cast<double>(s[i]) * s[i];
        if (i >= window) sum -= static_cast<double>(s[i - window]) * s[i - window];
        // Until the window has filled, the mean is over the samples seen so far: at i = 9 it
        // divides by 10. A clip shorter than 50 ms is therefore measured over its own length.
        best = std::max(best, sum / static_cast<double>(std::min(i + 1, window)));
    }
    return std::sqrt(best);
}

// The range must lie inside the samples and count must not be zero, as neither is checked here.
double rmsOf(const std::vector<std::int16_t>& s, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(count));
}

struct Clip {
    fs::path path;
    Entry entry;
};

std::vector<Clip> allClips() {
    std::vector<Clip> clips;
    // Sounds come first and then music, each in manifest order. Ids start again at 0 in the music
    // folder, so an id alone does not identify a clip in this list.
    for (const char* folder : {sfx::kSoundsFolder, sfx::kMusicsFolder})
        for (const Entry& e : readManifest(kAssets / folder / sfx::kManifestName)) clips.push_back({kAssets / folder / e.file, e});
    return clips;
}

// ---------------------------------------------------------------- the list

TEST(SfxList, SoundManifestNamesEveryIdInOrder) {
    const std::vector<Entry> entries = readManifest(kAssets / "Sounds" / "manifest.txt");
    // Stops the test on a wrong count, since the checks below use ids as positions in the list.
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(clGameDefs::cSOUND_COUNT));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].id, static_cast<int>(i));
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(entries[i].constant.rfind("cSOUND_", 0), 0u) << entries[i].constant;
        EXPECT_TRUE(fs::is_regular_file(kAssets / "Sounds" / entries[i].file)) << entries[i].file;
    }
    struct Case {
        int id;
        const char* constant;
        const char* file;
    };
    // The loop above would still pass if two sounds changed places and were renumbered; these
    // samples from across the range tie the game's constants to particular names and files.
    for (const Case& c : std::vector<Case>{{clGameDefs::cSOUND_CLICK_TAP, "cSOUND_CLICK_TAP", "00_click_tap.wav"},
                                           {clGameDefs::cSOUND_HELI, "cSOUND_HELI", "09_heli.wav"},
                                           {clGameDefs::cSOUND_COIN, "cSOUND_COIN", "26_coin.wav"},
                                           {clGameDefs::cSOUND_PLAYER_YEAH, "cSOUND_PLAYER_YEAH", "38_player_yeah.wav"},
                                           {clGameDefs::cSOUND_IN_GAME_MISSION_FEEDBACK, "cSOUND_IN_GAME_MISSION_FEEDBACK",
                                            "50_in_game_mission_feedback.wav"},
                                           {clGameDefs::cSOUND_TANK_LOOP, "cSOUND_TANK_LOOP", "58_tank_loop.wav"},
                                           {clGameDefs::cSOUND_TRUCK_SKID, "cSOUND_TRUCK_SKID", "61_truck_skid.wav"}}) {
        EXPECT_EQ(entries.at(static_cast<std::size_t>(c.id)).constant, c.constant);
        EXPECT_EQ(entries.at(static_cast<std::size_t>(c.id)).file, c.file);
    }
}

TEST(SfxList, OnlyEngineAndRotorSoundsLoop) {
    std::set<int> loops;
    for (const Entry& e : readManifest(kAssets / "Sounds" / "manifest.txt"))
        if (e.loop) loops.insert(e.id);
    // Comparing whole sets catches both an engine sound that lost its loop flag and another sound
    // that gained one.
    EXPECT_EQ(loops, (std::set<int>{clGameDefs::cSOUND_HELI, clGameDefs::cSOUND_TANK_LOOP, clGameDefs::cSOUND_TRUCK_LOOP}));
}

TEST(SfxList, MusicManifestHasTheThreeLoopingTracks) {
    const std::vector<Entry> entries = readManifest(kAssets / "Musics" / "manifest.txt");
    const std::vector<std::string> names = {"00_Music_Menu", "01_Music_Game", "02_Music_Boss"};
    ASSERT_EQ(entries.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(entries[i].id, static_cast<int>(i));
        EXPECT_EQ(entries[i].constant, names[i]);
        EXPECT_EQ(entries[i].file, names[i] + ".wav");
        EXPECT_EQ(entries[i].loop, 1);
    }
}

// The sound manager addresses clips by their position in the sorted folder listing.
TEST(SfxList, SortedFolderOrderIsIdOrder) {
    for (const char* folder : {"Sounds", "Musics"}) {
        std::vector<std::string> wavs;
        for (const fs::directory_entry& f : fs::directory_iterator(kAssets / folder))
            if (f.path().extension() == ".wav") wavs.push_back(f.path().filename().string());
        // Directory iteration has no defined order. Sorting text gives id order only because the
        // numbers are padded to two digits: "10_" would come before "2_" but comes after "02_". An
        // unlisted WAV file would also break the match, as it shifts the positions after it.
        std::sort(wavs.begin(), wavs.end());
        std::vector<std::string> listed;
        for (const Entry& e : readManifest(kAssets / folder / "manifest.txt")) listed.push_back(e.file);
        EXPECT_EQ(wavs, listed) << folder;
    }
}

// ---------------------------------------------------------------- every clip

TEST(SfxClips, AreValidUnclippedAndAudible) {
    const std::vector<Clip> clips = allClips();
    // 62 sounds, ids 0 to 61, and the 3 music tracks.
    ASSERT_EQ(clips.size(), 65u);
    for (const Clip& c : clips) {
        const Wav w = readWav(c.path);
        ASSERT_EQ(w.problem, "") << c.entry.file;
        const double seconds = static_cast<double>(w.samples.size()) / sfx::kRate;
        EXPECT_GE(seconds, 0.04) << c.entry.file;
        EXPECT_LE(seconds, 60.0) << c.entry.file;
        // The limit is about 32439, so a clip that was clamped at full scale, even for one sample,
        // fails.
        EXPECT_LT(peakOf(w.samples), 32767.0 * 0.99) << c.entry.file << " reaches full scale";
        // The limit is about 983, measured in the loudest window rather than over the whole clip.
        EXPECT_GT(loudestWindowRms(w.samples), 32767.0 * 0.03) << c.entry.file << " is nearly silent";
        if (!c.entry.loop) {
            // One-shots fade to nothing: a cut-off tail would click.
            EXPECT_LT(std::abs(w.samples.back()), 64) << c.entry.file;
            // The last sample alone could be a zero crossing of a tail that is still loud, so the
            // level of the last 64 samples must be low too, below about 328.
            EXPECT_LT(rmsOf(w.samples, w.samples.size() - 64, 64), 32767.0 * 0.01) << c.entry.file;
        }
    }
}

TEST(SfxClips, ShotsAndImpactsHitWithinFiveMilliseconds) {
    const std::vector<Entry> entries = readManifest(kAssets / "Sounds" / "manifest.txt");
    for (int id : {clGameDefs::cSOUND_GUN_FIRE, clGameDefs::cSOUND_SHOTGUN_FIRE, clGameDefs::cSOUND_SMG_FIRE,
                   clGameDefs::cSOUND_BOLT_ACTION_FIRE, clGameDefs::cSOUND_FAST_RIFLE_FIRE, clGameDefs::cSOUND_CHAIN_GUN_FIRE,
                   clGameDefs::cSOUND_TANK_BURST, clGameDefs::cSOUND_BULLET_ON_METAL_1, clGameDefs::cSOUND_BULLET_ON_WOOD,
                   clGameDefs::cSOUND_EXPLOSION_1, clGameDefs::cSOUND_CLICK_TAP}) {
        const Entry& e = entries.at(static_cast<std::size_t>(id));
        const Wav w = readWav(kAssets / "Sounds" / e.file);
        ASSERT_EQ(w.problem, "") << e.file;
        // The onset is the first sample to reach half of the clip's own peak. Loud and quiet clips
        // are thus judged alike, and faint noise ahead of the hit does not count as the hit.
        const double half = peakOf(w.samples) / 2.0;
        std::size_t first = 0;
        while (first < w.samples.size() && std::abs(w.samples[first]) < half) ++first;
        EXPECT_LT(static_cast<double>(first) / sfx::kRate, 0.005) << e.file;
    }
}

TEST(SfxClips, LoopsJoinWithoutAStepOrKink) {
    for (const Clip& c : allClips()) {
        if (!c.entry.loop) continue;
        const Wav w = readWav(c.path);
        ASSERT_EQ(w.problem, "") << c.entry.file;
        // The 5 ms before the end followed by the 5 ms after the start, as the player hears
        // the loop come round: the step and the change of slope at the join must be no larger
        // than the largest ones around it.
        const std::size_t r = sfx::samplesFor(0.005);
        // The clip's last r samples followed by its first r, so the join lies between seq[r - 1]
        // and seq[r].
        std::vector<int> seq(w.samples.end() - static_cast<long>(r), w.samples.end());
        seq.insert(seq.end(), w.samples.begin(), w.samples.begin() + static_cast<long>(r));
        // d1 holds the steps between neighbouring samples and d2 the changes between neighbouring
        // steps. The join is the single step d1[r - 1], and that step enters two changes, d2[r -
        // 2] and d2[r - 1]. With r = 3 there are 6 samples, 5 steps and 4 changes; the join is
        // d1[2] and touches d2[1] and d2[2].
        std::vector<int> d1, d2;
        for (std::size_t i = 0; i + 1 < seq.size(); ++i) d1.push_back(seq[i + 1] - seq[i]);
        for (std::size_t i = 0; i + 1 < d1.size(); ++i) d2.push_back(d1[i + 1] - d1[i]);
        // The join's own values are left out of these maxima, otherwise it would be compared with
        // itself and could not fail. Taking the limits from the clip lets a rough engine sound
        // have larger steps than a smooth one.
        int aroundStep = 0, aroundKink = 0;
        for (std::size_t i = 0; i < d1.size(); ++i)
            if (i != r - 1) aroundStep = std::max(aroundStep, std::abs(d1[i]));
        for (std::size_t i = 0; i < d2.size(); ++i)
            if (i != r - 2 && i != r - 1) aroundKink = std::max(aroundKink, std::abs(d2[i]));
        EXPECT_LE(std::abs(d1[r - 1]), aroundStep) << c.entry.file;
        EXPECT_LE(std::max(std::abs(d2[r - 2]), std::abs(d2[r - 1])), aroundKink) << c.entry.file;
    }
}

TEST(SfxClips, EngineLoopsKeepTheirLevelAcrossTheJoin) {
    const std::vector<Entry> entries = readManifest(kAssets / "Sounds" / "manifest.txt");
    for (int id : {clGameDefs::cSOUND_HELI, clGameDefs::cSOUND_TANK_LOOP, clGameDefs::cSOUND_TRUCK_LOOP}) {
        const Wav w = readWav(kAssets / "Sounds" / entries.at(static_cast<std::size_t>(id)).file);
        ASSERT_EQ(w.problem, "");
        const std::size_t tenth = sfx::samplesFor(0.1);
        const double whole = rmsOf(w.samples, 0, w.samples.size());
        // Compares the first and the last tenth of a second with the whole clip. A fade at either
        // end could still join without a click, yet it would be heard as a dip on each turn of the
        // loop.
        for (std::size_t at : {std::size_t{0}, w.samples.size() - tenth}) {
            // The factor is 20 because RMS is an amplitude: an end at 0.7 of the overall level is
            // about -3.1 dB and fails.
            const double db = 20.0 * std::log10(rmsOf(w.samples, at, tenth) / whole);
            EXPECT_LT(std::abs(db), 3.0) << entries[static_cast<std::size_t>(id)].file << " at " << at;
        }
    }
}

TEST(SfxClips, MusicIsAWholeNumberOfBars) {
    const std::vector<Entry> entries = readManifest(kAssets / "Musics" / "manifest.txt");
    // Tracks and manifest entries are paired by position, so the two lists must be equally long
    // before they are indexed together.
    ASSERT_EQ(entries.size(), sfx::musicList().size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const sfx::TrackDef& def = sfx::musicList()[i];
        // The bar length below is an integer division and would silently round otherwise. At 22050
        // samples a second, 120 beats a minute gives 11025 samples a beat, while 128 would give
        // 10335.9.
        ASSERT_EQ(60 * sfx::kRate % def.bpm, 0) << def.name << ": a beat must be whole samples";
        const std::size_t bar = static_cast<std::size_t>(60 * sfx::kRate / def.bpm * def.beatsPerBar);
        const Wav w = readWav(kAssets / "Musics" / entries[i].file);
        ASSERT_EQ(w.problem, "");
        // Needed beside the next check, whose division drops the remainder: eight bars and a few
        // stray samples would still count as 8.
        EXPECT_EQ(w.samples.size() % bar, 0u) << entries[i].file;
        EXPECT_EQ(w.samples.size() / bar, static_cast<std::size_t>(def.bars)) << entries[i].file;
        EXPECT_GE(def.bars, 8) << entries[i].file;
    }
}

// Numbered variants are played at random for variety: each must be its own sound, not a copy.
TEST(SfxClips, VariantsDifferFromEachOther) {
    const std::vector<Entry> entries = readManifest(kAssets / "Sounds" / "manifest.txt");
    const std::vector<std::vector<int>> groups = {
        {clGameDefs::cSOUND_RUN_1, clGameDefs::cSOUND_RUN_2, clGameDefs::cSOUND_RUN_3},
        {clGameDefs::cSOUND_BULLET_ON_METAL_1, clGameDefs::cSOUND_BULLET_ON_METAL_2},
        {clGameDefs::cSOUND_EXPLOSION_1, clGameDefs::cSOUND_EXPLOSION_2, clGameDefs::cSOUND_EXPLOSION_3},
        {clGameDefs::cSOUND_ZOMBIE_CHASE_1, clGameDefs::cSOUND_ZOMBIE_CHASE_2, clGameDefs::cSOUND_ZOMBIE_CHASE_3,
         clGameDefs::cSOUND_ZOMBIE_CHASE_4},
        {clGameDefs::cSOUND_ZOMBIE_DEATH_1, clGameDefs::cSOUND_ZOMBIE_DEATH_2, clGameDefs::cSOUND_ZOMBIE_DEATH_3},
        {clGameDefs::cSOUND_PLAYER_ARGH_1, clGameDefs::cSOUND_PLAYER_ARGH_2}};
    for (const std::vector<int>& group : groups) {
        for (std::size_t a = 0; a < group.size(); ++a) {
            // Starting at a + 1 compares each pair once and no clip with itself: three variants
            // make 3 comparisons, four make 6.
            for (std::size_t b = a + 1; b < group.size(); ++b) {
                const Entry& ea = entries.at(static_cast<std::size_t>(group[a]));
                const Entry& eb = entries.at(static_cast<std::size_t>(group[b]));
                const Wav x = readWav(kAssets / "Sounds" / ea.file);
                const Wav y = readWav(kAssets / "Sounds" / eb.file);
                ASSERT_EQ(x.problem + y.problem, "");
                // Correlation of the two waveforms, aligned at their starts.
                const std::size_t n = std::min(x.samples.size(), y.samples.size());
                double xy = 0.0, xx = 0.0, yy = 0.0;
                for (std::size_t i = 0; i < n; ++i) {
                    xy += static_cast<double>(x.samples[i]) * y.samples[i];
                    xx += static_cast<double>(x.samples[i]) * x.samples[i];
                    yy += static_cast<double>(y.samples[i]) * y.samples[i];
                }
                // Dividing by both energies removes loudness from the comparison, so a copy at
                // half volume still scores 1 and fails. The absolute value catches a copy with its
                // sign flipped in the same way. A copy shifted in time can score low, as only one
                // alignment is tried.
                EXPECT_LT(std::abs(xy) / std::sqrt(xx * yy), 0.8) << ea.file << " vs " << eb.file;
            }
        }
    }
}

// Lengths a player expects: a tap is a tick, a shout is short, a shot does not drag on.
TEST(SfxClips, LengthsSuitWhatTheyAre) {
    const std::vector<Entry> entries = readManifest(kAssets / "Sounds" / "manifest.txt");
    struct Case {
        std::vector<int> ids;
        double minSeconds, maxSeconds;
    };
    const std::vector<Case> cases = {
        {{clGameDefs::cSOUND_CLICK_TAP}, 0.02, 0.15},
        {{clGameDefs::cSOUND_RUN_1, clGameDefs::cSOUND_RUN_2, clGameDefs::cSOUND_RUN_3}, 0.08, 0.35},
        {{clGameDefs::cSOUND_SMG_FIRE, clGameDefs::cSOUND_CHAIN_GUN_FIRE, clGameDefs::cSOUND_FAST_RIFLE_FIRE}, 0.1, 0.6},
        {{clGameDefs::cSOUND_GUN_FIRE, clGameDefs::cSOUND_SHOTGUN_FIRE, clGameDefs::cSOUND_BOLT_ACTION_FIRE}, 0.2, 1.6},
        {{clGameDefs::cSOUND_PLAYER_YEAH, clGameDefs::cSOUND_PLAYER_AH, clGameDefs::cSOUND_PLAYER_EH,
          clGameDefs::cSOUND_PLAYER_ARGH_1, clGameDefs::cSOUND_PLAYER_ARGH_2, clGameDefs::cSOUND_PLAYER_KILL_ALL},
         0.2, 1.5},
        {{clGameDefs::cSOUND_EXPLOSION_1, clGameDefs::cSOUND_EXPLOSION_2, clGameDefs::cSOUND_EXPLOSION_3}, 1.0, 4.0},
        {{clGameDefs::cSOUND_HELI, clGameDefs::cSOUND_TANK_LOOP, clGameDefs::cSOUND_TRUCK_LOOP}, 1.0, 4.0},
    };
    for (const Case& c : cases) {
        for (int id : c.ids) {
            const Entry& e = entries.at(static_cast<std::size_t>(id));
            const Wav w = readWav(kAssets / "Sounds" / e.file);
            ASSERT_EQ(w.problem, "") << e.file;
            const double seconds = static_cast<double>(w.samples.size()) / sfx::kRate;
            EXPECT_GE(seconds, c.minSeconds) << e.file;
            EXPECT_LE(seconds, c.maxSeconds) << e.file;
        }
    }
}

// The build ran the generator in its own process; a second run here must give the same bytes,
// and clear out a clip left over from an older list.
TEST(SfxClips, WritingAgainGivesTheSameBytesAndDropsStaleClips) {
    test::TempFolder dir;
    const fs::path root(dir.path());
    fs::create_directories(root / "Sounds");
    // The temporary stream closes at the end of this statement, so the stale file is on disk
    // before the generator runs.
    std::ofstream(root / "Sounds" / "05_old_name.wav") << "old";
    std::ostringstream report, errors;
    ASSERT_TRUE(sfx::writeAll(dir.path(), &report, errors)) << errors.str();
    EXPECT_FALSE(fs::exists(root / "Sounds" / "05_old_name.wav"));
    std::size_t compared = 0;
    for (const char* folder : {"Sounds", "Musics"}) {
        for (const fs::directory_entry& f : fs::directory_iterator(kAssets / folder)) {
            const fs::path again = root / folder / f.path().filename();
            // A file missing from the new folder reads as empty and so fails here. The vectors are
            // compared inside EXPECT_TRUE so that a failure prints the path and not the contents
            // of both files.
            EXPECT_TRUE(readBytes(again) == readBytes(f.path())) << again;
            ++compared;
        }
    }
    // Without this count, an asset folder with no files in it would pass the loop above unnoticed.
    EXPECT_EQ(compared, 67u);  // 65 clips and 2 manifests
    // The report has a header and a row per clip.
    const std::string table = report.str();
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 66);
    EXPECT_NE(table.find("61_truck_skid.wav"), std::string::npos);
}

// ---------------------------------------------------------------- building blocks

TEST(SfxWav, EncodesClampedRoundedSamples) {
    struct Case {
        float in;
        std::int16_t out;
    };
    // 0.5 scales to 16383.5 and rounds away from zero to 16384, on the negative side as well.
    // Clamping is symmetric: -3 gives -32767, and -32768 is not used.
    const std::vector<Case> cases = {{0.0f, 0}, {0.5f, 16384}, {-0.5f, -16384}, {1.0f, 32767}, {2.0f, 32767}, {-3.0f, -32767}};
    std::vector<float> samples;
    for (const Case& c : cases) samples.push_back(c.in);
    const std::vector<std::uint8_t> bytes = sfx::encodeWav(samples, 22050);
    // Each sample takes two bytes after the 44-byte header, so the six cases make 56 bytes.
    ASSERT_EQ(bytes.size(), 44 + 2 * cases.size());
    EXPECT_EQ(le32(bytes, 24), 22050u);
    EXPECT_EQ(le32(bytes, 40), 2 * cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(static_cast<std::int16_t>(le16(bytes, 44 + 2 * i)), cases[i].out) << cases[i].in;
}

TEST(SfxSynth, LowpassPassesLowTonesAndCutsHighOnes) {
    struct Case {
        double toneHz;
        double minGain, maxGain;
    };
    // The tones lie below, at and well above the 500 Hz setting. The range is wide at 500 itself,
    // where the filter is already taking some level away.
    for (const Case& c : std::vector<Case>{{100, 0.9, 1.1}, {500, 0.5, 1.1}, {4000, 0.0, 0.05}, {12000, 0.0, 0.01}}) {
        sfx::Svf f;
        f.set(500.0, 0.707);
        double in = 0.0, out = 0.0;
        for (std::size_t i = 0; i < sfx::samplesFor(0.5); ++i) {
            const float x = sfx::sine(c.toneHz * sfx::timeOf(i));
            const float y = f.low(x);
            if (i > sfx::samplesFor(0.1)) {  // past the filter's settling
                in += x * x;
                out += y * y;
            }
        }
        // Both sums cover the same samples, so the root of their ratio is the ratio of RMS levels
        // without dividing by a count.
        const double gain = std::sqrt(out / in);
        EXPECT_GE(gain, c.minGain) << c.toneHz;
        EXPECT_LE(gain, c.maxGain) << c.toneHz;
    }
}

TEST(SfxSynth, CrossfadeLoopJoinsWhereAPlainCutJumps) {
    // 101 Hz does not fit a 0.5 s loop a whole number of times.
    sfx::Buffer tone(sfx::samplesFor(1.0));
    // Half a second holds 50.5 cycles, so a plain cut ends half a cycle away from its start. The
    // phase is in cycles: the offset of 0.1 starts the tone near 0.59 and the cut ends near -0.59,
    // a jump of about 1.2. Without the offset both ends would be close to zero and the plain cut
    // would hardly jump.
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = sfx::sine(101.0 * sfx::timeOf(i) + 0.1);
    const std::size_t loop = sfx::samplesFor(0.5), fade = sfx::samplesFor(0.1);
    const float plainJump = std::abs(tone[loop - 1] - tone[0]);
    const sfx::Buffer looped = sfx::crossfadeLoop(tone, loop, fade);
    ASSERT_EQ(looped.size(), loop);
    const float step = static_cast<float>(sfx::kTwoPi * 101.0 / sfx::kRate);  // a sample step at full swing
    EXPECT_GT(plainJump, 10.0f * step);
    // After the crossfade, the last and first samples should be no further apart than two
    // neighbouring samples of the tone, with 5 percent to spare.
    EXPECT_LE(std::abs(looped[loop - 1] - looped[0]), 1.05f * step);
}

TEST(SfxSynth, WrapTailFoldsTheRingingOntoTheStart) {
    sfx::Buffer b(1000, 0.0f);
    // The ones fill 700 to 999. Cutting at 800 leaves 200 samples over, which are added onto 0 to
    // 199; sample 200 stays 0, and 700 to 799 keep their value without being doubled.
    for (std::size_t i = 700; i < 1000; ++i) b[i] = 1.0f;
    sfx::wrapTail(b, 800);
    ASSERT_EQ(b.size(), 800u);
    EXPECT_EQ(b[0], 1.0f);
    EXPECT_EQ(b[199], 1.0f);
    EXPECT_EQ(b[200], 0.0f);
    EXPECT_EQ(b[799], 1.0f);
}

TEST(SfxSynth, SeedsGiveRepeatableDistinctNoise) {
    sfx::Rng a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const float x = a.bi();
        EXPECT_EQ(x, b.bi());
        // Two seeds may agree on single values, so one difference anywhere in the hundred draws is
        // enough.
        differs = differs || x != c.bi();
        EXPECT_GE(x, -1.0f);
        EXPECT_LT(x, 1.0f);
    }
    EXPECT_TRUE(differs);
}

TEST(SfxVoice, SingsAtTheRequestedPitch) {
    for (float f0 : {110.0f, 150.0f, 220.0f}) {
        sfx::VoiceStyle style;
        // Jitter, shimmer and vibrato are turned off so that the periods repeat closely enough for
        // the lag search to measure.
        style.jitter = 0.0f;
        style.shimmer = 0.0f;
        style.vibratoDepth = 0.0f;
        const sfx::Formants a = sfx::formantsOf("a");
        const sfx::Buffer v = sfx::speak({{0.0, f0, a, 1, 0, 0, 4000}, {0.5, f0, a, 1, 0, 0, 4000}}, style);
        // Autocorrelation over lags of 2.5..15 ms: the first lag near its peak is one glottal
        // period (whole multiples of the period score as high).
        const std::size_t from = sfx::samplesFor(0.1), count = sfx::samplesFor(0.3);
        // These lags stand for pitches from 400 Hz down to about 67 Hz, which takes in the periods
        // of the three tested notes: 9.1, 6.7 and 4.5 ms.
        const std::size_t minLag = sfx::samplesFor(0.0025), maxLag = sfx::samplesFor(0.015);
        std::vector<double> r(maxLag, 0.0);
        for (std::size_t lag = minLag; lag < maxLag; ++lag)
            for (std::size_t i = from; i < from + count; ++i) r[lag] += static_cast<double>(v[i]) * v[i + lag];
        const double best = *std::max_element(r.begin() + static_cast<long>(minLag), r.end());
        // Walks up to the first lag that scores at least 90 percent of the best, then on to the
        // top of that peak. Taking the best lag directly could land on a multiple: at 220 Hz, lags
        // of 9.1 and 13.6 ms are also in range and would read as 110 or 73 Hz.
        std::size_t bestLag = minLag;
        while (r[bestLag] < 0.9 * best || r[bestLag + 1] > r[bestLag]) ++bestLag;
        // The lag is a whole number of samples, so the measured pitch moves in small jumps; 3
        // percent allows 145.5 to 154.5 for a note of 150 Hz.
        EXPECT_NEAR(sfx::kRate / static_cast<double>(bestLag), f0, f0 * 0.03) << f0;
    }
}

}  // namespace
