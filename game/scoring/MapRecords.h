#pragma once
// A map's records beside its best score: the biggest single hit, the longest air time, the most
// bones broken in one round, and the best total on each vehicle (and on foot). They are kept in
// the settings store (StoredKeys) and beaten by a scored round.
#include <string>
#include <vector>

#include "game/scoring/RoundFigures.h"

/// A record a round has just beaten: what it is and the new value as shown.
struct NewRecord {
    std::string caption;
    std::string value;
    bool operator==(const NewRecord&) const = default;
};

class MapRecords {
public:
    int biggestHit = 0;     // points
    int airHundredths = 0;  // hundredths of a second
    int mostBones = 0;
    int vehicleTotal = 0;  // on the vehicle asked for

    /// The stored records of `map`, with the best total on `vehicle` (empty: on foot).
    static MapRecords read(int map, const std::string& vehicle);
    /// Compares the round with the records of `map`, stores and saves those it beat and returns
    /// them; `beatBestTotal` says that the round's total was the map's new best score, which the
    /// score keeper stores itself.
    static std::vector<NewRecord> keep(int map, const RoundFigures& round, bool beatBestTotal);
    /// The records as the map card shows them; empty while the map has none.
    std::string cardText() const;
};

/// The points of the round's hardest single hit.
int biggestHitOf(const RoundFigures& round);
