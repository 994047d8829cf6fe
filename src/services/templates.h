// The services' managers: sound, ads and news ("Managers/...").
#pragma once

namespace engine {
class TemplateRegistry;
}

void registerServicesTemplates(engine::TemplateRegistry& aRegistry);
