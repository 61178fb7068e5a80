// The ways into a player: the main menu's start and player buttons make the first player
// through the name entry, or open the player manager once a player exists; the name entry
// itself is the popup handler's NewPlayer.
#pragma once

// Start or player button with no current player: chooses the slot for the first player (slot 1,
// or the first slot without a name when slot 1 holds a profile), plays the button sound at x
// `soundX` and opens the name entry for it. The slot becomes current only when the name is
// confirmed; `confirmed` (may be null) then runs. With every slot named it makes the first
// one current and opens the player manager instead.
void beginFirstPlayer(float soundX, void (*confirmed)());
// The main menu's player button: the first-player flow without a current player, else the
// player manager.
void openPlayerEntry();
// Opens the name entry for `slot` with an empty name and an empty typed-character queue; the
// slot becomes current when the name is confirmed. Called by the first-player flow and the
// player manager's "new" button.
void openNameEntry(int slot);
// The slot the name entry types into (0 before any entry opened).
int nameEntrySlot();
// Called when another dialog takes the name entry's place: a name nobody confirmed is
// forgotten, so the slot stays free.
void forgetUnconfirmedName();
// The new-game question's "yes", and the start button for a player with nothing to lose: the
// current player's campaign starts anew and the game fades to its first story page.
void startNewCampaign();
