/*
 * Keeps a stored integer that Awake raises by one; a missing key reads as 0, so the first Awake
 * stores 1.
 */
#include "services/ads/IndexTracker.h"

#include "platform/PlayerPrefs.h"

int IndexTracker::GetPlayIndex() { return platform::PlayerPrefs::GetInt(index, 0); }

void IndexTracker::Awake() { platform::PlayerPrefs::SetInt(index, platform::PlayerPrefs::GetInt(index, 0) + 1); }
