#pragma once
// Registers the game-side window manager and widgets with the engine's component factory.
void RegisterGameUiFrameworkComponents();
