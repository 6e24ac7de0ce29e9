/*
 * Checks resource lookup on real files in a throwaway directory, then the application paths, URL
 * opening and quit flag. The fixture points the process-wide resource settings at a temporary tree
 * with a built-in root and an overlay root, and each test writes files there before asking for
 * them by relative path. The settings are cleared after each test, before the tree is deleted. The
 * ApplicationTest cases use no fixture, so they act directly on state shared by the whole process.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/resources/Application.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Owns a directory for as long as the object lives. The process id keeps parallel test processes
// apart, and the counter keeps instances within one process apart.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() /
               ("songquiz-res-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A crashed run may have left a directory behind under a process id that is now in use
        // again, so old contents go first.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    void Write(const std::string& rel, const std::string& content) const {
        fs::create_directories((path / rel).parent_path());
        // The stream is a temporary, so it is closed and flushed at the end of this statement and
        // the file can be read straight away.
        std::ofstream(path / rel, std::ios::binary) << content;
    }
    static inline int counter = 0;
};

class ResourcesTest : public ::testing::Test {
protected:
    TempDir root;
    // Both paths are built from root, so root must stay declared above them: members are
    // initialised in declaration order.
    fs::path assets = root.path / "assets", overlay = root.path / "overlay";
    void SetUp() override {
        fs::create_directories(assets / "Resources");
        fs::create_directories(overlay);
        // The data directory is only named here, not created; ApplicationPaths relies on it being
        // absent at the start.
        InstallResources({.assetsDir = assets.string(),
                          .overlayDir = overlay.string(),
                          .dataDir = (root.path / "data").string()});
    }
    // Runs before root is destroyed, so the global settings don't keep naming a deleted tree.
    void TearDown() override { InstallResources({}); }
    void Builtin(const std::string& rel, const std::string& content) {
        root.Write("assets/Resources/" + rel, content);
    }
    void Overlay(const std::string& rel, const std::string& content) {
        root.Write("overlay/" + rel, content);
    }
};

TEST_F(ResourcesTest, OverlayComesFirstThenExactNameThenExtensionsInOrder) {
    Builtin("Lang/cn.json", "builtin-cn");
    Builtin("Both.json", "builtin-both");
    Overlay("Both.txt", "overlay-both");  // any overlay file beats every built-in one
    Builtin("Raw", "exact");
    Builtin("Raw.json", "with-extension");
    Builtin("Multi.txt", "txt");
    Builtin("Multi.json", "json");
    Builtin("Layouts/Main.layout", "layout");
    Builtin("Fonts/Song.ttc", "ttc");
    // A directory called Dir matches the exact name but is no resource, so the lookup must move on
    // to Dir.json.
    Builtin("Dir.json", "file-beside-directory");
    fs::create_directories(assets / "Resources/Dir");
    struct Case {
        const char* path;
        const char* text;
    } cases[] = {{"Lang/cn", "builtin-cn"},
                 {"Both", "overlay-both"},
                 {"Raw", "exact"},
                 {"Multi", "json"},
                 {"Layouts/Main", "layout"},
                 {"Fonts/Song", "ttc"},
                 {"Dir", "file-beside-directory"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Resources::LoadText(c.path), c.text);
        EXPECT_TRUE(Resources::Exists(c.path));
    }
    EXPECT_EQ(Resources::ResolvePath("Both"), (overlay / "Both.txt").string());
}

TEST_F(ResourcesTest, PathsLeavingTheRootsAreRefused) {
    root.Write("secret.json", "outside");
    Builtin("Ok.json", "inside");
    LogCapture log;
    // From assets/Resources, two steps up reach the root holding secret.json, so the first two
    // paths would find a real file if they were followed. The second hides its climb behind a
    // normal folder name.
    for (const char* path : {"../../secret", "Lang/../../../secret", "..", "/etc/passwd", ""}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Resources::ResolvePath(path));
        EXPECT_FALSE(Resources::LoadText(path));
        EXPECT_FALSE(Resources::Exists(path));
    }
    // Each path is asked for three times; the bound needs one message per path on average and
    // leaves open whether repeats are logged.
    EXPECT_GE(log.Count("refused"), 5);
    // Shows that the lookup itself works, so the refusals above don't come from a broken setup.
    EXPECT_EQ(Resources::LoadText("Ok"), "inside");
}

TEST_F(ResourcesTest, MissingResourceIsLoggedOnceAndFoundOnceItAppears) {
    LogCapture log;
    EXPECT_FALSE(Resources::Exists("Configs/Late"));
    EXPECT_EQ(log.Count("Configs/Late"), 0) << "Exists is a question, not a fault";
    // Three different calls miss the same name, yet one message is expected between them. The
    // later success shows that remembering the miss for the log must not stop a fresh look at the
    // disk.
    EXPECT_FALSE(Resources::LoadText("Configs/Late"));
    EXPECT_FALSE(Resources::LoadBytes("Configs/Late"));
    EXPECT_FALSE(Resources::ResolvePath("Configs/Late"));
    EXPECT_EQ(log.Count("Resource not found: Configs/Late"), 1);
    Overlay("Configs/Late.json", "{}");
    EXPECT_EQ(Resources::LoadText("Configs/Late"), "{}");
}

TEST_F(ResourcesTest, BytesAreExactAndTextLosesItsByteOrderMark) {
    // The length is passed explicitly because the data holds zero bytes, at which a plain C string
    // would end after four characters.
    std::string binary("\x89PNG\0\0\x01\xff", 8);
    Builtin("Images/icon.png", binary);
    Builtin("Lang/en.txt", "\xEF\xBB\xBFhello");
    auto bytes = Resources::LoadBytes("Images/icon");
    // Must be an ASSERT: the next line dereferences the result.
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), binary);
    EXPECT_EQ(Resources::LoadText("Lang/en"), "hello");
}

TEST_F(ResourcesTest, ApplicationPaths) {
    EXPECT_FALSE(fs::exists(root.path / "data"));
    EXPECT_EQ(Application::persistentDataPath(), (root.path / "data").string());
    EXPECT_TRUE(fs::is_directory(root.path / "data")) << "created on first use";
    EXPECT_EQ(Application::streamingAssetsPath(), (assets / "StreamingAssets").string());
    EXPECT_EQ(Application::version(), "1.0.0");
    EXPECT_EQ(Application::platform(), "Linux");
}

TEST(ApplicationTest, OpenUrlAcceptsOnlyWebUrls) {
    std::vector<std::string> opened;
    // The handler holds a reference to a local vector, so it has to be removed before the test
    // returns.
    Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "http://", "ftp://x",
                             "https://a\nb",       "-https://x",          ""};
    for (const char* url : refused) Application::OpenURL(url);
    EXPECT_TRUE(opened.empty());
    // The shell characters must reach the handler unchanged, as plain text.
    Application::OpenURL("https://example.com/a?b=c&d=$(rm)");
    // The scheme is matched without regard to case, and the URL is passed on as written.
    Application::OpenURL("HTTP://example.com");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/a?b=c&d=$(rm)",
                                                "HTTP://example.com"}));
    EXPECT_EQ(Application::lastOpenedUrl(), "HTTP://example.com");
    Application::SetOpenUrlHandler(nullptr);
}

TEST(ApplicationTest, QuitRaisesTheFlag) {
    // Holds only while nothing in this process has called Quit yet.
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
