/*
 * Stands in for a game by passing the host's frames, touches, keys and pauses straight to the
 * Director. start() has to come first: it sets the resolution, scale and search path and then
 * picks a scene. Builds with the sample scene try that one, and each failure on the way falls
 * through to the plain SampleLayer.
 */
#include "desktop/SampleGameEntry.h"

#include "assets/FileUtils.h"
#include "core/Log.h"
#include "desktop/SampleLayer.h"
#include "platform/AudioEngine.h"
#include "runtime/Director.h"
#include "runtime/TransitionFade.h"
#include "scene/Scene.h"

#ifdef OVINDO_HAVE_SAMPLE_SCENE
#include "SampleScene.h"
#endif

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace ov {

namespace {

constexpr float kContentScale = 2; ///< the packaged pictures are drawn at 2×
constexpr float kFadeSeconds = 0.8f;
constexpr int kSoundOn = 1; ///< the host's "resume audio" status
constexpr const char* kSearchPath = "iPhoneHD";

} // namespace

// An empty name means that no scratch folder was made. The error_code form is used so that a
// failed removal does not throw out of the destructor.
SampleGameEntry::~SampleGameEntry()
{
    if (resourceDir_.empty()) return;
    std::error_code error;
    std::filesystem::remove_all(resourceDir_, error);
}

void SampleGameEntry::start(const GameLaunchOptions& options)
{
    if (options.playBox >= 0) log("this build has no game: --play is ignored, the sample scene runs");
    Director* director = Director::getInstance();
    director->setDesignResolution(Director::kDesignWidth, Director::kDesignHeight);
    director->setContentScaleFactor(kContentScale);
    director->setAnimationInterval(Director::kDefaultAnimationInterval);
    FileUtils::getInstance()->setSearchPaths({kSearchPath});
#ifdef OVINDO_HAVE_SAMPLE_SCENE
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "ovindo-sample-XXXXXX").string();
    // mkdtemp replaces the X's in place, so afterwards `pattern` holds the real folder name.
    if (!error && ::mkdtemp(pattern.data())) {
        // Stored before prepare() runs, so the destructor removes the folder even when the
        // resources could not be written.
        resourceDir_ = pattern;
        if (sample::SampleScene::prepare(resourceDir_)) {
            if (Scene* sampleScene = sample::SampleScene::createWithFade()) {
                director->runWithScene(sampleScene);
                return;
            }
        }
    } else {
        log("no scratch folder for the sample scene's resources; the plain scene runs");
    }
#endif
    Scene* scene = SampleLayer::scene();
    if (!scene) {
        log("the sample scene cannot be made");
        return;
    }
    // If the fade cannot be made, the scene runs without it.
    if (Scene* fade = TransitionFade::create(kFadeSeconds, scene, Color3B::white())) scene = fade;
    director->runWithScene(scene);
}

void SampleGameEntry::frame(float dt) { Director::getInstance()->drawFrame(dt); }
void SampleGameEntry::touchDown(int id, float x, float y) { Director::getInstance()->touchBegan(id, Vec2(x, y)); }
void SampleGameEntry::touchMove(int id, float x, float y) { Director::getInstance()->touchMoved(id, Vec2(x, y)); }
void SampleGameEntry::touchUp(int id, float x, float y) { Director::getInstance()->touchEnded(id, Vec2(x, y)); }
void SampleGameEntry::keyPressed(int keyCode) { Director::getInstance()->keyPressed(static_cast<KeyCode>(keyCode)); }
void SampleGameEntry::keyReleased(int keyCode) { Director::getInstance()->keyReleased(static_cast<KeyCode>(keyCode)); }
void SampleGameEntry::pause() { Director::getInstance()->stopAnimation(); }
void SampleGameEntry::resume() { Director::getInstance()->startAnimation(); }
void SampleGameEntry::nativeVideoCompleted(int code)
{
    log("video result %d (the sample scene has no use for it)", code);
}

// Any status other than kSoundOn pauses the audio, unknown values included.
void SampleGameEntry::nativeSoundStatusChange(int status)
{
    if (status == kSoundOn) {
        AudioEngine::resumeAll();
    } else {
        AudioEngine::pauseAll();
    }
}

// The host's loop asks this before and after each frame to learn that the scene has ended the
// director.
bool SampleGameEntry::hasEnded() const { return Director::getInstance()->hasEnded(); }

} // namespace ov
