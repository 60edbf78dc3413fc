#pragma once
// How numbers are written into texts shown to the player.
#include <string>

/// A float in its shortest general form with at most seven significant digits and no trailing
/// zeros: 3.25 gives "3.25", 4 gives "4", 0.1f gives "0.1".
std::string floatText(float value);

/// Rounds to two decimal places in double precision, halves to the even neighbour (0.125 gives 0.12).
double roundToHundredths(double value);
