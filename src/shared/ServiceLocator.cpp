/*
 * Holds the registry's single map and builds the messages for its two Resolve failures, an
 * unregistered type and a destroyed service.
 */
#include "shared/ServiceLocator.h"

#include "shared/TypeName.h"

namespace Scripts::Tools::Services {

std::unordered_map<std::type_index, ServiceLocator::Entry>& ServiceLocator::Map() {
    // Built on first use, so a registration made during static initialization still finds a
    // constructed map.
    static std::unordered_map<std::type_index, Entry> map;
    return map;
}

std::string ServiceLocator::MissingKey(const std::type_info& type) {
    return "The given key '" + shared::ShortTypeName(type) + "' was not present in the dictionary.";
}

std::string ServiceLocator::Destroyed(const std::type_info& type) {
    return "The service '" + shared::ShortTypeName(type) + "' was destroyed with its scene.";
}

}  // namespace Scripts::Tools::Services
