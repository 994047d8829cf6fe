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
class clTutorial;

clPlayerHud* buildPlayerHud(engine::Scene& scene);
// The distance counter under `parent`, wired to the ladder (its text and its pivot).
void buildMetersCounter(engine::Scene& scene, engine::Node* parent, clMaestro& ladder);
// The tutorial's lessons on the run's child "Tutorial" under `engineNode`, facing the menu
// camera as the HUD does: the lesson's line on its plate, the hand and the skip button.
clTutorial* buildTutorial(engine::Scene& scene, engine::Node* engineNode);
void registerHudTemplates(engine::TemplateRegistry& aRegistry);
