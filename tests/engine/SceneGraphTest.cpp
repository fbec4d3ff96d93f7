// The node tree: child order, tags, removal, transforms, cascading colour, running state, the pool.

#include "EngineTest.h"

#include "scene/Renderer.h"

#include <cmath>

namespace ov::test {
namespace {

using SceneGraphTest = EngineTest;

std::vector<int> tagsOf(const Node* parent)
{
    std::vector<int> tags;
    for (const auto& child : parent->getChildren()) tags.push_back(child->getTag());
    return tags;
}

TEST_F(SceneGraphTest, ChildrenAreOrderedByZThenArrival)
{
    Node* parent = Node::create();
    parent->addChild(Node::create(), 2, 1);
    parent->addChild(Node::create(), -1, 2);
    parent->addChild(Node::create(), 2, 3);
    parent->addChild(Node::create(), 0, 4);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 4, 1, 3}));
    // Reordering puts the child behind the others of its new z.
    parent->reorderChild(parent->getChildByTag(1), 2);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 4, 3, 1}));
    parent->getChildByTag(2)->setLocalZOrder(5);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{4, 3, 1, 2}));
}

TEST_F(SceneGraphTest, RemovingTwiceAndMissingTagsHaveNoEffect)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child, 0, 7);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    parent->removeChildByTag(8);
    parent->removeChild(child);
    parent->removeChild(child);
    child->removeFromParent();
    parent->removeChildByTag(7);
    parent->addChild(nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(SceneGraphTest, ANodeWithAParentIsNotAddedTwice)
{
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
}

struct TransformCase {
    const char* name;
    Vec2 parentPosition;
    float parentRotation;
    float parentScale;
    Vec2 childPosition;
    Vec2 localPoint;
    Vec2 expectedWorld;
};

TEST_F(SceneGraphTest, WorldTransformsCombineParentAndChild)
{
    const TransformCase cases[] = {
        {"translation", {100, 100}, 0, 1, {10, 5}, {0, 0}, {110, 105}},
        {"clockwise quarter turn", {100, 100}, 90, 1, {10, 0}, {0, 0}, {100, 90}},
        {"scale", {0, 0}, 0, 2, {10, 10}, {1, 1}, {22, 22}},
        {"turn and scale", {50, 50}, -90, 2, {10, 0}, {0, 0}, {50, 70}},
    };
    for (const auto& c : cases) {
        Node* parent = Node::create();
        parent->setPosition(c.parentPosition);
        parent->setRotation(c.parentRotation);
        parent->setScale(c.parentScale);
        Node* child = Node::create();
        child->setPosition(c.childPosition);
        parent->addChild(child);
        Vec2 world = child->convertToWorldSpace(c.localPoint);
        EXPECT_NEAR(world.x, c.expectedWorld.x, 1e-4) << c.name;
        EXPECT_NEAR(world.y, c.expectedWorld.y, 1e-4) << c.name;
        Vec2 back = child->convertToNodeSpace(world);
        EXPECT_NEAR(back.x, c.localPoint.x, 1e-4) << c.name;
        EXPECT_NEAR(back.y, c.localPoint.y, 1e-4) << c.name;
    }
}

TEST_F(SceneGraphTest, AnchorSkewAndBoundingBox)
{
    Node* node = Node::create();
    node->setContentSize({100, 50});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(200, 100);
    EXPECT_EQ(node->getBoundingBox(), Rect(150, 75, 100, 50));
    node->setIgnoreAnchorPointForPosition(true);
    EXPECT_EQ(node->getBoundingBox(), Rect(200, 100, 100, 50));

    Node* skewed = Node::create();
    skewed->setSkewX(45);
    Vec2 p = skewed->convertToWorldSpace({0, 10});
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 10, 1e-4);
}

TEST_F(SceneGraphTest, VisitKeepsCachedWorldTransformsCurrent)
{
    ProbeNode* parent = ProbeNode::create();
    ProbeNode* child = ProbeNode::create();
    parent->addChild(child);
    child->setPosition(5, 0);
    scene->addChild(parent);
    frames(1);
    EXPECT_EQ(child->world().tx, 5);

    // Moved while the child was hidden: the child catches up when it shows again.
    child->setVisible(false);
    parent->setPosition(100, 0);
    frames(1);
    child->setVisible(true);
    frames(1);
    EXPECT_EQ(child->world().tx, 105);
    EXPECT_EQ(parent->world().tx, 100);
}

/// True when `a` and `b` agree to within `tolerance` in every entry.
bool nearlyEqual(const AffineTransform& a, const AffineTransform& b, float tolerance = 1e-3f)
{
    return std::fabs(a.a - b.a) < tolerance && std::fabs(a.b - b.b) < tolerance && std::fabs(a.c - b.c) < tolerance
           && std::fabs(a.d - b.d) < tolerance && std::fabs(a.tx - b.tx) < tolerance
           && std::fabs(a.ty - b.ty) < tolerance;
}

/// A plain node (made by Node::create()) placed and turned.
Node* plainAt(Node* parent, float x, float y, float degrees, int zOrder)
{
    Node* node = Node::create();
    node->setPosition(x, y);
    node->setRotation(degrees);
    parent->addChild(node, zOrder);
    return node;
}

TEST_F(SceneGraphTest, PlainNodesKeepTheirWorldTransformsLikeAnyOther)
{
    // Plain nodes (inner ones and leaves, behind and in front, one hidden, one that loses its
    // child) around probes. The world transform cached by a visit must be the one the parents'
    // transforms give.
    Node* root = plainAt(scene, 100, 20, 30, 0);
    root->setScale(2);
    Node* behind = plainAt(root, 10, 0, 15, -1);
    ProbeNode* probe = ProbeNode::create();
    probe->setPosition(0, 5);
    root->addChild(probe, 0);
    Node* front = plainAt(root, 3, 4, -20, 1);
    Node* inner = plainAt(root, 1, 1, 45, 2);
    Node* deep = plainAt(inner, 2, 0, 10, 0);
    Node* hidden = plainAt(root, 7, 7, 5, 3);
    hidden->setVisible(false);
    Node* emptied = plainAt(root, -4, 9, 60, 4);
    emptied->addChild(Node::create());
    const std::pair<const char*, Node*> leaves[] = {{"leaf behind", behind},
                                                    {"leaf in front", front},
                                                    {"leaf under a plain inner node", deep},
                                                    {"hidden leaf shown again", hidden},
                                                    {"node that lost its child", emptied}};

    frames(1);
    // Moved while one leaf is hidden; it catches up when it shows again.
    root->setPosition(150, -30);
    frames(1);
    hidden->setVisible(true);
    frames(1);
    EXPECT_TRUE(nearlyEqual(probe->world(), probe->getNodeToWorldTransform()));
    // Without its child, a plain node is a leaf again.
    emptied->removeAllChildren();
    root->setRotation(-75);
    frames(1);

    // A child added to a leaf, with nothing moved since, takes the leaf's cached world transform.
    std::vector<ProbeNode*> probes;
    for (const auto& leaf : leaves) {
        probes.push_back(ProbeNode::create());
        probes.back()->setPosition(1, 2);
        leaf.second->addChild(probes.back());
    }
    frames(1);
    for (size_t i = 0; i < probes.size(); ++i) {
        EXPECT_TRUE(nearlyEqual(probes[i]->world(), probes[i]->getNodeToWorldTransform())) << leaves[i].first;
    }
}

TEST_F(SceneGraphTest, VisitStampsFollowTheDrawingOrderOfPlainAndOtherNodes)
{
    Node* root = plainAt(scene, 0, 0, 0, 0);
    Node* front = plainAt(root, 0, 0, 0, 1);
    ProbeNode* probe = ProbeNode::create();
    root->addChild(probe, 2);
    Node* last = plainAt(root, 0, 0, 0, 3);
    Node* farBehind = plainAt(root, 0, 0, 0, -2);
    Node* behind = plainAt(root, 0, 0, 0, -1);
    Node* inner = plainAt(root, 0, 0, 0, 0);
    Node* innerBehind = plainAt(inner, 0, 0, 0, -1);
    Node* innerFront = plainAt(inner, 0, 0, 0, 1);
    Node* hidden = plainAt(root, 0, 0, 0, 1);
    hidden->setVisible(false);
    frames(1);
    // Children behind (z < 0) first, then the node, then the others by z and arrival.
    const std::vector<const Node*> order = {farBehind,  behind, root,  innerBehind, inner,
                                            innerFront, front,  probe, last};
    for (size_t i = 1; i < order.size(); ++i) {
        EXPECT_LT(order[i - 1]->getVisitOrder(), order[i]->getVisitOrder()) << "place " << i;
    }
    EXPECT_EQ(hidden->getVisitOrder(), 0u);
}

/// A node that counts its draws and keeps the world transform of the last one.
class DrawProbe final : public Node {
public:
    static DrawProbe* create() { return createAutoreleased<DrawProbe>(); }
    void draw(Renderer&, const AffineTransform& nodeToWorld) override
    {
        ++draws;
        drawnWith = nodeToWorld;
    }
    int draws = 0;
    AffineTransform drawnWith;
};

/// Counts how often it is asked whether it draws and what it is given to draw.
class CountingRenderer final : public Renderer {
public:
    explicit CountingRenderer(bool drawing) : drawing_(drawing) {}
    bool isDrawing() const override
    {
        ++asked;
        return drawing_;
    }
    void drawTriangles(const Texture2D*, const Vertex*, size_t, const uint16_t*, size_t) override { ++batches; }
    mutable int asked = 0;
    int batches = 0;

private:
    bool drawing_;
};

TEST_F(SceneGraphTest, AFrameThatIsNotDrawnDoesNoDrawingWork)
{
    // Drawing nodes under plain ones, beside them and behind them.
    Node* root = plainAt(scene, 40, 0, 90, 0);
    std::vector<DrawProbe*> drawn;
    for (int z : {-1, 0, 1}) {
        Node* holder = plainAt(root, static_cast<float>(z), 2, 0, z);
        drawn.push_back(DrawProbe::create());
        holder->addChild(drawn.back());
        drawn.push_back(DrawProbe::create());
        root->addChild(drawn.back(), z);
    }
    struct Case {
        const char* name;
        /// False: the director visits through its own renderer that does not draw.
        bool useRenderer;
        bool drawing;
        int drawsPerFrame;
    };
    const Case cases[] = {{"renderer not drawing", true, false, 0},
                          {"no renderer", false, false, 0},
                          {"renderer drawing", true, true, 1}};
    for (const auto& c : cases) {
        CountingRenderer renderer(c.drawing);
        director->setRenderer(c.useRenderer ? &renderer : nullptr);
        for (DrawProbe* probe : drawn) probe->draws = 0;
        root->setPosition(root->getPosition() + Vec2(1, 0));
        frames(2);
        director->setRenderer(nullptr);
        for (DrawProbe* probe : drawn) {
            EXPECT_EQ(probe->draws, 2 * c.drawsPerFrame) << c.name;
            if (c.drawing) {
                EXPECT_TRUE(nearlyEqual(probe->drawnWith, probe->getNodeToWorldTransform())) << c.name;
            }
        }
        // The renderer is asked once a frame, not once a node.
        EXPECT_EQ(renderer.asked, c.useRenderer ? 2 : 0) << c.name;
        EXPECT_EQ(renderer.batches, 0) << c.name;
    }
}

TEST_F(SceneGraphTest, OpacityAndColourCascade)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128 * 128 / 255);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 128 * 128 / 255);
    parent->setColor({255, 0, 128});
    EXPECT_EQ(grandchild->getDisplayedColor(), (Color3B{255, 0, 128}));
    child->setCascadeOpacityEnabled(false);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
    // A child added later picks up the cascade at once.
    Node* late = Node::create();
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
}

TEST_F(SceneGraphTest, NodesRunWhileInTheRunningScene)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    parent->removeChild(child, false);
    EXPECT_FALSE(child->isRunning());
}

TEST_F(SceneGraphTest, ThePoolFreesWhatNobodyRetained)
{
    ProbeNode::create();
    ProbeNode* kept = ProbeNode::create();
    scene->addChild(kept);
    AutoreleasePool::instance().drain();
    EXPECT_EQ(ProbeNode::destroyed, 1);

    // A removed node lives until the end of the frame, so a call-back may still use it.
    kept->removeFromParent();
    EXPECT_EQ(ProbeNode::destroyed, 1);
    EXPECT_EQ(kept->getParent(), nullptr);
    frames(1);
    EXPECT_EQ(ProbeNode::destroyed, 2);
}

template <typename T> class TemplateNode final : public Node {};

TEST_F(SceneGraphTest, ClassNameIsTheMostDerivedType)
{
    EXPECT_EQ(ProbeNode::create()->getClassName(), "ProbeNode");
    EXPECT_EQ(Layer::create()->getClassName(), "Layer");
    // Neither the namespace nor a template's arguments are part of the name.
    EXPECT_EQ(createAutoreleased<TemplateNode<Layer>>()->getClassName(), "TemplateNode");
}

} // namespace
} // namespace ov::test
