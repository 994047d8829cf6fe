// Progression's templates: the profile manager and the run's loot and decision panels.
#pragma once

namespace engine {
class TemplateRegistry;
}

void registerProgressionTemplates(engine::TemplateRegistry& aRegistry);
