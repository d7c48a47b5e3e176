#pragma once
// The older sound and music switches: ints under "sound" and "music" (1 on,
// 0 off, absent on), applied to the sound player's two volumes. The settings
// window's switches replaced them; they stay for scenes that still bind them.
class AudioManager {
public:
    static constexpr const char* SoundKey = "sound";
    static constexpr const char* MusicKey = "music";

    static int sound;
    static int music;

    // Reads both stored values into the player's volumes.
    static void LoadAudioState();
    // Each flips its value between 1 and 0, applies it and stores both.
    static void SoundClick();
    static void MusicClick();

private:
    static void Save();
};
