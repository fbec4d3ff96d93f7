#pragma once
// Shows part of a sprite: a bar that grows from its midpoint along the bar change rate as the
// percentage rises from 0 to 100.

#include "core/RefPtr.h"
#include "scene/Node.h"
#include "scene/Sprite.h"

namespace ov {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    /// A progress timer over `sprite` (not added as a child); nullptr when `sprite` is null.
    static ProgressTimer* create(Sprite* sprite);

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    /// Where the bar starts, in units of the sprite (0,0 bottom left .. 1,1 top right).
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    /// How much each axis grows with the percentage (1,0: horizontal bar; 0,1: vertical).
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    /// Shown part, 0..100 (clamped).
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    Sprite* getSprite() const { return sprite_.get(); }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }

    /// The shown part of the sprite in units of the sprite: min and max corner.
    Rect shownFraction() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    bool initWithSprite(Sprite* sprite);

protected:
    ProgressTimer() = default;
    ~ProgressTimer() override = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);

private:
    void drawRadial(Renderer& renderer, const AffineTransform& nodeToWorld);

    RefPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    float percentage_ = 0;
    bool reverse_ = false;
};

} // namespace ov
