/*
 * Hands the scene flow one factory per scene id, as function pointers, so no scene is built here.
 * HostCallbacks::start() calls it ahead of the start hook.
 */
#include "entry/GameScenes.h"

#include "app/SceneFlow.h"
#include "menus/AboutScene.h"
#include "menus/AllStageScene.h"
#include "menus/Intro.h"
#include "menus/MenuScene.h"
#include "menus/OptionsScene.h"
#include "menus/StageScene.h"
#include "play/CoverScene.h"

void entry::registerGameScenes()
{
    SceneFlow::registerScene(SceneId::MainMenu, &MenuScene::scene);
    SceneFlow::registerScene(SceneId::BoxSelection, &AllStageScene::scene);
    SceneFlow::registerScene(SceneId::StageSelection, &StageScene::scene);
    SceneFlow::registerScene(SceneId::HowToPlay, &Intro::scene);
    SceneFlow::registerScene(SceneId::Credits, &AboutScene::scene);
    SceneFlow::registerScene(SceneId::Options, &OptionsScene::scene);
    // The play scene does its own registration, so its id doesn't appear here.
    CoverScene::registerScene();
}
