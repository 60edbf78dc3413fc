#pragma once
// --clip REPLAY --out FILE.gif|FILE.webp [--from S --to S --speed X --size WxH --hud]: renders a
// clip of the replay off screen (no window, no display) and prints where it went, its size and
// its frames. Returns the exit status: 0; 2 for a replay that is refused; 1 when the clip could
// not be drawn or written.
#include "app/Options.h"

int exportClip(const Options& options);
