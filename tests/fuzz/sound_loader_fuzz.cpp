// libFuzzer target for the sound settings file: any bytes in "sound.dat" must load without a
// crash; a file of two bytes or more sets the two switches from its first two bytes and is
// left as it is, anything shorter keeps the switches on and is written back whole, and no other
// file is touched.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "fuzz/save_folder_harness.h"
#include "engine/storage.h"
#include "flow/game_statics.h"
#include "services/sound_manager.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "sound loader fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::SaveFolderHarness harness("shamble-sound-fuzz");
    const std::string path = harness.folder + "/sound.dat";
    const std::vector<std::uint8_t> input(data, data + size);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Scene& scene = harness.runtime->scene();
    engine::Node* node = scene.createNode("SoundManager");
    clSoundManager* sound = node->addComponent<clSoundManager>();
    sound->mInitiate();

    const bool whole = size == 2;  // any other size is said and written back
    if (sound->pMusic.pCanPlay != (whole ? data[0] != 0 : true)) fail("music switch not as stored");
    if (sound->pSound.pCanPlay != (whole ? data[1] != 0 : true)) fail("effects switch not as stored");
    std::vector<std::uint8_t> after;
    if (!engine::readWholeFile(path, after)) fail("the file is gone");
    if (whole && after != input) fail("a file that loaded was changed");
    if (!whole && after != std::vector<std::uint8_t>{1, 1}) fail("a file of the wrong size was not written back whole");
    // A second launch finds the file whole.
    if (!sound->mLoadData()) fail("the file does not load after its start");

    for (const auto& entry : std::filesystem::directory_iterator(harness.folder)) {
        if (entry.path().filename() != "sound.dat") fail("wrote a file other than sound.dat");
    }
    node->destroy();
    scene.flushDestroyed();
    return 0;
}
