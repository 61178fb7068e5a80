// The game's emblems: a small golden lantern with the many-coloured heart gem
// glowing inside (the studio page), that gem as a pendant (the window icon), and
// the medallion below the menu's big buttons.
#pragma once

#include <cairo.h>

#include "paint.h"

namespace pictures {

// Draws the lantern centred on `centre`, `height` px from ring to base
// (its width is about two thirds of that), with its halo of light.
void paintLantern(cairo_t* cr, Point centre, double height);

// Draws the heart gem in a round gold bezel with a loop on top, centred on
// `centre` and `height` px tall; bold enough to read at 16 px.
void paintPendant(cairo_t* cr, Point centre, double height);

// The menu buttons' medallion in its 128x128 pictures: a gold bezel round purple enamel
// with the heart gem in it. The game centres the pictures 18 px above the screen's bottom
// edge, so only their top 82 rows are seen, and the medallion sits in those.
// Layer 2 is the glow behind it, 1 the bezel, 0 the gem with its glint (drawn last).
void paintMedallionLayer(cairo_t* cr, int layer);

// The whole medallion at `frame` of `frames` of its shimmer: the glow breathes and the glint
// runs once round the bezel. Frame 0 is the still medallion its three layers make.
void paintMedallionShimmer(cairo_t* cr, int frame, int frames);

}  // namespace pictures
