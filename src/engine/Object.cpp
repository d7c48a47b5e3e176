/*
 * Numbers objects uniquely across threads and marks their life token dead on destruction, which
 * empties their handles.
 */
#include "engine/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> g_nextInstanceId{1};
}

Object::Object() : _life(std::make_shared<LifeToken>()), _instanceId(g_nextInstanceId++) {}

Object::~Object() { _life->alive = false; }

}  // namespace engine
