#include "bridge/GameScenes.h"

#include "app/SceneFlow.h"
#include "app/StartLayer.h"

void registerGameScenes()
{
    // Each scene registers here once it exists: SceneFlow::registerScene(SceneId::Play, &CoverScene::scene).
    SceneFlow::registerScene(SceneId::MainMenu, &StartLayer::scene);
}
