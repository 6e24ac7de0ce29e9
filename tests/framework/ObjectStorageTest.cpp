/*
 * Checks that records saved by ObjectStorage come back intact, and that they stay closed when the
 * password, the key or the bytes are wrong. Records pass through JSON and, unless EncryptData is
 * off, through Enc, and end up as one file per key below a temporary root. The password is static
 * and shared by all stores, so the fixture sets it before each test and clears it afterwards.
 * Later tests count key derivations, lose the salt file and feed in records of the first format.
 * The EncTest cases use Enc alone, without a directory.
 */
#include "framework/runtime/ObjectStorage.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/runtime/Enc.h"

namespace fs = std::filesystem;

namespace VumoGames::Config {
// Sits in a named namespace because Save without a key names the file after the full type, with
// dots in place of the colons.
struct PlayerRecord {
    int level = 0;
    std::string name;
    std::vector<float> scores;
    void Map(engine::JsonMapper& m) {
        m("level", level);
        m("name", name);
        m("scores", scores);
    }
    // Compares floats exactly, so the JSON must carry enough digits to give back the same value.
    bool operator==(const PlayerRecord&) const = default;
};
}  // namespace VumoGames::Config

using VumoGames::Config::PlayerRecord;

namespace {

// Sends the stores to a directory of this process, so no test touches real saves.
struct TempDataPath : DataPath {
    fs::path root = fs::temp_directory_path() / ("fw1-store-" + std::to_string(::getpid()));
    std::string Path() override { return root.string(); }
};

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct ObjectStorageTest : ::testing::Test {
    TempDataPath data;
    std::vector<std::string> logs;
    int listener = 0;
    void SetUp() override {
        ObjectStorage::SetPassword("0123456789abcdefghij");
        // The listener captures this fixture, so TearDown has to remove it before the fixture goes
        // away.
        listener = engine::Log::AddListener([this](const std::string& text, const std::string&,
                                                   engine::LogLevel) { logs.push_back(text); });
    }
    void TearDown() override {
        engine::Log::RemoveListener(listener);
        ObjectStorage::SetPassword("");
        fs::remove_all(data.root);
    }
    bool Logged(const std::string& part) const {
        for (auto& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

// "secret-name" is a marker the tests look for in files and logs. 0.1f has no exact binary form
// and so tests the rounding in JSON.
const PlayerRecord kRecord{12, "歌手 secret-name", {1.5f, 0.1f}};

// A record as stores wrote them before the key was kept: version 1, a salt of its own, the
// IV, the tag and the text under AES-256-GCM with a key of 100000 PBKDF2-HMAC-SHA256 rounds,
// the store name, a zero byte and the key authenticated.
std::string FirstFormatRecord(const std::string& pass, const std::string& store,
                              const std::string& key, const std::string& text) {
    // The offsets are 0 for the version, 1 for the salt, 17 for the IV, 29 for the tag and 45 for
    // the text. GCM adds no padding, so the encrypted text is as long as the plain one.
    std::vector<unsigned char> out(1 + 16 + 12 + 16 + text.size());
    out[0] = 1;
    unsigned char* salt = out.data() + 1;
    unsigned char* iv = salt + 16;
    unsigned char* tag = iv + 12;
    unsigned char* body = tag + 16;
    // Fills salt and IV in one call, 16 + 12 bytes, which works only because they lie next to each
    // other.
    RAND_bytes(salt, 28);
    unsigned char k[32];
    PKCS5_PBKDF2_HMAC(pass.data(), int(pass.size()), salt, 16, 100000, EVP_sha256(), 32, k);
    // The zero byte is built by count, since appending the literal "\0" would add nothing. It
    // keeps store "ab" with key "c" apart from store "a" with key "bc".
    std::string aad = store + std::string(1, '\0') + key;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0;
    // The cipher is chosen first without key or IV, because the IV length has to be set before the
    // IV is passed in.
    EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr);
    EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, 12, nullptr);
    EVP_EncryptInit_ex(ctx, nullptr, nullptr, k, iv);
    // A null output marks this data as authenticated only, and it must go in before the text.
    EVP_EncryptUpdate(ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(aad.data()),
                      int(aad.size()));
    EVP_EncryptUpdate(ctx, body, &len, reinterpret_cast<const unsigned char*>(text.data()),
                      int(text.size()));
    EVP_EncryptFinal_ex(ctx, body + len, &len);
    // The tag can be read only after the final call has finished it.
    EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, tag);
    EVP_CIPHER_CTX_free(ctx);
    // Base64 turns each started group of 3 bytes into 4 characters: 45 bytes give 60, 46 give 64.
    // EVP_EncodeBlock also writes a closing zero, which falls on the string's own terminator and
    // is not in the returned length.
    std::string b64(4 * ((out.size() + 2) / 3), '\0');
    b64.resize(size_t(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()), out.data(),
                                      int(out.size()))));
    return b64;
}

}  // namespace

TEST_F(ObjectStorageTest, EncryptedRoundTripKeepsNoPlainText) {
    ObjectStorage store("Saves", &data);
    ASSERT_TRUE(store.Save(kRecord));
    fs::path file = data.root / "Saves" / "VumoGames.Config.PlayerRecord";
    ASSERT_TRUE(fs::exists(file));
    std::string first = ReadFile(file);
    EXPECT_EQ(first.find("secret-name"), std::string::npos);
    // Only Base64 characters are allowed, so a line break in the file would fail as well.
    EXPECT_EQ(first.find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);

    auto loaded = store.Load<PlayerRecord>();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, kRecord);

    // A fresh salt and IV per write: the same record never encrypts alike.
    ASSERT_TRUE(store.Save(kRecord));
    // The key is derived once per store, so it is the new IV that makes the two files differ.
    EXPECT_NE(ReadFile(file), first);
    // Neither the record nor the password may reach the log.
    EXPECT_FALSE(Logged("secret") || Logged("0123456789"));
}

TEST_F(ObjectStorageTest, WrongPasswordTamperingAndOtherKeysFail) {
    ObjectStorage store("Saves", &data);
    ASSERT_TRUE(store.Save("slot", kRecord));
    fs::path file = data.root / "Saves" / "slot";
    std::string sealed = ReadFile(file);

    // Moved to another key, the record no longer authenticates.
    { std::ofstream(data.root / "Saves" / "other", std::ios::binary) << sealed; }
    // The bytes are intact and the password is right; only the key name bound into the record
    // differs.
    EXPECT_FALSE(store.Load<PlayerRecord>("other"));

    // The replacement always differs from the old character and is still valid Base64, so the load
    // gets past decoding and fails on authentication. The middle is also clear of any "=" at the
    // end.
    sealed[sealed.size() / 2] = sealed[sealed.size() / 2] == 'A' ? 'B' : 'A';
    { std::ofstream(file, std::ios::binary) << sealed; }
    EXPECT_FALSE(store.Load<PlayerRecord>("slot"));

    // Writes a good record again, so that the changed password is the only reason left for the
    // next load to fail.
    ASSERT_TRUE(store.Save("slot", kRecord));
    ObjectStorage::SetPassword("another-password-000");
    EXPECT_FALSE(store.Load<PlayerRecord>("slot"));
}

TEST_F(ObjectStorageTest, WithoutPasswordNothingIsStored) {
    ObjectStorage::SetPassword("");
    ObjectStorage store("Saves", &data);
    // With no password the save is refused; it does not fall back to plain text.
    EXPECT_FALSE(store.Save("slot", kRecord));
    EXPECT_FALSE(fs::exists(data.root / "Saves" / "slot"));
    EXPECT_TRUE(Logged("no password"));
}

TEST_F(ObjectStorageTest, KeysLeavingTheDirectoryAreRefused) {
    ObjectStorage store("Saves", &data);
    // Encryption is off, so a refusal can come only from the check of the key name.
    store.EncryptData = false;
    // Separators are refused in both styles, and .keysalt because the store keeps its own salt
    // under that name.
    for (const char* key : {"../escape", "..", ".", "", "a/b", "/tmp/abs", "a\\b", ".keysalt"}) {
        EXPECT_FALSE(store.GetPath(key)) << key;
        EXPECT_FALSE(store.Save(key, kRecord)) << key;
    }
    EXPECT_FALSE(fs::exists(data.root / "escape"));
    // The refused name itself must stay out of the log.
    EXPECT_FALSE(Logged("escape"));
}

TEST_F(ObjectStorageTest, PlainStoreLoadOverwriteRemove) {
    ObjectStorage store("Plain", &data);
    store.EncryptData = false;
    EXPECT_FALSE(store.Load<PlayerRecord>("never"));
    EXPECT_TRUE(Logged("not found"));
    // The message reports that something was not found without naming the key.
    EXPECT_FALSE(Logged("never"));

    ASSERT_TRUE(store.SaveText("partial", R"({"name":"x"})"));
    PlayerRecord target{5, "old", {2}};
    ASSERT_TRUE(store.Overwrite("partial", target));
    // Only the name is in the JSON, so the level 5 and the scores from before the call remain.
    EXPECT_EQ(target, (PlayerRecord{5, "x", {2}}));

    ASSERT_TRUE(store.SaveText("broken", "{not json"));
    EXPECT_FALSE(store.Load<PlayerRecord>("broken"));
    EXPECT_TRUE(Logged("Fail to parse json for key"));

    store.Remove("partial");
    EXPECT_FALSE(fs::exists(data.root / "Plain" / "partial"));
    store.RemoveAll();
    // RemoveAll empties the directory but leaves it standing.
    EXPECT_TRUE(fs::is_directory(data.root / "Plain"));
    EXPECT_TRUE(fs::is_empty(data.root / "Plain"));
}

TEST(EncTest, ContextAndPasswordBindTheCiphertext) {
    Enc enc("pass", "Store");
    auto sealed = enc.EncryptString("", "k");
    ASSERT_TRUE(sealed);
    // An empty text is a valid record: the result holds "", unlike the failures below, which hold
    // nothing.
    EXPECT_EQ(enc.DecryptString(*sealed, "k"), "");
    EXPECT_FALSE(Enc("pass", "OtherStore").DecryptString(*sealed, "k"));
    EXPECT_FALSE(enc.DecryptString("not base64!", "k"));
    // Four valid Base64 characters decode to just three bytes, so this fails on length and not on
    // decoding.
    EXPECT_FALSE(enc.DecryptString("QUJD", "k"));  // too short to hold a record
}

// How long a read or write takes is measured in bench/storage_bench.
TEST_F(ObjectStorageTest, KeyIsDerivedOnceAndLaterCallsDeriveNoMore) {
    ObjectStorage store("Saves", &data);
    ASSERT_TRUE(store.Save("slot", kRecord));  // the one derivation of this store
    EXPECT_TRUE(fs::exists(data.root / "Saves" / ".keysalt"));
    EXPECT_EQ(fs::file_size(data.root / "Saves" / ".keysalt"), Enc::kKeySaltSize);
    // Saving and creating the salt file share one derivation, the slow step with its many hash
    // rounds.
    EXPECT_EQ(store.KeyDerivations(), 1);

    constexpr int kCalls = 20;
    for (int i = 0; i < kCalls; ++i) ASSERT_EQ(store.Load<PlayerRecord>("slot"), kRecord);
    for (int i = 0; i < kCalls; ++i) ASSERT_TRUE(store.Save("slot", kRecord));
    // Still 1 after 20 loads and 20 saves, so the store must hold on to its key between calls.
    EXPECT_EQ(store.KeyDerivations(), 1);

    // A new store object on the same directory (a new run) keeps the salt, so records written
    // by the last run open with the key it derives once.
    ObjectStorage again("Saves", &data);
    EXPECT_EQ(again.Load<PlayerRecord>("slot"), kRecord);
    ASSERT_TRUE(again.Save("other", kRecord));
    EXPECT_EQ(again.Load<PlayerRecord>("other"), kRecord);
    // One derivation covers a record from the earlier store object and one of its own, since both
    // use the salt on disk.
    EXPECT_EQ(again.KeyDerivations(), 1);
}

TEST_F(ObjectStorageTest, LostSaltFileKeepsOldRecordsReadable) {
    ObjectStorage store("Saves", &data);
    ASSERT_TRUE(store.Save("slot", kRecord));
    // The old record can still open only if it does not depend on this file for its salt.
    fs::remove(data.root / "Saves" / ".keysalt");
    ObjectStorage again("Saves", &data);
    ASSERT_TRUE(again.Save("new", kRecord));  // a new salt for new records
    // The two records now have different salts, so one store must be able to read both.
    EXPECT_EQ(again.Load<PlayerRecord>("slot"), kRecord);
    EXPECT_EQ(again.Load<PlayerRecord>("new"), kRecord);
}

TEST_F(ObjectStorageTest, FirstFormatRecordsAreReadAndRewrittenOnce) {
    ObjectStorage store("Saves", &data);
    std::string json = engine::Json::Write(kRecord);
    // No Save has run yet, so the directory for the handwritten record has to be made here.
    fs::create_directories(data.root / "Saves");
    fs::path file = data.root / "Saves" / "slot";
    {
        std::ofstream(file, std::ios::binary)
            << FirstFormatRecord("0123456789abcdefghij", "Saves", "slot", json);
    }
    EXPECT_FALSE(Enc::IsCurrentFormat(ReadFile(file)));

    // This load has a side effect: once the old record has opened, it is written back in the
    // current format.
    EXPECT_EQ(store.Load<PlayerRecord>("slot"), kRecord);
    std::string rewritten = ReadFile(file);
    EXPECT_TRUE(Enc::IsCurrentFormat(rewritten));
    EXPECT_TRUE(Logged("rewritten in the current format"));

    // Drops the message of the first load, so the check below sees only what the second one logs.
    logs.clear();
    EXPECT_EQ(store.Load<PlayerRecord>("slot"), kRecord);
    // Equal bytes prove that nothing was written, because a second rewrite would have used a new
    // IV.
    EXPECT_EQ(ReadFile(file), rewritten);  // read as it is from now on
    EXPECT_FALSE(Logged("rewritten"));

    // A first-format record under another password is not touched.
    fs::path foreign = data.root / "Saves" / "foreign";
    std::string sealed = FirstFormatRecord("another-password-000", "Saves", "foreign", json);
    { std::ofstream(foreign, std::ios::binary) << sealed; }
    // The rewrite comes only after a successful decryption, so a record that cannot be opened
    // keeps its bytes and can still be read with its own password.
    EXPECT_FALSE(store.Load<PlayerRecord>("foreign"));
    EXPECT_EQ(ReadFile(foreign), sealed);
}

TEST_F(ObjectStorageTest, PasswordChangeAndRemoveAllMakeANewKey) {
    ObjectStorage store("Saves", &data);
    ASSERT_TRUE(store.Save("slot", kRecord));
    // The store object already holds a key from the old password and must not go on using it.
    ObjectStorage::SetPassword("another-password-000");
    EXPECT_FALSE(store.Load<PlayerRecord>("slot"));
    // Saving needs no readable old record; it replaces the file under the new password.
    ASSERT_TRUE(store.Save("slot", kRecord));
    EXPECT_EQ(store.Load<PlayerRecord>("slot"), kRecord);

    store.RemoveAll();
    // An empty directory means the salt file is gone too. The same store object must then write
    // one again on its next save, as checked below.
    EXPECT_TRUE(fs::is_empty(data.root / "Saves"));
    ASSERT_TRUE(store.Save("slot", kRecord));
    EXPECT_TRUE(fs::exists(data.root / "Saves" / ".keysalt"));
    EXPECT_EQ(store.Load<PlayerRecord>("slot"), kRecord);
}

TEST(EncTest, DerivesOncePerKeySalt) {
    Enc enc("pass", "Store");
    auto a = enc.EncryptString("first", "k");
    auto b = enc.EncryptString("first", "k");
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);  // a fresh IV each time
    EXPECT_EQ(enc.DecryptString(*a, "k"), "first");
    EXPECT_EQ(enc.DecryptString(*b, "k"), "first");
    // Two encryptions and two decryptions share one key, although each text has its own IV.
    EXPECT_EQ(enc.Derivations(), 1);
    EXPECT_TRUE(Enc::IsCurrentFormat(*a));
    // The format check is static and needs no password, so it must cope with input that is too
    // short or empty.
    EXPECT_FALSE(Enc::IsCurrentFormat("QUJD"));
    EXPECT_FALSE(Enc::IsCurrentFormat(""));
}
