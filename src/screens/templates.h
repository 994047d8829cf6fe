// Templates of the screens ("Menus/SubMenus/...") and of the popups ("Menus/Popups/...").
#pragma once

namespace engine {
class TemplateRegistry;
}

void registerScreenTemplates(engine::TemplateRegistry& aRegistry);
