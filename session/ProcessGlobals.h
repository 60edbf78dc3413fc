#pragma once

/// Puts every process-wide value the game keeps back to what a fresh process starts with: the
/// round flags, the coin balance, the offers and presses last made, the state a patch ad
/// interrupted, the static events and their listeners, and the layer collision matrix. A game
/// session calls it when it ends, so the next one in the same process starts as the first did.
void resetProcessGlobals();
