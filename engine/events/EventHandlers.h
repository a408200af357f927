// Interfaces a component implements to receive pointer events from the event system. An
// event goes to the object the pointer hit or, when no component there handles it, to the
// nearest parent that does (enter and exit go to every object of the hovered chain).
#pragma once

namespace engine {

class PointerEventData;

class IPointerEnterHandler {
  public:
    virtual void OnPointerEnter(PointerEventData& data) = 0;

  protected:
    ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
  public:
    virtual void OnPointerExit(PointerEventData& data) = 0;

  protected:
    ~IPointerExitHandler() = default;
};

class IPointerDownHandler {
  public:
    virtual void OnPointerDown(PointerEventData& data) = 0;

  protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
  public:
    virtual void OnPointerUp(PointerEventData& data) = 0;

  protected:
    ~IPointerUpHandler() = default;
};

// A press and a release on the same object; data.clickCount counts quick repeats.
class IPointerClickHandler {
  public:
    virtual void OnPointerClick(PointerEventData& data) = 0;

  protected:
    ~IPointerClickHandler() = default;
};

// Sent at the press to the object that would be dragged, before any movement.
class IInitializePotentialDragHandler {
  public:
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;

  protected:
    ~IInitializePotentialDragHandler() = default;
};

class IBeginDragHandler {
  public:
    virtual void OnBeginDrag(PointerEventData& data) = 0;

  protected:
    ~IBeginDragHandler() = default;
};

class IDragHandler {
  public:
    virtual void OnDrag(PointerEventData& data) = 0;

  protected:
    ~IDragHandler() = default;
};

class IEndDragHandler {
  public:
    virtual void OnEndDrag(PointerEventData& data) = 0;

  protected:
    ~IEndDragHandler() = default;
};

// A drag released over this object.
class IDropHandler {
  public:
    virtual void OnDrop(PointerEventData& data) = 0;

  protected:
    ~IDropHandler() = default;
};

}  // namespace engine
