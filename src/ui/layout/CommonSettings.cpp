/*
 * Holds the default property values of each control kind, and of the window, as lists built once
 * and handed out by const reference. The records keep their order because createOne applies a
 * control's block from front to back, and some records rely on earlier ones. Each name must be one
 * that Control::ApplyRecord or the kind's own ApplyOwn accepts, since a refused record makes
 * createOne throw.
 */
#include "ui/layout/CommonSettings.h"

#include "ui/shell/PagePanels.h"

namespace {

// Gives a colour its own type. A bare 0x000000 would be a plain int, no different from a TextSize
// of 0.
Rgb C(quint32 v) { return Rgb{v}; }

// Takes names as const char* so that the tables below can be written as nested braces, and copies
// each into a QByteArray. Order is kept and a name written twice stays twice, so the later record
// would be applied last.
PropertyList Make(std::initializer_list<std::pair<const char*, PropValue>> list)
{
    PropertyList out;
    for (const auto& [name, value] : list)
        out.push_back(PropRecord{QByteArray(name), value});
    return out;
}

} // namespace

// clang-format off
const PropertyList& CommonRecords(Kind kind)
{
    // The lists are function statics: the first call builds them all, whatever kind it asks for,
    // and the references returned stay valid afterwards. TextSize 12 sets a pixel size here, while
    // the lists with 0 leave the inherited size, because applyFont writes only sizes above 0.
    static const PropertyList bevel = Make({
        {"InitialParent", "Pages"}, {"Visible", true}, {"HelpTag", ""}, {"AutoDeactivate", true},
        {"Enabled", true}, {"Caption", ""}, {"CaptionAlign", 3}, {"CaptionPlacement", 1},
        {"CaptionDelta", 0}, {"IconAlign", 0}, {"IconDX", 0}, {"IconDY", 0}, {"Bevel", 0},
        {"HasMenu", 0}, {"Value", false}, {"MenuValue", 0}, {"ButtonType", 0},
        {"AcceptFocus", false}, {"TextFont", "System"}, {"TextSize", 12}, {"Bold", false},
        {"Italic", false}, {"Underline", false},
    });
    // InitialParent may stand last or, as for the bevel button, first: TabPanelIndex, which
    // resolveParent needs to pick the page, is among the head records and so comes earlier either
    // way.
    static const PropertyList canvas = Make({
        {"Visible", true}, {"HelpTag", ""}, {"AutoDeactivate", true}, {"Enabled", true},
        {"UseFocusRing", false}, {"AcceptFocus", false}, {"AcceptTabs", false},
        {"EraseBackground", true}, {"InitialParent", "Pages"},
    });
    static const PropertyList checkBox = Make({
        {"Caption", ""}, {"Enabled", true}, {"Visible", true}, {"HelpTag", ""},
        {"AutoDeactivate", true}, {"TextFont", "System"}, {"TextSize", 0}, {"Bold", false},
        {"Italic", false}, {"Underline", false}, {"Value", false}, {"DataSource", ""},
        {"DataField", ""}, {"InitialParent", "Pages"},
    });
    // Types matter as well as names: switches are bools, LimitText and Alignment ints, and the two
    // colours go through C.
    static const PropertyList editField = Make({
        {"Border", false}, {"Multiline", false}, {"ScrollbarHorizontal", false},
        {"ScrollbarVertical", false}, {"Styled", false}, {"Password", false},
        {"UseFocusRing", false}, {"TextColor", C(0x000000)}, {"BackColor", C(0xFFFFFF)},
        {"Enabled", true}, {"Format", ""}, {"Visible", true}, {"HelpTag", ""},
        {"AutoDeactivate", true}, {"TextFont", "System"}, {"TextSize", 0}, {"Bold", false},
        {"Italic", false}, {"Underline", false}, {"Text", ""}, {"Mask", ""}, {"ReadOnly", false},
        {"LimitText", 0}, {"AcceptTabs", false}, {"Alignment", 2}, {"DataSource", ""},
        {"DataField", ""}, {"InitialParent", "Pages"},
    });
    // QByteArray compares names with regard to case, so the capital B of ScrollBarVertical is part
    // of this name; the edit field's record is spelled ScrollbarVertical.
    static const PropertyList listbox = Make({
        {"Visible", true}, {"HelpTag", ""}, {"AutoDeactivate", true}, {"Enabled", true},
        {"ColumnCount", 2}, {"ColumnWidths", ""}, {"HasHeading", false}, {"UseFocusRing", false},
        {"InitialValue", ""}, {"HeadingIndex", -1}, {"ScrollbarHorizontal", false},
        {"ScrollBarVertical", true}, {"GridLinesHorizontal", 3}, {"GridLinesVertical", 1},
        {"DefaultRowHeight", -1}, {"_ScrollWidth", 15}, {"_ScrollOffset", 0},
        {"TextFont", "System"}, {"TextSize", 16}, {"Bold", false}, {"Italic", false},
        {"Underline", false}, {"Hierarchical", false}, {"EnableDrag", false},
        {"EnableDragReorder", false}, {"RequiresSelection", false}, {"SelectionType", 1},
        {"ColumnsResizable", false}, {"AutoHideScrollbars", false}, {"DataSource", ""},
        {"DataField", ""}, {"InitialParent", "Pages"},
    });
    // PanelCount follows Panel::Count, so a new page needs no change here. resolveParent refuses a
    // page at or beyond the panel's count. The empty InitialParent resolves to the window itself.
    static const PropertyList pagePanel = Make({
        {"PanelCount", Panel::Count}, {"Value", 0}, {"Visible", true}, {"HelpTag", ""},
        {"AutoDeactivate", true}, {"Enabled", true}, {"InitialParent", ""},
    });
    static const PropertyList popup = Make({
        {"Enabled", true}, {"InitialValue", ""}, {"ListIndex", 0}, {"Visible", true},
        {"HelpTag", ""}, {"AutoDeactivate", true}, {"TextFont", "System"}, {"TextSize", 0},
        {"Bold", false}, {"Italic", false}, {"Underline", false}, {"DataSource", ""},
        {"DataField", ""}, {"InitialParent", "Pages"},
    });
    static const PropertyList pushButton = Make({
        {"Caption", ""}, {"Default", false}, {"Cancel", false}, {"Enabled", true},
        {"Visible", true}, {"HelpTag", ""}, {"AutoDeactivate", true}, {"TextFont", "System"},
        {"TextSize", 0}, {"Bold", false}, {"Italic", false}, {"Underline", false},
        {"InitialParent", "Pages"},
    });
    static const PropertyList radio = Make({
        {"Caption", ""}, {"Enabled", true}, {"Visible", true}, {"HelpTag", ""},
        {"AutoDeactivate", true}, {"TextFont", "System"}, {"TextSize", 0}, {"Bold", false},
        {"Italic", false}, {"Underline", false}, {"Value", false}, {"InitialParent", "Pages"},
    });
    static const PropertyList staticText = Make({
        {"Text", ""}, {"TextAlign", 0}, {"TextColor", C(0x000000)}, {"Multiline", false},
        {"Enabled", true}, {"Visible", true}, {"HelpTag", ""}, {"AutoDeactivate", true},
        {"TextFont", "System"}, {"TextSize", 0}, {"Bold", false}, {"Italic", false},
        {"Underline", false}, {"DataSource", ""}, {"DataField", ""}, {"InitialParent", "Pages"},
    });
    static const PropertyList arrows = Make({
        {"InitialParent", ""}, {"Visible", true}, {"HelpTag", ""}, {"AutoDeactivate", true},
        {"Enabled", true}, {"AcceptFocus", false},
    });
    // Static because the function returns a reference, which must outlive the call.
    static const PropertyList none;

    // No default label, so a compiler can warn when a new Kind is added without a list.
    switch (kind) {
    case Kind::BevelButton: return bevel;
    case Kind::Canvas: return canvas;
    case Kind::CheckBox: return checkBox;
    case Kind::EditField: return editField;
    case Kind::Listbox: return listbox;
    case Kind::PagePanel: return pagePanel;
    case Kind::PopupMenu: return popup;
    case Kind::PushButton: return pushButton;
    case Kind::RadioButton: return radio;
    case Kind::StaticText: return staticText;
    case Kind::UpDownArrows: return arrows;
    // The window's settings come from WindowRecords, not from a list after head records.
    case Kind::Window: return none;
    }
    return none;
}

const PropertyList& WindowRecords()
{
    // Width and Height equal MinWidth and MinHeight, 800 by 578, so the designed size is also the
    // smallest. Change each pair together.
    static const PropertyList window = Make({
        {"Placement", 0}, {"Width", 800}, {"Height", 578}, {"MinWidth", 800},
        {"MinHeight", 578}, {"MaxWidth", 2000}, {"MaxHeight", 2000}, {"Frame", 0},
        {"Composite", false}, {"HasBackColor", true}, {"BackColor", C(0xF2F2F2)},
        {"Title", "Quorel Spanish"}, {"Visible", true}, {"FullScreen", false},
        {"MenuBarVisible", true}, {"CloseButton", true}, {"Resizeable", true},
        {"LiveResize", false}, {"MaximizeButton", true}, {"MinimizeButton", true},
        {"BalloonHelp", ""}, {"MacProcID", 0},
    });
    return window;
}
// clang-format on
