#pragma once
// The cloud copy: the JSON texts of the four containers, in the order
// progress, user data, skins, cakes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::Database {

class LocalDataContainer;

class LocalDatabaseCloudContainer {
public:
    // A text may be absent (a JSON null in a cloud copy).
    std::vector<std::optional<std::string>> jsons;

    const std::vector<std::optional<std::string>>& Jsons() const { return jsons; }
    int Count() const { return static_cast<int>(jsons.size()); }

    // Appends the container's text; returns this container for chaining.
    LocalDatabaseCloudContainer& AddContainer(const LocalDataContainer& container);

    // The container of type T read from its slot (0 progress, 1 user data,
    // 2 skins, 3 cakes); nothing when the slot is missing or does not read.
    template <typename T>
    std::optional<T> GetContainerSafe() const;

    // {"Count":4,"Jsons":[...]}: compact, in this member order.
    std::string ToJson() const;
    // The current payload form: an object with a "Jsons" array of texts.
    static std::optional<LocalDatabaseCloudContainer> FromJson(const std::string& json);
};

}  // namespace Scripts::Database
