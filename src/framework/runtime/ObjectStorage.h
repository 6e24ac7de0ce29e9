#pragma once
// A small file store of JSON records, one file per key in a directory under a data path,
// encrypted by default. The password comes from the application settings (SetPassword); with
// none, encrypted stores refuse to read or write. The cipher's key is derived once per store and
// password from a random salt kept in the store's directory, so only the first encrypted read
// or write of a run pays for the derivation. Keys are plain file names: a key that would reach
// outside the store's directory, or that starts with "." (the store's own files), is refused.
// Keys and secrets are never logged. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonMapper.h"
#include "framework/runtime/DataPath.h"
#include "framework/util/TypeName.h"

class Enc;

class ObjectStorage {
public:
    // Null `dataPath`: the persistent data directory.
    explicit ObjectStorage(std::string dir, ::DataPath* dataPath = nullptr);
    ~ObjectStorage();
    ObjectStorage(const ObjectStorage&) = delete;
    ObjectStorage& operator=(const ObjectStorage&) = delete;

    // The shared store "ObjectStorage" under the persistent data directory.
    static ObjectStorage& Default();
    // The store password, from the application settings; an empty text clears it.
    static void SetPassword(std::string password);
    static bool HasPassword();

    // Whether file contents go through the cipher.
    bool EncryptData = true;

    // The directory name, after making sure the directory exists.
    const std::string& Dir();
    std::string DataPath();
    // The key's file (made directory joined with the key); none for a refused key.
    std::optional<std::string> GetPath(std::string_view key);

    // The record's JSON (public fields by name), replacing the key's file; false when refused.
    template <class T>
    bool Save(std::string_view key, const T& object) {
        return SaveText(key, engine::Json::Write(object));
    }
    template <class T>
    bool Save(const T& object) {
        return Save(FullTypeNameOf<T>(), object);
    }
    // A new record read from the key's file; none (logged) when missing or unreadable.
    template <class T>
    std::optional<T> Load(std::string_view key) {
        auto text = LoadText(key);
        if (!text) return std::nullopt;
        T record{};
        if (!engine::Json::Read(*text, record)) {
            ParseFailed();
            return std::nullopt;
        }
        return record;
    }
    template <class T>
    std::optional<T> Load() {
        return Load<T>(FullTypeNameOf<T>());
    }
    // Writes the fields found in the key's file into `object`.
    template <class T>
    bool Overwrite(std::string_view key, T& object) {
        auto text = LoadText(key);
        if (!text) return false;
        if (!engine::Json::Read(*text, object)) {
            ParseFailed();
            return false;
        }
        return true;
    }
    template <class T>
    bool Overwrite(T& object) {
        return Overwrite(FullTypeNameOf<T>(), object);
    }
    void Remove(std::string_view key);
    template <class T>
    void Remove() {
        Remove(FullTypeNameOf<T>());
    }
    // Deletes the directory with everything in it and makes it again.
    void RemoveAll();

    // The raw JSON text of a key, as stored (decrypted) or to be stored. A record of an older
    // cipher format is written again in the current one when it is read.
    bool SaveText(std::string_view key, std::string_view json);
    std::optional<std::string> LoadText(std::string_view key);

    // Key derivations this store ran (the costly step), for tests and diagnostics.
    int KeyDerivations() const;

    // The name of the file that keeps the store's key salt.
    static constexpr std::string_view kKeySaltFile = ".keysalt";

private:
    // The store's cipher, made (and its key salt read or drawn) on first use and again after
    // the password changed; none without a password.
    Enc* Cipher();
    void ParseFailed();
    std::string DirectoryPath();
    void MakeDirectory();

    std::string dir;
    ::DataPath* dataPath;
    bool dirMade = false;
    std::unique_ptr<Enc> cipher;
    uint64_t cipherPassword = 0;  // the password generation the cipher was made for
    int pastDerivations = 0;      // of the ciphers replaced
};
