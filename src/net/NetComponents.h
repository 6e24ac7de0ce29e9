#pragma once
// Registers the net module's components with the engine's factory, so layouts can name them.
void RegisterNetComponents();
