#include "framework/template/TemplateService.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace template_detail {

namespace {

std::string_view Trim(std::string_view s) {
    const char* blanks = " \t\r\n";
    size_t begin = s.find_first_not_of(blanks);
    if (begin == std::string_view::npos) return {};
    return s.substr(begin, s.find_last_not_of(blanks) - begin + 1);
}

class RowReader final : public TemplateColumns {
public:
    RowReader(const std::vector<std::string_view>& cells, std::string& error)
        : cells_(cells), error_(error) {}
    bool ok() const { return error_.empty(); }

    void operator()(int col, int& field) override {
        std::string_view cell;
        if (!Cell(col, cell)) return;
        cell = Trim(cell);
        if (cell.empty()) {
            field = -1;
        } else if (!engine::ParseInt(cell, field)) {
            Fail(col, cell, "a whole number");
        }
    }
    void operator()(int col, float& field) override {
        std::string_view cell;
        if (!Cell(col, cell)) return;
        if (Trim(cell).empty()) {
            field = -1;
            return;
        }
        if (cell.find('%') != std::string_view::npos) {
            std::string text(cell);
            for (char& c : text)
                if (c == '%') c = ' ';
            if (engine::ParseFloat(Trim(text), field))
                field /= 100;
            else
                Fail(col, cell, "a percentage");
        } else if (!engine::ParseFloat(Trim(cell), field)) {
            Fail(col, cell, "a number");
        }
    }
    void operator()(int col, std::vector<int>& field) override {
        std::string_view cell;
        if (!Cell(col, cell)) return;
        field.clear();
        size_t begin = 0;
        while (true) {
            size_t hash = cell.find('#', begin);
            int value = 0;
            if (!engine::ParseInt(Trim(cell.substr(begin, hash - begin)), value)) value = 0;
            field.push_back(value);
            if (hash == std::string_view::npos) break;
            begin = hash + 1;
        }
    }
    void operator()(int col, std::string& field) override {
        std::string_view cell;
        if (Cell(col, cell)) field.assign(cell);
    }

private:
    bool Cell(int col, std::string_view& cell) {
        if (!ok()) return false;
        if (col < 0 || size_t(col) >= cells_.size()) {
            error_ = engine::Format("no cell {0} (the row has {1})", col, cells_.size());
            return false;
        }
        cell = cells_[size_t(col)];
        return true;
    }
    void Fail(int col, std::string_view cell, std::string_view expected) {
        error_ = engine::Format("cell {0} \"{1}\" is not {2}", col, cell, expected);
    }

    const std::vector<std::string_view>& cells_;
    std::string& error_;
};

}  // namespace

std::vector<std::string_view> DataLines(std::string_view text) {
    std::vector<std::string_view> lines;
    bool header = true;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (header) {
            header = false;
            continue;
        }
        if (line.empty() || Trim(line).size() < 2) break;
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t begin = 0;
    while (true) {
        size_t comma = line.find(',', begin);
        cells.push_back(line.substr(begin, comma - begin));
        if (comma == std::string_view::npos) return cells;
        begin = comma + 1;
    }
}

bool FillRow(TemplateObject& row, const std::vector<std::string_view>& cells, std::string& error) {
    error.clear();
    RowReader reader(cells, error);
    row.Columns(reader);
    return reader.ok();
}

void LogParseError(std::string_view className, size_t line, std::string_view error) {
    engine::Log::Error(
        engine::Format("Template table {0} not loaded: line {1}: {2}", className, line, error));
}

void LogNotLoaded(std::string_view className) {
    engine::Log::Error(engine::Str("The data is not loaded yet ==>  ", className));
}

void LogNoRow(std::string_view className, int id) {
    engine::Log::Error(engine::Str("No data of this section ==>  ", className, "    ", id));
}

}  // namespace template_detail

std::string TemplateTableName(std::string_view className) {
    size_t scope = className.find_last_of(":.");
    if (scope != std::string_view::npos) className.remove_prefix(scope + 1);
    std::string name(className);
    for (size_t at = name.find("Object"); at != std::string::npos; at = name.find("Object", at))
        name.erase(at, 6);
    return name;
}

TemplateService& TemplateService::Instance() {
    static TemplateService service;
    return service;
}
