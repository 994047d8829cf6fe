// Templates of the popups ("Menus/Popups/..."), one per popup type index.
#pragma once

namespace engine {
class TemplateRegistry;
}

void registerPopupTemplates(engine::TemplateRegistry& aRegistry);
