#pragma once
// Amounts of all three goods at once, credited to the wallet as they are (a
// negative amount takes away).
#include <cstdint>

class Bundle {
public:
    std::int32_t cake = 0;
    std::int32_t candie = 0;
    std::int32_t hint = 0;

    Bundle() = default;
    Bundle(std::int32_t cake, std::int32_t candie, std::int32_t hint) : cake(cake), candie(candie), hint(hint) {}
};
