#include "screens/templates.h"

#include "engine/resources.h"

void registerScreenTemplates(engine::TemplateRegistry& aRegistry) { (void)aRegistry; }
