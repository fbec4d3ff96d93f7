#pragma once

/// The game's scenes, as the scene flow knows them.
enum class SceneId {
    MainMenu,
    BoxSelection,
    StageSelection,
    Play,
    HowToPlay,
    Credits,
    Options,
};
