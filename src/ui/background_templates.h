// Templates of the background scenes ("Backgrounds/...").
#pragma once

namespace engine {
class TemplateRegistry;
}

void registerBackgroundTemplates(engine::TemplateRegistry& aRegistry);
