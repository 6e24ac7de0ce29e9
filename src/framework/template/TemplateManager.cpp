#include "framework/template/TemplateManager.h"

#include "engine/core/Format.h"
#include "engine/resources/Resources.h"
#include "framework/template/FameObject.h"

namespace template_detail {

std::optional<std::string> LoadTableText(const std::string& tableName) {
    return engine::Resources::LoadText(engine::Str("Data/", tableName));
}

std::optional<std::string> LoadTemplateText(std::string_view fileName) {
    return engine::Resources::LoadText(engine::Str("Data/Templates/", fileName));
}

}  // namespace template_detail

void TemplateManager::LoadAllData() {
    LoadData<FameObject>();
}
