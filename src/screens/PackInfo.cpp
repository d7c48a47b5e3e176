/*
 * Keeps a pack's tab, place and id as given, and logs the first two on creation.
 */
#include "screens/PackInfo.h"

#include "engine/Debug.h"

PackInfo::PackInfo(PackType type, int packIndex, std::string id) : type(type), packIndex(packIndex), ID(std::move(id)) {
    engine::Debug::Log(std::string("Created pack info  type") + (type == PackType::Bonus ? "Bonus" : "Base") + "  packIndex" +
                       std::to_string(packIndex));
}
