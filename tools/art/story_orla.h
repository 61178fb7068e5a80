// Orla, the valley's old keeper, as the story pages show her: a smiling old woman in a
// hooded plum cloak with gold trim, her lantern on a crook-topped staff in one hand and
// a small glowing gem in the other, drawn with the dark outlines and top-left light of
// the title and lantern art.
#pragma once

#include <cairo.h>

#include "pictures/paint.h"

namespace art {

// Draws Orla standing on `foot` (the middle of her hem), `height` px from the hem to the
// top of her hood, turned towards the right; the lantern reaches about a fifth of her
// height to the right of her and a little above her hood.
void paintOrla(cairo_t* cr, pictures::Point foot, double height);

}  // namespace art
