// The game flow's templates, and the registration of every folder's templates.
#pragma once

namespace engine {
class TemplateRegistry;
}

void registerFlowTemplates(engine::TemplateRegistry& aRegistry);
void registerGameTemplates(engine::TemplateRegistry& aRegistry);
