#include "game/remnants/RemnantComponents.h"

void RegisterRemnantComponents() {}
