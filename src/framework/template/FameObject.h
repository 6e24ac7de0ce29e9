#pragma once
// One title of the fame ladder and the level that unlocks it.
#include <string>

#include "framework/template/TemplateObject.h"

class FameObject : public TemplateObject {
public:
    std::string fame;
    int levelId = 0;

    void Columns(TemplateColumns& c) override {
        c(0, id);
        c(1, fame);
        c(2, levelId);
    }
};
