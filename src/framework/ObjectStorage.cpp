#include "framework/ObjectStorage.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "framework/Enc.h"
#include "framework/PersistentDataPath.h"

namespace fs = std::filesystem;

namespace {

std::string& Password() {
    static std::string password;
    return password;
}

// A key is one file name: nothing that names a parent, a subdirectory or another root.
bool KeyAllowed(std::string_view key) {
    if (key.empty() || key == "." || key == "..") return false;
    return key.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

ObjectStorage::ObjectStorage(std::string dir, ::DataPath* dataPath)
    : dir(std::move(dir)), dataPath(dataPath ? dataPath : &PersistentDataPath::Instance()) {}

ObjectStorage& ObjectStorage::Default() {
    static ObjectStorage store("ObjectStorage");
    return store;
}

void ObjectStorage::SetPassword(std::string password) {
    Password() = std::move(password);
}

bool ObjectStorage::HasPassword() {
    return !Password().empty();
}

const std::string& ObjectStorage::Dir() {
    MakeDirectory();
    return dir;
}

std::string ObjectStorage::DataPath() {
    return dataPath->Path();
}

std::string ObjectStorage::DirectoryPath() {
    return (fs::path(dataPath->Path()) / dir).string();
}

void ObjectStorage::MakeDirectory() {
    if (dirMade) return;
    std::error_code ec;
    fs::create_directories(DirectoryPath(), ec);
    if (ec) {
        engine::Log::Error("ObjectStorage: cannot make the store directory: " + ec.message());
        return;
    }
    ::chmod(DirectoryPath().c_str(), 0700);
    dirMade = true;
}

std::optional<std::string> ObjectStorage::GetPath(std::string_view key) {
    if (!KeyAllowed(key)) {
        engine::Log::Error("ObjectStorage: refused a key that leaves the store directory");
        return std::nullopt;
    }
    MakeDirectory();
    return (fs::path(DirectoryPath()) / std::string(key)).string();
}

bool ObjectStorage::SaveText(std::string_view key, std::string_view json) {
    auto path = GetPath(key);
    if (!path) return false;
    std::string content;
    if (EncryptData) {
        if (!HasPassword()) {
            engine::Log::Error("ObjectStorage: no password is set; nothing is stored");
            return false;
        }
        auto sealed = Enc(Password(), dir).EncryptString(json, key);
        if (!sealed) {
            engine::Log::Error("ObjectStorage: encryption failed");
            return false;
        }
        content = std::move(*sealed);
    } else {
        content = json;
    }
    // Written aside and renamed over the old file, so a crash never leaves half a record.
    std::string temp = *path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(content.data(), std::streamsize(content.size()));
        if (!out.flush()) {
            engine::Log::Error("ObjectStorage: cannot write a record");
            return false;
        }
    }
    ::chmod(temp.c_str(), 0600);
    std::error_code ec;
    fs::rename(temp, *path, ec);
    if (ec) {
        engine::Log::Error("ObjectStorage: cannot replace a record: " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<std::string> ObjectStorage::LoadText(std::string_view key) {
    auto path = GetPath(key);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        engine::Log::Info("ObjectStorage: key not found");
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (!EncryptData) return buffer.str();
    if (!HasPassword()) {
        engine::Log::Error("ObjectStorage: no password is set; nothing is read");
        return std::nullopt;
    }
    auto plain = Enc(Password(), dir).DecryptString(buffer.str(), key);
    if (!plain) engine::Log::Warning("ObjectStorage: a record failed to decrypt");
    return plain;
}

void ObjectStorage::ParseFailed() {
    engine::Log::Warning("Fail to parse json for key");
}

void ObjectStorage::Remove(std::string_view key) {
    auto path = GetPath(key);
    if (!path) return;
    std::error_code ec;
    fs::remove(*path, ec);
}

void ObjectStorage::RemoveAll() {
    std::string path = DirectoryPath();
    std::error_code ec;
    if (fs::exists(path, ec)) {
        engine::Log::Info("Remove all object in " + path);
        fs::remove_all(path, ec);
    }
    dirMade = false;
    MakeDirectory();
}
