/*
 * Puts a character and its pronunciation on two labels, skipping the pronunciation when pron is
 * unset.
 */
#include "game/remnants/ExplainCharItem.h"

void ExplainCharItem::Reflect(engine::FieldVisitor& v) {
    v.Field("word", word);
    v.Field("pron", pron);
}

void ExplainCharItem::Show(const std::string& character, const std::string& pronunciation) {
    word->text = character;
    if (engine::Text* text = pron.Get()) text->text = pronunciation;
}
