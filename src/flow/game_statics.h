// Puts every static of the game back as at process start: each test fixture calls it, and so
// does the headless harness before it starts a fresh game in the same process.
#pragma once

void resetGameStatics();
