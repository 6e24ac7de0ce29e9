#pragma once
// Registers the song mode's windows, answer buttons and rivals with the component factory.
void RegisterGameWindowComponents();
