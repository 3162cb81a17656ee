/*
 * Turns the icon's events into actions, and one menu opening into an outcome. OnHighlight must see
 * each WM_MENUSELECT of that opening before OnClose reads the entry it recorded.
 */
#include "tray/tray_menu_rule.h"

#include "res/resource.h"

// The function keeps no state, so each event is mapped on its own, whatever came before it.
TrayAction ChooseTrayAction(TrayEvent event)
{
    switch (event) {
    case TrayEvent::ContextMenu:
        return TrayAction::OpenMenu;
    case TrayEvent::Select:
    case TrayEvent::KeySelect:
        return TrayAction::BringDialogForward;
    case TrayEvent::Other:
        break;
    }
    return TrayAction::None;
}

void CTrayMenuFollower::OnHighlight(unsigned item, bool bByMouse, bool bClosing)
{
    // The closing leaves the last highlighted entry as it was.
    if (bClosing)
        return;
    // A mouse highlight resets the entry to 0. So a grey entry that the mouse touched last never
    // brings its dialog forward.
    m_uKeyHighlightedItem = bByMouse ? 0 : item;
}

MenuOutcome CTrayMenuFollower::OnClose(unsigned command, bool bDialogOpen, bool bStillForeground) const
{
    // A chosen command always wins, whatever was highlighted or whichever window has the
    // foreground.
    if (command != 0)
        return MenuOutcome::RunCommand;
    if (bDialogOpen && (m_uKeyHighlightedItem == ID_MENU_TIMECARD || m_uKeyHighlightedItem == ID_MENU_SETTINGS))
        return MenuOutcome::BringDialogForward;
    return bStillForeground ? MenuOutcome::FocusNotificationArea : MenuOutcome::Nothing;
}
