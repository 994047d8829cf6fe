// The shop catalogue and the player's stock: a plain object created by the boot's first step.
// Its tables and stock rules arrive with the inventory work.
#pragma once

class clShop {
public:
    clShop() = default;
};
