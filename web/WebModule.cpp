// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page reaches of the C++: game control, driving a BoardView that
// the page implements in JavaScript; the menu design, the help lines and the
// result box's button, which the page shows as the window does; the words
// read to assistive technology; the window's geometry, which the page lays
// itself out by; and the computer's choice on a drawn position, for checks
// against the native engine. The cell numbers and stone pictures that script
// hands in are checked before they get here (ScriptArguments.js).
#include "BoardPicture.h"
#include "CaptionParts.h"
#include "CryptoRandom.h"
#include "FocusRules.h"
#include "GameControl.h"
#include "HelpText.h"
#include "KeyRules.h"
#include "MenuDesign.h"
#include "ResultBoxPlacement.h"
#include "ResultMessages.h"
#include "SpokenText.h"
#include "WindowGeometry.h"

#include <emscripten/bind.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvella {
namespace {

using emscripten::allow_raw_pointers;
using emscripten::class_;
using emscripten::enum_;
using emscripten::val;
using emscripten::wrapper;

// A BoardView whose operations are the methods of a JavaScript object.
struct ScriptBoardView : wrapper<BoardView> {
    EMSCRIPTEN_WRAPPER(ScriptBoardView);
    void showBlank(int cell) override { call<void>("showBlank", cell); }
    void showStone(int cell, StonePicture picture) override {
        call<void>("showStone", cell, picture);
    }
    void setCellEnabled(int cell, bool enabled) override {
        call<void>("setCellEnabled", cell, enabled);
    }
    void setMenuEnabled(MenuItem item, bool enabled) override {
        call<void>("setMenuEnabled", item, enabled);
    }
    bool isMenuChecked(MenuItem item) const override { return call<bool>("isMenuChecked", item); }
    void setMenuChecked(MenuItem item, bool checked) override {
        call<void>("setMenuChecked", item, checked);
    }
    void hideHelp() override { call<void>("hideHelp"); }
    void announce(std::string_view text) override { call<void>("announce", std::string(text)); }
    // The page's box closes later, by the page's own event.
    ResultClosing showMessage(std::string_view text, std::string_view lastMove) override {
        call<void>("showMessage", std::string(text), std::string(lastMove));
        return ResultClosing::Later;
    }
};

// One game in the page: game control with the browser's random source.
class WebGame {
public:
    explicit WebGame(BoardView* view) : control_(*view, random_) {}
    GameControl& control() { return control_; }

private:
    CryptoRandom random_;
    GameControl control_;
};

WebGame* newWebGame(BoardView* view) {
    return new WebGame(view);
}

// A caption as {before, key, after, label}: the access key's letter between
// the text before and after it (empty without one), and the caption as
// shown.
val captionOf(std::string_view caption) {
    const CaptionParts parts = captionParts(caption);
    val result = val::object();
    result.set("before", std::string(parts.before));
    result.set("key", std::string(parts.key));
    result.set("after", std::string(parts.after));
    result.set("label", shownCaption(caption));
    return result;
}

// The menu bar as [{name, caption, items: [{item, name, caption, checkable,
// checked, enabled}]}], each caption as captionOf gives it, checked and
// enabled as at start-up.
val menuBar() {
    val menus = val::array();
    for (const MenuDesign& design : MenuBar) {
        val items = val::array();
        for (const ItemDesign& entry : design.items) {
            val item = val::object();
            item.set("item", entry.item);
            item.set("name", std::string(entry.name));
            item.set("caption", captionOf(entry.caption()));
            item.set("checkable", isSettingsItem(entry.item));
            item.set("checked", entry.checkedAtStart);
            item.set("enabled", entry.enabledAtStart);
            items.call<void>("push", item);
        }
        val menu = val::object();
        menu.set("name", std::string(design.name));
        menu.set("caption", captionOf(design.caption));
        menu.set("items", items);
        menus.call<void>("push", menu);
    }
    return menus;
}

// Where things lie in the window, in CSS pixels: the board picture, its
// cells with the top-left corner of each ([{left, top}] by cell number), and
// the help page with its line pitch.
val windowGeometry() {
    val cells = val::array();
    for (int cell = 0; cell < CellCount; ++cell) {
        val corner = val::object();
        corner.set("left", cellCorner(cell).left);
        corner.set("top", cellCorner(cell).top);
        cells.call<void>("push", corner);
    }
    val geometry = val::object();
    geometry.set("boardPixels", BoardPixels);
    geometry.set("boardSize", BoardSize);
    geometry.set("cells", cells);
    geometry.set("cellSize", CellSize);
    geometry.set("helpPageSize", HelpPageSize);
    geometry.set("helpLinePitch", HelpLinePitch);
    return geometry;
}

// The help page's lines, from the top.
val helpLines() {
    val lines = val::array();
    for (std::string_view line : HelpLines) {
        lines.call<void>("push", std::string(line));
    }
    return lines;
}

// A cell's accessible name; `picture` is a StonePicture, or null for an
// empty cell.
std::string accessibleCellName(Cell cell, val picture) {
    std::optional<StonePicture> stone;
    if (!picture.isNull() && !picture.isUndefined()) {
        stone = picture.as<StonePicture>();
    }
    return std::string(cellName(cell, stone).view());
}

// The words of a JavaScript array and the point, as one sentence.
std::string spokenSentence(val words, const std::string& point) {
    const auto texts = emscripten::vecFromJSArray<std::string>(words);
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return sentence(views, point);
}

// Defend's and Attempt's cells for a drawn position, as "defend,attempt".
std::string computerCells(const std::string& picture) {
    BoardState state = fromPicture(picture);
    return std::to_string(state.Defend()) + "," + std::to_string(state.Attempt());
}

} // namespace

EMSCRIPTEN_BINDINGS(corvella) {
    enum_<MenuItem>("MenuItem")
        .value("mnuStart", MenuItem::mnuStart)
        .value("mnuClear", MenuItem::mnuClear)
        .value("munHelp", MenuItem::munHelp)
        .value("mnuFirst", MenuItem::mnuFirst)
        .value("mnuAfter", MenuItem::mnuAfter)
        .value("mnuLower", MenuItem::mnuLower)
        .value("mnuHigher", MenuItem::mnuHigher)
        .value("mnuBack", MenuItem::mnuBack)
        .value("mnuComeback", MenuItem::mnuComeback)
        .value("mnuComputer", MenuItem::mnuComputer)
        .value("mnuHuman", MenuItem::mnuHuman);

    enum_<StonePicture>("StonePicture")
        .value("Black", StonePicture::Black)
        .value("White", StonePicture::White);

    enum_<Key>("Key")
        .value("Left", Key::Left)
        .value("Right", Key::Right)
        .value("Up", Key::Up)
        .value("Down", Key::Down)
        .value("Return", Key::Return)
        .value("Space", Key::Space)
        .value("Escape", Key::Escape)
        .value("Tab", Key::Tab)
        .value("Alt", Key::Alt)
        .value("Letter", Key::Letter)
        .value("Other", Key::Other);

    enum_<KeyEffect>("KeyEffect")
        .value("PassOn", KeyEffect::PassOn)
        .value("Nothing", KeyEffect::Nothing)
        .value("CloseResult", KeyEffect::CloseResult)
        .value("OpenMenu", KeyEffect::OpenMenu)
        .value("ActivateItem", KeyEffect::ActivateItem)
        .value("SayItem", KeyEffect::SayItem)
        .value("ChooseItem", KeyEffect::ChooseItem)
        .value("CloseMenu", KeyEffect::CloseMenu)
        .value("FocusTitle", KeyEffect::FocusTitle)
        .value("LeaveMenuBar", KeyEffect::LeaveMenuBar)
        .value("HideHelp", KeyEffect::HideHelp)
        .value("SayPoint", KeyEffect::SayPoint)
        .value("MoveFocus", KeyEffect::MoveFocus)
        .value("PlaceStone", KeyEffect::PlaceStone);

    enum_<FocusEvent>("FocusEvent")
        .value("StartUp", FocusEvent::StartUp)
        .value("HelpHidden", FocusEvent::HelpHidden)
        .value("HelpShown", FocusEvent::HelpShown)
        .value("MenuCommand", FocusEvent::MenuCommand)
        .value("Move", FocusEvent::Move)
        .value("QuietKey", FocusEvent::QuietKey)
        .value("TabOnBoard", FocusEvent::TabOnBoard)
        .value("ResultClosed", FocusEvent::ResultClosed)
        .value("FocusBack", FocusEvent::FocusBack);

    enum_<FocusPlace>("FocusPlace")
        .value("Board", FocusPlace::Board)
        .value("HelpPage", FocusPlace::HelpPage)
        .value("MenuBar", FocusPlace::MenuBar)
        .value("Elsewhere", FocusPlace::Elsewhere);

    enum_<ReaderStack>("ReaderStack")
        .value("Desktop", ReaderStack::Desktop)
        .value("Browser", ReaderStack::Browser);

    enum_<FocusGoes>("FocusGoes")
        .value("Stays", FocusGoes::Stays)
        .value("ToPoint", FocusGoes::ToPoint)
        .value("ToBoard", FocusGoes::ToBoard)
        .value("ToHelpPage", FocusGoes::ToHelpPage);

    enum_<WordsGo>("WordsGo")
        .value("Nowhere", WordsGo::Nowhere)
        .value("Announced", WordsGo::Announced)
        .value("OnPoint", WordsGo::OnPoint)
        .value("InFocusName", WordsGo::InFocusName);

    enum_<FocusFrame>("FocusFrame")
        .value("AsItWas", FocusFrame::AsItWas)
        .value("Shown", FocusFrame::Shown)
        .value("Hidden", FocusFrame::Hidden);

    enum_<PointReading>("PointReading")
        .value("Available", PointReading::Available)
        .value("Unavailable", PointReading::Unavailable)
        .value("Unstated", PointReading::Unstated);

    // A letter travels as its character code.
    emscripten::value_object<KeyPress>("KeyPress")
        .field("key", &KeyPress::key)
        .field("letter", &KeyPress::letter)
        .field("alt", &KeyPress::alt)
        .field("command", &KeyPress::command);

    emscripten::value_object<KeyContext>("KeyContext")
        .field("resultShown", &KeyContext::resultShown)
        .field("openMenu", &KeyContext::openMenu)
        .field("activeItem", &KeyContext::activeItem)
        .field("menuTitle", &KeyContext::menuTitle)
        .field("helpShown", &KeyContext::helpShown)
        .field("focusedCell", &KeyContext::focusedCell)
        .field("focusedHoldsStone", &KeyContext::focusedHoldsStone)
        .field("enabledItems", &KeyContext::enabledItems);

    emscripten::value_object<FocusContext>("FocusContext")
        .field("event", &FocusContext::event)
        .field("was", &FocusContext::was)
        .field("helpShown", &FocusContext::helpShown)
        .field("byClick", &FocusContext::byClick)
        .field("stack", &FocusContext::stack);

    emscripten::value_object<FocusOutcome>("FocusOutcome")
        .field("goes", &FocusOutcome::goes)
        .field("words", &FocusOutcome::words)
        .field("withPoint", &FocusOutcome::withPoint)
        .field("frame", &FocusOutcome::frame);

    emscripten::value_object<Area>("Area")
        .field("left", &Area::left)
        .field("top", &Area::top)
        .field("width", &Area::width)
        .field("height", &Area::height);

    emscripten::value_object<Place>("Place").field("left", &Place::left).field("top", &Place::top);

    emscripten::value_object<KeyAction>("KeyAction")
        .field("effect", &KeyAction::effect)
        .field("menu", &KeyAction::menu)
        .field("item", &KeyAction::item)
        .field("command", &KeyAction::command)
        .field("cell", &KeyAction::cell);

    class_<BoardView>("BoardView").allow_subclass<ScriptBoardView>("ScriptBoardView");

    class_<GameControl>("GameControl")
        .function("Ini", &GameControl::Ini)
        .function("Image3_Click", &GameControl::Image3_Click)
        .function("chooseMenuItem", &chooseMenuItem)
        .function("enabledItems", &GameControl::enabledItems)
        // A page cannot tell whether a screen reader has read the box.
        .function("closeResult",
                  emscripten::optional_override([](GameControl& c) { c.closeResult(); }))
        .function("resultShown", &GameControl::resultShown)
        .function("moveCount", emscripten::optional_override(
                                   [](const GameControl& c) { return c.state().MoveCount; }));

    class_<WebGame>("WebGame")
        .constructor(&newWebGame, allow_raw_pointers())
        .function("control", &WebGame::control, allow_raw_pointers());

    emscripten::function("computerCells", &computerCells);
    emscripten::function("menuBar", &menuBar);
    emscripten::function("helpLines", &helpLines);
    emscripten::function("spokenHelp", &spokenHelp);
    emscripten::function("cellName", &accessibleCellName);
    emscripten::function("windowGeometry", &windowGeometry);
    emscripten::function("keyAction", &keyAction);
    emscripten::function("focusOutcome", &focusOutcome);
    emscripten::function("sentence", &spokenSentence);
    emscripten::function(
        "resultButtonName",
        emscripten::optional_override([](const std::string& lastMove, const std::string& result) {
            return resultButtonName(lastMove, result);
        }));
    emscripten::function("unavailableItemWords", &unavailableItemWords);
    emscripten::function("resultBoxPosition", &resultBoxPosition);
    emscripten::function("pointReading", &pointReading);
    emscripten::constant("cellCount", CellCount);
    // How many values each enum has in C++, so that a value left unbound
    // here fails the module's tests rather than reaching the page as
    // undefined.
    emscripten::function("enumSizes", emscripten::optional_override([] {
                             val sizes = val::object();
                             sizes.set("MenuItem", MenuItemCount);
                             sizes.set("StonePicture", StonePictureCount);
                             sizes.set("Key", KeyCount);
                             sizes.set("KeyEffect", KeyEffectCount);
                             sizes.set("PointReading", PointReadingCount);
                             sizes.set("FocusEvent", FocusEventCount);
                             sizes.set("FocusPlace", FocusPlaceCount);
                             sizes.set("ReaderStack", ReaderStackCount);
                             sizes.set("FocusGoes", FocusGoesCount);
                             sizes.set("WordsGo", WordsGoCount);
                             sizes.set("FocusFrame", FocusFrameCount);
                             return sizes;
                         }));
    emscripten::constant("firstTabStop", static_cast<int>(FirstTabStop));
    emscripten::constant("resultButton", std::string(ResultButton));
    emscripten::constant("boardName", std::string(BoardName));
    emscripten::constant("helpHiddenWords", std::string(HelpHiddenWords));
}

} // namespace corvella
