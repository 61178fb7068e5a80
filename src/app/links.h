// The links through which the lower layers reach code above them.
#pragma once

// Hands every lower layer what it needs from the layers above it: the profiles get the board's
// tables, the sounds the win sequence, the settings the pointer, the story page its scene, the
// scene layer the scene table, the dialogs their bodies that live with the scenes and the
// display's full-screen toggle. Called once at start-up, before anything runs.
void linkLayers();
