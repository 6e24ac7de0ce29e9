#pragma once
// Registers the game's ad placement and pick-up components with the component factory.
void RegisterAdPlacementComponents();
