// Resources by path from the asset folder, and templates: resource paths ("Managers/...",
// "Engine", "Menus/SubMenus/...") that build a node with its components in code.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace engine {

class Resources {
public:
    explicit Resources(std::filesystem::path assetRoot = {}) : root_(std::move(assetRoot)) {}
    const std::filesystem::path& root() const { return root_; }
    void setRoot(std::filesystem::path root) { root_ = std::move(root); }

    // The file for a resource path, trying each extension in turn ("" means as given).
    // Paths that climb out of the asset folder or are absolute are refused.
    std::optional<std::filesystem::path> find(std::string_view resourcePath,
                                              const std::vector<std::string>& extensions = {""}) const;
    bool readBytes(std::string_view resourcePath, std::vector<std::uint8_t>& out) const;
    bool readText(std::string_view resourcePath, std::string& out) const;
    // Names of the files directly in a resource folder, sorted.
    std::vector<std::string> list(std::string_view folder) const;

private:
    std::filesystem::path root_;
};

class TemplateRegistry {
public:
    // Builds the template's node (with its children and components) in the scene.
    using Builder = std::function<engine::Node*(engine::Scene&)>;

    void add(std::string resourcePath, Builder builder);
    bool has(std::string_view resourcePath) const;
    // The new node, or null with one "ERROR: ..." line when the path is unknown or its builder fails.
    engine::Node* instantiate(std::string_view resourcePath) const;
    void clear() { builders_.clear(); }

private:
    std::map<std::string, Builder, std::less<>> builders_;
};

Resources& resources();
TemplateRegistry& templates();

}  // namespace engine
