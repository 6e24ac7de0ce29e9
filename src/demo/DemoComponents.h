#pragma once
// The window framework's demo: its window, controller and start component.
void RegisterDemoComponents();
