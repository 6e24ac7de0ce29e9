#pragma once
// Small typed player settings kept across runs. Values are cached in memory; writes reach the
// store at the end of the frame (PrefsService) or at once with Save(). Thread-safe. Until a store
// is opened, or when it cannot be, the values live in memory only.
#include <string>
#include <string_view>

namespace engine::PlayerPrefs {

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
// A key holding another type answers the default.
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0.f);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
// Commits the pending writes now, in one transaction.
void Save();

// Opens (creating if needed) the store file and loads every value; false when it cannot be
// opened, after logging why. Something there that is no store (garbage, text, a directory, a
// damaged file) is moved aside to "<file>.unreadable-<UTC time>", logged, and a fresh store
// started. Closes any store opened before.
bool Open(const std::string& file);
// Commits, closes and forgets the cached values.
void Close();
bool IsOpen();

}  // namespace engine::PlayerPrefs
