// The shared game core's templates: the playfield ("Playfield") and the particle effects
// ("Particles/PAR_" + name).
#pragma once

namespace engine {
class TemplateRegistry;
}

void registerCoreTemplates(engine::TemplateRegistry& aRegistry);
