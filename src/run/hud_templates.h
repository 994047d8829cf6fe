// The run's HUD and distance counter, built for the menu camera: the template "Run/PlayerHud"
// and the counter the ladder writes.
#pragma once

namespace engine {
class Node;
class Scene;
class TemplateRegistry;
}  // namespace engine
class clMaestro;
class clPlayerHud;

clPlayerHud* buildPlayerHud(engine::Scene& scene);
// The distance counter under `parent`, wired to the ladder (its text and its pivot).
void buildMetersCounter(engine::Scene& scene, engine::Node* parent, clMaestro& ladder);
void registerHudTemplates(engine::TemplateRegistry& aRegistry);
