#pragma once
// The object store's payload cipher: AES-256-GCM under a key derived from the password with
// PBKDF2-HMAC-SHA256. Every encryption draws a fresh random salt and IV and keeps them with the
// data, so equal texts never encrypt alike; the tag makes tampering or a wrong password fail
// instead of yielding garbage. The constructor's salt names the store and is authenticated
// with each record (with the per-call context), so a record only opens where it was written.
#include <optional>
#include <string>
#include <string_view>

class Enc {
public:
    static constexpr int kIterations = 100000;

    Enc(std::string pass, std::string salt);
    ~Enc();
    Enc(const Enc&) = delete;
    Enc& operator=(const Enc&) = delete;

    // Base64 of version, salt, IV, tag and ciphertext; none when the cipher fails.
    std::optional<std::string> EncryptString(std::string_view text,
                                             std::string_view context = {}) const;
    // None for malformed input, a wrong password, another context or altered data.
    std::optional<std::string> DecryptString(std::string_view base64,
                                             std::string_view context = {}) const;

private:
    std::string pass;
    std::string salt;
};
