#pragma once
// Rows of the template tables: each row class binds its fields to zero-based columns of a
// comma-separated text resource ("Data/<class name without Object>").
#include <string>
#include <vector>

// Visits a row's fields with their columns.
class TemplateColumns {
public:
    virtual ~TemplateColumns() = default;
    virtual void operator()(int col, int& field) = 0;
    virtual void operator()(int col, float& field) = 0;
    virtual void operator()(int col, std::vector<int>& field) = 0;
    virtual void operator()(int col, std::string& field) = 0;
};

class TemplateObject {
public:
    virtual ~TemplateObject() = default;
    int id = 0;  // the row's key

    // Called once after the row is filled, for derived values.
    virtual void PatchUp() {}
    // Every bound field with its column, the inherited id included.
    virtual void Columns(TemplateColumns& c) { c(0, id); }
};
