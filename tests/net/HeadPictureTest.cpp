/*
 * Serves one small PNG over local HTTP as a good answer, a 404, a non-image text and an oversized
 * body, and checks what HeadPicture makes of each address. Both tests share the fixture's host and
 * put similar cases through two entry points, one delivering a texture and the other Base64 text.
 * Results come by callback, so each case steps the engine until its callback has run and only then
 * compares.
 */
#include "net/HeadPicture.h"

#include "engine/render/Texture.h"
#include "fakes/ReportHost.h"
#include "framework/util/Base64.h"
#include "net/NetTestSupport.h"

namespace {

// The length is passed because the literal holds zero bytes; without it the string would end at
// the first one.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00"
    "\x02\x08\x06\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf"
    "\xc0\xf0\x1f\x84\x19\x60\x0c\x00\x47\xca\x07\xf9\x67\x59\x6e\xb7\x00\x00\x00\x00\x49\x45\x4e"
    "\x44\xae\x42\x60\x82",
    74);

class HeadPictureTest : public nettest::EngineTest {
protected:
    void SetUp() override {
        auto serve = [](int status, std::string body) {
            return [status, body](const httplib::Request&, httplib::Response& res) {
                res.status = status;
                res.set_content(body, "image/png");
            };
        };
        host.Serve("/head.png", serve(200, kPng));
        // The 404 carries the good picture, so a loader that ignored the status would return a
        // texture and fail the test.
        host.Serve("/missing.png", serve(404, kPng));
        host.Serve("/garbage.png", serve(200, "not an image"));
        // Begins with the same good picture but is 74 bytes longer than kMaxBytes, so size is what
        // sets it apart from /head.png.
        host.Serve("/huge.png", serve(200, kPng + std::string(HeadPicture::kMaxBytes, '\0')));
    }
    fakes::ReportHost host;
};

TEST_F(HeadPictureTest, OnlyAGoodPictureFromAnHttpAddressComesBack) {
    struct Case {
        std::string url;
        bool picture;
    } cases[] = {
        {host.BaseUrl() + "/head.png", true},     {host.BaseUrl() + "/missing.png", false},
        {host.BaseUrl() + "/garbage.png", false}, {host.BaseUrl() + "/huge.png", false},
        {"file:///etc/hostname", false},          {"ftp://127.0.0.1/head.png", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // A null texture is a valid answer, so the arrival of the callback is tracked apart from
        // its result.
        bool done = false;
        std::shared_ptr<engine::Texture> got;
        HeadPicture::Load(c.url, [&](std::shared_ptr<engine::Texture> t) {
            done = true;
            got = std::move(t);
        });
        ASSERT_TRUE(PumpUntil([&] { return done; }));
        EXPECT_EQ(got != nullptr, c.picture);
        if (got) {
            EXPECT_EQ(got->width(), 2);
        }
    }
}

}  // namespace

namespace {

TEST_F(HeadPictureTest, TheHeadPictureAsBase64TextWithTheSameLimits) {
    struct Case {
        std::string url;
        std::string text;
    } cases[] = {
        {host.BaseUrl() + "/head.png", Base64::Encode(kPng)},
        {host.BaseUrl() + "/missing.png", ""},
        {host.BaseUrl() + "/garbage.png", ""},
        {host.BaseUrl() + "/huge.png", ""},
        {"file:///etc/hostname", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        bool done = false;
        // Differs from the empty text expected on failure, so a callback that delivers nothing new
        // would show.
        std::string got = "unset";
        HeadPicture::GetHeadStringByUrl(c.url, [&](std::string text) {
            done = true;
            got = std::move(text);
        });
        ASSERT_TRUE(PumpUntil([&] { return done; }));
        EXPECT_EQ(got, c.text);
    }
    // The text decodes back to a picture.
    auto bytes = Base64::Decode(Base64::Encode(kPng));
    ASSERT_TRUE(bytes);
    auto picture = engine::Texture::FromEncoded(*bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 2);
}

}  // namespace
