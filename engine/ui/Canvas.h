// The root of a UI tree. A root canvas stands in front of the main camera (planeDistance
// ahead of it) and covers the screen: with its CanvasScaler, canvas units × scale factor are
// screen pixels, so every UI node has a world position the camera projects like a sprite
// (with the usual match, 100 canvas units make one world unit). Without a main camera a root
// canvas is laid out in screen pixels. Canvases draw over the world, by sortingOrder, then
// in hierarchy order; inside one, later siblings draw on top. A nested canvas with
// overrideSorting draws its subtree as a canvas of its own at its sortingOrder.
#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
    TB_COMPONENT(Canvas)
  public:
    Canvas() { AddRole(kCanvasRole); }

    int sortingOrder = 0;
    bool overrideSorting = false;
    float planeDistance = 100.0f;

    RectTransform* GetRectTransform() const;
    // No enabled canvas above this one.
    bool IsRootCanvas() const;
    // Root canvases and nested ones that override sorting draw as canvases of their own.
    bool DrawsOwnBatch() const { return overrideSorting || IsRootCanvas(); }
    // The sorting order this canvas draws with (a nested one without override: its root's).
    int EffectiveSortingOrder() const;
    // Screen pixels per canvas unit.
    float ScaleFactor() const;

    // Places a root canvas in front of the main camera and sizes it to the screen.
    void UpdateLayout();
    // Lays out every root canvas, applies the aspect ratio fitters and rebuilds every layout group (done
    // every frame before events and drawing; call it to read UI positions at once after changes).
    static void ForceUpdateCanvases();

    // World point → screen pixels for UI nodes: the main camera's projection, or identity
    // when there is no main camera (canvases then stand in screen pixels).
    static glm::mat4 UiWorldToScreen();
    // Enabled canvases that draw their own batch, in drawing order (first drawn first).
    static void BatchesInDrawOrder(std::vector<Canvas*>& out);

    void OnEnable() override;
    void OnDisable() override;

  private:
    static std::vector<Canvas*>& EnabledList();
};

}  // namespace engine
