#pragma once
// The editor's palette: a new piece of each of the game's kinds, drawn and weighted as the
// shipped courses' are, and the same piece made another size.
#include <string>
#include <vector>

#include "game/courses/CourseFile.h"

class CoursePieceMaker {
public:
    /// What the palette offers, in its order: the course file's kinds, and the ramp, crate, beam,
    /// trampoline and wall that are made of them.
    static const std::vector<std::string> kPalette;

    /// A new piece of palette entry `entry` named `name`, its foot (or centre, for loose and
    /// hanging pieces) at (x, y). Throws std::invalid_argument for an entry not in kPalette.
    static CoursePiece make(const std::string& entry, const std::string& name, double x, double y);
    /// `piece` made `width` by `height` metres (a circle `width` across; a meteor field spread
    /// over `width`); the numbers are kept within what a course file allows.
    static void resize(CoursePiece& piece, double width, double height);
    /// How wide and high `piece` is now, as resize takes it.
    static CoursePoint sizeOf(const CoursePiece& piece);
};
