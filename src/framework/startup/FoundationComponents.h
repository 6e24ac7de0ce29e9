#pragma once
// Registers the foundation's component types with the engine's factory, so layouts can name
// them (static libraries would otherwise drop unreferenced registrations).
void RegisterFoundationComponents();
