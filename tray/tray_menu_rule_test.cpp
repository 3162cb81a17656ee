/*
 * Checks ChooseTrayAction against the event orders that a right-click, a left click and the
 * keyboard produce. Checks CTrayMenuFollower against the WM_MENUSELECT sequences of one menu
 * opening. Each case of the second test feeds its highlights in order to a fresh follower, with
 * the closing report last, and then compares what OnClose returns.
 */
#include "tray/tray_menu_rule.h"

#include <gtest/gtest.h>

#include <vector>

#include "res/resource.h"

namespace {

// The result has one action per event, in order, so a case can state what each message of a
// sequence leads to.
std::vector<TrayAction> ActionsOf(const std::vector<TrayEvent>& events)
{
    std::vector<TrayAction> actions;
    for (const TrayEvent event : events)
        actions.push_back(ChooseTrayAction(event));
    return actions;
}

// A menu item highlighted by the mouse or the keyboard, or the menu's closing.
struct Highlight {
    // The closing reports carry 0 here. OnHighlight ignores item and bByMouse once bClosing is
    // set.
    unsigned item;
    bool bByMouse;
    bool bClosing;
};

}  // namespace

// The orders in which the shell reports the icon's events with NOTIFYICON_VERSION_4.
TEST(TrayMenuRule, OnlyTheContextMenuEventOpensTheMenuAndASelectionFindsTheDialog)
{
    using E = TrayEvent;
    using A = TrayAction;
    // The events and actions lists of a case have the same length, one expected action per event.
    // For example, a right-click's three messages expect None, None and then OpenMenu.
    const struct {
        const char* name;
        std::vector<TrayEvent> events;
        std::vector<TrayAction> actions;
    } cases[] = {
        // WM_RBUTTONDOWN, WM_RBUTTONUP, then WM_CONTEXTMENU at the pointer: one menu.
        {"a right-click", {E::Other, E::Other, E::ContextMenu}, {A::None, A::None, A::OpenMenu}},
        // WM_LBUTTONDOWN, WM_LBUTTONUP, then NIN_SELECT: never a menu.
        {"a left click", {E::Other, E::Other, E::Select}, {A::None, A::None, A::BringDialogForward}},
        {"Shift+F10 or the menu key", {E::ContextMenu}, {A::OpenMenu}},
        {"Enter or the space bar", {E::KeySelect}, {A::BringDialogForward}},
        {"the pointer passing over", {E::Other}, {A::None}},
    };
    // The case name goes into the failure message, so a failing order can be told apart from the
    // others.
    for (const auto& c : cases)
        EXPECT_EQ(ActionsOf(c.events), c.actions) << c.name;
}

// The WM_MENUSELECT orders of one opening of the menu, and what its closing means.
TEST(TrayMenuRule, AGreyEntrysLetterFindsTheRunningDialogAndEscGivesTheFocusBack)
{
    // command stands for TrackPopupMenu's return, 0 when nothing was chosen. bDialogOpen and
    // bStillForeground are the states that OnClose is given.
    const struct {
        const char* name;
        std::vector<Highlight> highlights;
        unsigned command;
        bool bDialogOpen;
        bool bStillForeground;
        MenuOutcome outcome;
    } cases[] = {
        {"an entry chosen with the mouse", {{ID_MENU_SETTINGS, true, false}, {0, false, true}}, ID_MENU_SETTINGS,
         false, true, MenuOutcome::RunCommand},
        {"an entry chosen by its letter", {{ID_MENU_ABOUT, false, false}, {0, false, true}}, ID_MENU_ABOUT, true,
         true, MenuOutcome::RunCommand},
        {"the letter of the grey タイムカード", {{ID_MENU_TIMECARD, false, false}, {0, false, true}}, 0, true, true,
         MenuOutcome::BringDialogForward},
        {"the letter of the grey 設定", {{ID_MENU_SETTINGS, false, false}, {0, false, true}}, 0, true, true,
         MenuOutcome::BringDialogForward},
        // The same messages as a grey entry's letter: the dialog comes forward as well.
        {"the arrow onto a grey entry, then Esc", {{ID_MENU_TIMECARD, false, false}, {0, false, true}}, 0, true,
         true, MenuOutcome::BringDialogForward},
        {"Esc with no dialog", {{ID_MENU_TIMECARD, false, false}, {0, false, true}}, 0, false, true,
         MenuOutcome::FocusNotificationArea},
        {"Esc after the arrow onto an enabled entry", {{ID_MENU_ABOUT, false, false}, {0, false, true}}, 0, true,
         true, MenuOutcome::FocusNotificationArea},
        {"the mouse over a grey entry, then Esc", {{ID_MENU_TIMECARD, true, false}, {0, false, true}}, 0, true, true,
         MenuOutcome::FocusNotificationArea},
        {"the keyboard, then the mouse, on a grey entry",
         {{ID_MENU_TIMECARD, false, false}, {ID_MENU_TIMECARD, true, false}, {0, false, true}}, 0, true, true,
         MenuOutcome::FocusNotificationArea},
        {"a click elsewhere", {{ID_MENU_ABOUT, true, false}, {0, false, true}}, 0, false, false,
         MenuOutcome::Nothing},
        {"Esc at once", {{0, false, true}}, 0, false, true, MenuOutcome::FocusNotificationArea},
    };
    for (const auto& c : cases) {
        // A new follower for each case, so no highlight from an earlier case is still held in its
        // recorded entry.
        CTrayMenuFollower menu;
        for (const Highlight& highlight : c.highlights)
            menu.OnHighlight(highlight.item, highlight.bByMouse, highlight.bClosing);
        // Take "the keyboard, then the mouse, on a grey entry". The key highlight stores
        // ID_MENU_TIMECARD, the mouse highlight resets it to 0, and the closing keeps 0.
        // OnClose(0, true, true) then returns FocusNotificationArea.
        EXPECT_EQ(menu.OnClose(c.command, c.bDialogOpen, c.bStillForeground), c.outcome) << c.name;
    }
}
