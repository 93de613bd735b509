/*
 * Fills the type registry with the interface's enums, value records and component classes, each
 * under a text name. One function does it all in a fixed sequence: enums, then the records, then
 * the classes with their direct base. Among the classes, a base registered here comes before those
 * derived from it, while Transform and Component are named as bases without being added here. The
 * function keeps no state of its own.
 */
#include "engine/ui/ui_registration.h"

#include "engine/object/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/controls/toggle_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void RegisterInterfaceTypes() {
    // Each enumerator is paired with its text by hand, so a new one is unknown to the registry
    // until it is listed here, and renaming one in C++ leaves its text unchanged.
    TypeRegistry::AddEnum<RenderMode>("RenderMode", {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                     {"WorldSpace", RenderMode::WorldSpace}});
    TypeRegistry::AddEnum<ScaleMode>("ScaleMode", {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                                                   {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    TypeRegistry::AddEnum<ScreenMatchMode>("ScreenMatchMode",
                                           {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                            {"Expand", ScreenMatchMode::Expand},
                                            {"Shrink", ScreenMatchMode::Shrink}});
    TypeRegistry::AddEnum<ImageType>(
        "ImageType",
        {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
    TypeRegistry::AddEnum<FillMethod>("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                     {"Vertical", FillMethod::Vertical},
                                                     {"Radial360", FillMethod::Radial360}});
    TypeRegistry::AddEnum<Transition>("Transition",
                                      {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}});
    TypeRegistry::AddEnum<SliderDirection>("SliderDirection",
                                           {{"LeftToRight", SliderDirection::LeftToRight},
                                            {"RightToLeft", SliderDirection::RightToLeft},
                                            {"BottomToTop", SliderDirection::BottomToTop},
                                            {"TopToBottom", SliderDirection::TopToBottom}});
    TypeRegistry::AddEnum<MovementType>("MovementType", {{"Unrestricted", MovementType::Unrestricted},
                                                         {"Elastic", MovementType::Elastic},
                                                         {"Clamped", MovementType::Clamped}});
    TypeRegistry::AddEnum<GridConstraint>("GridConstraint",
                                          {{"Flexible", GridConstraint::Flexible},
                                           {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                           {"FixedRowCount", GridConstraint::FixedRowCount}});
    TypeRegistry::AddEnum<FitMode>("FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                               {"MinSize", FitMode::MinSize},
                                               {"PreferredSize", FitMode::PreferredSize}});
    // Records are plain values held inside other types, such as the padding of a layout group, so
    // they are added without a base class.
    TypeRegistry::AddRecord<ColorBlock>("ColorBlock");
    TypeRegistry::AddRecord<RectOffset>("RectOffset");

    // The second template argument is the direct base, which must match the C++ inheritance. Keep
    // a new class below its base to preserve the order used here.
    TypeRegistry::Add<RectTransform, Transform>("RectTransform");
    TypeRegistry::Add<Canvas, Component>("Canvas");
    TypeRegistry::Add<CanvasScaler, Component>("CanvasScaler");
    TypeRegistry::Add<CanvasGroup, Component>("CanvasGroup");
    TypeRegistry::Add<Graphic, Component>("Graphic");
    // The one class whose registered name differs from its C++ name: look it up as "Image", not
    // "UiImage".
    TypeRegistry::Add<UiImage, Graphic>("Image");
    TypeRegistry::Add<RawImage, Graphic>("RawImage");
    TypeRegistry::Add<Text, Graphic>("Text");
    // Three levels deep: TextLabel names Text as its base, and Text names Graphic, so the chain
    // back to Component is complete.
    TypeRegistry::Add<TextLabel, Text>("TextLabel");
    TypeRegistry::Add<Mask, Component>("Mask");
    TypeRegistry::Add<RectMask2D, Component>("RectMask2D");
    TypeRegistry::Add<EventSystem, Component>("EventSystem");
    TypeRegistry::Add<Selectable, Component>("Selectable");
    TypeRegistry::Add<Button, Selectable>("Button");
    TypeRegistry::Add<Toggle, Selectable>("Toggle");
    TypeRegistry::Add<ToggleGroup, Component>("ToggleGroup");
    TypeRegistry::Add<Slider, Selectable>("Slider");
    TypeRegistry::Add<InputField, Selectable>("InputField");
    TypeRegistry::Add<ScrollRect, Component>("ScrollRect");
    TypeRegistry::Add<LayoutElement, Component>("LayoutElement");
    // LayoutController cannot be instantiated, as its SetLayout is pure virtual, yet it is listed
    // so that groups and the fitter can name it as their base. Its other parent, ILayoutInput, is
    // not mentioned here; the layout pass finds that interface with dynamic_cast instead.
    TypeRegistry::Add<LayoutController, Component>("LayoutController");
    TypeRegistry::Add<LayoutGroup, LayoutController>("LayoutGroup");
    TypeRegistry::Add<HorizontalOrVerticalLayoutGroup, LayoutGroup>("HorizontalOrVerticalLayoutGroup");
    // The row and column classes describe no properties of their own. Spacing and the control and
    // expand flags are members of the shared base, so naming that base here is what ties the two
    // classes to them.
    TypeRegistry::Add<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>("HorizontalLayoutGroup");
    TypeRegistry::Add<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>("VerticalLayoutGroup");
    TypeRegistry::Add<GridLayoutGroup, LayoutGroup>("GridLayoutGroup");
    TypeRegistry::Add<ContentSizeFitter, LayoutController>("ContentSizeFitter");
}

}  // namespace Engine
