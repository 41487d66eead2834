#pragma once
// The one order in which a game's saves are written: every saved model, then the player store.
// The store is written last so that it never holds a newer state than the models it summarises
// (a kill between the two leaves models that are newer, never older, than the store says).
namespace GameFrame {

void SaveModelsThenStore();

}  // namespace GameFrame
