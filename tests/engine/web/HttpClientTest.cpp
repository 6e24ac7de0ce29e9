/*
 * Exercises the blocking HTTP client against a local server, and the override of the reported
 * network reachability. The handler folds what it received into one string, so a single comparison
 * covers method, body and header order.
 */
#include "engine/web/HttpClient.h"

#include <gtest/gtest.h>

#include <future>

#include "engine/web/Network.h"
#include "engine/web/TestServer.h"

using namespace engine;

namespace {

TEST(HttpClientTest, SendsRawBodyAndOrderedHeadersFromAWorkerThread) {
    test::TestServer server;
    // Written by the handler before its reply goes out and read after Send has returned.
    std::string seen;
    server.http.Put("/item", [&](const httplib::Request& req, httplib::Response& res) {
        seen = req.method + " " + req.body;
        auto [from, to] = req.headers.equal_range("X-Order");
        for (auto it = from; it != to; ++it) seen += " " + it->second;
        // Adds a marker if the client slipped in headers that the caller did not ask for.
        if (req.has_header("Content-Type") || req.has_header("Expect")) seen += " extra";
        res.status = 201;
        res.set_header("X-Id", "7");
        res.set_content("made", "text/plain");
    });
    server.Start();
    // Not in alphabetical order, so a client that sorts repeated names would fail.
    HttpHeaders headers{{"X-Order", "b"}, {"X-Order", "a"}};
    auto reply = std::async(std::launch::async, [&] {
                     return HttpClient::Send("PUT", server.Url("/item"), headers, "raw\x01", 5);
                 }).get();
    EXPECT_TRUE(reply.Ok()) << reply.error;
    EXPECT_EQ(reply.status, 201);
    EXPECT_EQ(reply.body, "made");
    // The server sent "X-Id", so the lookup has to ignore case.
    ASSERT_NE(FindHeader(reply.headers, "x-id"), nullptr);
    EXPECT_EQ(*FindHeader(reply.headers, "x-id"), "7");
    EXPECT_EQ(seen, "PUT raw\x01 b a");
}

TEST(HttpClientTest, RefusedConnectionReportsAnError) {
    auto reply = HttpClient::Send(
        "GET", "http://127.0.0.1:" + std::to_string(test::UnusedPort()) + "/", {}, {}, 2);
    EXPECT_FALSE(reply.Ok());
    // No response arrived, so the status stays 0 and the error text carries the reason.
    EXPECT_EQ(reply.status, 0);
    EXPECT_FALSE(reply.error.empty());
}

TEST(NetworkTest, OverrideWinsUntilCleared) {
    // Read before any override, to compare with after clearing.
    NetworkReachability real = Network::Reachability();
    for (auto forced :
         {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork}) {
        Network::SetReachabilityOverride(forced);
        EXPECT_EQ(Network::Reachability(), forced);
    }
    Network::SetReachabilityOverride(std::nullopt);
    EXPECT_EQ(Network::Reachability(), real);
}

}  // namespace
