/*
 * Holds one round-end listener, swapped by listen and skipped by tell while empty.
 */
#include "game/scoring/RoundEnded.h"

#include <utility>

RoundEnded::Listener RoundEnded::listen(Listener listener) { return std::exchange(listener_, std::move(listener)); }

void RoundEnded::tell(const RoundFigures& figures) {
    if (listener_) listener_(figures);
}
