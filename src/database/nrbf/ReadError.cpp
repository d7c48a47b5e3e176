/*
 * Formats a read fault as text, byte offset before reason.
 */
#include "database/nrbf/ReadError.h"

namespace Scripts::Database::Nrbf {

std::string ReadError::ToString() const { return "offset " + std::to_string(offset) + ": " + reason; }

}  // namespace Scripts::Database::Nrbf
