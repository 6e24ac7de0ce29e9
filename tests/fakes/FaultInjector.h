#pragma once
// Breaks a seeded share of a fake server's replies the way a sick server or network does:
// error statuses, bodies cut short, emptied or replaced by random bytes, invalid UTF-8 or an
// HTML page, JSON values rewritten to the wrong type, null, negative or extreme numbers, a
// 20 MB body, a late reply and a connection closed without a reply. The same seed breaks the
// same replies in the same ways. Every reply it sees is noted with what was done to it.
#include <chrono>
#include <cstdint>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace fakes {

class FaultInjector {
public:
    enum class Fault {
        None,
        Status500,
        Status502,
        Status403,
        Truncated,
        Empty,
        RandomBytes,
        InvalidUtf8,
        WrongTypes,
        Nulls,
        Negative,
        Extreme,
        Huge,
        Html,
        Delay,
        Dropped,
    };
    struct Options {
        uint32_t seed = 0x5EED;
        double share = 1.0 / 3;                         // of the replies that are broken
        std::set<std::string> paths;                    // only these (all when empty)
        int maxDelays = 4;                              // real seconds pass while a reply is held
        std::chrono::milliseconds clientTimeout{5000};  // later replies are never read
        std::vector<Fault> kinds;                       // drawn from (all when empty)
    };
    // A reply on its way out, changed in place.
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        std::chrono::milliseconds delay{0};
        bool drop = false;  // close the connection without an answer
    };
    // What one reply went out as.
    struct Outcome {
        std::string path;
        Fault fault = Fault::None;
        std::string sent;       // the body as the server meant it
        int status = 200;       // as it went out
        std::string delivered;  // the body as it went out (left empty past 1 MB)
        bool intact = false;    // reaches the client unchanged and in time
        bool done = false;      // left the server (after any delay)
    };

    explicit FaultInjector(Options options);

    // Decides and applies the fault of the next reply to `path`; returns the index of its
    // outcome, for Done() once the reply has left.
    size_t Break(const std::string& path, Reply& reply);
    void Done(size_t index);

    std::vector<Outcome> Outcomes() const;
    // Intact replies still held back by a delay.
    int IntactInFlight() const;
    size_t Count(Fault fault) const;
    static const char* Name(Fault fault);

    // The JSON rewrites on their own: each number (and, for wrong types, each value) of the
    // document and of the JSON texts nested in its strings is rewritten with a chance of one
    // half, at least one of them. Text that is no JSON object comes back unchanged.
    static std::string Rewrite(const std::string& json, Fault fault, std::mt19937& random);

private:
    Options options_;
    mutable std::mutex mutex_;
    std::mt19937 random_;
    int delays_ = 0;
    std::vector<Fault> deck_;
    std::vector<Outcome> outcomes_;
};

}  // namespace fakes
