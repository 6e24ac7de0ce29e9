#pragma once
// Registers the scene effects with the component factory and gives the background music the
// spectrum bars as its sink.
void RegisterSceneEffectComponents();
