#include "entry/GameScenes.h"

#include "app/SceneFlow.h"
#include "app/StartLayer.h"
#include "play/CoverScene.h"

void registerGameScenes()
{
    // Each scene registers here once it exists.
    SceneFlow::registerScene(SceneId::MainMenu, &StartLayer::scene);
    CoverScene::registerScene();
}
