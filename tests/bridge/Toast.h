#pragma once
// The toast a rewarded-video result shows over the running scene, as the tests find it: its panel
// and the text of its label.

#include "bridge/HintVideoState.h"

#include "runtime/Director.h"
#include "scene/DrawNode.h"
#include "scene/LabelTTF.h"
#include "scene/Scene.h"

#include <string>

namespace toasttest {

/// The first toast panel over `scene` (the running scene when none is given), or none.
inline ov::Node* toastIn(ov::Scene* scene = nullptr)
{
    if (!scene) scene = ov::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (ov::Node* child : scene->getChildren()) {
        if (child->getLocalZOrder() == bridge::kToastZOrder && dynamic_cast<ov::DrawNode*>(child)) return child;
    }
    return nullptr;
}

/// The text of that toast: "" for a toast without words, "<none>" when no toast shows.
inline std::string toastText(ov::Scene* scene = nullptr)
{
    ov::Node* toast = toastIn(scene);
    if (!toast) return "<none>";
    for (ov::Node* child : toast->getChildren()) {
        if (auto* label = dynamic_cast<ov::LabelTTF*>(child)) return label->getString();
    }
    return "";
}

} // namespace toasttest
