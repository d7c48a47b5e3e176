#pragma once
// Which pack the pack selector is opened on: the tab (regular or bonus), the
// pack's place and its id.
#include <string>

#include "database/PackType.h"

class PackInfo {
public:
    using PackType = Scripts::Database::PackType;

    PackInfo(PackType type, int packIndex, std::string id);

    PackType type;
    int packIndex;
    std::string ID;
};
