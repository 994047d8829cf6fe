// The run's templates: "Engine" and what the run builds under it.
#pragma once

namespace engine {
class TemplateRegistry;
}

void registerRunTemplates(engine::TemplateRegistry& aRegistry);
