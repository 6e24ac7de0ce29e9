#pragma once
// Fills the board of the running level: a first batch with taps blocked, then one item every
// 0.05 seconds whenever the board holds fewer than it should, until the level ends.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/runtime/PublishedInstance.h"

namespace blast {

class ItemSpawner final : public engine::Component {
public:
    static ItemSpawner* instance() { return instance_.Get(); }

    int currentItemNumber = 0;
    int itemNumber = 40;
    int itemVariations = 4;

    engine::Routine Spawn(int num);
    engine::GameObject* CreateItem();
    bool filling() const { return filling_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    static engine::Routine ShuffleBoard();

    static inline PublishedInstance<ItemSpawner> instance_;
    bool filling_ = false;
    int created_ = 0;
};

}  // namespace blast
