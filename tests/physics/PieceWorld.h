/*
 * Gives each physics test a fresh world and builder, and clears away what it put into the shared
 * caches and on disk. Set-up runs from the layer and pictures to the world and then the builder,
 * which is handed both. A test builds pieces through the builder, advances time with the stepping
 * helper and reads the results from the world's own lists, where a body leads to its sprite
 * through its user data.
 */
#pragma once
// A play layer in a running scene, a Box2D world with the game's gravity, a level builder for
// both, and the frames of every piece in a small hand-made atlas.

#include "RunningLayer.h"
#include "TestAtlas.h"

#include "physics/BodySprite.h"
#include "physics/b2Element.h"

#include "assets/FileUtils.h"
#include "assets/TextureCache.h"

#include <box2d/box2d.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

class PieceWorld : public RunningLayer {
protected:
    static constexpr float kPixelsPerMetre = 32;

    void SetUp() override
    {
        RunningLayer::SetUp();
        addPieceFrames();
        // The process id keeps test programs running at the same time out of each other's
        // directories.
        pictures = std::filesystem::temp_directory_path() / ("ovindo-physics-" + std::to_string(::getpid()));
        testatlas::writePngHeader(pictures, "rope.png", 8, 12);
        ov::FileUtils::getInstance()->addResourceRoot(pictures.string());
        // Drops lookups made before the new root was added, so that the rope picture is searched
        // for again.
        ov::FileUtils::getInstance()->purgeCachedEntries();
        world = std::make_unique<b2World>(b2Vec2(0.0f, -10.0f));
        builder = b2Element::initWithWorld(world.get(), layer.get());
    }

    void TearDown() override
    {
        // The builder goes first, while the layer and the world it was given still exist.
        builder.reset();
        RunningLayer::TearDown();
        world.reset();
        ov::FileUtils::getInstance()->removeResourceRoot(pictures.string());
        ov::FileUtils::getInstance()->purgeCachedEntries();
        ov::TextureCache::getInstance()->removeAllTextures();
        std::filesystem::remove_all(pictures);
    }

    // The tests' expected numbers come from these sizes: a 100 pixel batten puts the nail 45 from
    // the centre, and an 80 pixel chassis puts the wheels 40 either side. Change a size and its
    // expectations together.
    static void addPieceFrames()
    {
        testatlas::addNumbered("block_%02d.png", 0, 4, 22);
        testatlas::addNumbered("blockv_%02d.png", 0, 4, 22);
        testatlas::add("batten_v_yellow.png", 10, 56);
        testatlas::add("batten_h_yellow.png", 56, 10);
        testatlas::add("batten_v_brown.png", 10, 56);
        testatlas::add("batten_h_brown.png", 56, 10);
        testatlas::add("woodBox.png", 30, 30);
        testatlas::add("woodBox_2.png", 32, 32);
        testatlas::add("Barrel.png", 24, 34);
        testatlas::add("Barrel_2.png", 26, 34);
        testatlas::add("drum.png", 28, 36);
        testatlas::add("wheel.png", 40, 40);
        testatlas::add("tyre.png", 40, 40);
        testatlas::add("tyre_2.png", 50, 50);
        testatlas::add("ball.png", 38, 38);
        testatlas::add("rain.png", 8, 10);
        testatlas::add("triangle_yellow.png", 40, 30);
        testatlas::add("7_R.png", 50, 60);
        testatlas::add("7_L.png", 50, 60);
        testatlas::add("img-9.png", 150, 80);
        testatlas::add("sod_0.png", 200, 20);
        testatlas::add("join_rood.png", 140, 140);
        testatlas::add("join_v.png", 13, 136);
        testatlas::add("join_put.png", 119, 119);
        testatlas::add("join_sinker.png", 56, 85);
        testatlas::add("join_batten.png", 100, 10);
        testatlas::add("nail.png", 6, 6);
        testatlas::add("elevtor_box.png", 60, 20);
        testatlas::add("car-back.png", 80, 20);
        testatlas::add("carWheel.png", 20, 20);
        testatlas::add("img-13-2.png", 10, 10);
    }

    /// The body made last.
    b2Body* newestBody() const { return world->GetBodyList(); }

    /// The body whose user data is `sprite`, or none.
    b2Body* bodyOf(const ov::Node* sprite) const
    {
        for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
            // A null sprite would match the first body that has none, such as a machine's static
            // pin.
            if (physics::bodySprite(b) == sprite) return b;
        }
        return nullptr;
    }

    /// Half-extents of a body's only box fixture, in metres.
    static b2Vec2 boxHalfExtents(b2Body* body)
    {
        // The cast is unchecked, so the body's first fixture must be a polygon. It must also be
        // centred on the body, because the result is the largest x and y among the corners:
        // corners at plus and minus 5 give 5.
        const auto* box = static_cast<const b2PolygonShape*>(body->GetFixtureList()->GetShape());
        b2Vec2 high(-1e9f, -1e9f);
        for (int i = 0; i < box->m_count; ++i) high = b2Max(high, box->m_vertices[i]);
        return high;
    }

    /// Steps the world `count` times at 1/60 s as the play scene does (8 velocity, 1 position
    /// iteration).
    void steps(int count)
    {
        for (int i = 0; i < count; ++i) world->Step(kFrame, 8, 1);
    }

    std::filesystem::path pictures;
    std::unique_ptr<b2World> world;
    // Declared after the world so that, even without TearDown, it is released before the world is
    // destroyed.
    ov::RefPtr<b2Element> builder;
};
