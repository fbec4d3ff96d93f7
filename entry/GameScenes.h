#pragma once

/// Registers the factory of every scene this build has with the scene flow. Until the main menu
/// exists, the start screen stands in for it.
void registerGameScenes();
