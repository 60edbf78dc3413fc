#pragma once
// What a scored round ended with, as the round itself counted it: the figures its `round_end`
// report is made of.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/scoring/InjuryLog.h"

struct RoundFigures {
    int damage = 0;                 // the points the impacts scored
    float airTime = 0;              // seconds the figure was in the air
    int bones = 0;                  // bones broken
    int flips = 0;                  // whole flips
    int vehicleBreaks = 0;          // the vehicle's wrecked parts (0 on foot)
    float firstHit = -1;            // game seconds from the release to the first bruising impact, -1 if none
    std::optional<float> ejectGap;  // after the eject button: metres between the rider and the vehicle
    int total = 0;                  // the end panel's total
    int coins = 0;                  // the coins the round paid
    std::vector<std::string> rows;  // the end panel's six texts
    std::array<PartInjury, kBodyPartCount> parts{};  // each body part's share, in kBodyParts order
    BestMoment best;                                 // the biggest hit or combo
    std::string vehicle;                             // the roster name of the vehicle ridden; empty on foot
};
