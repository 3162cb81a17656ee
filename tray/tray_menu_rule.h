// What the tray window does with its icon's events and with its popup menu once it closes. Apart
// from the shell and menu calls, so that the event orders Windows documents can be tested
// anywhere:
//
//     "NOTIFYICONDATAW structure" (uVersion, NOTIFYICON_VERSION_4): a right-click sends the button
//     messages and then WM_CONTEXTMENU at the pointer; Shift+F10 or the menu key on the icon
//     send WM_CONTEXTMENU at the icon; a left click sends the button messages and then
//     NIN_SELECT; Enter or the space bar on the icon send NIN_KEYSELECT.
//     "WM_MENUSELECT message": each entry the menu highlights is reported, with MF_MOUSESELECT
//     when the mouse did it; the menu's closing is reported with no menu and flags 0xFFFF. The
//     letter of a grey entry only highlights it before the menu closes with no choice.
#pragma once

// The icon's events, as the tray window reads them from the shell's callback.
enum class TrayEvent { ContextMenu, Select, KeySelect, Other };

enum class TrayAction { None, OpenMenu, BringDialogForward };

// The menu from WM_CONTEXTMENU alone, from the mouse or the keyboard; a click or Enter on the
// icon finds a dialog that other windows cover (without one, nothing happens).
TrayAction ChooseTrayAction(TrayEvent event);

enum class MenuOutcome {
    RunCommand,             // the entry chosen
    BringDialogForward,     // a grey entry's letter, while its dialog runs: the user looks for it
    FocusNotificationArea,  // left with Esc: the keyboard goes back to the notification area
    Nothing,                // a click elsewhere has given the foreground to the window clicked
};

// Follows one opening of the popup menu.
class CTrayMenuFollower {
public:
    // From WM_MENUSELECT while the menu is open.
    void OnHighlight(unsigned item, bool bByMouse, bool bClosing);
    // When TrackPopupMenu returns: command is its choice (0 for none), bDialogOpen whether the
    // Time Card or Settings dialog runs (their entries are grey then), bStillForeground whether the
    // tray window still has the foreground.
    MenuOutcome OnClose(unsigned command, bool bDialogOpen, bool bStillForeground) const;

private:
    // The entry last highlighted from the keyboard; 0 for none, or when the mouse moved since.
    unsigned m_uKeyHighlightedItem = 0;
};
