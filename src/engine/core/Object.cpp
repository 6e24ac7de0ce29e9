/*
 * Draws object ids from an atomic counter starting at 1, so threads can create objects
 * concurrently.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {

uint64_t Object::NextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

}  // namespace engine
