// The renderer's own cost for a scene of 1,000 sprites from one atlas: visiting the scene,
// building the vertices and handing them to SDL_RenderGeometry, next to handing the same
// prebuilt vertices to SDL_RenderGeometry directly. Rasterising is left out of both (it is SDL's
// work either way): the queued commands are flushed with the timer paused, and both cases start
// each frame the same way, clearing the output, so that both meet the caches as a real frame
// leaves them. The ratio of the two medians is printed at the end; the cases run as interleaved
// repetitions unless the command line says otherwise, as the machine's speed drifts. A third
// case runs headless frames without a screenshot, which must rasterise nothing.

#include "assets/SpriteFrameCache.h"
#include "assets/TextureCache.h"
#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/SdlRenderer.h"
#include "backend/sdl/SdlTextureLoader.h"
#include "core/Random.h"
#include "runtime/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace ov {
namespace {

constexpr int kSprites = 1000;
constexpr int kAtlasSide = 256;
constexpr int kFrameSide = 32;
constexpr int kFramesPerRow = kAtlasSide / kFrameSide;
constexpr int kSurfaceWidth = 960;
constexpr int kSurfaceHeight = 640;
constexpr uint32_t kSeed = 2024;
constexpr float kMinScale = 0.1f;
constexpr float kMaxScale = 0.3f;

/// A software renderer with SDL's command batching (so SDL_RenderGeometry queues and the flush
/// rasterises), a 1,000-sprite scene over one atlas. The window lives on SDL's dummy video
/// driver: no display is needed.
class Fixture {
public:
    Fixture()
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) std::fprintf(stderr, "video: %s\n", SDL_GetError());
        window_ = SDL_CreateWindow("bench", 0, 0, kSurfaceWidth, kSurfaceHeight, SDL_WINDOW_HIDDEN);
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!sdl_) std::fprintf(stderr, "renderer: %s\n", SDL_GetError());
        TextureCache::getInstance()->setLoader(std::make_unique<SdlTextureLoader>());
        std::vector<uint8_t> pixels(size_t(kAtlasSide) * kAtlasSide * 4);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 37 % 251);
        atlas_ = TextureCache::getInstance()->createTexture(pixels.data(), kAtlasSide, kAtlasSide);
        scene_ = Scene::create();
        Random::seed(kSeed);
        for (int i = 0; i < kSprites; ++i) {
            int frame = int(Random::below(kFramesPerRow * kFramesPerRow));
            Rect rect(float(frame % kFramesPerRow * kFrameSide), float(frame / kFramesPerRow * kFrameSide), kFrameSide,
                      kFrameSide);
            Sprite* sprite = Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(atlas_, rect));
            sprite->setPosition(Random::range(0, 480), Random::range(0, 320));
            sprite->setRotation(Random::range(0, 360));
            // Small on screen so the untimed rasterising keeps the run short.
            sprite->setScale(Random::range(kMinScale, kMaxScale));
            sprite->setOpacity(uint8_t(Random::below(256)));
            scene_->addChild(sprite);
        }
        renderer_ = std::make_unique<SdlRenderer>(sdl_);
        AutoreleasePool::instance().drain();
    }
    ~Fixture()
    {
        renderer_.reset();
        scene_ = nullptr;
        atlas_ = nullptr;
        TextureCache::getInstance()->setLoader(nullptr);
        SDL_DestroyRenderer(sdl_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SdlRenderer& renderer() { return *renderer_; }
    SDL_Renderer* sdl() const { return sdl_; }
    Scene* scene() const { return scene_.get(); }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    RefPtr<Texture2D> atlas_;
    RefPtr<Scene> scene_;
    std::unique_ptr<SdlRenderer> renderer_;
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_OurRenderer(benchmark::State& state)
{
    Fixture& f = fixture();
    f.renderer().beginFrame();
    for (auto _ : state) {
        // As the director visits: world transforms are cached behind their dirty flags.
        f.scene()->visit(f.renderer(), AffineTransform::identity(), false);
        f.renderer().flush();
        state.PauseTiming();
        SDL_RenderFlush(f.sdl()); // rasterise what was queued, untimed
        f.renderer().beginFrame();
        state.ResumeTiming();
    }
    f.scene()->visit(f.renderer(), AffineTransform::identity(), true);
    f.renderer().flush();
    state.counters["draw_calls"] = double(f.renderer().drawCallCount());
    // The same count as the prebuilt case's: no quad of this scene is upright, so none is split
    // around a centre vertex and both hand SDL the same triangles.
    state.counters["triangles"] = double(f.renderer().triangleCount());
    SDL_RenderFlush(f.sdl());
}

/// The visit alone (transforms, no vertices): the part of BM_OurRenderer that is the scene graph's.
void BM_VisitWithoutDrawing(benchmark::State& state)
{
    Fixture& f = fixture();
    f.renderer().setDrawing(false);
    for (auto _ : state) f.scene()->visit(f.renderer(), AffineTransform::identity(), false);
    f.renderer().setDrawing(true);
}

/// Captures what our renderer hands to SDL so the baseline hands over exactly the same.
struct Captured {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

class CapturingRenderer final : public Renderer {
public:
    bool isDrawing() const override { return true; }
    void drawTriangles(const Texture2D*, const Vertex* vertices, size_t n, const uint16_t* indices, size_t ni) override
    {
        int base = int(out.vertices.size());
        for (size_t i = 0; i < n; ++i) {
            const Vertex& v = vertices[i];
            SDL_Vertex s;
            s.position = {v.position.x * 2, float(kSurfaceHeight) - v.position.y * 2};
            s.color = {v.color.r, v.color.g, v.color.b, v.color.a};
            s.tex_coord = {v.u, v.v};
            out.vertices.push_back(s);
        }
        for (size_t i = 0; i < ni; ++i) out.indices.push_back(base + indices[i]);
    }
    Captured out;
};

void BM_PrebuiltSdlGeometry(benchmark::State& state)
{
    Fixture& f = fixture();
    CapturingRenderer capture;
    f.scene()->visit(capture, AffineTransform::identity(), true);
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, kAtlasSide, kAtlasSide, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(f.sdl(), pixels);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // A frame starts as BM_OurRenderer's do: the untimed clear of the whole output (960 × 640 × 4
    // bytes) leaves the caches as it leaves them there.
    f.renderer().beginFrame();
    for (auto _ : state) {
        SDL_RenderGeometry(f.sdl(), texture, capture.out.vertices.data(), int(capture.out.vertices.size()),
                           capture.out.indices.data(), int(capture.out.indices.size()));
        state.PauseTiming();
        SDL_RenderFlush(f.sdl());
        f.renderer().beginFrame();
        state.ResumeTiming();
    }
    SDL_RenderFlush(f.sdl());
    state.counters["triangles"] = double(capture.out.indices.size() / 3);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(pixels);
}

/// Headless frames without a screenshot: visited (transforms, timers) but never rasterised.
void BM_HeadlessFrameWithoutScreenshot(benchmark::State& state)
{
    Director::getInstance()->reset();
    HeadlessBackend backend;
    backend.install();
    Fixture& f = fixture();
    Director::getInstance()->runWithScene(f.scene());
    for (auto _ : state) Director::getInstance()->drawFrame(1.0f / 60.0f);
    state.counters["draw_calls"] = double(static_cast<SdlRenderer*>(backend.renderer())->drawCallCount());
    state.counters["rasterised"] = double(backend.rasterisedFrames());
    Director::getInstance()->reset();
    backend.uninstall();
    // The backend's loader replaced the fixture's; put it back for any later case.
    TextureCache::getInstance()->setLoader(std::make_unique<SdlTextureLoader>());
}

BENCHMARK(BM_OurRenderer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrebuiltSdlGeometry)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VisitWithoutDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessFrameWithoutScreenshot)->Unit(benchmark::kMicrosecond);

/// Prints the runs and, at the end, the ratio of the medians: ours / prebuilt.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                times_[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
            } else if (run.aggregate_name == "median") {
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        double ours = median("BM_OurRenderer");
        double base = median("BM_PrebuiltSdlGeometry");
        if (ours > 0 && base > 0) {
            std::printf("ratio (our vertex building + hand-over) / (prebuilt SDL_RenderGeometry) = %.2f\n",
                        ours / base);
        }
    }

private:
    /// The median aggregate when there is one, else the median of the runs; 0 without runs.
    double median(const std::string& name)
    {
        auto aggregate = medians_.find(name);
        if (aggregate != medians_.end()) return aggregate->second;
        auto found = times_.find(name);
        if (found == times_.end() || found->second.empty()) return 0;
        std::vector<double>& t = found->second;
        std::sort(t.begin(), t.end());
        size_t n = t.size();
        return n % 2 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2;
    }

    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, double> medians_;
};

/// Repetitions interleaved in random order, so a drift of the machine's speed falls on both
/// cases alike; flags on the command line come after these and win.
constexpr const char* kDefaultFlags[] = {"--benchmark_repetitions=7", "--benchmark_min_time=0.1",
                                         "--benchmark_enable_random_interleaving=true"};

} // namespace
} // namespace ov

int main(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + (argc > 0 ? 1 : 0));
    for (const char* flag : ov::kDefaultFlags) args.push_back(const_cast<char*>(flag));
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    ov::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
