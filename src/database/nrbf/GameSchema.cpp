/*
 * Supplies the class descriptions the game's files use, each as a fresh ClassInfo with member
 * names, types and order fixed here. Every description goes through GameClass, which stamps the
 * game library on it. Small helpers build the member types: lists as system classes, enums as
 * library classes, the rest as primitives or strings. Nothing is cached or shared, so a caller may
 * alter what it gets without touching later calls.
 */
#include "database/nrbf/GameSchema.h"

#include <utility>

#include "database/nrbf/GraphBuilder.h"

namespace Scripts::Database::Nrbf {

namespace {
using Members = std::vector<std::pair<std::string, TypeRef>>;

// Splits the pairs into two parallel vectors, so name i belongs to type i. hasMemberTypes stays
// true and valueType false, ClassInfo's defaults.
ClassInfo GameClass(const std::string& name, const Members& members) {
    ClassInfo info;
    info.name = name;
    info.library = GameSchema::Library;
    for (const auto& [member, type] : members) {
        info.memberNames.push_back(member);
        info.memberTypes.push_back(type);
    }
    return info;
}

// A generic list is a system class, so the game library appears only inside the type name, around
// the element, and TypeRef's own library stays empty.
TypeRef ListOf(const std::string& element) {
    return TypeRef::SystemClass(GraphBuilder::ListTypeName(element, GameSchema::Library));
}
// Only the reference to the enum; the class record with its Int32 member comes from
// GraphBuilder::Enum.
TypeRef GameEnum(const std::string& name) { return TypeRef::Class(name, GameSchema::Library); }
TypeRef Int32() { return TypeRef::Primitive(PrimitiveType::Int32); }
TypeRef Boolean() { return TypeRef::Primitive(PrimitiveType::Boolean); }
}  // namespace

ClassInfo GameSchema::ProgressContainerClass() { return GameClass(ProgressContainer, {{"records", ListOf(ProgressRecord)}}); }

ClassInfo GameSchema::ProgressRecordClass() {
    return GameClass(ProgressRecord,
                     {{"packID", TypeRef::String()}, {"isBonus", Boolean()}, {"isOpened", Boolean()}, {"completed", Int32()}});
}

ClassInfo GameSchema::UserDataContainerClass() {
    return GameClass(UserDataContainer, {{"currencyItems", ListOf(CurrencyItem)}, {"timers", ListOf(Timer)}});
}

ClassInfo GameSchema::CurrencyItemClass() {
    return GameClass(CurrencyItem, {{"currency", GameEnum(Currency)}, {"amount", Int32()}});
}

ClassInfo GameSchema::TimerClass() {
    return GameClass(Timer, {{"type", GameEnum(TimeRewardType)}, {"nextRecord", TypeRef::String()}});
}

ClassInfo GameSchema::SkinsContainerClass() { return GameClass(SkinsContainer, {{"skins", ListOf(SkinRecord)}}); }

ClassInfo GameSchema::SkinRecordClass() {
    return GameClass(SkinRecord, {{"_type", GameEnum(Prize)}, {"id", TypeRef::String()}});
}

ClassInfo GameSchema::CakesContainerClass() { return GameClass(CakesContainer, {{"cakeRecords", ListOf(CakeRecord)}}); }

ClassInfo GameSchema::CakeRecordClass() {
    return GameClass(CakeRecord, {{"id", TypeRef::String()}, {"totalLayers", Int32()}, {"openedLayers", Int32()}});
}

ClassInfo GameSchema::RewardClass() {
    return GameClass(Reward, {{"prize", GameEnum(Prize)}, {"chance", TypeRef::Primitive(PrimitiveType::Single)}, {"amount", Int32()}});
}

}  // namespace Scripts::Database::Nrbf
