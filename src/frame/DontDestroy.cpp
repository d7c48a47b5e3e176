/*
 * Hands its own object to the engine's keep-alive call in Awake.
 */
#include "frame/DontDestroy.h"

#include "engine/GameObject.h"

namespace Scripts::Database {

void DontDestroy::Awake() { engine::DontDestroyOnLoad(gameObject()); }

}  // namespace Scripts::Database
