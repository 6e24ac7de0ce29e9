/*
 * Keeps an idiom's id beside its word and turns a tap into a request for its explanation. Show
 * sets the id that Open later passes on.
 */
#include "game/remnants/ExplainItem.h"

#include <memory>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/gameui/UIManager.h"
#include "game/GameWinWindowData.h"

void ExplainItem::Reflect(engine::FieldVisitor& v) {
    v.Field("idiomId", idiomId);
    v.Field("Word", Word);
    v.Field("ExplainItemClick", ExplainItemClick);
}

void ExplainItem::Awake() {
    engine::Handle<ExplainItem> self(this);
    ExplainItemClick->onClick.AddListener([self] {
        if (ExplainItem* item = self.Get()) item->Open();
    });
}

void ExplainItem::Show(int id, const std::string& word) {
    idiomId = id;
    // Idiom words are built-in texts, but the label renders markup: keep it plain.
    Word->richText = false;
    Word->text = word;
}

bool ExplainItem::Open() const {
    UIManager* ui = UIManager::Instance();
    if (ui) ui->ShowWindow(WindowType::ExplainWindow, std::make_shared<ExplainWindowData>(idiomId));
    // Success is judged by asking for the window afterwards, so a missing UIManager and a window
    // that did not open both end in the warning and false.
    if (ui && ui->GetWindow(WindowType::ExplainWindow)) return true;
    engine::Log::Warning(
        engine::Str("ExplainItem: the explanation window is not available (idiom ", idiomId, ")"));
    return false;
}
