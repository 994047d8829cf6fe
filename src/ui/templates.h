// Templates of the interface layer: the dimming shadow behind screens and popups, and the
// background scenes.
#pragma once

namespace engine {
class TemplateRegistry;
}

void registerUiTemplates(engine::TemplateRegistry& aRegistry);
