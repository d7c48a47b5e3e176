#pragma once
// Regular or bonus packs, as the pack selector's PackInfo names them
// (PackInfo::PackType); the catalog queries take it.
namespace Scripts::Database {

enum class PackType { Base = 0, Bonus = 1 };

}  // namespace Scripts::Database
