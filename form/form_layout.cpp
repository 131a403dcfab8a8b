/*
 * Holds the window's controls and its menu as two constexpr tables, handed out whole as spans, row
 * by row through Definition, or by design name. Lookup by identifier is plain indexing without a
 * search, so it relies on every row standing at its enumerator's position. The static_asserts
 * check that order, the row counts, the parents and the control roles during compilation. The
 * tables are constant and live as long as the program, so spans, references and names taken from
 * them stay valid.
 */
#include "form/form_layout.h"

#include <array>

#include "form/form1_handlers.h"

namespace stelvaro {
namespace {

using K = ComponentKind;
using C = Colour;
using R = ControlRole;
using H = Form1Handlers;
using Id = Component;

// Result lines start empty; the prompts name the edit fields for screen readers.
constexpr std::array kComponents = std::to_array<ComponentDefinition>({
    {Id::Label1, "Label1", K::Label, R::Prompt, kOnWindow, 72, 8, 132, 13, -1, "Ваш обхват запястья:", nullptr, true},
    {Id::Label7, "Label7", K::Label, R::Prompt, kOnWindow, 72, 48, 78, 13, -1, "Ваш вес в кг", nullptr, true},
    {Id::Label11, "Label11", K::Label, R::GroupCaption, kOnWindow, 296, 80, 89, 13, -1, "Ваш образ жизни"},
    {Id::Label12, "Label12", K::Label, R::GroupCaption, kOnWindow, 296, 136, 99, 13, -1, "Как набираете вес:"},
    {Id::Label13, "Label13", K::Label, R::GroupCaption, kOnWindow, 296, 192, 108, 13, -1, "Чего хотит добиться:"},
    {Id::Image1, "Image1", K::Image, R::Banner, kOnWindow, 280, 0, 313, 81, -1, "", &H::Image1Click, false,
     C::Inherited, "Stelvaro"},
    {Id::Button1, "Button1", K::Button, R::Command, kOnWindow, 432, 280, 75, 25, 0, "Go ! ", &H::Button1Click, false,
     C::Inherited, "", &H::Button1KeyPress},
    {Id::Edit2, "Edit2", K::Edit, R::MeasurementField, kOnWindow, 8, 8, 41, 21, 1, "", nullptr, false, C::Inherited,
     "Ваш обхват запястья:"},
    {Id::Button2, "Button2", K::Button, R::Command, kOnWindow, 352, 280, 75, 25, 2, "Clear", &H::Button2Click},
    {Id::Panel1, "Panel1", K::Panel, R::ResultsPanel, kOnWindow, 0, 88, 281, 153, 3, "", nullptr, false, C::InfoBk,
     "Пропорции тела"},
    {Id::Button3, "Button3", K::Button, R::Command, kOnWindow, 512, 280, 75, 25, 4, "Exit", &H::Button3Click},
    {Id::Panel2, "Panel2", K::Panel, R::ResultsPanel, kOnWindow, 0, 240, 281, 81, 5, "", nullptr, false, C::InfoBk,
     "Питание на день"},
    {Id::Edit1, "Edit1", K::Edit, R::MeasurementField, kOnWindow, 8, 48, 41, 21, 6, "", nullptr, false, C::Inherited,
     "Ваш вес в кг"},
    {Id::Edit3, "Edit3", K::Edit, R::FactorField, kOnWindow, 273, 104, 0, 21, 7, "", nullptr, false, C::Inherited,
     "Протеин, грамм на кг веса"},
    {Id::Edit4, "Edit4", K::Edit, R::FactorField, kOnWindow, 273, 168, 0, 21, 8, "", nullptr, false, C::Inherited,
     "Калорий на фунт веса"},
    {Id::Edit5, "Edit5", K::Edit, R::FactorField, kOnWindow, 272, 216, 1, 21, 9, "", nullptr, false, C::Inherited,
     "Поправка калорий на цель"},
    {Id::Panel3, "Panel3", K::Panel, R::OptionsGroup, kOnWindow, 288, 96, 297, 41, 10, "", nullptr, false, C::Silver,
     "Ваш образ жизни"},
    {Id::Panel4, "Panel4", K::Panel, R::OptionsGroup, kOnWindow, 288, 152, 297, 41, 11, "", nullptr, false, C::Silver,
     "Как набираете вес:"},
    {Id::Panel5, "Panel5", K::Panel, R::OptionsGroup, kOnWindow, 288, 208, 297, 41, 12, "", nullptr, false, C::Silver,
     "Чего хотит добиться:"},
    // Panel1, in its own creation order.
    {Id::Label4, "Label4", K::Label, R::ResultLine, Id::Panel1, 9, 17, 3, 13, -1, ""},
    {Id::Label14, "Label14", K::Label, R::ResultLine, Id::Panel1, 9, 33, 3, 13, -1, ""},
    {Id::Label16, "Label16", K::Label, R::ResultLine, Id::Panel1, 9, 65, 3, 13, -1, ""},
    {Id::Label17, "Label17", K::Label, R::ResultLine, Id::Panel1, 9, 81, 3, 13, -1, ""},
    {Id::Label18, "Label18", K::Label, R::ResultLine, Id::Panel1, 9, 97, 3, 13, -1, ""},
    {Id::Label19, "Label19", K::Label, R::ResultLine, Id::Panel1, 9, 113, 3, 13, -1, ""},
    {Id::label3, "label3", K::Label, R::ResultLine, Id::Panel1, 9, 1, 3, 13, -1, ""},
    {Id::Label15, "Label15", K::Label, R::ResultLine, Id::Panel1, 9, 49, 3, 13, -1, ""},
    // Panel2.
    {Id::Label6, "Label6", K::Label, R::ResultLine, Id::Panel2, 8, 8, 3, 13, -1, ""},
    {Id::Label8, "Label8", K::Label, R::ResultLine, Id::Panel2, 8, 24, 3, 13, -1, ""},
    {Id::Label9, "Label9", K::Label, R::ResultLine, Id::Panel2, 8, 40, 3, 13, -1, ""},
    {Id::Label10, "Label10", K::Label, R::ResultLine, Id::Panel2, 8, 56, 3, 13, -1, ""},
    // The option groups, one per silver panel.
    {Id::RadioButton1, "RadioButton1", K::RadioButton, R::Option, Id::Panel3, 8, 8, 73, 17, 0, "Сидячий",
     &H::RadioButton1Click},
    {Id::RadioButton2, "RadioButton2", K::RadioButton, R::Option, Id::Panel3, 112, 8, 81, 17, 1, "Активный",
     &H::RadioButton2Click},
    {Id::RadioButton3, "RadioButton3", K::RadioButton, R::Option, Id::Panel3, 208, 8, 81, 17, 2, "Спортсмен",
     &H::RadioButton3Click},
    {Id::RadioButton4, "RadioButton4", K::RadioButton, R::Option, Id::Panel4, 16, 8, 65, 17, 0, "Легко",
     &H::RadioButton4Click},
    {Id::RadioButton5, "RadioButton5", K::RadioButton, R::Option, Id::Panel4, 112, 8, 97, 17, 1, "Нормально",
     &H::RadioButton5Click},
    {Id::RadioButton6, "RadioButton6", K::RadioButton, R::Option, Id::Panel4, 208, 8, 57, 17, 2, "Трудно",
     &H::RadioButton6Click},
    {Id::RadioButton7, "RadioButton7", K::RadioButton, R::Option, Id::Panel5, 8, 8, 113, 17, 0, "Быстро сбросить",
     &H::RadioButton7Click},
    {Id::RadioButton8, "RadioButton8", K::RadioButton, R::Option, Id::Panel5, 120, 8, 73, 17, 1, "Сбросить",
     &H::RadioButton8Click},
    {Id::RadioButton9, "RadioButton9", K::RadioButton, R::Option, Id::Panel5, 208, 8, 65, 17, 2, "Набрать",
     &H::RadioButton9Click},
});

// A new entry needs its enumerator, a raised kMenuEntryCount and a row here at the same position.
// N1 and N5 give no handler, so their click stays null and has to be tested before it is called.
constexpr std::array kMenu = std::to_array<MenuItemDefinition>({
    {MenuEntry::N1, "N1", kOnBar, "Menu"},
    {MenuEntry::N2, "N2", MenuEntry::N1, "Clear", &H::N2Click},
    {MenuEntry::N3, "N3", MenuEntry::N1, "Go !", &H::N3Click},
    {MenuEntry::N4, "N4", MenuEntry::N1, "Exit", &H::N4Click},
    {MenuEntry::N5, "N5", kOnBar, "Service"},
    {MenuEntry::N6, "N6", MenuEntry::N5, "Help !", &H::N6Click},
    {MenuEntry::N7, "N7", kOnBar, "Update", &H::N7Click, true},  // stored checked; a bar entry draws no mark
});

// The tables are indexed by their identifiers, and every parent is a
// container defined before its children: a row out of place fails the build
// rather than the window's start.
template <typename Rows>
constexpr bool InIdentifierOrder(const Rows& rows) {
  // Edit2, for example, is enumerator 7, so its row must be the eighth. Swapping two rows makes
  // both identifiers differ from their index, and the function returns false.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (static_cast<std::size_t>(rows[i].id) != i) return false;
  }
  return true;
}
// The order check alone would accept a table whose last rows were left out, since the array takes
// its size from the rows given. Comparing with kComponentCount catches that, so the enumeration,
// the count and the table have to change together.
static_assert(kComponents.size() == kComponentCount && InIdentifierOrder(kComponents));
static_assert(kMenu.size() == kMenuEntryCount && InIdentifierOrder(kMenu));

constexpr bool ParentsAreEarlierPanels() {
  for (std::size_t i = 0; i < kComponents.size(); ++i) {
    const auto parent = kComponents[i].parent;
    if (!parent) continue;
    // The first test also rejects a control named as its own parent. Label4 at index 19 passes
    // because Panel1 stands at 9 and is a panel. A loop that creates controls in table order
    // therefore finds each parent already made.
    if (IndexOf(*parent) >= i || kComponents[IndexOf(*parent)].kind != ComponentKind::Panel) return false;
  }
  return true;
}
static_assert(ParentsAreEarlierPanels());

// Each control plays a role of its kind; result lines lie on results panels
// and options in options groups.
constexpr bool RolesFitKindsAndParents() {
  for (const ComponentDefinition& definition : kComponents) {
    if (KindOf(definition.role) != definition.kind) return false;
    // A control directly on the window gets an empty optional here, which compares unequal to
    // every role, so both tests below treat it as lying on neither sort of panel.
    const auto parentRole =
        definition.parent ? std::optional(kComponents[IndexOf(*definition.parent)].role) : std::nullopt;
    // Comparing two truths with != makes the rule hold both ways: a result line must lie on a
    // results panel, and a results panel may hold nothing else. Label4 on Panel1 gives true and
    // true and passes; a button on Panel1 would give false and true and fail.
    if ((definition.role == ControlRole::ResultLine) != (parentRole == ControlRole::ResultsPanel)) return false;
    if ((definition.role == ControlRole::Option) != (parentRole == ControlRole::OptionsGroup)) return false;
  }
  return true;
}
static_assert(RolesFitKindsAndParents());

constexpr bool MenuParentsAreEarlierBarEntries() {
  for (std::size_t i = 0; i < kMenu.size(); ++i) {
    const auto parent = kMenu[i].parent;
    if (!parent) continue;
    // The second test demands that the parent has no parent itself, which limits the menu to two
    // levels. N6 at index 5 passes, as N5 at 4 lies on the bar; an entry placed under N6 would
    // stop the build.
    if (IndexOf(*parent) >= i || kMenu[IndexOf(*parent)].parent) return false;
  }
  return true;
}
static_assert(MenuParentsAreEarlierBarEntries());

}  // namespace

std::span<const ComponentDefinition> FormComponents() { return kComponents; }
// The static_asserts above make the index and the identifier agree, so no search is needed. A
// value cast from outside the enumeration makes at() throw std::out_of_range instead of reading
// past the table.
const ComponentDefinition& Definition(Component component) { return kComponents.at(IndexOf(component)); }
std::span<const MenuItemDefinition> FormMenu() { return kMenu; }
const MenuItemDefinition& Definition(MenuEntry entry) { return kMenu.at(IndexOf(entry)); }

std::string_view FormName() { return "Form1"; }
std::string_view MenuBarName() { return "MainMenu1"; }
std::string_view ComponentName(Component component) { return Definition(component).name; }
std::string_view ComponentName(MenuEntry entry) { return Definition(entry).name; }

// Scans the rows in order and compares names exactly, capitals included: "label3" is found, while
// "Label3" gives nothing. The names of the window, the menu bar and the menu entries are not in
// this table, so they give nothing either. No static_assert checks that names are unique; with a
// duplicate, the earlier row would win.
std::optional<Component> ComponentNamed(std::string_view name) {
  for (const ComponentDefinition& definition : FormComponents())
    if (definition.name == name) return definition.id;
  return std::nullopt;
}

}  // namespace stelvaro
