/*
 * Carries the player's options between the settings store and a plain struct, and hands the
 * language choice to the device layer. Loading checks the volumes and the language; storing writes
 * the fields as they stand. Applying the language reads the struct alone, so a changed choice
 * lasts beyond this run only if it is stored as well.
 */
#include "app/GameOptions.h"

#include "platform/Device.h"
#include "platform/SettingsStore.h"

namespace {

int volumeOr(int stored, int fallback)
{
    // With a step of 10, 70 is kept, while 75, -10 and 110 give the fallback.
    const bool valid = stored >= 0 && stored <= GameOptions::kMaxVolume && stored % GameOptions::kVolumeStep == 0;
    return valid ? stored : fallback;
}

} // namespace

GameOptions GameOptions::load()
{
    ov::SettingsStore* settings = ov::SettingsStore::getInstance();
    GameOptions options;
    options.musicVolume = volumeOr(settings->getIntegerForKey(kMusicVolumeKey, kMaxVolume), kMaxVolume);
    options.effectVolume = volumeOr(settings->getIntegerForKey(kEffectVolumeKey, kMaxVolume), kMaxVolume);
    options.fullscreen = settings->getBoolForKey(kFullscreenKey, false);
    options.keepShape = settings->getBoolForKey(kKeepShapeKey, false);
    const int language = settings->getIntegerForKey(kLanguageKey, static_cast<int>(GameLanguage::System));
    // Compared before the cast, so a stored 7 never becomes an enumerator; the field then stays at
    // System.
    if (language == static_cast<int>(GameLanguage::English) || language == static_cast<int>(GameLanguage::Chinese))
        options.language = static_cast<GameLanguage>(language);
    return options;
}

void GameOptions::store() const
{
    ov::SettingsStore* settings = ov::SettingsStore::getInstance();
    settings->setIntegerForKey(kMusicVolumeKey, musicVolume);
    settings->setIntegerForKey(kEffectVolumeKey, effectVolume);
    settings->setBoolForKey(kFullscreenKey, fullscreen);
    settings->setBoolForKey(kKeepShapeKey, keepShape);
    settings->setIntegerForKey(kLanguageKey, static_cast<int>(language));
    settings->flush();
}

void GameOptions::applyLanguage() const
{
    switch (language) {
    case GameLanguage::System: ov::Device::setLanguagePreference(std::nullopt); break;
    case GameLanguage::English: ov::Device::setLanguagePreference(ov::LanguageType::English); break;
    case GameLanguage::Chinese: ov::Device::setLanguagePreference(ov::LanguageType::Chinese); break;
    }
}
