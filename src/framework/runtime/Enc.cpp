/*
 * Seals text into a Base64 record and opens it again. The bytes are version, key salt, IV, tag and
 * ciphertext. Both directions get their key from KeyFor, which derives it once per salt and caches
 * it; only version 1 records bypass the cache. The cache changes without a lock, so one object
 * must not be used by two threads at once.
 */
#include "framework/runtime/Enc.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstring>

#include "framework/util/Base64.h"

namespace {

// Version 1: per-record salt (a derivation per call); version 2: the cipher's key salt.
constexpr uint8_t kLegacyVersion = 1, kVersion = 2;
constexpr size_t kSaltSize = Enc::kKeySaltSize, kIvSize = 12, kTagSize = 16, kKeySize = 32;
// 1 + 16 + 12 + 16 = 45 bytes, which is also the full size of a record holding an empty text.
constexpr size_t kHeaderSize = 1 + kSaltSize + kIvSize + kTagSize;
// Keys of other salts met while reading (records written before a salt change) are kept too,
// up to this many.
constexpr size_t kMaxKeys = 4;

struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

// The zero byte keeps the two parts apart: "a" with "bc" and "ab" with "c" would otherwise give
// the same bytes.
std::string Aad(const std::string& salt, std::string_view context) {
    std::string aad = salt;
    aad.push_back('\0');
    aad.append(context);
    return aad;
}

// Needs at least kHeaderSize bytes, or the body size below would wrap around; DecryptString checks
// this first.
std::optional<std::string> Open(const uint8_t* key, const std::vector<uint8_t>& data,
                                const std::string& aad) {
    const uint8_t* iv = data.data() + 1 + kSaltSize;
    const uint8_t* tag = iv + kIvSize;
    const uint8_t* body = tag + kTagSize;
    size_t bodySize = data.size() - kHeaderSize;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    std::string plain(bodySize, '\0');
    int len = 0, total = 0;
    // The cipher is chosen before key and IV are given, because the IV length has to be set in
    // between. The call with a null output feeds the authenticated data, which must precede the
    // body.
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, int(kIvSize), nullptr) != 1 ||
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key, iv) != 1 ||
        EVP_DecryptUpdate(ctx.get(), nullptr, &len,
                          reinterpret_cast<const unsigned char*>(aad.data()),
                          int(aad.size())) != 1 ||
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len, body,
                          int(bodySize)) != 1)
        return std::nullopt;
    total = len;
    // Final compares the tag. Until it succeeds the bytes in `plain` are unverified, so they are
    // not returned on failure.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, int(kTagSize),
                            const_cast<uint8_t*>(tag)) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + total,
                            &len) != 1)
        return std::nullopt;
    plain.resize(size_t(total + len));
    return plain;
}

}  // namespace

// A derived key, wiped however it goes.
struct Enc::Key {
    KeySalt keySalt{};
    std::array<uint8_t, kKeySize> bytes{};
    // An ordinary memset on memory about to be freed may be optimised away; this call is not.
    ~Key() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

namespace {

bool Derive(const std::string& pass, const uint8_t* salt, uint8_t* out) {
    return PKCS5_PBKDF2_HMAC(pass.data(), int(pass.size()), salt, int(kSaltSize), Enc::kIterations,
                             EVP_sha256(), int(kKeySize), out) == 1;
}

}  // namespace

Enc::Enc(std::string pass, std::string salt) : pass(std::move(pass)), salt(std::move(salt)) {}

Enc::~Enc() {
    OPENSSL_cleanse(pass.data(), pass.size());
}

std::optional<Enc::KeySalt> Enc::NewKeySalt() {
    KeySalt fresh{};
    if (RAND_bytes(fresh.data(), int(fresh.size())) != 1) return std::nullopt;
    return fresh;
}

// Cached keys stay, so records under the earlier salt still open without a new derivation.
void Enc::SetKeySalt(const KeySalt& value) {
    keySalt = value;
}

const Enc::KeySalt& Enc::GetKeySalt() {
    if (!keySalt) keySalt = NewKeySalt().value_or(KeySalt{});
    return *keySalt;
}

// The cache owns the result, which stays valid until a later call evicts it. A failed derivation
// is counted but not cached.
const Enc::Key* Enc::KeyFor(const uint8_t* forSalt) {
    for (auto& key : keys)
        if (std::memcmp(key->keySalt.data(), forSalt, kSaltSize) == 0) return key.get();
    auto key = std::make_unique<Key>();
    std::memcpy(key->keySalt.data(), forSalt, kSaltSize);
    ++derivations;
    if (!Derive(pass, forSalt, key->bytes.data())) return nullptr;
    // Evicts the key derived longest ago, even if it was used recently; with four kept, a fifth
    // salt drops the first.
    if (keys.size() >= kMaxKeys) keys.erase(keys.begin());
    keys.push_back(std::move(key));
    return keys.back().get();
}

std::optional<std::string> Enc::EncryptString(std::string_view text, std::string_view context) {
    const KeySalt& current = GetKeySalt();
    const Key* key = KeyFor(current.data());
    if (!key) return std::nullopt;
    std::vector<uint8_t> out(kHeaderSize + text.size());
    uint8_t* recordSalt = out.data() + 1;
    uint8_t* iv = recordSalt + kSaltSize;
    uint8_t* tag = iv + kIvSize;
    uint8_t* body = tag + kTagSize;
    out[0] = kVersion;
    std::memcpy(recordSalt, current.data(), kSaltSize);
    // GCM breaks down when an IV repeats under one key, and the key is reused here, so no random
    // bytes means no record.
    if (RAND_bytes(iv, int(kIvSize)) != 1) return std::nullopt;

    CipherCtx ctx(EVP_CIPHER_CTX_new());
    std::string aad = Aad(salt, context);
    int len = 0, total = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, int(kIvSize), nullptr) != 1 ||
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key->bytes.data(), iv) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &len,
                          reinterpret_cast<const unsigned char*>(aad.data()),
                          int(aad.size())) != 1 ||
        EVP_EncryptUpdate(ctx.get(), body, &len,
                          reinterpret_cast<const unsigned char*>(text.data()),
                          int(text.size())) != 1)
        return std::nullopt;
    total = len;
    // The tag exists only after Final, so its place in the header is filled last.
    if (EVP_EncryptFinal_ex(ctx.get(), body + total, &len) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, int(kTagSize), tag) != 1)
        return std::nullopt;
    return Base64::Encode(out);
}

std::optional<std::string> Enc::DecryptString(std::string_view base64, std::string_view context) {
    if (base64.empty()) return std::nullopt;
    auto data = Base64::Decode(base64);
    if (!data || data->size() < kHeaderSize) return std::nullopt;
    const uint8_t* recordSalt = data->data() + 1;
    // `salt` is the store's name from the constructor, not the record's key salt.
    std::string aad = Aad(salt, context);
    if ((*data)[0] == kVersion) {
        const Key* key = KeyFor(recordSalt);
        if (!key) return std::nullopt;
        return Open(key->bytes.data(), *data, aad);
    }
    if ((*data)[0] == kLegacyVersion) {
        // A salt per record: its key is derived for this record alone and not kept.
        Key key;
        ++derivations;
        if (!Derive(pass, recordSalt, key.bytes.data())) return std::nullopt;
        return Open(key.bytes.data(), *data, aad);
    }
    return std::nullopt;
}

// Four Base64 characters hold three bytes, enough to see the version without decoding the whole
// record.
bool Enc::IsCurrentFormat(std::string_view base64) {
    if (base64.size() < 4) return false;
    auto head = Base64::Decode(base64.substr(0, 4));
    return head && !head->empty() && (*head)[0] == kVersion;
}
