// The shell's calls into the other subsystems (settings file and roster, dialogs, front-end
// scenes, power-ups) at start-up, on suspension and at the end: each is one named call, so the
// shell reads as its order of steps.
#pragma once

// Start-up: finds the save folder and loads the settings and the player roster.
void loadSettingsAndRoster();
// Start-up: the main menu picks its background, the roadmap computes its points.
void prepareFrontEndAtStart();
// Start-up: locks the four power-ups.
void lockPowerUps();
// The window's close button: opens the quit question.
void openQuitDialog();
// Losing the activation: saves the current player where the scene allows it, and the settings.
void saveOnSuspend();
// Ending without the quit question (a termination signal, the window system gone): saves the
// current player, a level in play stored for resuming and a won level as won, and the settings.
void saveBeforeEnding();
// The pause box with its title and "click to continue".
void drawPauseBox();
