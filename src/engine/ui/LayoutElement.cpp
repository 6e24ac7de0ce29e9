/*
 * Hands the settings to a FieldVisitor by name; sizes go through as stored, so a negative one
 * still means no override.
 */
#include "engine/ui/LayoutElement.h"

namespace engine {

void LayoutElement::Reflect(FieldVisitor& v) {
    v.Field("ignoreLayout", ignoreLayout);
    v.Field("minWidth", minWidth);
    v.Field("minHeight", minHeight);
    v.Field("preferredWidth", preferredWidth);
    v.Field("preferredHeight", preferredHeight);
    v.Field("flexibleWidth", flexibleWidth);
    v.Field("flexibleHeight", flexibleHeight);
    v.Field("layoutPriority", layoutPriority);
}

}  // namespace engine
