#pragma once
// Registers the puzzle remnants, pets and upgrades: their components and windows.
void RegisterRemnantComponents();
