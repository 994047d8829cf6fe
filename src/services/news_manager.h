// The news feed: on every second launch the game downloads a picture advertising another of
// the maker's games ("nf_" + its number + ".jpg" under the feed's address), reads the two store
// links hidden in the last 130 bytes of the file, and the menu manager offers the news popup
// on the main menu. The launch count, the links and the number of the next picture (0..4 in
// turn) are kept in "newsfeed.dat"; the picture in "newsfeed.jpg", both in the save folder.
//
// Everything that comes back from the web is checked before it is kept or shown: status 200,
// at most cMAX_PICTURE_BYTES, a JPEG signature, a trailer that reads exactly, links that are
// https: or market: store links, a picture that decodes within cMAX_PICTURE_SIDE. A failed
// download leaves the old picture file as it was; a failed fetch is tried again with the same
// picture number at the next launch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/render_types.h"

namespace engine::backends {
struct WebResponse;
}

class clNewsManager final : public engine::Component {
public:
    enum class enPrgCtrl { Null = 0, Analize = 1, Idle = 2, Download = 3, Resolver = 4, Show = 5, Done = 6 };

    // What "newsfeed.dat" keeps between launches.
    class clData {
    public:
        std::int32_t pVersion = 2;
        std::int32_t pRunCount = 0;
        std::string pItunesURL;  // the store link for iOS (kept, not used)
        std::string pGoogleURL;  // the store link for Android: the one "get now!" opens
        std::int32_t pNFNumber = 0;  // the next picture to fetch
        friend bool operator==(const clData&, const clData&) = default;
    };

    // The two links of a picture's trailer.
    struct stLinks {
        std::string pItunesURL;
        std::string pGoogleURL;
    };

    // Settings of this build: where the feed lives (the command line's --news-url; empty: no
    // feed) and this game's own store link, which is never advertised to its own players.
    struct stSettings {
        std::string pBaseURL;
        std::string pOwnStoreURL = "market://details?id=road.shamble";
        long pConnectTimeoutMs = 5000;
        long pTotalTimeoutMs = 15000;
    };
    static stSettings pSettings;

    static constexpr int cNEWSFEED_COUNT = 5;
    static constexpr std::int32_t cDATA_VERSION = 2;
    static constexpr std::string_view cDATA_FILENAME = "newsfeed.dat";
    static constexpr std::string_view cIMAGE_FILENAME = "newsfeed.jpg";
    static constexpr int cIMAGE_SIZE = 512;
    // 1 January 2017, 00:00 local time, in the clock's ticks: no feed before it.
    static constexpr std::int64_t cACTIVATION_TICKS = 636'188'256'000'000'000;
    static constexpr int cRESULT_OK = 0;
    static constexpr int cRESULT_NO_CONNECTION = 1;
    static constexpr int cRESULT_USER_CANCEL = 2;
    static constexpr int cRESULT_ERROR_MISC = 3;
    // The links start exactly this many bytes before the end of the picture file.
    static constexpr std::size_t cTRAILER_SIZE = 130;
    static constexpr std::size_t cMAX_PICTURE_BYTES = 1024 * 1024;
    static constexpr int cMAX_PICTURE_SIDE = 2048;
    static constexpr std::size_t cMAX_LINK_BYTES = 512;
    // The longest "newsfeed.dat": two ints, two links with their 5-byte lengths, the number.
    static constexpr std::size_t cDATA_MAX_BYTES = 4 + 4 + 2 * (5 + cMAX_LINK_BYTES) + 4;

    bool mItsDone() const { return pPrgCtrl == enPrgCtrl::Done; }
    // True when this launch fetched and read a picture whose Android link may be offered (not
    // this game's own, an allowed store link); the link is then in pStoreURL.
    bool mCanShow();

    bool mLoadData();
    bool mSaveData();

    // "newsfeed.dat" in its byte layout. Reading fills `out` only when the whole record reads
    // (a version of 1 or below has no picture number: 0); the version in memory is then 2.
    static bool mReadData(std::span<const std::uint8_t> aBytes, clData& aOut, std::string& aError);
    static std::vector<std::uint8_t> mWriteData(const clData& aData);
    // The two links of a picture file's trailer, trimmed; `out` is set only when both read.
    static bool mParseTrailer(std::span<const std::uint8_t> aBytes, stLinks& aOut, std::string& aError);
    // An https: or market: link of at most cMAX_LINK_BYTES that the link opener would take.
    static bool mIsStoreLink(std::string_view aLink);
    // Why a link is not such a store link, in a few words; empty when it is one.
    static std::string mStoreLinkRefusal(std::string_view aLink);
    // The address of picture `aNumber` under the feed's address ("" when there is none).
    static std::string mPictureAddress(int aNumber);
    // Decodes picture bytes into a cIMAGE_SIZE square texture of 5-6-5 colour; kNoTexture
    // (and `error`) when they are not a picture or it is larger than cMAX_PICTURE_SIDE.
    static engine::TextureId mMakePictureTexture(std::span<const std::uint8_t> aBytes, std::string& aError);
    // The same picture as pixels (RGBA, each channel cut to 5-6-5), for the texture and tests.
    static bool mDecodePicture(std::span<const std::uint8_t> aBytes, std::vector<std::uint32_t>& aPixels,
                               std::string& aError);

    enPrgCtrl pPrgCtrl = enPrgCtrl::Null;
    clData pData;
    std::string pDataPath;
    std::string pImagePath;
    bool pCanShow = false;
    std::string pStoreURL;
    engine::TextureId pPicture = engine::kNoTexture;  // the picture read this launch

protected:
    void onCreate() override;
    void onFirstFrame() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void mAnalize();
    void mStartDownload();
    // The download's end: cRESULT_OK once the picture is on disk.
    int mFinishDownload(const engine::backends::WebResponse& aResponse);
    void mDownloadResult(int aResult);
    void mResolver();

    // Answers arriving after the manager has gone are dropped.
    std::shared_ptr<bool> pAlive = std::make_shared<bool>(true);
};
