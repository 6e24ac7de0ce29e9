#pragma once
// Registers the window framework's, localisation's and sound's component types with the
// engine's factory (so layouts can name them) and the framework's own window types by name.
void RegisterFrameworkComponents();
