/*
 * Sets up a game from its options, steps it, and gathers what it did into a summary that is
 * written as JSON. The constructor hands the backends to the runtime, resets the game's static
 * state, applies this session's choices to it, and only then builds the scene. The summary is read
 * back from the same statics and from the runtime's clock and log, so it has to be taken while the
 * session lives. Since that state is shared by the whole process, two sessions at once would
 * overwrite each other's.
 */
#include "app/game_session.h"

#include "app/debug_overlay_feed.h"
#include "app/json_writer.h"
#include "app/scenes/gallery_scene.h"
#include "app/scenes/model_sheet.h"
#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/backends/gl/image_io.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "flow/first_scene.h"
#include "flow/game_manager.h"
#include "flow/game_statics.h"
#include "flow/loader.h"
#include "flow/templates.h"
#include "progression/category_consumables_defs.h"
#include "progression/mission_switch.h"
#include "progression/mission_system.h"
#include "progression/run_power_ups.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"
#include "progression/trip_state.h"
#include "run/tutorial.h"
#include "services/ad_manager.h"
#include "services/news_manager.h"
#include "services/take_store_screenshots.h"
#include "ui/menu_manager.h"
#include "ui/quality_manager.h"

namespace app {

// The parts ending in Json are already written JSON and go in raw; as text they would be quoted
// and escaped. An empty part leaves its key out altogether, since a key with nothing after it
// would break the line. The screens need no such test because they start as "{}".
std::string toJson(const Summary& s) {
    JsonWriter json;
    json.beginObject()
        .number("frames", s.frames)
        .number("seconds", s.seconds, 3)
        .text("flow", s.flow)
        .number("screen", s.screen)
        .boolean("loader", s.loader);
    if (!s.bootFailure.empty()) json.text("boot_failure", s.bootFailure);
    json.number("errors", s.errors).number("warnings", s.warnings);
    if (!s.runJson.empty()) json.raw("run", s.runJson);
    if (!s.profileJson.empty()) json.raw("profile", s.profileJson);
    json.raw("screens", s.screensJson);
    if (!s.tripsJson.empty()) json.raw("trips", s.tripsJson);
    if (!s.missionsJson.empty()) json.raw("missions", s.missionsJson);
    if (!s.powerUpsJson.empty()) json.raw("power_ups", s.powerUpsJson);
    if (!s.tutorialJson.empty()) json.raw("tutorial", s.tutorialJson);
    if (!s.frameJson.empty()) json.raw("frame_ms", s.frameJson);
    return json.end().str();
}

GameSession::GameSession(SessionOptions options) {
    // Asked before the folder is moved into the runtime's options below, after which the string's
    // content can't be relied on.
    const bool noSaveFolder = options.saveFolder.empty();
    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.assetFolder = std::move(options.assetFolder);
    runtimeOptions.saveFolder = std::move(options.saveFolder);
    runtimeOptions.seed = options.seed;
    runtimeOptions.echoLog = options.echoLog;
    runtimeOptions.captureLog = options.captureLog;
    runtimeOptions.renderer = std::move(options.renderer);
    runtimeOptions.clock = std::move(options.clock);
    runtimeOptions.audio = std::move(options.audio);
    runtimeOptions.web = std::move(options.web);
    runtimeOptions.ads = std::move(options.ads);
    runtimeOptions.gameServices = std::move(options.gameServices);
    runtimeOptions.platform = std::move(options.platform);
    runtime_ = std::make_unique<engine::Runtime>(std::move(runtimeOptions));
    // An empty folder by itself means playing without saving and logs nothing; it is an error only
    // when a reason came with it. This waits until here because the log belongs to the runtime.
    if (noSaveFolder && !options.saveFolderProblem.empty()) {
        runtime_->log().error("No save folder: " + options.saveFolderProblem + "; playing without saving");
    }
    for (const std::string& warning : options.startWarnings) runtime_->log().warning(warning);
    // The pattern mixer reseeds the game's generator from the local time: a headless clock that
    // starts at the same date for every seed would play the same trip whatever the seed. It
    // starts `seed` seconds after the fixed date instead, so each seed has its own trip and the
    // same seed the same one.
    if (engine::backends::ManualClock* clock = runtime_->manualClock()) {
        constexpr std::uint64_t kSecondsPerYear = 365ull * 24 * 3600;
        // The remainder keeps the offset under one 365-day year, however large the seed: 90 starts
        // 90 seconds after the fixed date, and 31536005 starts 5 seconds after it. With a clock
        // that isn't manual, the time is left alone.
        clock->set(engine::Runtime::kFixedStartTicks +
                   static_cast<std::int64_t>(options.seed % kSecondsPerYear) * engine::backends::Clock::kTicksPerSecond);
    }
    // Comes before the session's own settings, so that the reset can't undo them.
    resetGameStatics();
    clAdManager::settings.pNetworkOn = options.adsOn;
    clMissionSwitch::mSetSessionOverride(options.missions);
    clQualityManager::pOverride = options.quality;
    // Pictures from outside (the news) decode with the same library as the game's own, with
    // or without a display.
    engine::backends::setPictureDecoder(engine::backends::gl::decodePicture);
    clNewsManager::pSettings.pBaseURL = options.newsUrl;
    // The gallery and the model sheet stand without the game: the constructor returns before the
    // locale, the templates and the first scene are set up.
    if (options.scene == "gallery") {
        buildGalleryScene(runtime_->scene(), runtime_->renderer());
        return;
    }
    if (options.scene == "models") {
        buildModelSheetScene(runtime_->scene(), runtime_->renderer());
        return;
    }
    // The device's language and country are the platform's to tell, as a phone's come from its
    // settings: the desktop reads the environment, a headless run has none.
    const engine::backends::DeviceLocale locale = runtime_->platform().locale();
    clGameData::pLocalization.pLanguage = locale.language;
    clGameData::pLocalization.pCountry = locale.country;
    clGameData::pLanguageOverride = options.languageOverride;
    // Registered before the first scene is built, so that anything it creates can already look
    // them up.
    registerGameTemplates(runtime_->templates());
    buildFirstScene(runtime_->scene());
    if (options.storeScreenshots) runtime_->scene().createNode("StoreScreenshots")->addComponent<clTakeStoreScreenshots>();
    if (DebugOverlayFeed::builtIn()) runtime_->scene().createNode("DebugOverlayFeed")->addComponent<DebugOverlayFeed>();
}

// The runtime goes first, so its objects are destroyed while the statics they may still use are in
// place. The order can't be left to the member's own destruction, which would come after the
// reset.
GameSession::~GameSession() {
    runtime_.reset();
    resetGameStatics();
}

void GameSession::step(double seconds) { runtime_->step(seconds); }

void GameSession::run(std::uint64_t frames) {
    for (std::uint64_t i = 0; i < frames; ++i) step();
}

// Can be called at any point, even before the boot is through: a part whose owner doesn't exist
// yet keeps its default. The run and frame time objects are not filled here; the headless loop
// adds them to the result.
Summary GameSession::summary() const {
    Summary s;
    s.frames = runtime_->time().frameCount();
    s.seconds = runtime_->time().realTimeSinceStart();
    if (const auto* game = clGameManager::mRegistered()) {
        s.flow = std::string(clGameManager::mStateName(game->pPrgCtrl));
    }
    if (const clMenuManager* menus = clGameRefs::pMenuManager.pScript.get()) {
        s.screen = menus->pLastRequestedIndex;
        JsonWriter shown;
        shown.beginObject();
        for (std::size_t i = 0; i < menus->pShownCounts.size(); ++i) {
            // Screens that were never shown are left out: counts of 1, 0, 2 give entries for
            // indices 0 and 2 only.
            if (menus->pShownCounts[i] != 0) shown.number(std::to_string(i), menus->pShownCounts[i]);
        }
        s.screensJson = shown.end().str();
    }
    JsonWriter trips;
    trips.beginObject()
        .beginObject("started")
        .number("50", clTripState::pTripsStarted[0])
        .number("75", clTripState::pTripsStarted[1])
        .number("100", clTripState::pTripsStarted[2])
        .end()
        .number("finished", clTripState::pTripsFinished);
    s.tripsJson = trips.end().str();
    if (clMissionSystem::GetInstance()) {
        JsonWriter missions;
        s.missionsJson = missions.beginObject().number("completed", clMissionSystem::mCompletedCount()).end().str();
    }
    // The instance is tested first, so mIsActive is asked only once the system exists. The
    // completed count above needs only the instance, so it is reported even when the missions are
    // off, while the packs are not.
    if (clMissionSystem::GetInstance() && clMissionSystem::mIsActive()) {
        // Packs taken by the trips' starts, by kind (only the missions' coins buy them).
        const auto& used = clRunPowerUps::mUsed();
        JsonWriter powerUps;
        s.powerUpsJson = powerUps.beginObject()
                             .number("air_strike", used[clRunPowerUps::cAIR_STRIKE])
                             .number("ammo_crate", used[clRunPowerUps::cAMMO_CRATE])
                             .number("double_damage", used[clRunPowerUps::cDOUBLE_DAMAGE])
                             .end()
                             .str();
    }
    const clLoader* loader = clGameRefs::pLoader.get();
    s.loader = loader != nullptr;
    // A failure can be read only from a living loader; once it is gone the text stays empty.
    if (loader) s.bootFailure = loader->mFailure();
    if (const clProfileManager* profile = clGameRefs::pProfileManager.get()) {
        const clProfileManagerDefs::stStats stats = profile->mGetStats();
        const clShop* shop = clGameRefs::pShop.get();
        // Without a shop the gold and each stock entry read as 0, so the array keeps its full
        // length and a slot's position in it stays its index.
        const int gold = shop ? shop->mGetProductStock(0, clCategoryConsumablesDefs::cSHOP_PRODUCT_GOLD) : 0;
        JsonWriter json;
        // "saved": the file holds exactly what the summary reports.
        json.beginObject()
            .boolean("saved", profile->mIsStored())
            .number("distance", stats.distanceTraveled)
            .number("kills", stats.zombiesKilled)
            .number("looted", stats.looted)
            .number("gold", gold)
            .beginArray("stock");
        for (int slot = 0; slot < clCategoryConsumablesDefs::cPRODUCT_DEF_COUNT; ++slot) {
            json.number(shop ? shop->mGetProductStock(0, slot) : 0);
        }
        // The first end closes the stock array, the second the profile object.
        s.profileJson = json.end().end().str();
    }
    const clTutorial::stTally& lessons = clTutorial::tally;
    JsonWriter tutorial;
    tutorial.beginObject().boolean("completed", lessons.completed).boolean("skipped", lessons.skipped).number("steps", lessons.steps);
    s.tutorialJson = tutorial.end().str();
    s.errors = runtime_->log().errorCount();
    s.warnings = runtime_->log().warningCount();
    return s;
}

}  // namespace app
