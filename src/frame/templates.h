// Template registration, one function per subsystem folder, and the whole game's.
#pragma once

namespace platform {
class TemplateRegistry;
}

void registerFrameTemplates(platform::TemplateRegistry& aRegistry);
void registerRunTemplates(platform::TemplateRegistry& aRegistry);
void registerProgressionTemplates(platform::TemplateRegistry& aRegistry);
void registerServicesTemplates(platform::TemplateRegistry& aRegistry);
void registerGameTemplates(platform::TemplateRegistry& aRegistry);
