// Opening a link outside the game (rating page, social pages, a store page). Only "https:"
// and the stores' own schemes are opened; anything else is refused with a WARNING line.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine::backends {

// Longer links are refused: no store or web page needs more, and the desktop's opener gets
// its argument whole.
inline constexpr std::size_t kMaxLinkLength = 2048;
// True for "https:" links and store links ("market:", "itms-apps:") up to kMaxLinkLength,
// without spaces or control characters.
bool isOpenableLink(std::string_view url);
// Opens an allowed link through the installed opener; false when refused or it failed.
bool openLink(std::string_view url);

// The backend's way to open a link (a desktop's browser), handed the link as one argument,
// never through a shell. None installed: links are only logged, as in headless runs.
using LinkOpener = std::function<bool(const std::string& url)>;
void setLinkOpener(LinkOpener opener);

}  // namespace engine::backends
