/*
 * Stores each key as one file in a directory under the data path, encrypted when EncryptData is
 * on. SaveText and LoadText both go through GetPath, which vets the key and makes the directory,
 * and through Cipher, which builds the Enc object when first needed and again after a password
 * change. The password is shared by all stores in the process, while each store has its own key
 * salt file.
 */
#include "framework/runtime/ObjectStorage.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "framework/runtime/Enc.h"
#include "framework/runtime/PersistentDataPath.h"

namespace fs = std::filesystem;

namespace {

std::string& Password() {
    static std::string password;
    return password;
}

// Bumped by every SetPassword, so stores know when their derived key is stale.
uint64_t& PasswordGeneration() {
    static uint64_t generation = 1;
    return generation;
}

// A key is one file name: nothing that names a parent, a subdirectory or another root, and
// nothing starting with "." (the store's own files).
bool KeyAllowed(std::string_view key) {
    // The leading-dot test also refuses "..", which contains no separator.
    if (key.empty() || key.front() == '.') return false;
    // The length 3 is given so that the zero byte counts as one of the refused characters; without
    // it the set would end before it.
    return key.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Accepts a file of exactly 16 bytes: a shorter one fails the read, a longer one fails the
// end-of-file test.
std::optional<Enc::KeySalt> ReadKeySalt(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    Enc::KeySalt salt{};
    if (!in.read(reinterpret_cast<char*>(salt.data()), std::streamsize(salt.size())))
        return std::nullopt;
    if (in.peek() != std::ifstream::traits_type::eof()) return std::nullopt;
    return salt;
}

bool WriteKeySalt(const fs::path& file, const Enc::KeySalt& salt) {
    std::string temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(salt.data()), std::streamsize(salt.size()));
        // Writes are buffered, so a full disk may show only at the flush; checking here keeps a
        // partial file from being renamed into place.
        if (!out.flush()) return false;
    }
    ::chmod(temp.c_str(), 0600);
    std::error_code ec;
    fs::rename(temp, file, ec);
    return !ec;
}

}  // namespace

// Without a data path the store uses the process-wide persistent one. The type is written
// ::DataPath because a method of this class has the same name.
ObjectStorage::ObjectStorage(std::string dir, ::DataPath* dataPath)
    : dir(std::move(dir)), dataPath(dataPath ? dataPath : &PersistentDataPath::Instance()) {}

ObjectStorage::~ObjectStorage() = default;

ObjectStorage& ObjectStorage::Default() {
    static ObjectStorage store("ObjectStorage");
    return store;
}

// Existing records are not sealed again: they stay under the old password and fail to decrypt
// while another is set.
void ObjectStorage::SetPassword(std::string password) {
    Password() = std::move(password);
    ++PasswordGeneration();
}

bool ObjectStorage::HasPassword() {
    return !Password().empty();
}

// Returns the name given to the constructor, not the full path, but makes sure that the directory
// exists.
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
    // dirMade stays false after a failure, so the next call tries again.
    if (ec) {
        engine::Log::Error("ObjectStorage: cannot make the store directory: " + ec.message());
        return;
    }
    ::chmod(DirectoryPath().c_str(), 0700);
    dirMade = true;
}

// The current cipher counts only its own derivations; those of replaced ones were added to
// pastDerivations before they were destroyed.
int ObjectStorage::KeyDerivations() const {
    return pastDerivations + (cipher ? cipher->Derivations() : 0);
}

Enc* ObjectStorage::Cipher() {
    if (!HasPassword()) return nullptr;
    if (cipher && cipherPassword == PasswordGeneration()) return cipher.get();
    if (cipher) pastDerivations += cipher->Derivations();
    // The directory name is the store's name inside each record, so records don't open in a store
    // with another name.
    cipher = std::make_unique<Enc>(Password(), dir);
    cipherPassword = PasswordGeneration();
    // One salt per store: a lost or damaged salt file only costs a new key for new records,
    // since every record names the salt of its own key.
    MakeDirectory();
    fs::path file = fs::path(DirectoryPath()) / std::string(kKeySaltFile);
    if (auto kept = ReadKeySalt(file)) {
        cipher->SetKeySalt(*kept);
    } else if (auto fresh = Enc::NewKeySalt()) {
        cipher->SetKeySalt(*fresh);
        if (!WriteKeySalt(file, *fresh))
            engine::Log::Warning("ObjectStorage: cannot keep the store's key salt");
    } else {
        engine::Log::Error("ObjectStorage: no random source for the key salt");
        // Dropped so that the check at the top doesn't hand out a cipher without a salt on the
        // next call.
        cipher.reset();
        return nullptr;
    }
    return cipher.get();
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
        Enc* enc = Cipher();
        // The key is the record's context, so a file copied to another key's name fails to
        // decrypt.
        auto sealed = enc ? enc->EncryptString(json, key) : std::nullopt;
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
        // Comes after the log line because it overwrites `ec`.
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
    // A store without encryption returns the file as it is and needs no password.
    if (!EncryptData) return buffer.str();
    if (!HasPassword()) {
        engine::Log::Error("ObjectStorage: no password is set; nothing is read");
        return std::nullopt;
    }
    Enc* enc = Cipher();
    std::string sealed = buffer.str();
    auto plain = enc ? enc->DecryptString(sealed, key) : std::nullopt;
    if (!plain) {
        engine::Log::Warning("ObjectStorage: a record failed to decrypt");
        return plain;
    }
    // Older records cost a key derivation on every read: written again once, they no longer do.
    if (!Enc::IsCurrentFormat(sealed) && SaveText(key, *plain))
        engine::Log::Info("ObjectStorage: a record was rewritten in the current format");
    // The text is returned whether or not the rewrite above succeeded.
    return plain;
}

void ObjectStorage::ParseFailed() {
    engine::Log::Warning("Fail to parse json for key");
}

void ObjectStorage::Remove(std::string_view key) {
    auto path = GetPath(key);
    if (!path) return;
    std::error_code ec;
    // With an error code this doesn't throw, and a key that was never stored is simply ignored.
    fs::remove(*path, ec);
}

void ObjectStorage::RemoveAll() {
    std::string path = DirectoryPath();
    std::error_code ec;
    if (fs::exists(path, ec)) {
        engine::Log::Info("Remove all object in " + path);
        fs::remove_all(path, ec);
    }
    // Must be cleared before MakeDirectory below, which would otherwise return at once and leave
    // no directory.
    dirMade = false;
    if (cipher) pastDerivations += cipher->Derivations();
    // The next use then draws a new salt and writes its file; keeping the old cipher would leave
    // the store without one.
    cipher.reset();  // the salt file went with the directory
    MakeDirectory();
}
