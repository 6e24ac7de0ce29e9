#include "fakes/FaultInjector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace fakes {
namespace {

using Json = nlohmann::ordered_json;
using Fault = FaultInjector::Fault;

constexpr Fault kAll[] = {
    Fault::Status500,   Fault::Status502,   Fault::Status403,  Fault::Truncated, Fault::Empty,
    Fault::RandomBytes, Fault::InvalidUtf8, Fault::WrongTypes, Fault::Nulls,     Fault::Negative,
    Fault::Extreme,     Fault::Huge,        Fault::Html,       Fault::Delay,     Fault::Dropped};

constexpr size_t kHugeBytes = 20u << 20;

// A JSON text held in a string value, parsed so that its values can be rewritten too.
struct Nested {
    Json* holder;
    Json doc;
};

void Collect(Json& node, bool anyValue, std::vector<Json*>& targets, std::deque<Nested>& nested) {
    if (node.is_object() || node.is_array()) {
        for (auto& child : node) Collect(child, anyValue, targets, nested);
        return;
    }
    if (node.is_string()) {
        Json inner = Json::parse(node.get<std::string>(), nullptr, false);
        if (!inner.is_discarded() && (inner.is_object() || inner.is_array())) {
            nested.push_back({&node, std::move(inner)});
            Collect(nested.back().doc, anyValue, targets, nested);
            return;
        }
    }
    if (node.is_number() || (anyValue && !node.is_null())) targets.push_back(&node);
}

void RewriteValue(Json& value, Fault fault, std::mt19937& random) {
    auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    switch (fault) {
        case Fault::Nulls:
            value = nullptr;
            break;
        case Fault::Negative:
            if (value.is_number_float())
                value = -std::fabs(value.get<double>()) - 0.5;
            else if (value.is_number_unsigned())
                value = -int64_t(value.get<uint64_t>() & 0x7fffffff) - 1;
            else if (int64_t v = value.get<int64_t>(); v > std::numeric_limits<int64_t>::min())
                value = v > 0 ? -v : v - (v > std::numeric_limits<int64_t>::min() + 1);
            break;
        case Fault::Extreme: {
            static const Json extremes[] = {std::numeric_limits<int64_t>::max(),
                                            std::numeric_limits<int64_t>::min(),
                                            std::numeric_limits<uint64_t>::max(),
                                            1e300,
                                            -1e300,
                                            4294967296.0,
                                            2147483648LL,
                                            1e-300};
            value = extremes[pick(int(std::size(extremes)))];
            break;
        }
        case Fault::WrongTypes: {
            if (value.is_string()) {
                value = pick(2) ? Json(17) : Json::array({1, 2});
                break;
            }
            static const Json wrong[] = {"abc", "", Json::array(), Json::object(), true, "1.5.3"};
            value = wrong[pick(int(std::size(wrong)))];
            break;
        }
        default:
            break;
    }
}

std::string RandomBytes(std::mt19937& random, size_t size) {
    std::string out(size, '\0');
    for (char& c : out) c = char(random() & 0xff);
    return out;
}

}  // namespace

FaultInjector::FaultInjector(Options options)
    : options_(std::move(options)), random_(options_.seed) {
    if (options_.kinds.empty()) options_.kinds.assign(std::begin(kAll), std::end(kAll));
}

std::string FaultInjector::Rewrite(const std::string& json, Fault fault, std::mt19937& random) {
    Json doc = Json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return json;
    std::vector<Json*> targets;
    std::deque<Nested> nested;
    Collect(doc, fault == Fault::WrongTypes, targets, nested);
    if (targets.empty()) return json;
    bool any = false;
    for (Json* target : targets)
        if (random() & 1) {
            RewriteValue(*target, fault, random);
            any = true;
        }
    if (!any) RewriteValue(*targets[random() % targets.size()], fault, random);
    // Inner texts first: a nested document may sit inside another.
    for (auto it = nested.rbegin(); it != nested.rend(); ++it) *it->holder = it->doc.dump();
    return doc.dump();
}

size_t FaultInjector::Break(const std::string& path, Reply& reply) {
    std::lock_guard lock(mutex_);
    Outcome outcome;
    outcome.path = path;
    outcome.sent = reply.body;
    const bool eligible = options_.paths.empty() || options_.paths.count(path) > 0;
    if (eligible && std::uniform_real_distribution<double>(0, 1)(random_) < options_.share) {
        // Drawn from a shuffled deck, so that a short run still meets every kind.
        if (deck_.empty()) {
            deck_ = options_.kinds;
            std::shuffle(deck_.begin(), deck_.end(), random_);
        }
        outcome.fault = deck_.back();
        deck_.pop_back();
        if (outcome.fault == Fault::Delay && delays_ >= options_.maxDelays)
            outcome.fault = Fault::Status502;
    }
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); };
    switch (outcome.fault) {
        case Fault::None:
            break;
        case Fault::Status500:
            reply.status = 500;
            reply.body = "Internal Server Error";
            reply.contentType = "text/plain";
            break;
        case Fault::Status502:
            reply.status = 502;
            reply.body = "Bad Gateway";
            reply.contentType = "text/plain";
            break;
        case Fault::Status403:
            reply.status = 403;
            reply.body = "Forbidden";
            reply.contentType = "text/plain";
            break;
        case Fault::Truncated:
            reply.body.resize(reply.body.empty() ? 0 : size_t(pick(0, int(reply.body.size()) - 1)));
            break;
        case Fault::Empty:
            reply.body.clear();
            break;
        case Fault::RandomBytes:
            reply.body = RandomBytes(random_, size_t(pick(1, 512)));
            reply.contentType = "application/octet-stream";
            break;
        case Fault::InvalidUtf8: {
            // Ill-formed sequences inside the first string of the reply (or the whole body).
            static const std::string kBad = "\xC3\x28\xA0\xA1\xE2\x28\xA1\xF0\x28\x8C\xBC\xFF\xFE";
            size_t quote = reply.body.find('"');
            if (quote == std::string::npos)
                reply.body += kBad;
            else
                reply.body.insert(quote + 1, kBad);
            break;
        }
        case Fault::WrongTypes:
        case Fault::Nulls:
        case Fault::Negative:
        case Fault::Extreme:
            reply.body = Rewrite(reply.body, outcome.fault, random_);
            break;
        case Fault::Huge:
            // Still well-formed: only a size cap keeps it out.
            if (reply.body.size() > 2 && reply.body.front() == '{')
                reply.body =
                    "{\"padding\":\"" + std::string(kHugeBytes, 'x') + "\"," + reply.body.substr(1);
            else
                reply.body += std::string(kHugeBytes, ' ');
            break;
        case Fault::Html:
            reply.body =
                "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Service "
                "Unavailable</title></head>\n<body><h1>Service Unavailable</h1><p>The server is "
                "temporarily unable to service your request.</p></body></html>\n";
            reply.contentType = "text/html";
            break;
        case Fault::Delay:
            ++delays_;
            // Clear of the client's time-out either way: read late, or never.
            reply.delay =
                std::chrono::milliseconds(pick(0, 1) ? pick(2000, 3800) : pick(6200, 8000));
            break;
        case Fault::Dropped:
            reply.drop = true;
            break;
    }
    outcome.status = reply.status;
    if (reply.body.size() <= (1u << 20)) outcome.delivered = reply.body;
    outcome.intact = outcome.fault == Fault::None ||
                     (outcome.fault == Fault::Delay &&
                      reply.delay + std::chrono::milliseconds(1000) < options_.clientTimeout);
    outcomes_.push_back(std::move(outcome));
    return outcomes_.size() - 1;
}

void FaultInjector::Done(size_t index) {
    std::lock_guard lock(mutex_);
    if (index < outcomes_.size()) outcomes_[index].done = true;
}

std::vector<FaultInjector::Outcome> FaultInjector::Outcomes() const {
    std::lock_guard lock(mutex_);
    return outcomes_;
}

int FaultInjector::IntactInFlight() const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const Outcome& o : outcomes_) n += o.intact && !o.done;
    return n;
}

size_t FaultInjector::Count(Fault fault) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const Outcome& o : outcomes_) n += o.fault == fault;
    return n;
}

const char* FaultInjector::Name(Fault fault) {
    switch (fault) {
        case Fault::None:
            return "none";
        case Fault::Status500:
            return "500";
        case Fault::Status502:
            return "502";
        case Fault::Status403:
            return "403";
        case Fault::Truncated:
            return "truncated";
        case Fault::Empty:
            return "empty";
        case Fault::RandomBytes:
            return "random bytes";
        case Fault::InvalidUtf8:
            return "invalid UTF-8";
        case Fault::WrongTypes:
            return "wrong types";
        case Fault::Nulls:
            return "nulls";
        case Fault::Negative:
            return "negative";
        case Fault::Extreme:
            return "extreme";
        case Fault::Huge:
            return "20 MB";
        case Fault::Html:
            return "HTML";
        case Fault::Delay:
            return "delay";
        case Fault::Dropped:
            return "dropped";
    }
    return "?";
}

}  // namespace fakes
