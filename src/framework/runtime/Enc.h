#pragma once
// The object store's payload cipher: AES-256-GCM under a key derived from the password with
// PBKDF2-HMAC-SHA256. The derivation is slow on purpose, so it runs once per key salt and the
// key is kept (wiped on destruction); every encryption then draws only a fresh random IV, and
// the key salt travels with each record so any record names the key that opens it. The tag
// makes tampering or a wrong password fail instead of yielding garbage. The constructor's salt
// names the store and is authenticated with each record (with the per-call context), so a
// record only opens where it was written.
//
// Records of the first format (a salt of their own per record, so a derivation per call) are
// still read; IsCurrentFormat tells the store to write them again.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Enc {
public:
    static constexpr int kIterations = 100000;
    static constexpr size_t kKeySaltSize = 16;
    using KeySalt = std::array<uint8_t, kKeySaltSize>;

    Enc(std::string pass, std::string salt);
    ~Enc();
    Enc(const Enc&) = delete;
    Enc& operator=(const Enc&) = delete;

    // The salt new records derive their key from; a random one is drawn when none is set.
    void SetKeySalt(const KeySalt& keySalt);
    const KeySalt& GetKeySalt();
    // A fresh random key salt (none when the random source fails).
    static std::optional<KeySalt> NewKeySalt();

    // Base64 of version, key salt, IV, tag and ciphertext; none when the cipher fails.
    std::optional<std::string> EncryptString(std::string_view text, std::string_view context = {});
    // None for malformed input, a wrong password, another context or altered data.
    std::optional<std::string> DecryptString(std::string_view base64,
                                             std::string_view context = {});
    // Whether a record is in the format EncryptString writes (false for older records and for
    // anything unreadable).
    static bool IsCurrentFormat(std::string_view base64);

    // Key derivations run by this cipher so far (each costs tens of milliseconds).
    int Derivations() const { return derivations; }

private:
    struct Key;
    const Key* KeyFor(const uint8_t* keySalt);

    std::string pass;
    std::string salt;
    std::optional<KeySalt> keySalt;
    std::vector<std::unique_ptr<Key>> keys;  // derived keys, newest last
    int derivations = 0;
};
