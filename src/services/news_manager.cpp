/*
 * Fetches one picture of a numbered news feed on every other successful launch, and offers it
 * together with the store link carried in the picture file's last bytes. onCreate restores a small
 * record (launch count, next picture number, links), and onFirstFrame starts a state machine that
 * onUpdate steps: mAnalize decides whether this launch downloads, mStartDownload asks the web and
 * waits in Idle, and mResolver turns the kept file into a texture. The record is saved with its
 * new number only once the picture has become a texture, so a failure at any earlier step repeats
 * the same picture next launch. mCanShow is the final gate before the news is offered.
 */
#include "services/news_manager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>

#include "core/aux_functions.h"
#include "core/binary_reader.h"
#include "core/binary_writer.h"
#include "engine/backends/clock.h"
#include "engine/backends/links.h"
#include "engine/backends/pictures.h"
#include "engine/backends/renderer.h"
#include "engine/backends/web.h"
#include "engine/log.h"
#include "engine/storage.h"

clNewsManager::stSettings clNewsManager::pSettings;

namespace {
constexpr std::string_view kLoadError = "clNewsfeed::mLoadData -> Exception: ";
constexpr std::string_view kSaveError = "clNewsfeed::mSaveData -> Exception: ";

// Text of nothing but white space gives an empty string. Links are trimmed because a leading space
// would fail the prefix test in mStoreLinkRefusal.
std::string trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kSpace);
    return std::string(text.substr(first, last - first + 1));
}

// A text shorter than the prefix simply compares unequal, as substr stops at the end.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// These four round a colour channel to the levels of a 5-6-5 texture and back to 0..255. For 128,
// to5 gives 4095 / 255 = 16 and from5 gives 4095 / 31 = 132; with six bits the same 128 becomes
// 32, then 130. Adding about half the divisor makes the division round to nearest, and 0 and 255
// come back unchanged.
std::uint8_t to5(std::uint32_t c) { return static_cast<std::uint8_t>((c * 31 + 127) / 255); }
std::uint8_t to6(std::uint32_t c) { return static_cast<std::uint8_t>((c * 63 + 127) / 255); }
std::uint32_t from5(std::uint8_t v) { return (v * 255u + 15u) / 31u; }
std::uint32_t from6(std::uint8_t v) { return (v * 255u + 31u) / 63u; }
}  // namespace

// ---- The files ----

bool clNewsManager::mReadData(std::span<const std::uint8_t> aBytes, clData& aOut, std::string& aError) {
    // Fields are read into a local record and moved to aOut only at the end, so a bad file leaves
    // the caller's data as it was. An exception from the reader becomes aError.
    try {
        clBinaryReader reader(aBytes);
        clData read;
        read.pVersion = reader.ReadInt32();
        read.pRunCount = reader.ReadInt32();
        read.pItunesURL = reader.ReadString();
        read.pGoogleURL = reader.ReadString();
        // A version 1 record ends after the two links and has no picture number, so it starts at
        // picture 0.
        read.pNFNumber = read.pVersion > 1 ? reader.ReadInt32() : 0;
        if (reader.mRemaining() > 0) {
            aError = std::to_string(reader.mRemaining()) + " bytes after the end of the record";
            return false;
        }
        // mWriteData puts out the picture number whatever the version. A record still marked
        // version 1 would then be refused at the next load, its number counted as bytes left over.
        read.pVersion = cDATA_VERSION;
        aOut = std::move(read);
        return true;
    } catch (const std::exception& e) {
        aError = e.what();
        return false;
    }
}

// The order of the fields must match mReadData, which has no names or tags to go by.
std::vector<std::uint8_t> clNewsManager::mWriteData(const clData& aData) {
    clBinaryWriter writer;
    writer.Write(aData.pVersion);
    writer.Write(aData.pRunCount);
    writer.WriteString(aData.pItunesURL);
    writer.WriteString(aData.pGoogleURL);
    writer.Write(aData.pNFNumber);
    return writer.mBytes();
}

// False has two meanings that onCreate must tell apart: a file that cannot be read is put on hold
// and must not be overwritten, while a missing or damaged one may be replaced by defaults. pData
// changes only on success.
bool clNewsManager::mLoadData() {
    engine::SaveFile file = engine::readSaveFile(pDataPath, cDATA_MAX_BYTES + engine::kSaveFileMargin);
    std::string error = file.error;
    clData read;
    if (file.state == engine::SaveFileState::Unreadable) {
        engine::holdUnreadable(pDataPath, file.error);
        return false;
    }
    // mReadData runs only if the file was read; otherwise the error from the file itself is the
    // one logged.
    if (file.state != engine::SaveFileState::Read || !mReadData(file.bytes, read, error)) {
        engine::log().warning(std::string(kLoadError) + error);
        return false;
    }
    // The file is outside input: the picture number goes into a web address and the launch
    // count only ever alternates between 0 and 1.
    const std::int32_t storedNumber = read.pNFNumber;
    if (read.pNFNumber < 0 || read.pNFNumber >= cNEWSFEED_COUNT) {
        engine::log().warning("clNewsfeed::mLoadData -> picture number " + std::to_string(read.pNFNumber) +
                              " is not 0.." + std::to_string(cNEWSFEED_COUNT - 1) + "; using 0");
        read.pNFNumber = 0;
    }
    // This must be worked out before the count is clamped on the next line, or the change would go
    // unnoticed. A stored count of 5, for example, becomes 1 and marks the record for saving.
    const bool held = read.pNFNumber != storedNumber || read.pRunCount != std::clamp(read.pRunCount, 0, 1);
    read.pRunCount = std::clamp(read.pRunCount, 0, 1);
    pData = std::move(read);
    // Said once: the held values go back to the file now, not only after a fetch that may never come.
    if (held) mSaveData();
    return true;
}

// False covers both a silent refusal, when there is nowhere to write, and a failed write, which is
// logged.
bool clNewsManager::mSaveData() {
    // Playing without saving (said once at start): nothing is kept between launches.
    if (pDataPath.empty() || !engine::storage().canWrite(pDataPath)) return false;
    std::string error;
    if (!engine::atomicWrite(pDataPath, mWriteData(pData), &error)) {
        engine::log().error(std::string(kSaveError) + error);
        return false;
    }
    return true;
}

bool clNewsManager::mParseTrailer(std::span<const std::uint8_t> aBytes, stLinks& aOut, std::string& aError) {
    // Without this check the unsigned subtraction below would wrap round for a short file and give
    // an offset far past its end.
    if (aBytes.size() < cTRAILER_SIZE) {
        aError = "the picture file is " + std::to_string(aBytes.size()) + " bytes, shorter than its " +
                 std::to_string(cTRAILER_SIZE) + "-byte trailer";
        return false;
    }
    try {
        // The trailer has a fixed size and is found from the end, so the picture before it may
        // have any length. It holds the iTunes link first, then the Google one; bytes after the
        // second string are not looked at, which leaves room for padding.
        clBinaryReader reader(aBytes.subspan(aBytes.size() - cTRAILER_SIZE));
        stLinks read;
        read.pItunesURL = trim(reader.ReadString());
        read.pGoogleURL = trim(reader.ReadString());
        aOut = std::move(read);
        return true;
    } catch (const std::exception& e) {
        aError = std::string("bad trailer: ") + e.what();
        return false;
    }
}

bool clNewsManager::mIsStoreLink(std::string_view aLink) { return mStoreLinkRefusal(aLink).empty(); }

// Gives the first reason against a link, or an empty string when it is accepted; mIsStoreLink
// relies on that empty string. Length and scheme are tested before the link opener is asked.
std::string clNewsManager::mStoreLinkRefusal(std::string_view aLink) {
    if (aLink.empty()) return "there is no link";
    if (aLink.size() > cMAX_LINK_BYTES) {
        return "the link is " + std::to_string(aLink.size()) + " bytes, more than " + std::to_string(cMAX_LINK_BYTES);
    }
    std::string lower(aLink.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (!startsWith(lower, "https://") && !startsWith(lower, "market:")) return "not an https: or market: link";
    if (!engine::backends::isOpenableLink(aLink)) return "the link opener refuses it";
    return {};
}

// An empty base gives an empty address, which mStartDownload takes as no feed. A missing final
// slash is added, and the number is held in range, so -1 asks for "nf_0.jpg".
std::string clNewsManager::mPictureAddress(int aNumber) {
    std::string base = pSettings.pBaseURL;
    if (base.empty()) return {};
    if (base.back() != '/') base += '/';
    return base + "nf_" + std::to_string(std::clamp(aNumber, 0, cNEWSFEED_COUNT - 1)) + ".jpg";
}

// ---- The picture ----

bool clNewsManager::mDecodePicture(std::span<const std::uint8_t> aBytes, std::vector<std::uint32_t>& aPixels,
                                   std::string& aError) {
    engine::backends::Picture picture;
    if (!engine::backends::decodePicture(aBytes, cMAX_PICTURE_SIDE, picture, aError)) return false;
    // Each texel is the mean of the source pixels under it (one pixel at least), so a larger
    // picture shrinks without shimmer and a smaller one grows by repeating its pixels.
    const std::size_t w = static_cast<std::size_t>(picture.width), h = static_cast<std::size_t>(picture.height);
    constexpr std::size_t kSize = cIMAGE_SIZE;
    aPixels.assign(kSize * kSize, 0);
    for (std::size_t y = 0; y < kSize; ++y) {
        // Rows y0 up to but not including y1 feed texel row y. A picture three times the texture's
        // height gives three rows each; at half the height, texel rows 0 and 1 both read source
        // row 0, where the max keeps the box from being empty. The last y1 equals h, so a picture
        // with at least one row is not read past its end.
        const std::size_t y0 = y * h / kSize, y1 = std::max(y0 + 1, (y + 1) * h / kSize);
        for (std::size_t x = 0; x < kSize; ++x) {
            const std::size_t x0 = x * w / kSize, x1 = std::max(x0 + 1, (x + 1) * w / kSize);
            // The 32-bit sums bound the box size: 4096 by 4096 white pixels, with the rounding
            // added, still fit, but a box much larger would overflow. Keep this in mind when
            // raising cMAX_PICTURE_SIDE.
            std::uint32_t sum[3] = {0, 0, 0};
            for (std::size_t sy = y0; sy < y1; ++sy) {
                const std::uint8_t* row = picture.rgba.data() + (sy * w + x0) * 4;
                for (std::size_t sx = x0; sx < x1; ++sx, row += 4) {
                    sum[0] += row[0];
                    sum[1] += row[1];
                    sum[2] += row[2];
                }
            }
            const auto count = static_cast<std::uint32_t>((y1 - y0) * (x1 - x0));
            // Adding count / 2 rounds the mean to nearest: a sum of 7 over 4 pixels gives 9 / 4 =
            // 2, not 1. The trip through 5 or 6 bits then leaves the colour on a 5-6-5 level,
            // though the texel is still stored with 8 bits a channel.
            const std::uint32_t r = from5(to5((sum[0] + count / 2) / count));
            const std::uint32_t g = from6(to6((sum[1] + count / 2) / count));
            const std::uint32_t b = from5(to5((sum[2] + count / 2) / count));
            // Red sits in the lowest byte and alpha is always 255; the source's own alpha is
            // ignored.
            aPixels[y * kSize + x] = r | g << 8 | b << 16 | 0xFF000000u;
        }
    }
    return true;
}

// The caller owns the texture and must release it; mResolver hands it to pPicture, which onDestroy
// releases. kNoTexture means failure, with nothing to release.
engine::TextureId clNewsManager::mMakePictureTexture(std::span<const std::uint8_t> aBytes, std::string& aError) {
    std::vector<std::uint32_t> pixels;
    if (!mDecodePicture(aBytes, pixels, aError)) return engine::kNoTexture;
    const engine::TextureId texture = engine::backends::renderer().createTexture(cIMAGE_SIZE, cIMAGE_SIZE, pixels);
    if (texture == engine::kNoTexture) aError = "the renderer made no texture";
    return texture;
}

// ---- The launch ----

bool clNewsManager::mCanShow() {
    // mResolver sets pCanShow after it has made a texture in this run, so a picture file left from
    // an earlier launch is not enough by itself.
    if (!pCanShow || pPicture == engine::kNoTexture || !engine::fileExists(pImagePath)) return false;
    // A link to this game's own store page counts as nothing to offer.
    if (pData.pGoogleURL.empty() || pData.pGoogleURL == pSettings.pOwnStoreURL) return false;
    if (!mIsStoreLink(pData.pGoogleURL)) return false;
    // pStoreURL is set only on the way to a true answer, so ask mCanShow before using it; after a
    // false answer it keeps its former value.
    pStoreURL = pData.pGoogleURL;
    return true;
}

void clNewsManager::onCreate() {
    pData = clData{};
    const std::string folder = clAuxFunctions::mGetApplicationSavePath();
    // The file name is appended directly, so the folder must come with its final separator. An
    // empty pDataPath stands for no saving at all, and mSaveData checks for it.
    pDataPath = folder.empty() ? std::string() : folder + std::string(cDATA_FILENAME);
    if (pDataPath.empty()) {
        engine::log().warning("News feed: no save folder; nothing is kept between launches");
    } else if (engine::fileExists(pDataPath)) {
        // A damaged file is said once and written back whole; one that cannot be read is left.
        if (!mLoadData() && !engine::storage().isHeld(pDataPath)) mSaveData();
    } else {
        // On a first launch the default record is written at once.
        mSaveData();
    }
    if (pSettings.pBaseURL.empty()) {
        // This build has no feed of its own; --news-url gives it one.
        engine::log().info("News feed: no address set (--news-url); no news is downloaded");
    } else if (!engine::backends::isAllowedWebAddress(mPictureAddress(0))) {
        engine::log().warning("News feed: \"" + pSettings.pBaseURL.substr(0, 200) +
                              "\" is not an https: address (plain http: only to this machine); no news is downloaded");
    }
}

void clNewsManager::onFirstFrame() {
    const std::string folder = clAuxFunctions::mGetApplicationSavePath();
    // The path has to be set before the state machine starts, as mStartDownload gives up when it
    // is empty.
    pImagePath = folder.empty() ? std::string() : folder + std::string(cIMAGE_FILENAME);
    pPrgCtrl = enPrgCtrl::Analize;
}

// One step is taken per frame. Idle does nothing here: the web answer moves the state on through
// mDownloadResult.
void clNewsManager::onUpdate() {
    switch (pPrgCtrl) {
        case enPrgCtrl::Analize: mAnalize(); break;
        case enPrgCtrl::Download: mStartDownload(); break;
        case enPrgCtrl::Resolver: mResolver(); break;
        case enPrgCtrl::Null:
        case enPrgCtrl::Idle:
        case enPrgCtrl::Show:
        case enPrgCtrl::Done: break;
    }
}

// A download may still be under way. Its callback holds its own share of pAlive, and clearing the
// flag makes it return before it touches this object.
void clNewsManager::onDestroy() {
    *pAlive = false;
    if (pPicture != engine::kNoTexture) {
        engine::backends::renderer().releaseTexture(pPicture);
        pPicture = engine::kNoTexture;
    }
}

void clNewsManager::mAnalize() {
    // Before the activation time the launch is not even counted, so the record stays as it is.
    if (engine::backends::clock().localTicks() < cACTIVATION_TICKS) {
        pPrgCtrl = enPrgCtrl::Done;
        return;
    }
    // A count of 1 means the previous launch only counted, or its download failed, so this one
    // downloads. The file keeps its 1 until mResolver saves 0, which is why a failed launch is
    // followed by another try.
    if (pData.pRunCount > 0) {
        pData.pRunCount = 1;
        pPrgCtrl = enPrgCtrl::Download;
        return;
    }
    // With a stored 0 this launch only writes 1 and ends. A run of successes therefore goes:
    // count, download, count, download.
    pData.pRunCount = std::min(pData.pRunCount + 1, 1);
    mSaveData();
    pPrgCtrl = enPrgCtrl::Done;
}

void clNewsManager::mStartDownload() {
    // Idle is set before anything can answer. Set after the request, it would overwrite the state
    // chosen by an answer that came at once, and the launch would wait for good.
    pPrgCtrl = enPrgCtrl::Idle;
    const std::string address = mPictureAddress(pData.pNFNumber);
    // No feed, or one that is refused (said once when the manager was made), or nowhere to
    // keep the picture: nothing more this launch.
    if (address.empty() || !engine::backends::isAllowedWebAddress(address) || pImagePath.empty() ||
        !engine::storage().canWrite()) {
        mDownloadResult(cRESULT_ERROR_MISC);
        return;
    }
    engine::backends::WebRequest request;
    request.url = address;
    request.connectTimeoutMs = pSettings.pConnectTimeoutMs;
    request.totalTimeoutMs = pSettings.pTotalTimeoutMs;
    request.maxBytes = cMAX_PICTURE_BYTES;
    // The flag is captured by value because the manager may be gone when the answer comes, so it
    // has to be tested before any member is used.
    engine::backends::web().get(request, [this, alive = pAlive](const engine::backends::WebResponse& response) {
        if (!*alive) return;
        mDownloadResult(mFinishDownload(response));
    });
}

// Checks run from cheap to costly, and the first failure gives the message. The file is written
// last, after the trailer and the picture have both been read successfully.
int clNewsManager::mFinishDownload(const engine::backends::WebResponse& aResponse) {
    std::string error;
    if (!aResponse.ok) {
        error = aResponse.error.empty() ? "the download failed" : aResponse.error;
    } else if (aResponse.status != 200) {
        error = "HTTP status " + std::to_string(aResponse.status) + " (200 expected)";
    } else if (aResponse.body.size() > cMAX_PICTURE_BYTES) {
        error = "picture larger than " + std::to_string(cMAX_PICTURE_BYTES) + " bytes";
    } else if (aResponse.body.size() < 3 || aResponse.body[0] != 0xFF || aResponse.body[1] != 0xD8 ||
               aResponse.body[2] != 0xFF) {
        // A JPEG file starts with the bytes FF D8 FF. The size is tested first so that a body
        // under three bytes is not indexed.
        error = "not a JPEG picture";
    } else {
        // Everything the picture is read for is checked before it replaces the old one, so a
        // refused answer never costs the picture already kept.
        stLinks links;
        // These pixels and links serve only as a check and are dropped; mResolver reads them again
        // from the kept file.
        std::vector<std::uint32_t> pixels;
        if (mParseTrailer(aResponse.body, links, error)) {
            if (!mDecodePicture(aResponse.body, pixels, error)) {
                error = "the picture does not decode: " + error;
            } else if (!engine::atomicWrite(pImagePath, aResponse.body, &error)) {
                error = "cannot keep the picture: " + error;
            }
        }
    }
    // An empty error is what marks success, so a new failing branch must put some text in it.
    if (!error.empty()) {
        engine::log().warning("NF: Error: " + error);
        return cRESULT_ERROR_MISC;
    }
    return cRESULT_OK;
}

void clNewsManager::mDownloadResult(int aResult) {
    if (aResult != cRESULT_OK) {
        // Nothing more this launch; the next one tries the same picture again.
        pPrgCtrl = enPrgCtrl::Null;
        return;
    }
    // The number moves on in memory only, and after the last picture, cNEWSFEED_COUNT - 1, it
    // returns to 0. If mResolver then fails, the file still holds the old number.
    pData.pNFNumber = (pData.pNFNumber + 1) % cNEWSFEED_COUNT;
    pPrgCtrl = enPrgCtrl::Resolver;
}

void clNewsManager::mResolver() {
    // Done is set first so that the early returns below end the work for this launch instead of
    // repeating it every frame.
    pPrgCtrl = enPrgCtrl::Done;
    engine::SaveFile file = engine::readSaveFile(pImagePath, cMAX_PICTURE_BYTES);
    // The bytes belong to file, which must stay in scope while they are used.
    const std::vector<std::uint8_t>& bytes = file.bytes;
    std::string error = file.error;
    stLinks links;
    if (file.state != engine::SaveFileState::Read || !mParseTrailer(bytes, links, error)) {
        engine::log().warning(std::string(kLoadError) + error);
        return;
    }
    // A picture that does not decode is never offered.
    const engine::TextureId texture = mMakePictureTexture(bytes, error);
    if (texture == engine::kNoTexture) {
        engine::log().warning(std::string(kLoadError) + "the picture does not decode: " + error);
        return;
    }
    // The old texture is released only once the new one exists, so a failure above leaves pPicture
    // as it was.
    if (pPicture != engine::kNoTexture) engine::backends::renderer().releaseTexture(pPicture);
    pPicture = texture;
    pData.pItunesURL = std::move(links.pItunesURL);
    pData.pGoogleURL = std::move(links.pGoogleURL);
    // Back to 0, so the next launch only counts. The save below writes this together with the new
    // links and the advanced picture number.
    pData.pRunCount = 0;
    mSaveData();
    pCanShow = true;
    // A link the check refuses would leave the news never offered without a word.
    const std::string& link = pData.pGoogleURL;
    // The game's own link is expected and passes without a warning, though mCanShow does not offer
    // it either. Of a refused link at most 200 bytes go to the log.
    if (link != pSettings.pOwnStoreURL) {
        const std::string refusal = mStoreLinkRefusal(link);
        if (!refusal.empty()) {
            engine::log().warning("News feed: the picture's link \"" + link.substr(0, 200) + "\" is refused (" + refusal +
                                  "); the news is not offered");
        }
    }
}
