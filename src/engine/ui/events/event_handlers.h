/*
 * Declares one single-method interface per pointer event. ExecuteEvents finds the implementers on
 * a scene object by dynamic_cast, so a component only has to inherit an interface and be active to
 * receive its event. The PointerEventData is passed by reference, so what one handler writes there
 * is seen by the next.
 */
#pragma once

namespace Engine {

struct PointerEventData;

/// What every interface event handler is: components implement the interfaces below.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

// Inheritance is virtual so that a component with several handlers has a single
// IEventSystemHandler base; with more, the cast in HasHandler would be ambiguous and give null.
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& event) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
/// Told at the press that a drag may follow (a scroll view stops gliding).
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& event) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

}  // namespace Engine
