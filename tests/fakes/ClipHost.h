#pragma once
// A clip host on 127.0.0.1: serves "song/clips/<name>.mp3" from clips the test puts in, counts
// the requests per name, and can fail a name a number of times first.
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace fakes {

class FaultInjector;

class ClipHost {
public:
    ClipHost();
    ~ClipHost();

    // The base address the game prepends to "song/clips/" (ends with "/").
    std::string BaseUrl() const;
    void Put(const std::string& name, std::string bytes);
    // The next `times` requests for `name` answer `status` with a short body.
    void FailNext(const std::string& name, int times, int status = 500);
    int Requests(const std::string& name) const;
    // Breaks a share of the replies from now on (see FaultInjector).
    void InjectFaults(std::shared_ptr<FaultInjector> faults);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace fakes
