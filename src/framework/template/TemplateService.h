#pragma once
// Parses and holds the template tables, one per row class, rows keyed by id.
//
// Text format: a header line, then one row per line with cells separated by ',' (no quoting);
// reading stops at the first empty line or a line shorter than 2 characters once trimmed.
// Cells: int "" -> -1; float "" -> -1 and "15%" -> 0.15; int arrays split at '#' (a part that is
// no number gives 0); text as it stands. A bad number, a missing column or a repeated id fails
// the whole table.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/template/TemplateObject.h"
#include "framework/util/TypeName.h"

namespace template_detail {

// The data lines of a table text, header skipped, up to the stop line.
std::vector<std::string_view> DataLines(std::string_view text);
std::vector<std::string_view> SplitCells(std::string_view line);
// Fills a row's fields from cells; false with `error` set when a cell does not fit.
bool FillRow(TemplateObject& row, const std::vector<std::string_view>& cells, std::string& error);
void LogParseError(std::string_view className, size_t line, std::string_view error);
void LogNotLoaded(std::string_view className);
void LogNoRow(std::string_view className, int id);

}  // namespace template_detail

// "FameObject" -> "Fame": the class name without namespaces and without "Object".
std::string TemplateTableName(std::string_view className);

class TemplateService {
public:
    static TemplateService& Instance();

    // Reads a table for T unless one is held; false when the text does not fit (nothing kept).
    template <class T>
    bool Parse(std::string_view text) {
        if (tables_.count(typeid(T))) return true;
        auto table = std::make_unique<Table<T>>();
        size_t lineNumber = 1;
        for (std::string_view line : template_detail::DataLines(text)) {
            ++lineNumber;
            std::string error;
            std::unique_ptr<T> row = ParseTableRow<T>(template_detail::SplitCells(line), error);
            if (row && !table->rows.count(row->id)) {
                row->PatchUp();
                int id = row->id;
                table->rows.emplace(id, std::move(row));
                continue;
            }
            if (row) error = "repeated id " + std::to_string(row->id);
            template_detail::LogParseError(TypeNameOf<T>(), lineNumber, error);
            return false;
        }
        tables_.emplace(typeid(T), std::move(table));
        return true;
    }

    // A new row from its cells; null with `error` set when a cell does not fit.
    template <class T>
    static std::unique_ptr<T> ParseTableRow(const std::vector<std::string_view>& cells,
                                            std::string& error) {
        auto row = std::make_unique<T>();
        if (!template_detail::FillRow(*row, cells, error)) return nullptr;
        return row;
    }

    // The row, or null (logged) when the table is not loaded or has no such id.
    template <class T>
    const T* Get(int id) const {
        const Table<T>* table = Find<T>();
        if (!table) return nullptr;
        auto it = table->rows.find(id);
        if (it == table->rows.end()) {
            template_detail::LogNoRow(TypeNameOf<T>(), id);
            return nullptr;
        }
        return it->second.get();
    }
    // A copy of every row by id, or none (logged) when the table is not loaded.
    template <class T>
    std::optional<std::map<int, T>> GetAll() const {
        const Table<T>* table = Find<T>();
        if (!table) return std::nullopt;
        std::map<int, T> out;
        for (const auto& [id, row] : table->rows) out.emplace(id, *row);
        return out;
    }
    // Rows of the table; 0 (logged) when it is not loaded.
    template <class T>
    int Count() const {
        const Table<T>* table = Find<T>();
        return table ? int(table->rows.size()) : 0;
    }
    template <class T>
    bool IsLoaded() const {
        return tables_.count(typeid(T)) != 0;
    }
    // Drops every table (a new run in tests).
    void Clear() { tables_.clear(); }

private:
    struct TableBase {
        virtual ~TableBase() = default;
    };
    template <class T>
    struct Table : TableBase {
        std::map<int, std::unique_ptr<T>> rows;
    };

    template <class T>
    const Table<T>* Find() const {
        auto it = tables_.find(typeid(T));
        if (it == tables_.end()) {
            template_detail::LogNotLoaded(TypeNameOf<T>());
            return nullptr;
        }
        return static_cast<const Table<T>*>(it->second.get());
    }

    std::unordered_map<std::type_index, std::unique_ptr<TableBase>> tables_;
};
