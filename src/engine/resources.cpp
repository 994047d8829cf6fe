// Asset lookup by resource path and the template registry.
#include "engine/resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/log.h"
#include "engine/scene.h"

namespace engine {

namespace {
// Checks the text of the path without touching the disk. Whole parts are compared, so "a..b"
// passes, while "a/../b" is refused although it would end up inside. An empty path is refused too.
bool staysInside(std::string_view resourcePath) {
    if (resourcePath.empty() || resourcePath.front() == '/') return false;
    std::filesystem::path p{std::string(resourcePath)};
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}
}  // namespace

// The first extension that names a regular file wins, so the order of the list is a priority. The
// extension is appended as plain text and must bring its own dot.
std::optional<std::filesystem::path> Resources::find(std::string_view resourcePath,
                                                     const std::vector<std::string>& extensions) const {
    if (!staysInside(resourcePath)) return std::nullopt;
    for (const auto& ext : extensions) {
        std::filesystem::path candidate = root_ / (std::string(resourcePath) + ext);
        // With an error code, a path that cannot be examined counts as not found instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

// Takes the path as given, with no extension tried. When the file is missing or cannot be opened,
// out keeps its old content; an empty file succeeds and leaves out empty.
bool Resources::readBytes(std::string_view resourcePath, std::vector<std::uint8_t>& out) const {
    auto path = find(resourcePath);
    if (!path) return false;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool Resources::readText(std::string_view resourcePath, std::string& out) const {
    // Read into a separate buffer first, so a failed read leaves out untouched.
    std::vector<std::uint8_t> bytes;
    if (!readBytes(resourcePath, bytes)) return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
}

std::vector<std::string> Resources::list(std::string_view folder) const {
    std::vector<std::string> names;
    if (!staysInside(folder)) return names;
    std::error_code ec;
    // A missing folder sets ec and yields no entries, so the result is an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(root_ / std::string(folder), ec)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting gives the same list on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

void TemplateRegistry::add(std::string resourcePath, Builder builder) {
    // Adding a path again replaces its earlier builder.
    builders_[std::move(resourcePath)] = std::move(builder);
}

bool TemplateRegistry::has(std::string_view resourcePath) const {
    return builders_.find(resourcePath) != builders_.end();
}

engine::Node* TemplateRegistry::instantiate(std::string_view resourcePath) const {
    // The map's transparent comparison looks the view up without building a string.
    auto it = builders_.find(resourcePath);
    engine::Scene* scene = engine::Scene::current();
    // Having no current scene is reported with the same message as an unknown path.
    if (it == builders_.end() || !scene) {
        log().error("Template not found: \"" + std::string(resourcePath) + "\"");
        return nullptr;
    }
    engine::Node* node = it->second(*scene);
    if (!node) log().error("Template could not be built: \"" + std::string(resourcePath) + "\"");
    return node;
}

}  // namespace engine
