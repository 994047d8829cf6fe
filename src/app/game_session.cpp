#include "app/game_session.h"

#include <cstdio>

#include "app/debug_overlay_feed.h"
#include "app/gallery_scene.h"
#include "app/model_sheet.h"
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

namespace {
std::string escapeJson(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out += c;
                }
        }
    }
    return out;
}
}  // namespace

std::string toJson(const Summary& s) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", s.seconds);
    std::string json = "{\"frames\": " + std::to_string(s.frames) + ", \"seconds\": " + seconds + ", \"flow\": \"" +
                       escapeJson(s.flow) + "\", \"screen\": " + std::to_string(s.screen) +
                       ", \"loader\": " + (s.loader ? "true" : "false");
    if (!s.bootFailure.empty()) json += ", \"boot_failure\": \"" + escapeJson(s.bootFailure) + "\"";
    json += ", \"errors\": " + std::to_string(s.errors) + ", \"warnings\": " + std::to_string(s.warnings);
    if (!s.runJson.empty()) json += ", \"run\": " + s.runJson;
    if (!s.profileJson.empty()) json += ", \"profile\": " + s.profileJson;
    json += ", \"screens\": " + s.screensJson;
    if (!s.tripsJson.empty()) json += ", \"trips\": " + s.tripsJson;
    if (!s.missionsJson.empty()) json += ", \"missions\": " + s.missionsJson;
    if (!s.tutorialJson.empty()) json += ", \"tutorial\": " + s.tutorialJson;
    if (!s.frameJson.empty()) json += ", \"frame_ms\": " + s.frameJson;
    json += "}";
    return json;
}

GameSession::GameSession(SessionOptions options) {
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
        clock->set(engine::Runtime::kFixedStartTicks +
                   static_cast<std::int64_t>(options.seed % kSecondsPerYear) * engine::backends::Clock::kTicksPerSecond);
    }
    resetGameStatics();
    clAdManager::settings.pNetworkOn = options.adsOn;
    clMissionSwitch::mSetSessionOverride(options.missions);
    clQualityManager::pOverride = options.quality;
    // Pictures from outside (the news) decode with the same library as the game's own, with
    // or without a display.
    engine::backends::setPictureDecoder(engine::backends::gl::decodePicture);
    clNewsManager::pSettings.pBaseURL = options.newsUrl;
    if (options.scene == "gallery") {
        buildGalleryScene(runtime_->scene(), runtime_->renderer());
        return;
    }
    if (options.scene == "models") {
        buildModelSheetScene(runtime_->scene(), runtime_->renderer());
        return;
    }
    clGameData::pLocalization.pLanguage = options.localeLanguage;
    clGameData::pLocalization.pCountry = options.localeCountry;
    clGameData::pLanguageOverride = options.languageOverride;
    registerGameTemplates(runtime_->templates());
    buildFirstScene(runtime_->scene());
    if (options.storeScreenshots) runtime_->scene().createNode("StoreScreenshots")->addComponent<clTakeStoreScreenshots>();
    if (DebugOverlayFeed::builtIn()) runtime_->scene().createNode("DebugOverlayFeed")->addComponent<DebugOverlayFeed>();
}

GameSession::~GameSession() {
    runtime_.reset();
    resetGameStatics();
}

void GameSession::step(double seconds) { runtime_->step(seconds); }

void GameSession::run(std::uint64_t frames) {
    for (std::uint64_t i = 0; i < frames; ++i) step();
}

Summary GameSession::summary() const {
    Summary s;
    s.frames = runtime_->time().frameCount();
    s.seconds = runtime_->time().realTimeSinceStart();
    if (const auto* game = clGameManager::mRegistered()) {
        s.flow = std::string(clGameManager::mStateName(game->pPrgCtrl));
    }
    if (const clMenuManager* menus = clGameRefs::pMenuManager.pScript.get()) {
        s.screen = menus->pLastRequestedIndex;
        std::string shown;
        for (std::size_t i = 0; i < menus->pShownCounts.size(); ++i) {
            if (menus->pShownCounts[i] == 0) continue;
            shown += (shown.empty() ? "\"" : ", \"") + std::to_string(i) + "\": " + std::to_string(menus->pShownCounts[i]);
        }
        s.screensJson = "{" + shown + "}";
    }
    s.tripsJson = "{\"started\": {\"50\": " + std::to_string(clTripState::pTripsStarted[0]) +
                  ", \"75\": " + std::to_string(clTripState::pTripsStarted[1]) +
                  ", \"100\": " + std::to_string(clTripState::pTripsStarted[2]) +
                  "}, \"finished\": " + std::to_string(clTripState::pTripsFinished) + "}";
    if (clMissionSystem::GetInstance()) {
        s.missionsJson = "{\"completed\": " + std::to_string(clMissionSystem::mCompletedCount()) + "}";
    }
    const clLoader* loader = clGameRefs::pLoader.get();
    s.loader = loader != nullptr;
    if (loader) s.bootFailure = loader->mFailure();
    if (const clProfileManager* profile = clGameRefs::pProfileManager.get()) {
        const clProfileManagerDefs::stStats stats = profile->mGetStats();
        const clShop* shop = clGameRefs::pShop.get();
        std::string stock;
        for (int slot = 0; slot < clCategoryConsumablesDefs::cPRODUCT_DEF_COUNT; ++slot) {
            if (slot > 0) stock += ", ";
            stock += std::to_string(shop ? shop->mGetProductStock(0, slot) : 0);
        }
        const int gold = shop ? shop->mGetProductStock(0, clCategoryConsumablesDefs::cSHOP_PRODUCT_GOLD) : 0;
        // "saved": the file holds exactly what the summary reports.
        s.profileJson = std::string("{\"saved\": ") + (profile->mIsStored() ? "true" : "false") +
                        ", \"distance\": " + std::to_string(stats.distanceTraveled) +
                        ", \"kills\": " + std::to_string(stats.zombiesKilled) + ", \"looted\": " + std::to_string(stats.looted) +
                        ", \"gold\": " + std::to_string(gold) + ", \"stock\": [" + stock + "]}";
    }
    const clTutorial::stTally& lessons = clTutorial::tally;
    s.tutorialJson = std::string("{\"completed\": ") + (lessons.completed ? "true" : "false") +
                     ", \"skipped\": " + (lessons.skipped ? "true" : "false") + ", \"steps\": " + std::to_string(lessons.steps) + "}";
    s.errors = runtime_->log().errorCount();
    s.warnings = runtime_->log().warningCount();
    return s;
}

}  // namespace app
