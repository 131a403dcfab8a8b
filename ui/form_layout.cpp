/*
 * Keeps the window's components and menu entries as compile-time tables, and turns typed
 * identifiers into the design names those rows carry. The window walks both tables in row order
 * and files each created object under its name, then uses ComponentName to find the object for
 * each of its members. A parent's row must therefore come before its children's, since the parent
 * is looked up among objects already created. The name arrays are indexed by enumerator, so their
 * order is as binding as their spelling, while the static assertions check only that each name
 * exists.
 */
#include "ui/form_layout.h"

namespace stelvaro {
namespace {

using K = ComponentKind;
using C = Colour;

// Result lines start empty; the prompts name the edit fields for screen readers.
constexpr std::array kComponents = std::to_array<ComponentDefinition>({
    {K::Label, "Label1", "", 72, 8, 132, 13, -1, "Ваш обхват запястья:", true},
    {K::Label, "Label7", "", 72, 48, 78, 13, -1, "Ваш вес в кг", true},
    {K::Label, "Label11", "", 296, 80, 89, 13, -1, "Ваш образ жизни"},
    {K::Label, "Label12", "", 296, 136, 99, 13, -1, "Как набираете вес:"},
    {K::Label, "Label13", "", 296, 192, 108, 13, -1, "Чего хотит добиться:"},
    {K::Image, "Image1", "", 280, 0, 313, 81, -1, "", false, C::Inherited, "Stelvaro"},
    {K::Button, "Button1", "", 432, 280, 75, 25, 0, "Go ! "},
    {K::Edit, "Edit2", "", 8, 8, 41, 21, 1, "", false, C::Inherited, "Ваш обхват запястья:"},
    {K::Button, "Button2", "", 352, 280, 75, 25, 2, "Clear"},
    {K::Panel, "Panel1", "", 0, 88, 281, 153, 3, "", false, C::InfoBk, "Пропорции тела"},
    {K::Button, "Button3", "", 512, 280, 75, 25, 4, "Exit"},
    {K::Panel, "Panel2", "", 0, 240, 281, 81, 5, "", false, C::InfoBk, "Питание на день"},
    {K::Edit, "Edit1", "", 8, 48, 41, 21, 6, "", false, C::Inherited, "Ваш вес в кг"},
    {K::Edit, "Edit3", "", 273, 104, 0, 21, 7, "", false, C::Inherited, "Протеин, грамм на кг веса"},
    {K::Edit, "Edit4", "", 273, 168, 0, 21, 8, "", false, C::Inherited, "Калорий на фунт веса"},
    {K::Edit, "Edit5", "", 272, 216, 1, 21, 9, "", false, C::Inherited, "Поправка калорий на цель"},
    {K::Panel, "Panel3", "", 288, 96, 297, 41, 10, "", false, C::Silver, "Ваш образ жизни"},
    {K::Panel, "Panel4", "", 288, 152, 297, 41, 11, "", false, C::Silver, "Как набираете вес:"},
    {K::Panel, "Panel5", "", 288, 208, 297, 41, 12, "", false, C::Silver, "Чего хотит добиться:"},
    // Panel1, in its own creation order.
    {K::Label, "Label4", "Panel1", 9, 17, 3, 13, -1, ""},
    {K::Label, "Label14", "Panel1", 9, 33, 3, 13, -1, ""},
    {K::Label, "Label16", "Panel1", 9, 65, 3, 13, -1, ""},
    {K::Label, "Label17", "Panel1", 9, 81, 3, 13, -1, ""},
    {K::Label, "Label18", "Panel1", 9, 97, 3, 13, -1, ""},
    {K::Label, "Label19", "Panel1", 9, 113, 3, 13, -1, ""},
    {K::Label, "label3", "Panel1", 9, 1, 3, 13, -1, ""},
    {K::Label, "Label15", "Panel1", 9, 49, 3, 13, -1, ""},
    // Panel2.
    {K::Label, "Label6", "Panel2", 8, 8, 3, 13, -1, ""},
    {K::Label, "Label8", "Panel2", 8, 24, 3, 13, -1, ""},
    {K::Label, "Label9", "Panel2", 8, 40, 3, 13, -1, ""},
    {K::Label, "Label10", "Panel2", 8, 56, 3, 13, -1, ""},
    // The option groups, one per silver panel.
    {K::RadioButton, "RadioButton1", "Panel3", 8, 8, 73, 17, 0, "Сидячий"},
    {K::RadioButton, "RadioButton2", "Panel3", 112, 8, 81, 17, 1, "Активный"},
    {K::RadioButton, "RadioButton3", "Panel3", 208, 8, 81, 17, 2, "Спортсмен"},
    {K::RadioButton, "RadioButton4", "Panel4", 16, 8, 65, 17, 0, "Легко"},
    {K::RadioButton, "RadioButton5", "Panel4", 112, 8, 97, 17, 1, "Нормально"},
    {K::RadioButton, "RadioButton6", "Panel4", 208, 8, 57, 17, 2, "Трудно"},
    {K::RadioButton, "RadioButton7", "Panel5", 8, 8, 113, 17, 0, "Быстро сбросить"},
    {K::RadioButton, "RadioButton8", "Panel5", 120, 8, 73, 17, 1, "Сбросить"},
    {K::RadioButton, "RadioButton9", "Panel5", 208, 8, 65, 17, 2, "Набрать"},
});

// An entry with no parent becomes a drop-down if another row names it as parent, as N2 to N4 do
// for N1; otherwise, like N7, it is a command on the bar itself. Rows of one parent appear in the
// order given here, and access letters are handed out from these captions in that same order.
constexpr std::array kMenu = std::to_array<MenuItemDefinition>({
    {"N1", "", "Menu"},
    {"N2", "N1", "Clear"},
    {"N3", "N1", "Go !"},
    {"N4", "N1", "Exit"},
    {"N5", "", "Service"},
    {"N6", "N5", "Help !"},
    {"N7", "", "Update", true},  // stored checked; a bar entry draws no mark
});

// The design names of the typed identifiers, each in its enumeration's order.
constexpr std::array<std::string_view, kEditFieldCount> kEditNames = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
// This is the order in which the lines stand on screen, Panel1 from top 1 to 113 and then Panel2
// from 8 to 56. It differs from creation order, where label3 comes seventh in its panel and
// Label15 last.
constexpr std::array<std::string_view, kResultLabelCount> kResultLabelNames = {
    "label3",  "Label4",  "Label14", "Label15", "Label16", "Label17",
    "Label18", "Label19", "Label6",  "Label8",  "Label9",  "Label10"};
// Sized by the factor options, so a tenth option without a name here would leave an empty entry,
// which matches no row and fails the assertion below.
constexpr std::array<std::string_view, kFactorOptions.size()> kOptionNames = {
    "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5",
    "RadioButton6", "RadioButton7", "RadioButton8", "RadioButton9"};
// The order must follow Control. Swapping Button1 and Button2 here would still compile, but the
// window's Button1 member would then point at the button captioned Clear.
constexpr std::array<std::string_view, 14> kControlNames = {"Label1", "Label7",  "Label11", "Label12", "Label13",
                                                            "Image1", "Button1", "Button2", "Button3", "Panel1",
                                                            "Panel2", "Panel3",  "Panel4",  "Panel5"};
constexpr std::array<std::string_view, 7> kMenuNames = {"N1", "N2", "N3", "N4", "N5", "N6", "N7"};

// Every identifier names a row of the tables above, so a name mistyped here
// fails the build rather than the window's start.
template <typename Rows>
constexpr bool AllDefined(std::span<const std::string_view> names, const Rows& rows) {
  for (std::string_view name : names) {
    bool found = false;
    // The comparison is exact, so the small first letter of label3 has to match its row.
    for (const auto& row : rows) found = found || row.name == name;
    if (!found) return false;
  }
  return true;
}
static_assert(AllDefined(kEditNames, kComponents));
static_assert(AllDefined(kResultLabelNames, kComponents));
static_assert(AllDefined(kOptionNames, kComponents));
static_assert(AllDefined(kControlNames, kComponents));
// Menu entries are checked against their own table, yet the window files them in the same lookup
// as the controls, so a name must be unique across both tables.
static_assert(AllDefined(kMenuNames, kMenu));

}  // namespace

// The spans view arrays with static storage, so callers may keep them, and the names inside, for
// the life of the program.
std::span<const ComponentDefinition> FormComponents() { return kComponents; }
std::span<const MenuItemDefinition> FormMenu() { return kMenu; }

std::string_view FormName() { return "Form1"; }
std::string_view MenuBarName() { return "MainMenu1"; }

std::string_view ComponentName(EditField field) { return kEditNames.at(IndexOf(field)); }
std::string_view ComponentName(ResultLabel label) { return kResultLabelNames.at(IndexOf(label)); }
std::string_view ComponentName(OptionButton option) { return kOptionNames.at(static_cast<std::size_t>(option)); }
// Control::Image1 has the value 5 and so yields the sixth name, "Image1". A value beyond the array
// makes at() throw std::out_of_range instead of reading past the end.
std::string_view ComponentName(Control control) { return kControlNames.at(static_cast<std::size_t>(control)); }
std::string_view ComponentName(MenuEntry entry) { return kMenuNames.at(static_cast<std::size_t>(entry)); }

}  // namespace stelvaro
