#pragma once
// The steps the loading bar waits for.
enum class LoadingType { ConfigLoad = 0, NetworkLoad = 1, SongLoad = 2 };
