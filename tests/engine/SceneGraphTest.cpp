// The node tree: child order, tags, removal, transforms, cascading colour, running state, the pool.

#include "EngineTest.h"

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

TEST_F(SceneGraphTest, ClassNameIsTheMostDerivedType)
{
    EXPECT_EQ(ProbeNode::create()->getClassName(), "ProbeNode");
    EXPECT_EQ(Layer::create()->getClassName(), "Layer");
}

} // namespace
} // namespace ov::test
