#include "framework/ObjectStorage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/Enc.h"

namespace fs = std::filesystem;

namespace VumoGames::Config {
struct PlayerRecord {
    int level = 0;
    std::string name;
    std::vector<float> scores;
    void Map(engine::JsonMapper& m) {
        m("level", level);
        m("name", name);
        m("scores", scores);
    }
    bool operator==(const PlayerRecord&) const = default;
};
}  // namespace VumoGames::Config

using VumoGames::Config::PlayerRecord;

namespace {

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

const PlayerRecord kRecord{12, "歌手 secret-name", {1.5f, 0.1f}};

}  // namespace

TEST_F(ObjectStorageTest, EncryptedRoundTripKeepsNoPlainText) {
    ObjectStorage store("Saves", &data);
    ASSERT_TRUE(store.Save(kRecord));
    fs::path file = data.root / "Saves" / "VumoGames.Config.PlayerRecord";
    ASSERT_TRUE(fs::exists(file));
    std::string first = ReadFile(file);
    EXPECT_EQ(first.find("secret-name"), std::string::npos);
    EXPECT_EQ(first.find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);

    auto loaded = store.Load<PlayerRecord>();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, kRecord);

    // A fresh salt and IV per write: the same record never encrypts alike.
    ASSERT_TRUE(store.Save(kRecord));
    EXPECT_NE(ReadFile(file), first);
    EXPECT_FALSE(Logged("secret") || Logged("0123456789"));
}

TEST_F(ObjectStorageTest, WrongPasswordTamperingAndOtherKeysFail) {
    ObjectStorage store("Saves", &data);
    ASSERT_TRUE(store.Save("slot", kRecord));
    fs::path file = data.root / "Saves" / "slot";
    std::string sealed = ReadFile(file);

    // Moved to another key, the record no longer authenticates.
    { std::ofstream(data.root / "Saves" / "other", std::ios::binary) << sealed; }
    EXPECT_FALSE(store.Load<PlayerRecord>("other"));

    sealed[sealed.size() / 2] = sealed[sealed.size() / 2] == 'A' ? 'B' : 'A';
    { std::ofstream(file, std::ios::binary) << sealed; }
    EXPECT_FALSE(store.Load<PlayerRecord>("slot"));

    ASSERT_TRUE(store.Save("slot", kRecord));
    ObjectStorage::SetPassword("another-password-000");
    EXPECT_FALSE(store.Load<PlayerRecord>("slot"));
}

TEST_F(ObjectStorageTest, WithoutPasswordNothingIsStored) {
    ObjectStorage::SetPassword("");
    ObjectStorage store("Saves", &data);
    EXPECT_FALSE(store.Save("slot", kRecord));
    EXPECT_FALSE(fs::exists(data.root / "Saves" / "slot"));
    EXPECT_TRUE(Logged("no password"));
}

TEST_F(ObjectStorageTest, KeysLeavingTheDirectoryAreRefused) {
    ObjectStorage store("Saves", &data);
    store.EncryptData = false;
    for (const char* key : {"../escape", "..", ".", "", "a/b", "/tmp/abs", "a\\b"}) {
        EXPECT_FALSE(store.GetPath(key)) << key;
        EXPECT_FALSE(store.Save(key, kRecord)) << key;
    }
    EXPECT_FALSE(fs::exists(data.root / "escape"));
    EXPECT_FALSE(Logged("escape"));
}

TEST_F(ObjectStorageTest, PlainStoreLoadOverwriteRemove) {
    ObjectStorage store("Plain", &data);
    store.EncryptData = false;
    EXPECT_FALSE(store.Load<PlayerRecord>("never"));
    EXPECT_TRUE(Logged("not found"));
    EXPECT_FALSE(Logged("never"));

    ASSERT_TRUE(store.SaveText("partial", R"({"name":"x"})"));
    PlayerRecord target{5, "old", {2}};
    ASSERT_TRUE(store.Overwrite("partial", target));
    EXPECT_EQ(target, (PlayerRecord{5, "x", {2}}));

    ASSERT_TRUE(store.SaveText("broken", "{not json"));
    EXPECT_FALSE(store.Load<PlayerRecord>("broken"));
    EXPECT_TRUE(Logged("Fail to parse json for key"));

    store.Remove("partial");
    EXPECT_FALSE(fs::exists(data.root / "Plain" / "partial"));
    store.RemoveAll();
    EXPECT_TRUE(fs::is_directory(data.root / "Plain"));
    EXPECT_TRUE(fs::is_empty(data.root / "Plain"));
}

TEST(EncTest, ContextAndPasswordBindTheCiphertext) {
    Enc enc("pass", "Store");
    auto sealed = enc.EncryptString("", "k");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(enc.DecryptString(*sealed, "k"), "");
    EXPECT_FALSE(Enc("pass", "OtherStore").DecryptString(*sealed, "k"));
    EXPECT_FALSE(enc.DecryptString("not base64!", "k"));
    EXPECT_FALSE(enc.DecryptString("QUJD", "k"));  // too short to hold a record
}
