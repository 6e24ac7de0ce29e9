#pragma once
// Registers the lives, gold and hint components under their names for layouts.
void RegisterGameplayComponents();
