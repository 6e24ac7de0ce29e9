#pragma once
// The level-up screen's marker component; the screen itself carries no behaviour.
#include "engine/core/Component.h"

class LevelUpWindow : public engine::Component {};
