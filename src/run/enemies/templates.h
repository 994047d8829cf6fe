// The templates of the pool's slots (the slot table names them) and the kinds' statics.
#pragma once

#include "run/enemies/slot_table.h"

namespace engine {
class TemplateRegistry;
}

void registerEnemiesTemplates(engine::TemplateRegistry& aRegistry);
// The kinds' statics as at process start (sound owners, the tank's switches).
void resetEnemyKindStatics();
// What a run start resets: nobody owns a kind's sound, the tank may come.
void startRunEnemyKindStatics();
