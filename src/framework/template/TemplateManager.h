#pragma once
// The game's entry to the template tables: loads them from "Data/" and forwards queries to the
// TemplateService; JSON templates come from "Data/Templates/".
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonMapper.h"
#include "framework/runtime/SingletonBehaviour.h"
#include "framework/template/TemplateService.h"

namespace template_detail {
std::optional<std::string> LoadTableText(const std::string& tableName);
std::optional<std::string> LoadTemplateText(std::string_view fileName);
}  // namespace template_detail

class TemplateManager : public SingletonBehaviour<TemplateManager> {
public:
    // Loads every table the game queries; runs before the first query.
    void Init() { LoadAllData(); }
    void LoadAllData();

    // Reads T's table resource once; false when it is missing or does not parse.
    template <class T>
    bool LoadData() {
        if (TemplateService::Instance().IsLoaded<T>()) return true;
        auto text = template_detail::LoadTableText(TemplateTableName(TypeNameOf<T>()));
        return text && TemplateService::Instance().Parse<T>(*text);
    }
    template <class T>
    const T* GetData(int id) const {
        return TemplateService::Instance().Get<T>(id);
    }
    template <class T>
    std::optional<std::map<int, T>> GetAllData() const {
        return TemplateService::Instance().GetAll<T>();
    }
    template <class T>
    int GetDataCount() const {
        return TemplateService::Instance().Count<T>();
    }
    // A record read from the JSON resource "Data/Templates/<fileName>"; none when missing or
    // no JSON object.
    template <class T>
    std::optional<T> LoadTemplate(std::string_view fileName) const {
        auto text = template_detail::LoadTemplateText(fileName);
        T value{};
        if (!text || !engine::Json::Read(*text, value)) return std::nullopt;
        return value;
    }
};
