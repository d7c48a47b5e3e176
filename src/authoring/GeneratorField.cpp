/*
 * Sizes the generator's grid from the board rules the game uses.
 */
#include "authoring/GeneratorField.h"

#include "puzzle/BoardRules.h"

namespace Scripts::Generator {

void GeneratorField::Initialize() { points.Generate(BoardRules::FieldSize, BoardRules::FieldSize); }

}  // namespace Scripts::Generator
